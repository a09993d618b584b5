#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace vexa::cli {

// Buffered output for large volumes of short lines: text collects in a fixed block of memory
// and goes to the file a block at a time. A failed write is remembered; later output is
// dropped, and the caller checks ok() to stop early and report it.
class OutputStream
{
public:
    explicit OutputStream(std::FILE* file);
    ~OutputStream();
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    void put(std::string_view text)
    {
        if (text.size() > Capacity - m_size) {
            putLarge(text);
            return;
        }
        std::memcpy(m_data.get() + m_size, text.data(), text.size());
        m_size += text.size();
    }
    void put(char c)
    {
        if (m_size == Capacity)
            flush();
        m_data[m_size++] = c;
    }
    void putNumber(long long value)
    {
        if (value >= 0 && value < 100 && Capacity - m_size >= 2) {
            // Ball numbers: one or two digits, the common case by far.
            if (value >= 10)
                m_data[m_size++] = char('0' + value / 10);
            m_data[m_size++] = char('0' + value % 10);
            return;
        }
        putOtherNumber(value);
    }
    // A JSON string literal, quotes included; the text is UTF-8.
    void putJsonString(std::string_view utf8);
    static void appendJsonString(std::string& to, std::string_view utf8);
    // Spaces to fill a column of this width after text of this length.
    void pad(std::size_t length, std::size_t width)
    {
        for (; length < width; ++length)
            put(' ');
    }

    bool flush();
    bool ok() const { return m_error == 0; }
    // errno of the first failed write, 0 when none failed.
    int error() const { return m_error; }

private:
    static constexpr std::size_t Capacity = std::size_t(1) << 16;

    void putLarge(std::string_view text);
    void putOtherNumber(long long value);
    void write(const char* data, std::size_t size);

    std::FILE* m_file;
    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    int m_error = 0;
};

} // namespace vexa::cli
