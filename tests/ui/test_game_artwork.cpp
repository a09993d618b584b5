// The pictures drawn for a game a rules file defines: every letter stands inside the shape it
// belongs to at a size that can be read, whatever the game's name and region, and its numbers
// stand on the panel apart from one another, whatever its shape.
#include "ui/common/game_artwork.h"
#include "ui/common/twips.h"
#include "ui/main/panel_table.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace vexa;

namespace {

// Fails unless every letter of `text` lies inside `room`, clear of `keepOff`.
void ExpectInside(const LaidOutText& text, const QRectF& room, const QPainterPath& keepOff,
                  const char* what)
{
    const QRectF ink = text.path.boundingRect();
    QVERIFY2(room.contains(ink),
             qPrintable(QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 leaves its room")
                            .arg(QLatin1String(what), text.text)
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
    QVERIFY2(
        !keepOff.intersects(ink),
        qPrintable(
            QStringLiteral("%1 \"%2\" runs into the emblem").arg(QLatin1String(what), text.text)));
}

} // namespace

class TestGameArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letteringStaysInsideItsShapes_data();
    void letteringStaysInsideItsShapes();
    void monogramIsTheGamesInitials_data();
    void monogramIsTheGamesInitials();
    void numbersStandApartOnThePanel();
    void pictureIsTheSameAtEveryScale();
};

void TestGameArtwork::letteringStaysInsideItsShapes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole"); // the name and region are shown whole, not cut short
    // The key picks the emblem's shape: these five give each shape once.
    const QStringList keys{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d"), QStringLiteral("e")};
    const struct {
        const char* region;
        const char* name;
        bool whole;
    } games[] = {
        {"Europe", "Eurojackpot", true},
        {"Canada", "Lotto Max", true},
        {"UK", "Set For Life", true},
        {"Germany", "Lotto 6aus49", true},
        {"USA", "X", true},
        {"", "Daily Grand", true},
        {"Massachusetts", "Massachusetts Megabucks", true},
        {"United Kingdom and Ireland", "Superlative Thunderstruck Megamillions", false},
        {"Switzerland", "Schweizerzahlenlottospiel", false},
        {"USA", "Pick 10 Of 80 With A Bonus Ball", false},
    };
    for (const QString& key : keys) {
        for (const auto& game : games) {
            QTest::addRow("%s, %s in shape %s", game.region, game.name, qPrintable(key))
                << key << QString::fromUtf8(game.region) << QString::fromUtf8(game.name)
                << game.whole;
        }
    }
}

void TestGameArtwork::letteringStaysInsideItsShapes()
{
    QFETCH(QString, key);
    QFETCH(QString, region);
    QFETCH(QString, name);
    QFETCH(bool, whole);
    const GameLook look{key, region, name, QColor()};

    const GamePanelLayout panel = LayOutGamePanel(look);
    // The initials on the emblem's face, at least as large as the built-in panels' smallest.
    QVERIFY(!panel.monogram.text.isEmpty());
    // Clear of the emblem's 1.2 px outline with as much again to spare.
    const QRectF initials = panel.monogram.path.boundingRect();
    QVERIFY2(panel.emblem.contains(initials.adjusted(-1.2, -1.2, 1.2, 1.2)),
             qPrintable(panel.monogram.text));
    QVERIFY2(panel.monogram.size >= 7.5, qPrintable(QString::number(panel.monogram.size)));
    // The region and the name on the block, off the emblem and off one another.
    if (!region.isEmpty()) {
        ExpectInside(panel.region, panel.lettering, panel.emblem, "region");
        QVERIFY(panel.region.size >= 5.5);
    }
    QVERIFY(!panel.name.isEmpty() && panel.name.size() <= 2);
    QStringList shown;
    for (const LaidOutText& line : panel.name) {
        ExpectInside(line, panel.lettering, panel.emblem, "name");
        QVERIFY2(line.size >= 6.5, qPrintable(QString::number(line.size)));
        QVERIFY(!line.path.boundingRect().intersects(panel.region.path.boundingRect()));
        shown << line.text;
    }
    if (panel.name.size() == 2)
        QVERIFY(panel.name[0].path.boundingRect().bottom() <
                panel.name[1].path.boundingRect().top());
    if (whole) {
        QCOMPARE(shown.join(QLatin1Char(' ')), name);
        QCOMPARE(panel.region.text, region.toUpper());
    }

    const GameBadgeLayout badge = LayOutGameBadge(look);
    QPainterPath motif;
    motif.addEllipse(badge.motifCentre, badge.motifRadius, badge.motifRadius);
    QVERIFY2(motif.contains(badge.monogram.path.boundingRect().adjusted(-1, -1, 1, 1)),
             qPrintable(badge.monogram.text));
    QVERIFY(!badge.lines.isEmpty());
    for (const LaidOutText& line : badge.lines) {
        ExpectInside(line, badge.lettering, motif, "badge line");
        QVERIFY2(line.size >= 5.5, qPrintable(QString::number(line.size)));
    }
}

void TestGameArtwork::monogramIsTheGamesInitials_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("choices");
    QTest::newRow("one word") << "Eurojackpot" << QStringList{"E"};
    QTest::newRow("two words") << "Lotto Max" << QStringList{"LM", "L"};
    QTest::newRow("three words") << "Set For Life" << QStringList{"SFL", "SF", "S"};
    QTest::newRow("more words") << "Pick 3 Plus Extra" << QStringList{"P3P", "P3", "P"};
    QTest::newRow("a number") << "Quebec 49" << QStringList{"Q49", "Q"};
    QTest::newRow("a word with a number") << "Lotto 6aus49" << QStringList{"L6", "L"};
    QTest::newRow("joined words") << "Tri-State Cash/Pick" << QStringList{"TSC", "TS", "T"};
    QTest::newRow("one letter") << "x" << QStringList{"X"};
    QTest::newRow("no letters") << "&" << QStringList{"&"};
}

void TestGameArtwork::monogramIsTheGamesInitials()
{
    QFETCH(QString, name);
    QFETCH(QStringList, choices);
    QCOMPARE(MonogramChoices(name), choices);
}

void TestGameArtwork::numbersStandApartOnThePanel()
{
    // Every shape a game can have: 1 to 7 main balls and 0 to 2 extra balls. The balls are
    // drawn 30 pixels across around their labels.
    const int ball = 30;
    const QRect panelRect(0, 0, FromTwips(panel::Width), FromTwips(panel::Height));
    for (int main = 1; main <= 7; ++main) {
        for (int extra = 0; extra <= 2; ++extra) {
            const std::vector<int> lefts = DrawnBallLefts(main, extra);
            QCOMPARE(int(lefts.size()), main + extra);
            for (size_t i = 0; i < lefts.size(); ++i) {
                const int centre = FromTwips(lefts[i]) + FromTwips(panel::BallWidth) / 2;
                // Clear of the coloured block, inside the panel.
                QVERIFY2(centre - ball / 2 >= 86 && centre + ball / 2 <= panelRect.right(),
                         qPrintable(QStringLiteral("%1+%2, ball %3").arg(main).arg(extra).arg(i)));
                if (i > 0) {
                    const int previous = FromTwips(lefts[i - 1]) + FromTwips(panel::BallWidth) / 2;
                    // Apart; the first extra ball further apart than the main ones are.
                    const int gap = centre - previous;
                    QVERIFY2(gap >= ball, qPrintable(QStringLiteral("%1+%2: balls %3 and %4 touch")
                                                         .arg(main)
                                                         .arg(extra)
                                                         .arg(i - 1)
                                                         .arg(i)));
                    if (int(i) == main && main > 1)
                        QVERIFY(gap > FromTwips(lefts[1] - lefts[0]));
                }
            }
        }
    }
    // The shapes of the built-in panels stand where theirs do.
    QCOMPARE(DrawnBallLefts(5, 2), (std::vector<int>{1330, 1890, 2450, 3000, 3560, 4290, 5030}));
    QCOMPARE(DrawnBallLefts(5, 1), (std::vector<int>{1330, 1890, 2450, 3000, 3560, 4620}));
    QCOMPARE(DrawnBallLefts(6, 0), (std::vector<int>{1330, 1890, 2450, 3000, 3560, 4110}));
}

void TestGameArtwork::pictureIsTheSameAtEveryScale()
{
    // Drawn at 1.5x and 2x, the panel is the 1x picture made larger: the same colours in the
    // same places, not a picture laid out again at another size.
    const GameLook look{QStringLiteral("eurojackpot"), QStringLiteral("Europe"),
                        QStringLiteral("Eurojackpot"), QColor(0x1f, 0x6f, 0xb2)};
    const QSize size(378, 54);
    const auto drawn = [&](qreal scale) {
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawGamePanel(painter, QRectF(QPointF(0, 0), QSizeF(image.size())), look);
        painter.end();
        return image;
    };
    const QImage one = drawn(1);
    for (const qreal scale : {1.5, 2.0}) {
        const QImage larger = drawn(scale);
        // Points away from edges: the middle of the block, the emblem, the plain area.
        for (const QPointF at :
             {QPointF(60, 8), QPointF(15, 6), QPointF(200, 25), QPointF(80, 30)}) {
            const QColor a = one.pixelColor(at.toPoint());
            const QColor b = larger.pixelColor((at * scale).toPoint());
            QVERIFY2(std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
                         std::abs(a.blue() - b.blue()) <= 8,
                     qPrintable(QStringLiteral("%1 at %2, %3 at %4x")
                                    .arg(a.name())
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(scale)));
        }
    }
}

QTEST_MAIN(TestGameArtwork)
#include "test_game_artwork.moc"
