// The application's style looks exactly as the desktop's style does, and reading its pictures
// opens no image reader beyond Qt's own PNG one.
#include "shell/app_style.h"

#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using vexa::AppStyle;

namespace {

QImage rendered(QWidget& widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

} // namespace

class TestAppStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_key = QApplication::style()->name(); }

    // First: once any picture has been read the usual way, Qt keeps every image reader loaded.
    void makingTheMainWindowsPartsLoadsNoImageReader()
    {
        vexa::UseAppStyle();
        QVERIFY(dynamic_cast<AppStyle*>(QApplication::style()));
#ifndef Q_OS_LINUX
        QSKIP("reads the loaded libraries from /proc/self/maps");
#else
        QMainWindow window;
        auto* bar = new QMenuBar(&window);
        bar->addMenu(QStringLiteral("&File"));
        window.setMenuBar(bar);
        auto* central = new QWidget(&window);
        auto* layout = new QVBoxLayout(central);
        layout->addWidget(new QGroupBox(QStringLiteral("Numbers")));
        layout->addWidget(new QGroupBox);
        window.setCentralWidget(central);
        window.resize(300, 200);
        rendered(window, 1);

        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        QVERIFY2(!loaded.contains("/imageformats/"),
                 "an image-format plugin was loaded to read a style's picture");
#endif
    }

    void groupBoxLooksAsTheStyleDrawsIt_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QByteArray at = " at " + QByteArray::number(ratio);
            QTest::newRow("titled" + at) << QStringLiteral("Lottery 1") << false << ratio;
            QTest::newRow("untitled" + at) << QString() << false << ratio;
            QTest::newRow("checkable, untitled" + at) << QString() << true << ratio;
            QTest::newRow("checkable, titled" + at) << QStringLiteral("Show") << true << ratio;
        }
    }
    void groupBoxLooksAsTheStyleDrawsIt()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        QFETCH(qreal, ratio);
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(m_key));
        AppStyle ours(m_key);
        QGroupBox box(title);
        box.setCheckable(checkable);
        box.resize(180, 90);
        box.setStyle(plain.get());
        const QImage expected = rendered(box, ratio);
        box.setStyle(&ours);
        QCOMPARE(rendered(box, ratio), expected);
    }

    void overflowIconLooksAsTheStyleMakesIt_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }
    void overflowIconLooksAsTheStyleMakesIt()
    {
        QFETCH(int, direction);
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(m_key));
        AppStyle ours(m_key);
        QWidget owner;
        owner.setLayoutDirection(Qt::LayoutDirection(direction));
        const QIcon expected =
            plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &owner);
        const QIcon icon =
            ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &owner);
        QVERIFY(!icon.isNull());
        for (const int side : {16, 32}) {
            QCOMPARE(icon.pixmap(side).toImage(), expected.pixmap(side).toImage());
            QCOMPARE(icon.pixmap(QSize(side, side), 2.0).toImage(),
                     expected.pixmap(QSize(side, side), 2.0).toImage());
        }
    }

private:
    QString m_key; // the desktop's style, as the application would use it
};

QTEST_MAIN(TestAppStyle)
#include "test_app_style.moc"
