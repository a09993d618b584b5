#include "settings/ini.h"

#include "settings/ini_detail.h"
#include "settings/ini_scan.h"
#include "settings/load_file.h"
#include "settings/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

// The settings file is handled as raw bytes: a write changes one value, inserts one key line
// or appends one section, and copies every other byte through untouched (comments, blank
// lines, unknown sections, line endings, a byte-order mark). Names and values cross the
// boundary as UTF-8.

namespace vexa {

using detail::isBlank;
using detail::Loaded;
using detail::loadFile;
using detail::LoadStatus;
using detail::trimBlanks;

namespace {

using namespace ini_scan;

// ---------------------------------------------------------------------------------------
// Changing the file

// The one change a write makes: the bytes [cutBegin, cutEnd) give way to insert.
struct Edit {
    qsizetype cutBegin = 0;
    qsizetype cutEnd = 0;
    QByteArray insert;
};

// New lines end the way the file's first line does; a file without line breaks gets CR LF.
QByteArray lineBreakOf(QByteArrayView data)
{
    const auto first = std::find_if(data.begin(), data.end(), isLineBreak);
    if (first == data.end())
        return QByteArrayLiteral("\r\n");
    if (*first == '\n')
        return QByteArrayLiteral("\n");
    const bool crlf = first + 1 != data.end() && first[1] == '\n';
    return crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\r");
}

Edit planEdit(QByteArrayView data, const Name& section, const Name& key, const QByteArray& value)
{
    const QByteArray eol = lineBreakOf(data);
    const Location at = locate(data, section, key, Search::Place);
    if (at.keyFound) {
        // The value is replaced in place; the line keeps its key, spacing and line break.
        Edit edit{at.valueBegin, at.valueEnd, value};
        if (!at.keyLine.hasBreak())
            edit.insert += eol;
        return edit;
    }
    const QByteArray keyLine = key.bytes + '=' + value;
    if (at.sectionFound) {
        // A new key follows the last key of its section, ahead of any comments after it.
        const Line& anchor = at.hasKeyLines ? at.lastKeyLine : at.header;
        if (anchor.hasBreak())
            return {anchor.next, anchor.next, keyLine + eol};
        return {anchor.end, anchor.end, eol + keyLine + eol};
    }
    QByteArray tail;
    const bool empty = data.size() == bodyStart(data);
    if (!empty && !isLineBreak(data.back()))
        tail += eol;
    tail += '[' + section.bytes + ']' + eol + keyLine + eol;
    return {data.size(), data.size(), tail};
}

// Names and values that could not be read back as written are refused: they would change
// the shape of the file (a line break starts a new line, "=" ends a key, "]" ends a section
// name, a key starting with "[" or ";" reads as a section or a comment).
QString invalidInput(const QString& section, const QString& key, const QString& value)
{
    const auto hasLineBreak = [](const QString& text) {
        return text.contains(u'\r') || text.contains(u'\n');
    };
    const QStringView sectionName = trimBlanks(QStringView(section));
    const QStringView keyName = trimBlanks(QStringView(key));
    if (sectionName.isEmpty())
        return QStringLiteral("the section name is empty");
    if (keyName.isEmpty())
        return QStringLiteral("the key name is empty");
    if (hasLineBreak(section) || sectionName.contains(u']'))
        return QStringLiteral("the section name \"%1\" holds a line break or \"]\"").arg(section);
    if (hasLineBreak(key) || keyName.contains(u'=') || keyName.startsWith(u'[') ||
        keyName.startsWith(u';'))
        return QStringLiteral("the key name \"%1\" holds a line break or \"=\", or starts with "
                              "\"[\" or \";\"")
            .arg(key);
    if (hasLineBreak(value))
        return QStringLiteral("the value for \"%1\" holds a line break").arg(key);
    return {};
}

// No one at all may write the file: its read-only mark on Windows, no write permission bit
// on Unix.
bool markedReadOnly(const QFileInfo& file)
{
    return !(file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

IniWriteResult failure(const QString& file, QString reason)
{
    // Windows words its reasons as sentences ("There is not enough space on the disk."); the
    // message ends them itself.
    while (reason.endsWith(QLatin1Char('.')) || (!reason.isEmpty() && reason.back().isSpace()))
        reason.chop(1);
    return {false, QStringLiteral("Could not save the settings to \"%1\": %2.")
                       .arg(QDir::toNativeSeparators(file), reason)};
}

} // namespace

// ---------------------------------------------------------------------------------------

QString ReadINI(const QString& section, const QString& key, const QString& file)
{
    return detail::ReadINIIfPresent(section, key, file).value_or(QString());
}

std::optional<QString> detail::ReadINIIfPresent(const QString& section, const QString& key,
                                                const QString& file)
{
    const Name sectionName(section);
    const Name keyName(key);
    if (sectionName.bytes.isEmpty() || keyName.bytes.isEmpty())
        return QString();
    const Loaded loaded = loadFile(file);
    if (loaded.status == LoadStatus::Missing)
        return std::nullopt;
    if (loaded.status != LoadStatus::Ok)
        return QString();
    const QByteArrayView data(loaded.bytes);
    const Location at = locate(data, sectionName, keyName, Search::Value);
    if (!at.keyFound)
        return {};
    return valueText(data.sliced(at.valueBegin, at.valueEnd - at.valueBegin));
}

IniListing ListINI(const QString& file)
{
    IniListing listing;
    const Loaded loaded = loadFile(file);
    if (loaded.status == LoadStatus::Missing)
        return listing;
    listing.exists = true;
    if (loaded.status == LoadStatus::Failed) {
        listing.errorString = loaded.error;
        return listing;
    }
    const QByteArrayView data(loaded.bytes);
    LineScanner lines(data, bodyStart(data));
    Line line;
    int number = 0;
    QString section;
    while (lines.next(line)) {
        ++number;
        const ParsedLine parsed = classify(data, line);
        IniLine entry;
        entry.number = number;
        switch (parsed.kind) {
        case LineKind::Blank:
        case LineKind::Comment:
            continue;
        case LineKind::Section:
            section = decode(parsed.name);
            entry.kind = IniLine::Kind::Section;
            break;
        case LineKind::Key: {
            const QByteArrayView raw =
                data.sliced(parsed.valueBegin, parsed.valueEnd - parsed.valueBegin);
            entry.kind = IniLine::Kind::Key;
            entry.key = decode(parsed.name);
            entry.value = valueText(raw);
            const QByteArrayView whole = unquoted(raw);
            entry.valueCut = isAscii(whole) ? whole.size() > MaxValueChars
                                            : entry.value.size() < decode(whole).size();
            break;
        }
        case LineKind::Other:
            entry.kind = IniLine::Kind::Other;
            break;
        }
        entry.section = section;
        listing.lines.append(entry);
    }
    return listing;
}

bool detail::isWritableFile(const QFileInfo& file)
{
    return file.isWritable() && !markedReadOnly(file);
}

IniWriteResult WriteINI(const QString& section, const QString& key, const QString& value,
                        const QString& file)
{
    return detail::WriteINI(section, key, value, file, {});
}

IniWriteResult WriteINI(const QList<IniEntry>& entries, const QString& file)
{
    return detail::WriteINI(entries, file, {});
}

IniWriteResult detail::WriteINI(const QString& section, const QString& key, const QString& value,
                                const QString& file, const IniWriteOptions& options)
{
    return detail::WriteINI(QList<IniEntry>{{section, key, value}}, file, options);
}

IniWriteResult detail::WriteINI(const QList<IniEntry>& entries, const QString& file,
                                const IniWriteOptions& options)
{
    for (const IniEntry& entry : entries) {
        if (const QString problem = invalidInput(entry.section, entry.key, entry.value);
            !problem.isEmpty())
            return failure(file, problem);
    }
    const QFileInfo target(file);
    if (!QFileInfo(target.absolutePath()).isDir())
        return failure(file, QStringLiteral("the folder \"%1\" does not exist")
                                 .arg(QDir::toNativeSeparators(target.absolutePath())));
    if (target.isDir())
        return failure(file, QStringLiteral("it is a folder, not a file"));
    if (target.exists() && !isWritableFile(target))
        return failure(file, markedReadOnly(target)
                                 ? QStringLiteral("the file is read-only")
                                 : QStringLiteral("there is no permission to write the file"));

    // Lock, re-read, change, replace: two running copies never lose each other's keys.
    detail::FileLock lock(file + QStringLiteral(".lock"));
    if (QString reason; !lock.acquire(options.lockTimeoutMs, reason))
        return failure(file, reason);
    detail::removeLeftOverCopies(file);

    Loaded current = loadFile(file);
    if (current.status == LoadStatus::Failed)
        return failure(file, current.error);
    if (current.status == LoadStatus::Missing && !options.seedFile.isEmpty()) {
        current = loadFile(options.seedFile);
        if (current.status == LoadStatus::Failed)
            return failure(file,
                           QStringLiteral("its starting content \"%1\" cannot be read: %2")
                               .arg(QDir::toNativeSeparators(options.seedFile), current.error));
    }

    // Each entry is applied to the result of the ones before it, as separate writes would.
    QByteArray data = std::move(current.bytes);
    for (const IniEntry& entry : entries) {
        const Edit edit = planEdit(data, Name(entry.section), Name(entry.key), encode(entry.value));
        data.replace(edit.cutBegin, edit.cutEnd - edit.cutBegin, edit.insert);
    }

    if (QString reason; !detail::replaceFile(file, data, reason))
        return failure(file, reason);
    return {};
}

} // namespace vexa
