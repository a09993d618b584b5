// The places that open pages: a page the desktop cannot open is told to the user once, naming
// the address, or for a help page the file to open by hand; the links in the windows are
// reached with Tab, open with Enter or Space, and are links to screen readers.

#include "dialogs_fixture.h"
#include "main_window_fixture.h"

#include "shell/frm_about.h"
#include "ui/league/frm_league_table.h"
#include "ui/odds/frm_odds.h"
#include "ui/options/frm_options.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace vexa;
using vexa::test::MainWindowUnderTest;
using vexa::test::MessageRecorder;
using vexa::test::SettingsFixture;

class PageLinksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void failureIsToldOnce_data();
    void failureIsToldOnce();
    void successShowsNothing();
    void launcherExitStatusCounts_data();
    void launcherExitStatusCounts();
    void linksTakeTheKeyboard_data();
    void linksTakeTheKeyboard();

private:
    // Opens `window` ("main", "odds", "league", "options" or "about") and returns it.
    QWidget* open(const QString& window);
    // Clicks, triggers or presses the control of that name, as a user would.
    static void activate(QWidget* window, const QString& control);

    MainWindowUnderTest m_main;
    std::unique_ptr<SettingsFixture> m_settings;
    std::unique_ptr<QDialog> m_dialog;
};

QWidget* PageLinksTest::open(const QString& window)
{
    if (window == QLatin1String("main")) {
        if (!m_main.open(vexa::test::ShippedSettings()))
            return nullptr;
        return m_main.window();
    }
    m_settings = std::make_unique<SettingsFixture>(QStringLiteral("five-played.ini"));
    if (window == QLatin1String("odds"))
        m_dialog = std::make_unique<frmOdds>(m_settings->store());
    else if (window == QLatin1String("league"))
        m_dialog = std::make_unique<frmLeagueTable>(m_settings->store());
    else if (window == QLatin1String("options"))
        m_dialog = std::make_unique<frmOptions>(m_settings->store());
    else
        m_dialog = std::make_unique<frmAbout>();
    m_dialog->show();
    if (!QTest::qWaitForWindowExposed(m_dialog.get()))
        return nullptr;
    return m_dialog.get();
}

void PageLinksTest::activate(QWidget* window, const QString& control)
{
    if (auto* item = window->findChild<QAction*>(control))
        item->trigger();
    else if (auto* button = window->findChild<QPushButton*>(control))
        button->click();
    else if (auto* label = window->findChild<QLabel*>(control))
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
    else
        QFAIL(qPrintable(QStringLiteral("no control ") + control));
}

void PageLinksTest::cleanup()
{
    m_dialog.reset();
    m_settings.reset();
    m_main.close();
    setUrlOpenerForTesting({});
}

void PageLinksTest::failureIsToldOnce_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("target"); // as the control hands it over

    const QString company = LinkAddress(Link::GuestEntry);
    QTest::newRow("Help, Contents") << "main"
                                    << "mnuContents"
                                    << "welcome.html";
    QTest::newRow("Free, Win every week") << "main"
                                          << "mnuWin" << LinkAddress(Link::WinEveryWeek);
    QTest::newRow("main window company link") << "main"
                                              << "lblCompany" << company;
    QTest::newRow("More info...") << "main"
                                  << "lblMoreInfo" << QString();
    QTest::newRow("message picture") << "main"
                                     << "picDYK" << QString();
    QTest::newRow("odds Help") << "odds"
                               << "cmdHelp"
                               << "odds.html";
    QTest::newRow("odds company link") << "odds"
                                       << "lblCompany" << company;
    QTest::newRow("league Help") << "league"
                                 << "cmdHelp"
                                 << "league.html";
    QTest::newRow("league company link") << "league"
                                         << "lblCompany" << company;
    QTest::newRow("options Help") << "options"
                                  << "cmdHelp"
                                  << "options.html";
    QTest::newRow("about company link") << "about"
                                        << "lblCompany" << company;
}

void PageLinksTest::failureIsToldOnce()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, target);

    QList<QUrl> tried;
    setUrlOpenerForTesting([&](const QUrl& url) {
        tried << url;
        return false; // no browser, or one that fails
    });
    MessageRecorder told;
    QWidget* shown = open(window);
    QVERIFY(shown);
    activate(shown, control);

    QCOMPARE(tried.size(), 1);
    // The message's link is the one on show; every other control names its target above.
    const QUrl expected = target.isEmpty() ? tried.first() : ResolveTarget(target);
    QCOMPARE(tried.first(), expected);
    QCOMPARE(told.texts.size(), 1);
    // A help page is named by the full path of its file, so it can be opened by hand.
    const QString named = expected.isLocalFile() ? QDir::toNativeSeparators(expected.toLocalFile())
                                                 : expected.toString();
    QVERIFY2(!expected.isLocalFile() || QDir::isAbsolutePath(expected.toLocalFile()),
             qPrintable(named));
    QVERIFY2(told.texts.first().contains(named), qPrintable(told.texts.first()));
    QVERIFY(shown->isVisible()); // the window the user was in stays as it was
}

void PageLinksTest::successShowsNothing()
{
    setUrlOpenerForTesting([](const QUrl&) { return true; });
    MessageRecorder told;
    QWidget* shown = open(QStringLiteral("main"));
    QVERIFY(shown);
    for (const char* control : {"mnuContents", "mnuWin", "lblCompany", "lblMoreInfo"})
        activate(shown, QString::fromLatin1(control));
    QCOMPARE(told.texts, QStringList());
}

void PageLinksTest::launcherExitStatusCounts_data()
{
    QTest::addColumn<int>("exitCode"); // of the desktop's launcher, xdg-open
    QTest::addColumn<bool>("told");

    QTest::newRow("opened") << 0 << false;
    QTest::newRow("no program for the page") << 3 << true;
    QTest::newRow("the browser failed") << 4 << true;
}

void PageLinksTest::launcherExitStatusCounts()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QSKIP("the desktop's own launcher is used there");
#endif
    QFETCH(int, exitCode);
    QFETCH(bool, told);

    // A launcher on PATH that notes what it was given and ends with the exit code above.
    QTemporaryDir bin;
    const QString given = bin.filePath(QStringLiteral("given"));
    QFile launcher(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(launcher.open(QIODevice::WriteOnly));
    launcher.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n")
                       .arg(given)
                       .arg(exitCode)
                       .toUtf8());
    launcher.close();
    QVERIFY(launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit());

    MessageRecorder messages;
    const QString address = LinkAddress(Link::WinEveryWeek);
    OpenPage(nullptr, address);
    // The launcher is watched until it ends, and then let go: once none is left, its ending
    // has been heard and told, however long it took on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(),
                             30000);
    qputenv("PATH", path);

    QFile file(given);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), address);
    QCOMPARE(messages.texts.size(), told ? 1 : 0);
    if (told)
        QVERIFY2(messages.texts.first().contains(address), qPrintable(messages.texts.first()));
}

void PageLinksTest::linksTakeTheKeyboard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");

    QTest::newRow("More info...") << "main"
                                  << "lblMoreInfo";
    QTest::newRow("main window company link") << "main"
                                              << "lblCompany";
    QTest::newRow("odds company link") << "odds"
                                       << "lblCompany";
    QTest::newRow("league company link") << "league"
                                         << "lblCompany";
    QTest::newRow("about company link") << "about"
                                        << "lblCompany";
}

void PageLinksTest::linksTakeTheKeyboard()
{
    QFETCH(QString, window);
    QFETCH(QString, control);

    QList<QUrl> opened;
    setUrlOpenerForTesting([&](const QUrl& url) {
        opened << url;
        return true;
    });
    QWidget* shown = open(window);
    QVERIFY(shown);
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto* link = shown->findChild<QLabel*>(control);
    QVERIFY(link);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Link);
    // Named by what it says, as a sighted user reads it.
    const QString name = face->text(QAccessible::Name);
    QVERIFY2(!name.isEmpty() && link->text().contains(name), qPrintable(name));
    QVERIFY(face->state().focusable);

    // Tab walks to the link from wherever the window starts.
    for (int i = 0; i < 40 && QApplication::focusWidget() != link; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);

    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0], opened[1]);
    QVERIFY(!opened[0].isLocalFile());
    QVERIFY(shown->isVisible());
}

QTEST_MAIN(PageLinksTest)
#include "test_page_links.moc"
