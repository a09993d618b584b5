#include "ui/main/lottery_panel.h"

#include "catalogue/catalogue.h"
#include "catalogue/rules.h"
#include "ui/common/game_artwork.h"
#include "ui/common/twips.h"
#include "ui/main/artwork.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCursor>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace vexa {

namespace {

// The ball drawn behind a number is larger than the number's label, centred on it.
constexpr int BallDiameter = 30;

const QString MainBallPicture = QStringLiteral(":/balls/main.svg");
const QString ExtraBallPicture = QStringLiteral(":/balls/extra.svg");
const QString EmptyBallPicture = QStringLiteral(":/balls/socket.svg");

// What assistive technology sees of a panel: a button named after the lottery, with its
// numbers as children; pressing it draws again, its second action opens the lottery menu.
class LotteryPanelAccessible : public QAccessibleWidget
{
public:
    explicit LotteryPanelAccessible(LotteryPanel* panel)
        : QAccessibleWidget(panel, QAccessible::Button)
    {}

    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }

    void doAction(const QString& action) override
    {
        auto* panel = static_cast<LotteryPanel*>(widget());
        if (action == pressAction())
            panel->activate(Qt::LeftButton);
        else if (action == showMenuAction())
            panel->activate(Qt::RightButton);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        if (action == showMenuAction())
            return {QStringLiteral("Shift+F10")};
        return {};
    }

    // An ended game's panel says so first: it draws no numbers.
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        const QString notice = static_cast<const LotteryPanel*>(widget())->notice();
        if (t != QAccessible::Description || notice.isEmpty())
            return own;
        return notice + QStringLiteral(": no numbers are drawn. ") + own;
    }
};

QString PanelPicture(const PanelRow& row)
{
    return QStringLiteral(":/panels/%1.svg").arg(QLatin1String(row.picture));
}

QSize PanelSize()
{
    return QSize(FromTwips(panel::Width), FromTwips(panel::Height));
}

// A number laid out in a font, shared by every ball: a press shows a few dozen of the same
// hundred or so numbers again, and laying a number out costs more than drawing it.
struct LaidOutNumber {
    QStaticText text;
    qreal digitsMiddle; // from the top of the text to the middle of its digits
};

LaidOutNumber LaidOut(const QString& text, const QFont& font)
{
    static QHash<QString, LaidOutNumber> laidOut;
    const QString key = font.key() + u'\n' + text;
    auto found = laidOut.constFind(key);
    if (found == laidOut.constEnd()) {
        QStaticText shown(text);
        shown.setTextFormat(Qt::PlainText);
        shown.prepare(QTransform(), font);
        // Digits stand on the baseline as tall as capitals. Fonts differ in the room they
        // leave above capitals and below the baseline, and font engines in how they report
        // it, so the digits are centred rather than the line they sit in.
        const QFontMetricsF metrics(font);
        found = laidOut.insert(key, {shown, metrics.ascent() - metrics.capHeight() / 2});
    }
    return *found;
}

QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("vexa::LotteryPanel") && object && object->isWidgetType())
        return new LotteryPanelAccessible(static_cast<LotteryPanel*>(object));
    return nullptr;
}

} // namespace

BallLabel::BallLabel(const QString& arrayName, int index, bool extra, QWidget* panel)
    : QLabel(panel), m_index(index), m_extra(extra)
{
    setObjectName(arrayName);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    // Right clicks belong to the panel's own menu, not to a context menu of the label.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void BallLabel::setNumber(qint16 value, const QString& spoken)
{
    const QString text = QString::number(value);
    setText(text);
    setAccessibleName(spoken.isEmpty() ? text : spoken);
}

QRect BallLabel::ballRect() const
{
    QRect ball(0, 0, BallDiameter, BallDiameter);
    ball.moveCenter(geometry().center());
    return ball;
}

void BallLabel::paintEvent(QPaintEvent*)
{
    if (m_shown.text() != text()) {
        const LaidOutNumber number = LaidOut(text(), font());
        m_shown = number.text;
        m_digitsMiddle = number.digitsMiddle;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawStaticText(
        QPointF((width() - m_shown.size().width()) / 2, height() / 2.0 - m_digitsMiddle), m_shown);
}

bool BallLabel::event(QEvent* event)
{
    // Showing or hiding a number swaps the ball behind it, which is wider than the label.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        if (QWidget* panel = parentWidget())
            panel->update(ballRect());
    }
    return QLabel::event(event);
}

LotteryPanel::LotteryPanel(const PanelRow& row, ArtworkCache& artwork, QWidget* parent)
    : QWidget(parent), m_row(&row), m_artwork(artwork), m_picture(PanelPicture(row))
{
    setObjectName(QString::fromLatin1(row.picture));
    setGeometry(QRect(QPoint(FromTwips(panel::Left), FromTwips(row.designTop)), PanelSize()));
    setUp();
    std::vector<int> lefts;
    for (int i = 0; i < row.labels; ++i)
        lefts.push_back(BallLeft(row, i));
    makeLabels(QString::fromLatin1(row.balls), lefts, row.labels - ExtraLabelCount(row));
}

LotteryPanel::LotteryPanel(int slot, ArtworkCache& artwork, QWidget* parent)
    : QWidget(parent), m_artwork(artwork), m_slot(slot)
{
    setObjectName(QStringLiteral("picGameSlot%1").arg(slot));
    setGeometry(QRect(QPoint(FromTwips(panel::Left), FromTwips(panel::SlotTops[size_t(slot)])),
                      PanelSize()));
    setUp();
}

void LotteryPanel::setUp()
{
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Tab reaches the panel; a click draws without taking the focus from "Think Lucky".
    setFocusPolicy(Qt::TabFocus);
    static const bool accessibleAsButton = [] {
        QAccessible::installFactory(PanelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleAsButton)
    // The artwork is drawn over the window's own colour, so nothing behind the panel needs
    // painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The numbers: bold, and dark on the light balls whatever the desktop's colours.
    QFont numbers = font();
    numbers.setPointSizeF(9.75);
    numbers.setBold(true);
    setFont(numbers);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0x1d, 0x1d, 0x1f));
    setPalette(colours);
}

void LotteryPanel::makeLabels(const QString& arrayName, const std::vector<int>& lefts,
                              int mainCount)
{
    qDeleteAll(m_labels);
    m_labels.clear();
    m_mainLabels = mainCount;
    for (int i = 0; i < int(lefts.size()); ++i) {
        auto* label = new BallLabel(arrayName, i, i >= mainCount, this);
        label->setGeometry(FromTwips(lefts[size_t(i)]), FromTwips(panel::BallTop),
                           FromTwips(panel::BallWidth), FromTwips(panel::BallHeight));
        m_labels.append(label);
    }
}

QString LotteryPanel::key() const
{
    return m_row ? QString::fromLatin1(m_row->key) : m_key;
}

Lotto* LotteryPanel::lottery() const
{
    const QString shown = key();
    return shown.isEmpty() ? nullptr : colLotteries.Find(shown);
}

void LotteryPanel::bind(const Lotto* game)
{
    if (m_row)
        return;
    const QString key = game ? game->Key() : QString();
    const QString shape =
        game ? QStringLiteral("%1+%2").arg(game->MainBalls()).arg(game->ExtraBalls()) : QString();
    if (key != m_key || shape != m_shape) {
        // New labels, hidden and blank until the game's numbers are shown on them.
        const int mainCount = game ? game->MainBalls() : 0;
        makeLabels(QStringLiteral("lblGameSlot%1").arg(m_slot),
                   game ? DrawnBallLefts(mainCount, game->ExtraBalls()) : std::vector<int>(),
                   mainCount);
        for (BallLabel* label : m_labels)
            label->hide();
        m_key = key;
        m_shape = shape;
    }
    m_look = game ? LookId(LookOf(*game)) : QString();
    setAccessibleName(game ? game->Name() : QString());
    update();
}
void LotteryPanel::prepareArtwork(const PanelRow& row, ArtworkCache& artwork, qreal ratio,
                                  QColor background)
{
    artwork.banded(PanelPicture(row), PanelSize(), ratio, background);
    for (const QString& picture : {EmptyBallPicture, MainBallPicture, ExtraBallPicture})
        artwork.pixmap(picture, QSize(BallDiameter, BallDiameter), ratio);
}

void LotteryPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QColor background = palette().color(backgroundRole());
    if (m_row) {
        m_artwork.banded(m_picture, size(), ratio, background).paint(painter, QPoint(0, 0));
    } else if (const Lotto* game = lottery()) {
        const GameLook look = LookOf(*game);
        m_artwork
            .banded(
                m_look,
                [look](QPainter& on, const QRectF& target) { DrawGamePanel(on, target, look); },
                size(), ratio, background)
            .paint(painter, QPoint(0, 0));
    } else {
        painter.fillRect(rect(), background);
    }
    const QSize ball(BallDiameter, BallDiameter);
    const QString text = notice();
    for (const BallLabel* label : m_labels) {
        if (!text.isEmpty())
            break; // an ended game has no balls to show, empty or not
        const QString& picture = label->isHidden()  ? EmptyBallPicture
                                 : label->isExtra() ? ExtraBallPicture
                                                    : MainBallPicture;
        painter.drawPixmap(label->ballRect().topLeft(), m_artwork.pixmap(picture, ball, ratio));
    }
    if (!text.isEmpty())
        paintNotice(painter, text);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }
}

QString LotteryPanel::notice() const
{
    const Lotto* lotto = lottery();
    return lotto ? EndedText(*lotto) : QString();
}

void LotteryPanel::paintNotice(QPainter& painter, const QString& text) const
{
    // A label across the empty balls, dark on light whatever the desktop's colours, as the
    // numbers are.
    QRect balls;
    for (const BallLabel* label : m_labels)
        balls |= label->ballRect();
    QFont font = this->font();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int width =
        std::min(metrics.horizontalAdvance(text) + 2 * metrics.height(), this->width() - 8);
    QRectF box(0, 0, width, metrics.height() + 8);
    box.moveCenter(QRectF(balls).center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1d, 0x1d, 0x1f), 1));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), box.height() / 2, box.height() / 2);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

QPoint LotteryPanel::menuPosition() const
{
    if (m_byKeyboard)
        return mapToGlobal(QPoint(width() / 8, height() / 2));
    return QCursor::pos();
}

void LotteryPanel::activate(Qt::MouseButton button)
{
    m_byKeyboard = true;
    Q_EMIT released(button);
    m_byKeyboard = false;
}

void LotteryPanel::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::NoModifier &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        activate(Qt::LeftButton);
    } else if ((modifiers == Qt::NoModifier && key == Qt::Key_Menu) ||
               (modifiers == Qt::ShiftModifier && key == Qt::Key_F10)) {
        event->accept();
        activate(Qt::RightButton);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void LotteryPanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void LotteryPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (rect().contains(event->position().toPoint()))
        Q_EMIT released(event->button());
}

void LotteryPanel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT hovered();
}

} // namespace vexa
