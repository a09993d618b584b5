#pragma once

#include "shell/version_info.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vexa {

class LinkLabel;

// The about box: banner, version, comments and the maker's web address from the build, and a
// button that starts the system information tool. OK, Enter and Escape close it.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Sets the caption, version, comments, company and frame texts from `info`. Each text is
    // set on its own: one that cannot be set leaves the others alone.
    void FillAboutBox(const VersionInfo& info);

private:
    void createControls();
    void createConnections();
    void placeInTabOrder();
    // Grows the boxes, and the window with them, where the font in use needs more room.
    void fitToFont();

    QLabel* m_picIcon = nullptr;
    QLabel* m_lblVersion = nullptr;
    QGroupBox* m_fraComments = nullptr;
    QLabel* m_picture1 = nullptr;
    QPlainTextEdit* m_txtComments = nullptr;
    QLabel* m_label1 = nullptr;
    LinkLabel* m_lblCompany = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdSysInfo = nullptr;
};

} // namespace vexa
