// Labels sized from sizes looked up, labels and table cells drawn from kept pictures: each must
// look exactly as it would worked out afresh, after whatever changed since the picture or size
// was kept.
#include "ui/common/kept_cells.h"
#include "ui/common/kept_labels.h"
#include "ui/common/label_size.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace vexa;

namespace {

using Change = std::function<void(QLabel&)>;

void Paint(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QImage Picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A label on a parent, and partly on a patch of another colour, that show through wherever
// the label has no background.
struct LabelOnCard {
    QWidget card;
    QWidget* patch;
    QLabel* label;

    LabelOnCard(bool keep, bool opaque)
    {
        card.resize(220, 40);
        QPalette palette = card.palette();
        palette.setColor(QPalette::Window, QColor(250, 240, 200));
        card.setPalette(palette);
        card.setAutoFillBackground(true);
        patch = new QWidget(&card);
        patch->setGeometry(40, 12, 60, 30);
        patch->setAutoFillBackground(true);
        Paint(patch, QColor(200, 230, 250));
        label = new QLabel(QStringLiteral("1 in 13,983,816"), &card);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(10, 8, 180, 22);
        if (opaque) {
            QPalette own = label->palette();
            own.setColor(QPalette::Window, Qt::white);
            label->setPalette(own);
            label->setAutoFillBackground(true);
        }
        if (keep)
            KeepPainted(label);
    }
};

const QList<std::pair<const char*, Change>>& LabelChanges()
{
    static const QList<std::pair<const char*, Change>> changes{
        {"as made", [](QLabel&) {}},
        {"other text", [](QLabel& l) { l.setText(QStringLiteral("1 in 54")); }},
        {"bigger type",
         [](QLabel& l) {
             QFont font = l.font();
             font.setPointSizeF(font.pointSizeF() * 1.5);
             l.setFont(font);
         }},
        {"other colour",
         [](QLabel& l) {
             QPalette palette = l.palette();
             palette.setColor(QPalette::WindowText, Qt::darkRed);
             l.setPalette(palette);
         }},
        {"greyed out", [](QLabel& l) { l.setEnabled(false); }},
        {"right aligned", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
        {"wider", [](QLabel& l) { l.resize(l.width() + 17, l.height()); }},
        {"margins", [](QLabel& l) { l.setContentsMargins(6, 0, 0, 0); }},
    };
    return changes;
}

QTableWidget* NewTable(bool keep)
{
    auto* table = new QTableWidget(4, 2);
    table->resize(260, 140);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (keep)
        table->setItemDelegate(new KeptCellsDelegate(table));
    const QStringList titles{QStringLiteral("r-Ederovo"), QStringLiteral("UK: Lotto"),
                             QStringLiteral("USA: Powerball"),
                             QStringLiteral("Europe: EuroMillions")};
    for (int row = 0; row < titles.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(titles[row]));
        auto* odds = new QTableWidgetItem(QStringLiteral("1 in %1").arg(4 + 9 * row));
        odds->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, 1, odds);
    }
    return table;
}

} // namespace

class TestKeptDrawing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A label sized from a size looked up gets the size it asks for itself, whatever differs
    // from the labels sized before it.
    void labelSizes_data()
    {
        QTest::addColumn<int>("change");
        for (int i = 0; i < LabelChanges().size(); ++i)
            QTest::newRow(LabelChanges()[i].first) << i;
        QTest::newRow("minimum width") << -1;
        QTest::newRow("word wrap") << -2;
    }
    void labelSizes()
    {
        QFETCH(int, change);
        QWidget parent;
        const auto made = [&parent] {
            auto* label = new QLabel(QStringLiteral("Overall odds of a prize"), &parent);
            label->setTextFormat(Qt::PlainText);
            return label;
        };
        FitToContents(made());
        QLabel* label = made();
        if (change >= 0)
            LabelChanges()[change].second(*label);
        else if (change == -1)
            label->setMinimumWidth(300);
        else
            label->setWordWrap(true);
        FitToContents(label);
        QCOMPARE(label->size(), label->sizeHint().expandedTo(label->minimumSize()));
    }

    // A label drawn from kept pictures looks as one drawn afresh, on its own background and on
    // none, as it first shows and after each change.
    void labelPictures_data()
    {
        QTest::addColumn<bool>("opaque");
        QTest::newRow("on its own background") << true;
        QTest::newRow("on its parent's") << false;
    }
    void labelPictures()
    {
        QFETCH(bool, opaque);
        LabelOnCard afresh(false, opaque);
        LabelOnCard kept(true, opaque);
        for (const auto& [name, change] : LabelChanges()) {
            change(*afresh.label);
            change(*kept.label);
            // Once to make the picture, once drawn from it.
            for (int time = 0; time < 2; ++time)
                QVERIFY2(Picture(kept.card) == Picture(afresh.card), name);
        }
        // What lies under the label changes, the label not.
        for (LabelOnCard* on : {&afresh, &kept})
            Paint(on->patch, QColor(40, 60, 90));
        QVERIFY2(Picture(kept.card) == Picture(afresh.card), "other colour under it");
    }

    // Cells drawn from kept pictures look as the standard delegate draws them: alternate rows,
    // a selected row, a changed text, a greyed-out table.
    void cellPictures()
    {
        std::unique_ptr<QTableWidget> afresh(NewTable(false));
        std::unique_ptr<QTableWidget> kept(NewTable(true));
        const QList<std::pair<const char*, std::function<void(QTableWidget&)>>> changes{
            {"as made", [](QTableWidget&) {}},
            {"row selected", [](QTableWidget& t) { t.selectRow(2); }},
            {"text changed",
             [](QTableWidget& t) { t.item(1, 0)->setText(QStringLiteral("UK: Thunderball")); }},
            {"other row selected", [](QTableWidget& t) { t.selectRow(1); }},
            {"greyed out", [](QTableWidget& t) { t.setEnabled(false); }},
        };
        for (const auto& [name, change] : changes) {
            change(*afresh);
            change(*kept);
            for (int time = 0; time < 2; ++time)
                QVERIFY2(Picture(*kept) == Picture(*afresh), name);
        }
    }
};

QTEST_MAIN(TestKeptDrawing)
#include "test_kept_drawing.moc"
