#include "shell/open_url.h"

#include "settings/app_paths.h"
#include "shell/message_box.h"
#include "shell/open_url_platform.h"

#include <QDir>
#include <QWidget>

#include <array>
#include <utility>

namespace vexa {

namespace {

// Every outside address in one place. The partner pages carry our referral code.
constexpr std::array<std::pair<Link, const char*>, 11> LinkTable{{
    {Link::UkLotto, "https://www.r-ederovo.example/play/uk-lotto?ref=vexa"},
    {Link::Rewards, "https://www.r-ederovo.example/rewards?ref=vexa"},
    {Link::RewardsSecond, "https://www.r-ederovo.example/rewards?ref=vexa&entry=2"},
    {Link::Match5, "https://www.r-ederovo.example/match5?ref=vexa"},
    {Link::EuroMillions, "https://www.r-ederovo.example/play/euromillions?ref=vexa"},
    {Link::GuestResults, "https://www.r-ederovo.example/guest/results?ref=vexa"},
    {Link::EmailResults, "https://www.r-ederovo.example/results/email?ref=vexa"},
    {Link::GuestEntry, "https://www.r-ederovo.example/guest/entry?ref=vexa"},
    {Link::GuestHome, "https://www.r-ederovo.example/guest/?ref=vexa"},
    {Link::FirstBid, "https://www.z-ovevizara.example/first-bid?ref=vexa"},
    {Link::WinEveryWeek, "https://www.vexa.example/win-every-week"},
}};

UrlOpener& testOpener()
{
    static UrlOpener opener;
    return opener;
}

} // namespace

QString LinkAddress(Link link)
{
    for (const auto& [which, address] : LinkTable) {
        if (which == link)
            return QString::fromLatin1(address);
    }
    return {};
}

QUrl ResolveTarget(const QString& target)
{
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(AppPaths::helpPage(target));
}

bool OpenURL(const QString& target, int show)
{
    const QUrl url = ResolveTarget(target);
    if (const UrlOpener& opener = testOpener())
        return opener(url);
    return OpenWithShell(url, show);
}

void TellNotOpened(QWidget* parent, const QUrl& url)
{
    const QString text =
        url.isLocalFile()
            ? QStringLiteral("This help page could not be opened:\n\n%1\n\nYou can open the "
                             "file in your web browser by hand.")
                  .arg(QDir::toNativeSeparators(url.toLocalFile()))
            : QStringLiteral("This web page could not be opened:\n\n%1\n\nCheck that a web "
                             "browser is installed and set as the default.")
                  .arg(url.toString());
    MessageBox::show(parent, QStringLiteral("VXA"), text, MessageBox::Icon::Warning);
}

bool OpenPage(QWidget* parent, const QString& target)
{
    const QUrl url = ResolveTarget(target);
    if (!testOpener() && OpenWatched(parent, url))
        return true;
    if (OpenURL(target, 1))
        return true;
    TellNotOpened(parent, url);
    return false;
}

void setUrlOpenerForTesting(UrlOpener opener)
{
    testOpener() = std::move(opener);
}

} // namespace vexa
