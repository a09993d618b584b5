#pragma once

#include <QUrl>

class QWidget;

// How each platform hands a page to the desktop (open_url_*.cpp).
namespace vexa {

// Hands the page over and returns whether the desktop took it; tells nothing.
bool OpenWithShell(const QUrl& url, int show);

// Where the desktop's launcher tells a failure only later, starts it and tells the user then;
// returns false when there is no such launcher to start (OpenWithShell is used instead).
bool OpenWatched(QWidget* parent, const QUrl& url);

// The message for a page that could not be opened, naming its address or its file.
void TellNotOpened(QWidget* parent, const QUrl& url);

} // namespace vexa
