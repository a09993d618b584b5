#include "shell/open_url_platform.h"

#include <QDir>

#include <qt_windows.h>
#include <shellapi.h>

namespace vexa {

// The shell's "open", as Explorer does on a double click: a help page opens in the program
// that shows .html files, a web address in the default browser. It returns once the shell has
// dispatched the request; a value above 32 means it did.
bool OpenWithShell(const QUrl& url, int show)
{
    const QString target = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile())
                                             : url.toString(QUrl::FullyEncoded);
    const std::wstring wide = target.toStdWString();
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, show));
    return result > 32;
}

// ShellExecuteW tells its failure at once.
bool OpenWatched(QWidget*, const QUrl&)
{
    return false;
}

} // namespace vexa
