#include "settings/ini_scan.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vexa::ini_scan {

qsizetype bodyStart(QByteArrayView data)
{
    return data.startsWith(Utf8Bom) ? Utf8Bom.size() : 0;
}

// The file is text in the system's 8-bit encoding, as the profile functions keep it: the
// ANSI code page on Windows, UTF-8 elsewhere.
//
// Bytes of the file to text, keeping a byte-order mark at the start as the character it is
// (QString::fromUtf8 would drop it, so "\uFEFFs" would pass for "s").
QString decode(QByteArrayView bytes)
{
    // Every encoding a settings file may be in reads plain ASCII as itself.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless |
                                                       QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// Text to bytes of the file; a character the encoding lacks becomes "?", as on Windows.
QByteArray encode(QStringView text)
{
    return text.toLocal8Bit();
}

// Whether the encoding is UTF-8, in which every character beyond ASCII takes two bytes or more.
bool encodingIsUtf8()
{
    static const bool utf8 = decode("\xC3\xA9") == QStringView(u"\u00E9");
    return utf8;
}

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

// ---------------------------------------------------------------------------------------
// Lines

ParsedLine classify(QByteArrayView data, const Line& line)
{
    qsizetype i = line.begin;
    while (i < line.end && isBlank(data[i]))
        ++i;
    if (i == line.end)
        return {LineKind::Blank, {}, 0, 0};
    if (data[i] == ';')
        return {LineKind::Comment, {}, 0, 0};
    const char* const base = data.data();
    if (data[i] == '[') {
        // The name ends at the first "]"; a missing one is forgiven; the rest is ignored.
        const qsizetype nameBegin = i + 1;
        const void* close = std::memchr(base + nameBegin, ']', size_t(line.end - nameBegin));
        const qsizetype nameEnd = close ? static_cast<const char*>(close) - base : line.end;
        return {LineKind::Section, trimBlanks(data.sliced(nameBegin, nameEnd - nameBegin)), 0, 0};
    }
    const void* equals = std::memchr(base + i, '=', size_t(line.end - i));
    if (!equals)
        return {LineKind::Other, {}, 0, 0};
    const qsizetype at = static_cast<const char*>(equals) - base;
    qsizetype valueBegin = at + 1;
    while (valueBegin < line.end && isBlank(data[valueBegin]))
        ++valueBegin;
    return {LineKind::Key, trimBlanks(data.sliced(i, at - i)), valueBegin, line.end};
}

// Where the line's text starts, after its blanks; the line's end when it is blank.
qsizetype firstNonBlank(QByteArrayView data, const Line& line)
{
    qsizetype i = line.begin;
    while (i < line.end && isBlank(data[i]))
        ++i;
    return i;
}

// ---------------------------------------------------------------------------------------
// Names

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool isAscii(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; });
}

// Names match without regard to case: plain ASCII folding for the common case, Unicode case
// folding as soon as either name holds anything beyond ASCII.
bool matches(QByteArrayView inFile, const Name& wanted)
{
    if (inFile.size() == wanted.bytes.size()) {
        bool same = true;
        for (qsizetype i = 0; same && i < inFile.size(); ++i)
            same = asciiLower(inFile[i]) == asciiLower(wanted.bytes[i]);
        if (same)
            return true;
    }
    // An ASCII name can only match a name in the file that holds characters folding to
    // ASCII ones (the Kelvin sign to "k"): in UTF-8 each takes two bytes or more, so that name
    // is longer in bytes.
    if (wanted.ascii &&
        (isAscii(inFile) || (encodingIsUtf8() && inFile.size() <= wanted.bytes.size())))
        return false;
    return QString::compare(decode(inFile), wanted.text, Qt::CaseInsensitive) == 0;
}

// ---------------------------------------------------------------------------------------
// Finding a key

// Only the first copy of a section is searched, and the first copy of a key in it wins.
Location locate(QByteArrayView data, const Name& section, const Name& key, Search search)
{
    // Looking for the value of an ASCII key, a line can be passed over on its first character:
    // a name in the file matching it starts with the same letter, in either case, or with a
    // character beyond ASCII that folds to it.
    const bool byFirstChar = search == Search::Value && key.ascii && !key.bytes.isEmpty();
    const char keyFirst = byFirstChar ? asciiLower(key.bytes.front()) : 0;
    Location at;
    LineScanner lines(data, bodyStart(data));
    Line line;
    while (lines.next(line)) {
        const qsizetype start = firstNonBlank(data, line);
        const bool header = start < line.end && data[start] == '[';
        // Until the section is found only section lines matter.
        if (!at.sectionFound && !header)
            continue;
        if (byFirstChar && !header && start < line.end && uchar(data[start]) < 0x80 &&
            asciiLower(data[start]) != keyFirst)
            continue;
        const ParsedLine parsed = classify(data, line);
        if (parsed.kind == LineKind::Section) {
            if (at.sectionFound)
                break;
            if (matches(parsed.name, section)) {
                at.sectionFound = true;
                at.header = line;
            }
            continue;
        }
        if (!at.sectionFound || parsed.kind != LineKind::Key)
            continue;
        if (matches(parsed.name, key)) {
            at.keyFound = true;
            at.keyLine = line;
            at.valueBegin = parsed.valueBegin;
            at.valueEnd = parsed.valueEnd;
            break;
        }
        at.hasKeyLines = true;
        at.lastKeyLine = line;
    }
    return at;
}

// A value trimmed, with one pair of matching outer quotes removed.
QByteArrayView unquoted(QByteArrayView raw)
{
    QByteArrayView value = trimBlanks(raw);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value;
}

// The stored text of a value: unquoted and cut to its first 254 characters.
QString valueText(QByteArrayView raw)
{
    const QByteArrayView value = unquoted(raw);
    // Plain ASCII, as the program's own values are, has one character per byte.
    if (isAscii(value))
        return QString::fromLatin1(value.first(std::min(value.size(), MaxValueChars)));
    // No character takes more than four bytes, so this prefix holds the first 254 of them.
    const QString text = decode(value.first(std::min(value.size(), MaxValueChars * 4)));
    qsizetype end = 0;
    for (qsizetype chars = 0; end < text.size() && chars < MaxValueChars; ++chars) {
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

} // namespace vexa::ini_scan
