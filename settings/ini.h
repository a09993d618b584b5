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
