#include "settings/app_paths.h"
#include "settings/settings_store.h"
#include "shell/app_style.h"
#include "shell/frm_splash.h"
#include "shell/startup_log.h"
#include "ui/main/frm_vavoz_ozivi.h"
#include "vexa_version.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#if defined(VEXA_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace {

// On a Unix desktop Qt needs an X11 or Wayland display; without one it would abort with a
// message about platform plugins. Say plainly what is missing instead.
bool DisplayAvailable(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0)
            return true;
    }
    return false;
#else
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    if (!DisplayAvailable(argc, argv)) {
        std::fputs("vexa: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is "
                   "set); start it from a desktop session, or under xvfb-run\n",
                   stderr);
        return 1;
    }

    // Reading the desktop's font configuration costs about as much as the rest of the
    // splash's first frame. It runs on a thread of its own while Qt connects to the display,
    // and is done before the splash needs its first font.
    std::thread fontSetUp;
#if defined(VEXA_HAVE_FONTCONFIG)
    fontSetUp = std::thread([] { FcInit(); });
#endif

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexa"));
    QApplication::setOrganizationName(QStringLiteral("Vexa Software"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VEXA_APP_ID));
    vexa::UseAppStyle();

    // Where this copy of the program finds its files, for anyone checking an installation.
    qCInfo(vexa::lcStartup, "settings: %s",
           qUtf8Printable(vexa::SettingsStore::forApplication().readPath()));
    qCInfo(vexa::lcStartup, "help: %s",
           qUtf8Printable(vexa::AppPaths::helpPage(QStringLiteral("welcome.html"))));

    if (fontSetUp.joinable())
        fontSetUp.join();

    // The program opens on the splash window, which loads and shows the main window when its
    // two seconds are up. The main window then lives until the program ends.
    std::unique_ptr<vexa::frmVavozOzivi> window;
    const auto makeControls = [&window] {
        if (!window) {
            window = std::make_unique<vexa::frmVavozOzivi>(vexa::SettingsStore::forApplication(),
                                                           vexa::frmVavozOzivi::ControlsOnly{});
        }
    };
    auto* splash = new vexa::frmSplash([&window, makeControls]() -> QWidget* {
        makeControls();
        window->load();
        window->show();
        return window.get();
    });
    // While the splash waits, the main window's controls are made, and the pictures and fonts
    // of its first frame made ready, leaving the hand-over only the window's own load.
    // The program's icon comes then too: the splash, kept out of the task bar, shows none,
    // and drawing it for the window manager would hold up the splash's first frame.
    QObject::connect(splash, &vexa::frmSplash::painted, splash, [&window, makeControls] {
        vexa::frmVavozOzivi::prepare(vexa::SettingsStore::forApplication());
        QApplication::setWindowIcon(vexa::frmVavozOzivi::programIcon());
        makeControls();
        window->rehearseFirstFrame();
        qCInfo(vexa::lcStartup, "main window prepared");
    });
    splash->show();
    return QApplication::exec();
}
