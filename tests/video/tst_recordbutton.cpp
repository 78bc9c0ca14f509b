/*
 * Tests the record button by driving its animation step by hand, sending it mouse events and
 * comparing what it paints. Each test builds a fresh button inside a shown parent widget, so no
 * animation or click state carries over. The tests rely on the pictures registered once at the
 * start, and on the animation's index: 0 for the still picture, 1 to 30 for the loop.
 */
#include "Base/Pictures.h"
#include "Base/Timing.h"
#include "App/Window/CustomRecordButton.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestRecordButton : public QObject
{
    Q_OBJECT
private:
    struct Button {
        // Has to stay declared before b, whose initializer takes its address.
        QWidget parent;
        CustomRecordButton* b = new CustomRecordButton(&parent);
        Button()
        {
            b->InitIcons();
            parent.resize(100, 100);
            parent.show();
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        Timing::SetScale(1.0);
        RegisterPictures();
    }

    // The 30 pictures in loop order, every one embedded.
    void pictureOrder()
    {
        QStringList numbers;
        for (int i = 1; i <= CustomRecordButton::AnimationPictures; ++i) {
            const QString path = CustomRecordButton::PicturePath(i);
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QVERIFY(!QImage(path).isNull());
            // Picks the four digits before a four-character extension: a path ending in "0001.png"
            // gives "0001".
            numbers << path.mid(path.size() - 8, 4);
        }
        QCOMPARE(numbers.mid(0, 3), (QStringList{"0001", "0003", "0005"}));
        // The list counts from 0, so entry 16 is picture 17, numbered 2 * 17 - 1 = 33. The next
        // one skips 35; ten steps of two then lead from 37 to 57 at entry 27.
        QCOMPARE(numbers.at(16), QStringLiteral("0033"));
        QCOMPARE(numbers.at(17), QStringLiteral("0037"));
        QCOMPARE(numbers.at(27), QStringLiteral("0057"));
        // Comparing the whole rest of the list also pins the count at 30.
        QCOMPARE(numbers.mid(28), (QStringList{"0058", "0061"}));
        QVERIFY(QFile::exists(CustomRecordButton::PicturePath(0)));
    }

    // The loop runs 1 to 30 and starts over at 1; a start while animating
    // starts again at 1; a stop shows the still picture.
    void loop()
    {
        Button t;
        t.b->StartAnimation();
        QCOMPARE(t.b->FrameIndex(), 1);
        // The test doesn't return to the event loop here, so the running timer can't slip in a
        // step of its own.
        for (int i = 2; i <= 30; ++i) {
            t.b->updateIcon();
            QCOMPARE(t.b->FrameIndex(), i);
        }
        t.b->updateIcon();
        QCOMPARE(t.b->FrameIndex(), 1);
        // Moves on to 2 first; from 1, a restart would look the same as no restart.
        t.b->updateIcon();
        t.b->StartAnimation();
        QCOMPARE(t.b->FrameIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(t.b->FrameIndex() > 1, 500);  // the 50 ms timer steps it
        t.b->StopAnimation();
        QCOMPARE(t.b->FrameIndex(), 0);
        QVERIFY(!t.b->IsAnimating());
        t.b->stopPlay();  // still: nothing
        QCOMPARE(t.b->FrameIndex(), 0);
        t.b->StartAnimation();
        t.b->stopPlay();
        QVERIFY(!t.b->IsAnimating());
    }

    // Clicks count from 1 to 50 in both directions, while the outermost pixels, 0 and 51, are
    // dead. Each edge row keeps the other coordinate at 20, so just one border decides it.
    void hitEdges_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left edge") << QPoint(0, 20) << 0;
        QTest::newRow("top edge") << QPoint(20, 0) << 0;
        QTest::newRow("right edge") << QPoint(51, 20) << 0;
        QTest::newRow("bottom edge") << QPoint(20, 51) << 0;
        QTest::newRow("just inside") << QPoint(1, 1) << 1;
        QTest::newRow("inner corner") << QPoint(50, 50) << 1;
    }
    void hitEdges()
    {
        QFETCH(QPoint, at);
        Button t;
        QSignalSpy clicks(t.b, SIGNAL(clicked()));
        QTest::mouseClick(t.b, Qt::LeftButton, Qt::NoModifier, at);
        // The cast matches the type of the int column, which QTEST compares against.
        QTEST(int(clicks.count()), "clicks");
    }

    void doubleClickIsOneClick()
    {
        Button t;
        QSignalSpy clicks(t.b, SIGNAL(clicked()));
        // As a mouse sends it: press, release, double click, release.
        QTest::mouseClick(t.b, Qt::LeftButton, Qt::NoModifier, QPoint(26, 26));
        // Qt's default handler treats a double click as another press, whose release would bring
        // the count to 2.
        QTest::mouseDClick(t.b, Qt::LeftButton, Qt::NoModifier, QPoint(26, 26));
        QTest::mouseRelease(t.b, Qt::LeftButton, Qt::NoModifier, QPoint(26, 26));
        QCOMPARE(clicks.count(), 1);
    }

    // A disabled button animates, greyed; the still and one animation
    // picture as they are painted.
    void disabledAnimatesAndScreenshots()
    {
        Button t;
        const QImage still = t.b->grab().toImage();
        t.b->StartAnimation();
        // The start shows picture 1, so nine steps lead to picture 10.
        for (int i = 0; i < 9; ++i)
            t.b->updateIcon();
        const QImage tenth = t.b->grab().toImage();
        QCOMPARE(tenth.size(), QSize(52, 52));
        QVERIFY(tenth != still);
        const QImage picture = QImage(CustomRecordButton::PicturePath(10)).convertToFormat(QImage::Format_ARGB32);
        // The same coordinates serve both images, so this also checks that the picture is painted
        // unscaled at the origin. QColor drops the alpha from the comparison.
        QCOMPARE(QColor(tenth.pixel(21, 26)).rgb(), QColor(picture.pixel(21, 26)).rgb());  // the red dot
        t.b->setDisabled(true);
        QVERIFY(t.b->IsAnimating());
        // No step lies between the two grabs, so both show picture 10 and the difference comes
        // from disabling.
        const QImage greyed = t.b->grab().toImage();
        QVERIFY(greyed != tenth);
        t.b->updateIcon();
        QCOMPARE(t.b->FrameIndex(), 11);
        // Pictures are written on request only. The directory must already exist, since saving
        // doesn't create it, and a failed save doesn't fail the test.
        const QString dir = qEnvironmentVariable("SV_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            still.save(dir + QStringLiteral("/record_button_still.png"));
            tenth.save(dir + QStringLiteral("/record_button_frame10.png"));
        }
    }
};

QTEST_MAIN(TestRecordButton)
#include "tst_recordbutton.moc"
