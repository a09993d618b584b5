#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;
class QTextEdit;

namespace vexa {

// One line of the System Information window: what it is and what this computer says.
struct SystemFact {
    QString name;
    QString value;
};

// What the System Information window shows: the operating system and its version, the
// kernel, the processor architecture and count, the memory, each screen's size and scale,
// the desktop session, the Qt and program versions, the settings file in use and the folder
// of the help pages. Needs a QGuiApplication for the screens.
QList<SystemFact> SystemFacts();

// The facts as plain text, one "name: value" line each, as the Copy button copies them.
QString SystemFactsText(const QList<SystemFact>& facts);

// "System Information": the program's own view of the computer, for desktops without a
// system information tool. The facts can be read, selected and copied, but not changed;
// "Copy" puts them all on the clipboard; "Close", Enter and Escape close the window.
class frmSystemInfo : public QDialog
{
    Q_OBJECT
public:
    explicit frmSystemInfo(QWidget* parent = nullptr);

    // Puts every fact on the clipboard as plain text.
    void copyAll();

private:
    void createControls();

    QList<SystemFact> m_facts;
    QTextEdit* m_txtFacts = nullptr;
    QPushButton* m_cmdCopy = nullptr;
    QPushButton* m_cmdClose = nullptr;
};

} // namespace vexa
