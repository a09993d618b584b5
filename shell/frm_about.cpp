#include "shell/frm_about.h"

#include "shell/artwork_drawing.h"
#include "shell/banner.h"
#include "shell/link_label.h"
#include "shell/open_url.h"
#include "shell/registry_value.h"
#include "shell/text_fit.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>

#include <array>
#include <functional>

namespace vexa {

namespace {
// Geometry in pixels (15 twips each), relative to each control's container.
constexpr QSize ClientSize(389, 328);
constexpr QRect PicIconRect(8, 8, 370, 176);
constexpr QRect VersionRect(72, 136, 259, 15);
constexpr QRect CommentsFrameRect(8, 192, 369, 89);
constexpr QRect Picture1Rect(8, 24, 52, 52);
constexpr QRect CommentsRect(64, 24, 297, 52);
constexpr QRect Label1Rect(16, 288, 105, 17);
constexpr QRect CompanyRect(16, 304, 129, 17);
constexpr QRect OkRect(200, 296, 84, 23);
constexpr QRect SysInfoRect(296, 296, 83, 23);

const QString InternetTip = QStringLiteral("Internet connection required...");

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    createControls();
    createConnections();
    placeInTabOrder();
    FillAboutBox(VersionInfo::current());
    fitToFont();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmAbout::createControls()
{
    setFixedSize(ClientSize);
    const QString iconPicture = QStringLiteral(":/icon/vexa.svg");
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(ArtworkPixmap(iconPicture, QSize(size, size), 1.0));
    setWindowIcon(icon);

    m_picIcon = new QLabel(this);
    m_picIcon->setObjectName(QStringLiteral("picIcon"));
    m_picIcon->setGeometry(PicIconRect);
    m_picIcon->setPixmap(BannerPixmap(PicIconRect.size(), devicePixelRatioF()));
    m_picIcon->setAccessibleName(QStringLiteral("Banner"));

    m_lblVersion = new QLabel(m_picIcon);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setGeometry(VersionRect);
    m_lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette white = m_lblVersion->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_lblVersion->setPalette(white);

    m_fraComments = new QGroupBox(this);
    m_fraComments->setObjectName(QStringLiteral("fraComments"));
    m_fraComments->setGeometry(CommentsFrameRect);

    m_picture1 = new QLabel(m_fraComments);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(Picture1Rect);
    m_picture1->setAlignment(Qt::AlignCenter);
    m_picture1->setPixmap(ArtworkPixmap(iconPicture, QSize(48, 48), devicePixelRatioF()));
    m_picture1->setAccessibleName(QStringLiteral("Program icon"));

    m_txtComments = new QPlainTextEdit(m_fraComments);
    m_txtComments->setObjectName(QStringLiteral("txtComments"));
    m_txtComments->setGeometry(CommentsRect);
    m_txtComments->setReadOnly(true);
    m_txtComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtComments->setAccessibleName(QStringLiteral("Comments"));

    m_label1 = new QLabel(QStringLiteral("Brought to you by -"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(Label1Rect);

    m_lblCompany = new LinkLabel(this);
    m_lblCompany->setObjectName(QStringLiteral("lblCompany"));
    m_lblCompany->setGeometry(CompanyRect);
    QFont linkFont = m_lblCompany->font();
    linkFont.setPointSizeF(8.25);
    m_lblCompany->setFont(linkFont);
    m_lblCompany->setTextFormat(Qt::RichText);
    m_lblCompany->setToolTip(InternetTip);

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(OkRect);
    m_cmdOK->setDefault(true);

    m_cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    m_cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    m_cmdSysInfo->setGeometry(SysInfoRect);
    m_cmdSysInfo->setAccessibleName(QStringLiteral("System Info..."));
}

void frmAbout::fitToFont()
{
    m_lblVersion->setGeometry(GrownToText(m_lblVersion, VersionRect));

    // Across: the two lines at the left of the foot and the buttons at its right, as wide
    // as their texts need. The buttons keep their right edge and grow to the left until they
    // would meet the lines; beyond that the window widens.
    const QSize label1 = GrownToText(m_label1, Label1Rect).size();
    const QSize company = GrownToText(m_lblCompany, CompanyRect).size();
    const int leftColumn = Label1Rect.left() + qMax(label1.width(), company.width());
    const QSize ok = GrownToFit(m_cmdOK, OkRect, Qt::AlignCenter).size();
    const QSize sysInfo = GrownToFit(m_cmdSysInfo, SysInfoRect, Qt::AlignCenter).size();
    const int okWidth = ok.width();
    const int sysInfoWidth = sysInfo.width();
    const int gap = SysInfoRect.left() - OkRect.right() - 1;
    const int right = qMax(SysInfoRect.right() + 1, leftColumn + 2 * gap + okWidth + sysInfoWidth);
    const int width = right + ClientSize.width() - SysInfoRect.right() - 1;
    const int wider = width - ClientSize.width();

    // The banner stays as drawn, centred; the frame widens, and grows taller until the
    // comments show whole.
    m_picIcon->move(PicIconRect.left() + wider / 2, PicIconRect.top());
    const int commentsWidth = CommentsRect.width() + wider;
    const QFontMetrics metrics(m_txtComments->font());
    const int frame = 2 * m_txtComments->frameWidth();
    const int margin = 2 * int(m_txtComments->document()->documentMargin());
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_txtComments);
    const QRect text =
        metrics.boundingRect(QRect(0, 0, commentsWidth - frame - margin - scrollBar, 0),
                             Qt::TextWordWrap, m_txtComments->toPlainText());
    const int taller = qMax(0, text.height() + frame + margin - CommentsRect.height());
    m_txtComments->resize(commentsWidth, CommentsRect.height() + taller);
    m_fraComments->resize(CommentsFrameRect.width() + wider, CommentsFrameRect.height() + taller);

    // Down: the foot moves below the frame, its two lines one under the other.
    m_label1->setGeometry(QRect(QPoint(Label1Rect.left(), Label1Rect.top() + taller), label1));
    m_lblCompany->setGeometry(CompanyRect.left(),
                              m_label1->geometry().bottom() + 1 +
                                  (CompanyRect.top() - Label1Rect.bottom() - 1),
                              company.width(), company.height());
    const int buttonTop = OkRect.top() + taller;
    const int buttonHeight = qMax(ok.height(), sysInfo.height());
    m_cmdSysInfo->setGeometry(right - sysInfoWidth, buttonTop, sysInfoWidth, buttonHeight);
    m_cmdOK->setGeometry(m_cmdSysInfo->x() - gap - okWidth, buttonTop, okWidth, buttonHeight);

    const int bottom = qMax(m_lblCompany->geometry().bottom(), m_cmdOK->geometry().bottom()) + 1;
    setFixedSize(
        width, qMax(ClientSize.height(), bottom + ClientSize.height() - CompanyRect.bottom() - 1));
}

void frmAbout::createConnections()
{
    // OK is also the cancel button: Escape ends the box through reject(), which closes it
    // just the same.
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cmdSysInfo, &QPushButton::clicked, this, [this] { LaunchSystemInfo(this); });
    connect(m_lblCompany, &LinkLabel::clicked, this,
            [this] { OpenPage(this, LinkAddress(Link::GuestEntry)); });
}

void frmAbout::placeInTabOrder()
{
    // As the eye reads the box: the comments, the web address, then the buttons.
    setTabOrder(m_txtComments, m_lblCompany);
    setTabOrder(m_lblCompany, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdSysInfo);
    m_cmdOK->setFocus();
}

void frmAbout::FillAboutBox(const VersionInfo& info)
{
    const std::array<std::function<void()>, 5> steps{
        [&] { setWindowTitle(QStringLiteral("About ") + info.productName); },
        [&] { m_lblVersion->setText(info.versionText()); },
        [&] { m_txtComments->setPlainText(info.comments); },
        [&] {
            m_lblCompany->setText(QStringLiteral("<a href=\"#company\">%1</a>")
                                      .arg(info.companyName.toHtmlEscaped()));
            m_lblCompany->setAccessibleName(info.companyName);
            m_lblCompany->resize(GrownToText(m_lblCompany, CompanyRect).size());
        },
        [&] { m_fraComments->setTitle(QStringLiteral("Information")); },
    };
    for (const auto& step : steps) {
        try {
            step();
        } catch (...) {
            // A text that cannot be set is left as it is; the next one is still set.
        }
    }
}

} // namespace vexa
