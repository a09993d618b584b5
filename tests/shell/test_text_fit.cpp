// Room for text: a control grows away from the side its text is aligned to, so the text stays
// where it was meant to be, and a label that cannot grow wide enough wraps instead.
#include "shell/text_fit.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

using vexa::FitToText;
using vexa::Grown;

class TestTextFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void growsAwayFromItsAlignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QRect>("grown");
        // A 100 x 20 box at (10, 10) given 10 more across and 6 more down.
        QTest::newRow("top left") << int(Qt::AlignLeft | Qt::AlignTop) << QRect(10, 10, 110, 26);
        QTest::newRow("no alignment") << 0 << QRect(10, 10, 110, 26);
        QTest::newRow("top right") << int(Qt::AlignRight | Qt::AlignTop) << QRect(0, 10, 110, 26);
        QTest::newRow("centred") << int(Qt::AlignCenter) << QRect(5, 7, 110, 26);
        QTest::newRow("right, centred down")
            << int(Qt::AlignRight | Qt::AlignVCenter) << QRect(0, 7, 110, 26);
        QTest::newRow("bottom, centred across")
            << int(Qt::AlignHCenter | Qt::AlignBottom) << QRect(5, 4, 110, 26);
    }
    void growsAwayFromItsAlignment()
    {
        QFETCH(int, alignment);
        QFETCH(QRect, grown);
        QCOMPARE(Grown(QRect(10, 10, 100, 20), Qt::Alignment(alignment), QSize(10, 6)), grown);
    }

    void neverShrinks()
    {
        const QRect box(10, 10, 100, 20);
        QCOMPARE(Grown(box, Qt::AlignCenter, QSize(-30, -4)), box);
        // An odd amount centred: the extra pixel goes to the right and below.
        QCOMPARE(Grown(box, Qt::AlignCenter, QSize(5, 3)), QRect(8, 9, 105, 23));
    }

    void staysInsideAndWrapsWhenTooNarrow()
    {
        QWidget parent;
        parent.resize(200, 120);
        QLabel label(QStringLiteral("A line of text far too long for the space it was given"),
                     &parent);
        label.setAlignment(Qt::AlignRight | Qt::AlignTop);
        const QRect within = parent.rect().adjusted(4, 0, -4, 0);
        const QRect designed(120, 10, 60, 15);
        FitToText(&label, designed, within);

        QVERIFY(label.wordWrap());
        QVERIFY(within.contains(label.geometry()));
        QCOMPARE(label.geometry().top(), designed.top());
        QVERIFY(label.height() >= label.heightForWidth(label.width()));
        QVERIFY(label.height() > designed.height());
    }

    void keepsOneLineWhenThereIsRoom()
    {
        QWidget parent;
        parent.resize(400, 120);
        QLabel label(QStringLiteral("A line that needs some room"), &parent);
        label.setAlignment(Qt::AlignRight | Qt::AlignTop);
        const QRect designed(300, 10, 40, 15);
        FitToText(&label, designed, parent.rect());

        QVERIFY(!label.wordWrap());
        // Grown to the left: the right edge, where the text ends, stays.
        QCOMPARE(label.geometry().right(), designed.right());
        QVERIFY(label.width() >= label.sizeHint().width());
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
