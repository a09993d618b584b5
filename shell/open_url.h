#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace vexa {

// The outside web pages the program links to.
enum class Link {
    UkLotto,       // syndicate page on playing the UK Lotto
    Rewards,       // the syndicate's free rewards scheme
    RewardsSecond, // the same page, reached with one more query option
    Match5,        // the syndicate's free prize game
    EuroMillions,  // syndicate page on playing EuroMillions
    GuestResults,  // results page for guests
    EmailResults,  // results by e-mail
    GuestEntry,    // guest entry page; also the company link everywhere
    GuestHome,     // guest area home page
    FirstBid,      // the bidding service's first free bid
    WinEveryWeek,  // our own page on winning a prize every week
};

QString LinkAddress(Link link);

// Where a target goes: a help page given by bare file name ("welcome.html") resolves to the
// page in the program's data folder, whatever the current folder is; a web address stays.
QUrl ResolveTarget(const QString& target);

// Hands a help page or a web address to the desktop, which opens it in the user's browser.
// Returns whether the desktop accepted the request; never shows a message.
// show: the window state asked for (1, a normal window). Windows hands it to the program that
// opens the page; the free desktops choose the window state themselves.
bool OpenURL(const QString& target, int show = 1);

// Opens a help page or a web address as OpenURL does. When the desktop cannot open it (no
// browser, no program for the page, a launcher that fails), tells the user so in one message
// that names the address, or for a help page the full path of its file, so that it can be
// opened by hand. On free desktops the launcher, xdg-open, tells its failure only when it
// ends, so the message may come a moment after this returns. Returns false when the page could
// not even be handed over.
bool OpenPage(QWidget* parent, const QString& target);

// Test seam: while set, OpenURL hands the resolved address to this function instead of the
// desktop. Pass an empty function to restore the desktop.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpenerForTesting(UrlOpener opener);

} // namespace vexa
