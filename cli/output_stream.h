#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vexa::cli {

// Buffered output for large volumes of short lines: text collects in memory and goes to the
// file in big blocks. A failed write is remembered; later output is dropped, and the caller
// checks ok() to stop early and report it.
class OutputStream
{
public:
    explicit OutputStream(std::FILE* file);
    ~OutputStream();
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    void put(std::string_view text)
    {
        m_buffer.append(text);
        flushIfFull();
    }
    void put(char c)
    {
        m_buffer.push_back(c);
        flushIfFull();
    }
    void putNumber(long long value);
    // A JSON string literal, quotes included; the text is UTF-8.
    void putJsonString(std::string_view utf8)
    {
        appendJsonString(m_buffer, utf8);
        flushIfFull();
    }
    static void appendJsonString(std::string& to, std::string_view utf8);
    // Spaces to fill a column of this width after text of this length.
    void pad(std::size_t length, std::size_t width)
    {
        if (width > length)
            m_buffer.append(width - length, ' ');
        flushIfFull();
    }

    bool flush();
    bool ok() const { return m_error == 0; }
    // errno of the first failed write, 0 when none failed.
    int error() const { return m_error; }

private:
    static constexpr std::size_t FlushAt = std::size_t(1) << 16;

    void flushIfFull()
    {
        if (m_buffer.size() >= FlushAt)
            flush();
    }

    std::FILE* m_file;
    std::string m_buffer;
    int m_error = 0;
};

} // namespace vexa::cli
