#include "cli/output_stream.h"

#include <cerrno>
#include <charconv>

namespace vexa::cli {

OutputStream::OutputStream(std::FILE* file) : m_file(file), m_data(new char[Capacity]) {}

OutputStream::~OutputStream()
{
    flush();
}

void OutputStream::putLarge(std::string_view text)
{
    flush();
    if (text.size() >= Capacity) {
        write(text.data(), text.size());
        return;
    }
    std::memcpy(m_data.get(), text.data(), text.size());
    m_size = text.size();
}

void OutputStream::putOtherNumber(long long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    put(std::string_view(digits, std::size_t(result.ptr - digits)));
}

void OutputStream::putJsonString(std::string_view utf8)
{
    std::string literal;
    appendJsonString(literal, utf8);
    put(literal);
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

void OutputStream::write(const char* data, std::size_t size)
{
    if (m_error != 0 || size == 0)
        return;
    errno = 0;
    if (std::fwrite(data, 1, size, m_file) != size)
        m_error = errno ? errno : EIO;
}

bool OutputStream::flush()
{
    write(m_data.get(), m_size);
    m_size = 0;
    if (m_error == 0 && std::fflush(m_file) != 0)
        m_error = errno ? errno : EIO;
    return m_error == 0;
}

} // namespace vexa::cli
