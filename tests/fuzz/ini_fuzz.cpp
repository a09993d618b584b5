// libFuzzer target for the settings file: the input is the file. Names are gathered from the
// input itself so that reads and writes hit its sections and keys. Checks:
// - reading never fails, whatever the bytes;
// - a write either is refused and leaves the file as it was, or the value reads back,
//   every other key reads as before, and the only bytes removed are those of one value;
// - the conversions agree with each other.

#include "settings/ini.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "ini_fuzz: check failed: %s\n", what);
        std::abort();
    }
}

const QString& workFile()
{
    // tmpfs where there is one: the writer syncs each file to disk.
    static const QTemporaryDir dir(
        QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/vexa-ini-fuzz-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/vexa-ini-fuzz-XXXXXX"));
    static const QString file = dir.filePath(QStringLiteral("VXA.ini"));
    return file;
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "input file opens");
    check(file.write(bytes) == bytes.size(), "input file written");
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    check(file.open(QIODevice::ReadOnly), "file opens");
    return file.readAll();
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString trimmed(QString text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// A few section and key names, gathered by a rough look at the lines of the input.
void gatherNames(const QByteArray& data, QStringList& sections, QStringList& keys)
{
    sections = {QStringLiteral("s")};
    keys = {QStringLiteral("k")};
    QByteArray normalised = data;
    normalised.replace('\r', '\n');
    for (const QByteArray& line : normalised.split('\n')) {
        const QString text = trimmed(QString::fromUtf8(line));
        if (text.startsWith(u'[') && sections.size() < 5)
            sections << trimmed(text.mid(1).section(u']', 0, 0));
        else if (text.contains(u'=') && keys.size() < 5)
            keys << trimmed(text.section(u'=', 0, 0));
    }
}

// What a read gives back for a value written as it is.
QString readBack(const QString& value)
{
    QString text = trimmed(value);
    if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') &&
        text.back() == text.front())
        text = text.mid(1, text.size() - 2);
    qsizetype end = 0;
    for (int chars = 0; end < text.size() && chars < 254; ++chars)
        end += (text[end].isHighSurrogate() && end + 1 < text.size()) ? 2 : 1;
    return text.left(end);
}

bool sameName(const QString& a, const QString& b)
{
    return trimmed(a).compare(trimmed(b), Qt::CaseInsensitive) == 0;
}

void checkConversions(const QString& text)
{
    const std::optional<bool> truth = vexa::ToTruthValue(text);
    const std::optional<int> whole = vexa::ToWholeNumber(text);
    const double leading = vexa::ToLeadingNumber(text);
    check(!std::isnan(leading), "leading number is a number");
    if (whole) {
        check(truth.has_value(), "a whole number is a truth value too");
        check(*whole >= -32768 && *whole <= 32767, "whole number in 16-bit range");
        check(std::fabs(leading - *whole) <= 0.5, "whole number is the rounded leading one");
        if (*whole != 0)
            check(*truth, "a non-zero whole number is true");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray data(reinterpret_cast<const char*>(bytes), qsizetype(size));
    const QString& file = workFile();
    putFile(file, data);

    checkConversions(QString::fromUtf8(data.left(4096)));

    QStringList sections;
    QStringList keys;
    gatherNames(data, sections, keys);
    QList<QString> before;
    for (const QString& section : sections) {
        for (const QString& key : keys) {
            before << vexa::ReadINI(section, key, file);
            checkConversions(before.back());
            check(before.back().size() <= 2 * 254, "at most 254 characters");
        }
    }

    // The key to write and its value, chosen by the input.
    const QString& section = sections[qsizetype(size % std::size_t(sections.size()))];
    const QString& key = keys[qsizetype((size / 7) % std::size_t(keys.size()))];
    const QString values[] = {
        QStringLiteral("1"),
        QString(),
        QStringLiteral("  padded \t"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("Z\u00FCrich ;=[]"),
        QString(300, u'v'),
        QString::fromUtf8(data.right(40)).remove(u'\r').remove(u'\n'),
    };
    const QString& value = values[(size / 3) % std::size(values)];

    const vexa::IniWriteResult result = vexa::WriteINI(section, key, value, file);
    const QByteArray after = fileBytes(file);
    check(!QFile::exists(file + QStringLiteral(".lock")), "lock released");
    if (!result.ok) {
        check(!result.errorString.isEmpty(), "a refusal says why");
        check(after == data, "a refused write changes nothing");
        return 0;
    }

    check(vexa::ReadINI(section, key, file) == readBack(value), "the written value reads back");
    qsizetype index = 0;
    for (const QString& otherSection : sections) {
        for (const QString& otherKey : keys) {
            const bool written = sameName(otherSection, section) && sameName(otherKey, key);
            if (!written)
                check(vexa::ReadINI(otherSection, otherKey, file) == before[index],
                      "other keys read as before");
            ++index;
        }
    }

    // Apart from the bytes of one value, everything the file held is still there.
    const qsizetype shorter = std::min(data.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && data[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           data[data.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QByteArray removed = data.sliced(prefix, data.size() - prefix - suffix);
    check(!removed.contains('\r') && !removed.contains('\n'), "no line removed");
    if (data.startsWith("\xEF\xBB\xBF"))
        check(after.startsWith("\xEF\xBB\xBF"), "byte-order mark kept");
    return 0;
}
