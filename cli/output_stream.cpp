#include "cli/output_stream.h"

#include <cerrno>
#include <charconv>

namespace vexa::cli {

OutputStream::OutputStream(std::FILE* file) : m_file(file)
{
    m_buffer.reserve(FlushAt + 4096);
}

OutputStream::~OutputStream()
{
    flush();
}

void OutputStream::putNumber(long long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    put(std::string_view(digits, std::size_t(result.ptr - digits)));
}

void OutputStream::appendJsonString(std::string& to, std::string_view utf8)
{
    static constexpr char Hex[] = "0123456789abcdef";
    to.push_back('"');
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            to.append("\\\"");
            break;
        case '\\':
            to.append("\\\\");
            break;
        case '\b':
            to.append("\\b");
            break;
        case '\f':
            to.append("\\f");
            break;
        case '\n':
            to.append("\\n");
            break;
        case '\r':
            to.append("\\r");
            break;
        case '\t':
            to.append("\\t");
            break;
        default:
            if (u < 0x20) {
                to.append("\\u00");
                to.push_back(Hex[u >> 4]);
                to.push_back(Hex[u & 0xf]);
            } else {
                to.push_back(c); // UTF-8 passes through unchanged
            }
        }
    }
    to.push_back('"');
}

bool OutputStream::flush()
{
    if (m_error == 0 && !m_buffer.empty()) {
        errno = 0;
        if (std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size())
            m_error = errno ? errno : EIO;
    }
    m_buffer.clear();
    if (m_error == 0 && std::fflush(m_file) != 0)
        m_error = errno ? errno : EIO;
    return m_error == 0;
}

} // namespace vexa::cli
