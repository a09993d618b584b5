#pragma once

// Shared by the main window's tests: opens the window on a copy of a settings file, finds
// its controls, and checks that nothing is left open afterwards.

#include "catalogue/catalogue.h"
#include "settings/settings_store.h"
#include "ui/main/frm_vavoz_ozivi.h"
#include "ui/main/lottery_panel.h"
#include "ui/main/panel_table.h"
#include "ui/odds/frm_odds.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace vexa::test {

inline QString MainFixture(const char* name)
{
    return QStringLiteral(VEXA_TEST_DATA_DIR "/main/") + QString::fromLatin1(name);
}

inline QString ShippedSettings()
{
    return QStringLiteral(VEXA_SHIPPED_INI);
}

// Writes a user's rules.ini into the program's folder.
inline void PutRules(const QString& folder, const QByteArray& bytes)
{
    QFile file(QDir(folder).filePath(QStringLiteral("rules.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The main window on its own copy of a settings file.
class MainWindowUnderTest
{
public:
    // Returns false (after a failed QVERIFY) when the window could not be opened.
    bool open(const QString& settingsFile)
    {
        if (!m_dir.isValid())
            return false;
        m_settingsPath = m_dir.filePath(QStringLiteral("VXA.ini"));
        QFile::remove(m_settingsPath);
        if (!QFile::copy(settingsFile, m_settingsPath))
            return false;
        QFile::setPermissions(m_settingsPath, QFile::ReadOwner | QFile::WriteOwner);
        m_window = std::make_unique<frmVavozOzivi>(
            SettingsStore(m_settingsPath, m_dir.filePath(QStringLiteral("user/VXA.ini"))));
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    void close() { m_window.reset(); }

    frmVavozOzivi* window() const { return m_window.get(); }
    QString settingsPath() const { return m_settingsPath; }
    // The folder the settings file is copied to: the program's folder, as it were.
    QString folder() const { return m_dir.path(); }

    template <typename T = QWidget> T* control(const QString& name) const
    {
        return m_window->findChild<T*>(name);
    }

    LotteryPanel* panel(const Lotto& lotto) const { return control<LotteryPanel>(lotto.Picture()); }

    // A lottery's ball labels, index 0 first.
    QList<BallLabel*> balls(const Lotto& lotto) const
    {
        const LotteryPanel* owner = panel(lotto);
        if (!owner)
            return {};
        QList<BallLabel*> labels = owner->findChildren<BallLabel*>();
        std::sort(labels.begin(), labels.end(),
                  [](const BallLabel* a, const BallLabel* b) { return a->index() < b->index(); });
        return labels;
    }

    // Every number of every lottery but `except` as it stands, "-" for a hidden one.
    QStringList numbers(const Lotto* except = nullptr) const
    {
        QStringList all;
        for (const Lotto* lotto : colLotteries) {
            if (lotto == except)
                continue;
            for (const BallLabel* label : balls(*lotto))
                all << (label->isHidden() ? QStringLiteral("-") : label->text());
        }
        return all;
    }

private:
    QTemporaryDir m_dir;
    QString m_settingsPath;
    std::unique_ptr<frmVavozOzivi> m_window;
};

// What a modal window showed when it came up.
struct ModalSeen {
    QString window;          // its object name
    QString selection;       // the odds window's drop-down text
    QString selectedLottery; // the odds window's entry, or else the main window's, meanwhile
};

// Watches for the next modal dialog, notes what it shows, and closes it as Cancel does.
inline void CloseNextModal(QObject* context, ModalSeen* seen)
{
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        seen->window = dialog->objectName();
        if (const auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("cboSelect")))
            seen->selection = combo->currentText();
        if (const auto* odds = qobject_cast<frmOdds*>(dialog))
            seen->selectedLottery = odds->SelectedLottery();
        else if (const auto* main = qobject_cast<frmVavozOzivi*>(dialog->parentWidget()))
            seen->selectedLottery = main->SelectedLottery();
        dialog->reject();
    });
    timer->start(10);
}

// Windows on screen other than those being deleted.
inline int VisibleTopLevels()
{
    const QWidgetList all = QApplication::topLevelWidgets();
    return int(std::count_if(all.begin(), all.end(), [](QWidget* w) { return w->isVisible(); }));
}

} // namespace vexa::test
