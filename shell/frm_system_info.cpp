#include "shell/frm_system_info.h"

#include "settings/app_paths.h"
#include "settings/settings_store.h"
#include "shell/version_info.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QtMath>
#include <QVBoxLayout>

namespace vexa {

namespace {

// The installed memory, from the kernel's own count where there is one.
QString MemoryText()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromLatin1(meminfo.readAll());
        const auto match = QRegularExpression(QStringLiteral("^MemTotal:\\s*(\\d+)\\s*kB"),
                                              QRegularExpression::MultilineOption)
                               .match(text);
        if (match.hasMatch()) {
            const qint64 bytes = match.captured(1).toLongLong() * 1024;
            return QLocale::system().formattedDataSize(bytes, 1,
                                                       QLocale::DataSizeTraditionalFormat);
        }
    }
    return QStringLiteral("unknown");
}

QString ScreenText(const QScreen* screen)
{
    const QSize points = screen->geometry().size();
    const qreal scale = screen->devicePixelRatio();
    const QSize pixels = (QSizeF(points) * scale).toSize();
    return QStringLiteral("%1 × %2 pixels, scale %3 (%4)")
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(scale)
        .arg(screen->name().isEmpty() ? QStringLiteral("unnamed") : screen->name());
}

QString SessionText()
{
    QStringList parts;
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "XDG_SESSION_TYPE"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty() && !parts.contains(value))
            parts << value;
    }
    const QString platform = QGuiApplication::platformName();
    if (!platform.isEmpty())
        parts << QStringLiteral("Qt platform %1").arg(platform);
    return parts.isEmpty() ? QStringLiteral("unknown") : parts.join(QStringLiteral(", "));
}

} // namespace

QList<SystemFact> SystemFacts()
{
    QList<SystemFact> facts{
        {QStringLiteral("Operating system"), QSysInfo::prettyProductName()},
        {QStringLiteral("Kernel"), QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion()},
        {QStringLiteral("Processor"), QStringLiteral("%1, %2 logical processors")
                                          .arg(QSysInfo::currentCpuArchitecture())
                                          .arg(QThread::idealThreadCount())},
        {QStringLiteral("Memory"), MemoryText()},
    };
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        facts.append({screens.size() == 1 ? QStringLiteral("Screen")
                                          : QStringLiteral("Screen %1").arg(i + 1),
                      ScreenText(screens[i])});
    }
    const VersionInfo version = VersionInfo::current();
    facts << SystemFact{QStringLiteral("Desktop session"), SessionText()}
          << SystemFact{QStringLiteral("Qt version"), QString::fromLatin1(qVersion())}
          << SystemFact{version.productName + QStringLiteral(" version"),
                        QStringLiteral("%1.%2.%3")
                            .arg(version.versionMajor)
                            .arg(version.versionMinor)
                            .arg(version.versionBuild)}
          << SystemFact{QStringLiteral("Settings file"),
                        QDir::toNativeSeparators(SettingsStore::forApplication().readPath())}
          << SystemFact{QStringLiteral("Help pages"),
                        QDir::toNativeSeparators(
                            QDir(AppPaths::dataDir()).filePath(QStringLiteral("help")))};
    return facts;
}

QString SystemFactsText(const QList<SystemFact>& facts)
{
    QStringList lines;
    for (const SystemFact& fact : facts)
        lines << fact.name + QStringLiteral(": ") + fact.value;
    return lines.join(u'\n') + u'\n';
}

frmSystemInfo::frmSystemInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_facts(SystemFacts())
{
    setObjectName(QStringLiteral("frmSystemInfo"));
    setWindowTitle(QStringLiteral("System Information"));
    setModal(true);
    createControls();
}

void frmSystemInfo::createControls()
{
    m_txtFacts = new QTextEdit(this);
    m_txtFacts->setObjectName(QStringLiteral("txtFacts"));
    m_txtFacts->setReadOnly(true);
    // A caret, so that the keyboard selects as the mouse does; Tab moves on to the buttons.
    m_txtFacts->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txtFacts->setTabChangesFocus(true);
    m_txtFacts->setLineWrapMode(QTextEdit::NoWrap);
    m_txtFacts->setAccessibleName(QStringLiteral("System information"));

    // Names in the first column, values beside them; the text takes the palette's colours.
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
    for (const SystemFact& fact : m_facts) {
        html += QStringLiteral("<tr><td><b>%1:</b></td><td>%2</td></tr>")
                    .arg(fact.name.toHtmlEscaped(), fact.value.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    m_txtFacts->setHtml(html);

    auto* buttons = new QDialogButtonBox(this);
    m_cmdCopy = buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
    m_cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    m_cmdCopy->setAccessibleDescription(QStringLiteral("Copies all of this information"));
    m_cmdClose = buttons->addButton(QDialogButtonBox::Close);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setDefault(true);
    connect(m_cmdCopy, &QPushButton::clicked, this, &frmSystemInfo::copyAll);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_txtFacts);
    layout->addWidget(buttons);

    // Room for every line without scrolling, in the font in use, within the screen.
    m_txtFacts->ensurePolished(); // the style's frame and margins
    QTextDocument* document = m_txtFacts->document();
    document->setTextWidth(-1);
    const QSizeF text = document->size();
    const QMargins margins = m_txtFacts->contentsMargins();
    const QSize wanted(qCeil(text.width()) + margins.left() + margins.right() + 2,
                       qCeil(text.height()) + margins.top() + margins.bottom() + 2);
    const QSize room = screen() ? screen()->availableGeometry().size() * 3 / 4 : wanted;
    // Scroll bars only where the screen is too small for the whole text.
    m_txtFacts->setHorizontalScrollBarPolicy(
        wanted.width() <= room.width() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_txtFacts->setVerticalScrollBarPolicy(
        wanted.height() <= room.height() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_txtFacts->setMinimumSize(wanted.boundedTo(room));
    m_txtFacts->setFocus();
}

void frmSystemInfo::copyAll()
{
    QGuiApplication::clipboard()->setText(SystemFactsText(m_facts));
}

} // namespace vexa
