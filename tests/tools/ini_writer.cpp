// Writes the settings file from a separate process, for the tests of concurrent use.
//
//   ini_writer keys FILE SECTION PREFIX COUNT
//       writes PREFIX0=0 ... PREFIX<COUNT-1>=<COUNT-1>
//   ini_writer toggle FILE SECTION KEY COUNT VALUE_A VALUE_B
//       writes KEY COUNT times, VALUE_A and VALUE_B by turns
//   ini_writer count FILE SECTION KEY COUNT
//       writes KEY=1 ... KEY=COUNT, printing each number on a line once it is saved
//   ini_writer app ORGANIZATION APPLICATION SECTION KEY VALUE
//       writes KEY where a program of that name keeps its settings, beside which this
//       helper is placed
//
// Exits 0 when every write succeeded; otherwise prints the error and exits 1.

#include "settings/ini.h"
#include "settings/settings_store.h"

#include <QCoreApplication>

#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "ini_writer: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString mode = args.value(0);
    const QString file = args.value(1);
    const QString section = args.value(2);
    const QString key = args.value(3);
    const int count = args.value(4).toInt();

    if (mode == u"keys" && args.size() == 5) {
        for (int i = 0; i < count; ++i) {
            const vexa::IniWriteResult result =
                vexa::WriteINI(section, key + QString::number(i), QString::number(i), file);
            if (!result)
                return fail(result.errorString);
        }
        return 0;
    }
    if (mode == u"toggle" && args.size() == 7) {
        for (int i = 0; i < count; ++i) {
            const vexa::IniWriteResult result =
                vexa::WriteINI(section, key, args.value(5 + i % 2), file);
            if (!result)
                return fail(result.errorString);
        }
        return 0;
    }
    if (mode == u"count" && args.size() == 5) {
        for (int i = 1; i <= count; ++i) {
            const vexa::IniWriteResult result =
                vexa::WriteINI(section, key, QString::number(i), file);
            if (!result)
                return fail(result.errorString);
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
        return 0;
    }
    if (mode == u"app" && args.size() == 6) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(args.value(1));
        QCoreApplication::setApplicationName(args.value(2));
        const vexa::SettingsStore store = vexa::SettingsStore::forApplication();
        const vexa::IniWriteResult result =
            store.write(args.value(3), args.value(4), args.value(5));
        if (!result)
            return fail(result.errorString);
        std::printf("%s\n", qPrintable(store.writePath()));
        return 0;
    }
    return fail(QStringLiteral("usage: ini_writer keys FILE SECTION PREFIX COUNT | "
                               "toggle FILE SECTION KEY COUNT VALUE_A VALUE_B | "
                               "count FILE SECTION KEY COUNT | "
                               "app ORGANIZATION APPLICATION SECTION KEY VALUE"));
}
