#pragma once

#include "ui/main/panel_table.h"

#include <QLabel>
#include <QList>
#include <QStaticText>
#include <QWidget>

#include <vector>

class QPainter;

namespace vexa {

class ArtworkCache;

// One number of a lottery panel. Its object name is the name of its array ("lblPowerball"),
// its index is its place in the array, 0 leftmost. The ball it sits on is drawn by its
// panel; the label itself draws only the number; its accessible name is the number, after the
// balls' name for an extra ball.
class BallLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT)
public:
    BallLabel(const QString& arrayName, int index, bool extra, QWidget* panel);

    int index() const { return m_index; }
    bool isExtra() const { return m_extra; }
    // Shows `value` in decimal. Screen readers read `spoken` when given ("Power Ball 5"), else
    // the same text.
    void setNumber(qint16 value, const QString& spoken = {});
    // Where the ball behind the number is drawn, in the panel's coordinates.
    QRect ballRect() const;

protected:
    bool event(QEvent* event) override;
    // Draws the number from a layout kept between paints: a press of "Think Lucky" repaints
    // every number at once, and laying each one out afresh would cost most of a frame.
    void paintEvent(QPaintEvent* event) override;

private:
    int m_index;
    bool m_extra;
    QStaticText m_shown;
    // From the top of the laid-out number to the middle of its digits.
    qreal m_digitsMiddle = 0;
};

// The picture box of one lottery: the lottery's artwork with its ball labels on it.
// A mouse button let go over the panel or one of its numbers is reported by released().
// The keyboard reaches it with Tab: Space or Enter act as a left click, the context-menu key
// or Shift+F10 as a right click. Screen readers see it as a button named after the lottery,
// with its numbers inside, offering the same two actions.
//
// Each built-in lottery has a panel of its own. A game without artwork of its own (one a
// rules file defines) is shown on the panel of the slot the settings give it, one for each
// slot, drawn for whichever game it is bound to.
class LotteryPanel : public QWidget
{
    Q_OBJECT
public:
    // The panel of a built-in lottery.
    LotteryPanel(const PanelRow& row, ArtworkCache& artwork, QWidget* parent);
    // The panel of `slot` for games without artwork of their own; bound to none yet.
    LotteryPanel(int slot, ArtworkCache& artwork, QWidget* parent);

    // The built-in lottery's row; nullptr for a slot's panel.
    const PanelRow* row() const { return m_row; }
    // The key of the lottery shown: the built-in one's, or the bound game's (empty for none).
    QString key() const;
    // That lottery in the program's catalogue now, or nullptr.
    Lotto* lottery() const;
    // How many of the labels, from the left, show main balls.
    int mainLabelCount() const { return m_mainLabels; }

    // Binds a slot's panel to `game` (nullptr for none), with a label for each of its balls,
    // drawn from its look. Binding it to the game it shows already keeps its numbers.
    void bind(const Lotto* game);

    // What the panel says across its balls in place of numbers: "Ended on 6 May 2011" for a
    // game that is no longer drawn; empty otherwise.
    QString notice() const;
    const QList<BallLabel*>& labels() const { return m_labels; }
    // Where the lottery menu opens: under the mouse pointer after a click, over the panel
    // after a key or an accessibility action.
    QPoint menuPosition() const;
    // Acts as a click of `button` made without the mouse.
    void activate(Qt::MouseButton button);

    // Draws into `artwork` what a panel showing `row` paints first: its picture over
    // `background` and the balls, at the given device pixel ratio.
    static void prepareArtwork(const PanelRow& row, ArtworkCache& artwork, qreal ratio,
                               QColor background);

Q_SIGNALS:
    void released(Qt::MouseButton button);
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintNotice(QPainter& painter, const QString& text) const;

    void setUp();
    void makeLabels(const QString& arrayName, const std::vector<int>& lefts, int mainCount);

    const PanelRow* m_row = nullptr;
    ArtworkCache& m_artwork;
    QString m_picture; // a built-in lottery's artwork
    int m_slot = -1;
    QString m_key;   // the game a slot's panel is bound to
    QString m_shape; // what its labels were made for
    QString m_look;  // what its picture is drawn from
    QList<BallLabel*> m_labels;
    int m_mainLabels = 0;
    bool m_byKeyboard = false;
};

} // namespace vexa
