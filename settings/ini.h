#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vexa {

// The outcome of a write. On failure, errorString names the file and the reason.
struct IniWriteResult {
    bool ok = true;
    QString errorString;
    explicit operator bool() const { return ok; }
};

// Reads the value of key in section of an INI file, as the Windows profile functions do:
// names match without regard to case, the value is trimmed and loses one pair of outer
// quotes, and at most 254 characters come back. A missing file, section or key gives "".
QString ReadINI(const QString& section, const QString& key, const QString& file);

// Stores value under key in section. Every other byte of the file stays as it was; a missing
// key, section or file is added. The file is replaced atomically, under a lock, so two
// running copies of the program never lose each other's keys.
IniWriteResult WriteINI(const QString& section, const QString& key, const QString& value,
                        const QString& file);

// One key to store, for writing several at once.
struct IniEntry {
    QString section;
    QString key;
    QString value;
};

// Stores every entry, in order, in one replace of the file under one lock: either all of
// them are saved or, on failure, none is and the file stays as it was.
IniWriteResult WriteINI(const QList<IniEntry>& entries, const QString& file);

// Every line of an INI file as the reader sees it, with its line number, for checking a
// file by hand-written rules: which sections and keys it holds and where.
struct IniLine {
    enum class Kind { Section, Key, Other };
    Kind kind = Kind::Other;
    int number = 0;  // 1 for the first line
    QString section; // the section the line opens or stands in; "" before the first one
    QString key;     // a key line's name, trimmed
    QString value;   // a key line's value, as ReadINI would return it
    // The value was longer than ReadINI returns, so it reads cut short.
    bool valueCut = false;
};

struct IniListing {
    // A missing file lists no lines and is no error; one that cannot be read is.
    bool exists = false;
    QString errorString;
    // Section lines, key lines and lines that are neither; blank lines and comments are left
    // out. Every copy of a section and a key is listed, though ReadINI sees only the first.
    QList<IniLine> lines;
};

IniListing ListINI(const QString& file);

// The three ways a stored text is read as a value.
// Truth value: a number is true when not zero; the words True and False (any case) count.
// Empty or anything else: no value.
std::optional<bool> ToTruthValue(const QString& text);
// Whole number: the text read as a number, rounded half to even to a whole number.
// Empty, non-numeric or out of 16-bit range: no value.
std::optional<int> ToWholeNumber(const QString& text);
// Leading number: the longest leading part that reads as a decimal number ("3x" gives 3,
// "2.5" gives 2.5); empty or non-numeric text gives 0.
double ToLeadingNumber(const QString& text);

} // namespace vexa
