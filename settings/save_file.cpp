#include "settings/save_file.h"
#include "settings/save_file_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <system_error>

namespace vexa::detail {

namespace {

QString systemReason(int code)
{
    return QString::fromStdString(std::generic_category().message(code));
}

// The copies replaceFile() writes: "<name>.vexa-save-" and six random letters or digits.
const QString CopyMarker = QStringLiteral(".vexa-save-");
constexpr int CopyRandomChars = 6;

// The file a save replaces: the final target of a symbolic link, else the file itself.
QString replacedPath(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString resolved = info.canonicalFilePath(); // empty when the target is missing
    return resolved.isEmpty() ? info.symLinkTarget() : resolved;
}

QString newCopyPath(const QString& target)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = target + CopyMarker;
    for (int i = 0; i < CopyRandomChars; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name;
}

} // namespace

// ---------------------------------------------------------------------------------------
// The lock (the waiting itself is the platform's)

FileLock::FileLock(QString lockPath) : m_path(std::move(lockPath)) {}

FileLock::~FileLock()
{
    release();
}

QString lockedTooLong(const QString& lockPath, int timeoutMs)
{
    return QStringLiteral("another program kept it locked (lock file \"%1\") for %2 s")
        .arg(QDir::toNativeSeparators(lockPath), QString::number(timeoutMs / 1000.0));
}

QString lockNotCreated(const QString& lockPath, const QString& why)
{
    return QStringLiteral("the lock file \"%1\" cannot be created: %2")
        .arg(QDir::toNativeSeparators(lockPath), why);
}

// ---------------------------------------------------------------------------------------
// Replacing the file

bool replaceFile(const QString& file, QByteArrayView bytes, QString& reason)
{
    const QString target = replacedPath(file);
    const QFileInfo old(target);
    QFile copy;
    for (int attempt = 0; !copy.isOpen(); ++attempt) {
        copy.setFileName(newCopyPath(target));
        if (copy.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        if (attempt == 10 || !copy.exists()) {
            reason = copy.errorString();
            return false;
        }
    }
    const auto fail = [&](const QString& why) {
        reason = why;
        copy.remove();
        return false;
    };
    if (old.exists() && !copy.setPermissions(old.permissions()))
        return fail(copy.errorString());

    // Written unbuffered and checked to the last byte: a write cut short by a full disk or
    // a size limit is caught here, and the rest retried to learn why.
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 n = copy.write(bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            return fail(n < 0 ? copy.errorString() : systemReason(ENOSPC));
        written += qsizetype(n);
    }
    // Some filesystems only find out at this point that there is no room.
    if (QString why; !flushToDisk(copy, why))
        return fail(why);
    copy.close();
    if (copy.error() != QFileDevice::NoError)
        return fail(copy.errorString());

    if (QString why; !renameOver(copy.fileName(), target, why))
        return fail(why);
    return true;
}

void removeLeftOverCopies(const QString& file)
{
    const QFileInfo target(replacedPath(file));
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QRegularExpression::escape(CopyMarker) +
        QStringLiteral("[a-z0-9]{%1}").arg(CopyRandomChars)));
    const QDir folder = target.absoluteDir();
    const QFileInfoList candidates = folder.entryInfoList(
        {target.fileName() + CopyMarker + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& candidate : candidates) {
        if (!ours.match(candidate.fileName()).hasMatch() || candidate.isSymLink() ||
            !candidate.isFile() || !isOwnFile(candidate))
            continue;
        QFile::remove(candidate.absoluteFilePath());
    }
}

} // namespace vexa::detail
