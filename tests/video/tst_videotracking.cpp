/*
 * Drives the video window through a fake player and checks what it tracks, draws and saves against
 * positions known in advance. initTestCase writes one clip and decodes it, and the player factory
 * hands those decoded frames to every player it makes. A test loads a window, sets an object
 * template by mouse or directly, starts tracking and steps the player by hand; the samples then
 * found in the workspace's store are compared with the drawn positions. Because the factory reads
 * m_Frames when it makes a player, a test with its own clip has to replace them before its window
 * is opened.
 */
#include "App/Window/Modal.h"
#include "App/Window/MultiAction.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "Video/VideoImageLabel.h"
#include "Video/VideoTracking.h"
#include "VideoTestKit.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

// Qt Test runs the private slots in the order they are declared and calls a function once per row
// of its _data partner. init() runs before each of those rows too, so messages and frames never
// carry over from one row to the next.
class TestVideoTracking : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_Dir;
    // Path of the shared clip, which blockRoundTrip and blockNames also copy as an ordinary file.
    QString m_Clip;
    // Top-left corner of the square in each frame of the shared clip, by frame number. The tracker
    // reports centres, so comparisons add half the square's side, 8 pixels.
    QList<QPoint> m_Truth;
    // What the factory gives to the next player it makes. lostObject and ballOntoDarkFloor put
    // their own clip's frames here.
    QList<QImage> m_Frames;
    // The shared clip's frames as decoded once; init() copies them back into m_Frames.
    QList<QImage> m_CleanFrames;
    // The player made last, so after a second window is opened this no longer steps the first one.
    FakePlayer* m_pFake = nullptr;
    QStringList m_Messages;
    // Side in image pixels of the square drawn in the clips: a square at x = 20 covers columns 20
    // to 35.
    static constexpr int Square = 16;

    // The pictures come from m_Frames and not from the clip named here, so both have to belong
    // together when this is called.
    CVideoAnlysisWindow* Loaded(VideoTestWorkspace& ws, const QString& clip) { return LoadedWindow(ws, &m_pFake, clip); }
    // Drags the object rectangle over the square of frame 0 with the mouse.
    void CutTemplate(CVideoAnlysisWindow* w)
    {
        // Called once before the drag and once after it, so that the mouse events between the two
        // calls select the object and later ones do not.
        w->OnSetObject();
        // The mouse events go to the window, while ImageToWidget counts from the label's corner,
        // so the label's position has to be added.
        const QPoint label = w->m_pVideoLabel->pos();
        const QPoint tl = w->ImageToWidget(m_Truth[0].x(), m_Truth[0].y()) + label;
        const QPoint br = w->ImageToWidget(m_Truth[0].x() + Square, m_Truth[0].y() + Square) + label;
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, tl);
        // Built by hand so that the event carries the held left button; sendEvent delivers it
        // before returning and does not depend on where the real cursor is.
        QMouseEvent move(QEvent::MouseMove, br, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, br);
        w->OnSetObject();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_Clip = m_Dir.filePath(QStringLiteral("track.avi"));
        m_Truth = MakeClip(m_Clip, 30, 320, 240, Square, 5);
        // The frames are decoded from the written file instead of being kept from the drawing, so
        // the tracker sees the losses of the clip's compression as well.
        m_Frames = m_CleanFrames = DecodeClip(m_Clip);
        // m_Truth and m_Frames are read with the same index; one frame missing here would put
        // every later comparison off by one. A failure in initTestCase also keeps the other tests
        // from running.
        QCOMPARE(m_Frames.size(), 30);
        CVideoAnlysisWindow::SetPlayerFactory([this](QObject* parent) {
            m_pFake = new FakePlayer(parent);
            // Taken at this moment: changing m_Frames later does not reach a player that exists
            // already.
            m_pFake->m_Frames = m_Frames;
            return m_pFake;
        });
        // Answers each dialog with Ok, so none of them waits for a user. Only message boxes leave
        // a text in m_Messages; other dialogs are answered without a trace.
        Modal::SetResponder([this](QDialog* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d))
                m_Messages.append(box->text());
            return int(QMessageBox::Ok);
        });
    }
    // A test that plays a clip of its own leaves the shared one for the next.
    void init()
    {
        m_Messages.clear();
        m_Frames = m_CleanFrames;
    }

    void pixelToAxis_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPoint>("offset");  // pixel minus origin, image rows down
        QTest::addColumn<QPointF>("axis");
        QTest::newRow("origin") << 0.0 << QPoint(0, 0) << QPointF(0, 0);
        QTest::newRow("right") << 0.0 << QPoint(200, 0) << QPointF(200, 0);
        QTest::newRow("below") << 0.0 << QPoint(0, 100) << QPointF(0, -100);
        QTest::newRow("above") << 0.0 << QPoint(0, -100) << QPointF(0, 100);
        QTest::newRow("right and below") << 0.0 << QPoint(100, 100) << QPointF(100, -100);
        // With image rows counted downwards, 57 up is +57 on the axis: x = 100 cos 30 + 57 sin 30
        // = 86.60 + 28.50 = 115.10, and y = 57 cos 30 - 100 sin 30 = 49.36 - 50 = -0.64. A
        // positive angle thus turns the axis upwards on the screen.
        QTest::newRow("on the turned axis") << 30.0 << QPoint(100, -57) << QPointF(115.10, -0.64);
    }
    void pixelToAxis()
    {
        QFETCH(double, angle);
        QFETCH(QPoint, offset);
        QFETCH(QPointF, axis);
        // Away from (0, 0) and different in x and y, so that an origin left out or swapped shows
        // in every row.
        const QPoint origin(30, 400);
        const QPointF got = VideoTracking::PixelToAxis(origin.x() + offset.x(), origin.y() + offset.y(), origin, angle);
        // The expected values are rounded to two decimals, so the bound must not be tighter than
        // that rounding.
        QVERIFY2(qAbs(got.x() - axis.x()) < 0.01 && qAbs(got.y() - axis.y()) < 0.01,
                 qPrintable(QStringLiteral("%1,%2").arg(got.x()).arg(got.y())));
    }

    void templateRefusals()
    {
        const cv::Mat frame(20, 20, CV_8UC3, cv::Scalar(1, 2, 3));
        // A value no match can give, so the (0, 0) at the end must have been written by the last
        // call.
        QPoint p(-5, -5);
        QVERIFY(!VideoTracking::MatchWhole(frame, cv::Mat(), &p));
        // cv::Mat takes rows first: this one is 21 high and 5 wide, one row too tall for the frame
        // although it is narrow enough.
        QVERIFY(!VideoTracking::MatchWhole(frame, cv::Mat(21, 5, CV_8UC3), &p));
        QVERIFY(VideoTracking::MatchWhole(frame, frame, &p));
        QCOMPARE(p, QPoint(0, 0));  // as large as the frame: one place
    }

    void overlayDrags()
    {
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = Loaded(ws, m_Clip);
        const QPoint label = w->m_pVideoLabel->pos();
        // Image pixel to window position, read anew on each call because it uses the window's
        // current scale.
        auto at = [&](int x, int y) { return w->ImageToWidget(x, y) + label; };
        // Origin drag.
        const QPoint o = w->m_AxisOrigin;
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at(o.x(), o.y()));
        // Drag mode 1 moves the origin; mode 2, below, turns the axes. The place of the press
        // decides between them.
        QCOMPARE(w->m_nDragMode, 1);
        QMouseEvent move(QEvent::MouseMove, at(100, 150), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at(100, 150));
        // An image pixel goes to a widget position and back through the picture's scale, and the
        // rounding can cost a pixel.
        QVERIFY(qAbs(w->m_AxisOrigin.x() - 100) <= 1 && qAbs(w->m_AxisOrigin.y() - 150) <= 1);
        // Angle drag: straight above clamps to -45, straight below to 80; onto the origin keeps it.
        const QPoint origin = w->m_AxisOrigin;
        for (const auto& c : {qMakePair(QPoint(0, -60), -45.0), qMakePair(QPoint(0, 60), 80.0),
                              qMakePair(QPoint(60, -60), 45.0)}) {
            // Each case starts from a level axis again; otherwise the press 40 pixels right of the
            // origin would miss the X axis that the case before had turned.
            w->m_dAxisAngle = 0.0;
            QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at(origin.x() + 40, origin.y()));
            QCOMPARE(w->m_nDragMode, 2);
            const QPoint target = origin + c.first;
            const QPoint wp = w->ImageToWidget(target.x(), target.y()) + label;
            QMouseEvent turn(QEvent::MouseMove, wp, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &turn);
            QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, wp);
            QVERIFY2(qAbs(w->m_dAxisAngle - c.second) < 2.0, qPrintable(QString::number(w->m_dAxisAngle)));
        }
        // A click without a drag in object mode cuts nothing.
        w->OnSetObject();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at(50, 50));
        QVERIFY(!w->m_bTemplateValid);
        // A drag from bottom-right to top-left, overshooting the frame, is sorted and clipped.
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at(60, 60));
        QMouseEvent back(QEvent::MouseMove, at(0, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &back);
        // Checked while the button is still down: the rectangle has to be in order during the
        // drag, since the box is drawn from it, and not just after the release.
        QVERIFY(w->m_ObjectRect.left() <= w->m_ObjectRect.right());
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at(0, 0));
        QVERIFY(w->m_bTemplateValid);
        QVERIFY(w->m_CurrentFrame.rect().contains(w->m_ObjectRect));
        QCOMPARE(w->m_ObjectRect.topLeft(), QPoint(0, 0));
        // The template is the piece of the frame under the rectangle, so clipping one without the
        // other would show up as a difference in size.
        QCOMPARE(w->m_TemplateImage.size(), w->m_ObjectRect.size());
    }

    // The box drawn during the drag lies under the pointer, and the rectangle
    // kept is the image pixels the pointer went over, at any window size and
    // with the bars beside or above the picture. The square is found in the
    // label's own picture, as a user sees it.
    void selectionFollowsPointer_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("as fitted") << QSize();
        QTest::newRow("wide: bars left and right") << QSize(1000, 420);
        QTest::newRow("tall: bars above and below") << QSize(520, 760);
    }
    void selectionFollowsPointer()
    {
        QFETCH(QSize, size);
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = Loaded(ws, m_Clip);
        // The first row's QSize() is not valid and leaves the window at the size it got from
        // loading the clip.
        if (size.isValid())
            w->resize(size);
        // The axes are painted over the picture and could cover the rim or a corner whose colour
        // is read below.
        w->m_bShowAxes = false;
        w->RedrawVideo();
        const QImage shown = w->m_pVideoLabel->pixmap()->toImage();
        // The square's green rim, drawn in the label.
        QRect square;
        // Collects the bounding box of all clearly green pixels. Uniting an empty QRect with a
        // pixel gives just that pixel, so no starting value is needed.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb c = shown.pixel(x, y);
                if (qGreen(c) > 150 && qRed(c) < 90 && qBlue(c) < 90)
                    square |= QRect(x, y, 1, 1);
            }
        // The label is expected to show the picture enlarged. A width of 0, when no green was
        // found, fails here as well instead of letting the drag start at a meaningless place.
        QVERIFY(square.width() > Square);
        const QPoint label = w->m_pVideoLabel->pos();
        w->OnSetObject();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, square.topLeft() + label);
        // Two stops on the way, each checked at the start corner and under the pointer: a box that
        // is drawn only once, or lags behind the pointer, fails at one of them.
        for (const QPoint& to : {square.center(), square.bottomRight()}) {
            QMouseEvent move(QEvent::MouseMove, to + label, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &move);
            const QImage drawn = w->m_pVideoLabel->pixmap()->toImage();
            for (const QPoint& corner : {square.topLeft(), to}) {
                const QRgb c = drawn.pixel(corner);
                QVERIFY2(qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 100, qPrintable(QStringLiteral("no box at %1,%2: %3")
                                                                     .arg(corner.x()).arg(corner.y()).arg(c, 0, 16)));
            }
        }
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, square.bottomRight() + label);
        const QRect truth(m_Truth[0], QSize(Square, Square));
        const QRect got = w->m_ObjectRect;
        // Found in a scaled picture and converted back, each edge may be one image pixel off.
        // QRect's right edge is inclusive, so the true one is left + 15.
        QVERIFY2(qAbs(got.left() - truth.left()) <= 1 && qAbs(got.top() - truth.top()) <= 1 &&
                     qAbs(got.right() - truth.right()) <= 1 && qAbs(got.bottom() - truth.bottom()) <= 1,
                 qPrintable(QStringLiteral("kept %1,%2 %3x%4 for %5,%6 %7x%8")
                                .arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())
                                .arg(truth.x()).arg(truth.y()).arg(truth.width()).arg(truth.height())));
        // Compared with a fresh cut from the frame, so the red box drawn in the label must not get
        // into the template.
        QCOMPARE(w->m_TemplateImage, w->m_CurrentFrame.copy(got));
    }

    // A clip in which the square moves right and then goes behind a grey
    // post or out of the frame: tracking ends at the frame where it is lost,
    // keeps every sample before it and tells the user.
    void lostObject_data()
    {
        QTest::addColumn<bool>("post");
        QTest::addColumn<int>("firstHidden");  // first frame of which part is hidden
        QTest::addColumn<int>("allHidden");    // first frame that hides all of it
        // The square covers columns 20 + 8i to 35 + 8i and the post 200 to 239. In frame 21 its
        // right edge is at 203, the first one behind the post; in frame 23 its left edge is at
        // 204, so nothing of it shows.
        QTest::newRow("behind a post") << true << 21 << 23;
        // The picture ends at column 319. Frame 36 puts the right edge at 323, and frame 38 puts
        // the left edge at 324.
        QTest::newRow("out of the frame") << false << 36 << 38;
    }
    void lostObject()
    {
        QFETCH(bool, post);
        QFETCH(int, firstHidden);
        QFETCH(int, allHidden);
        // 42 frames leave some after the object has gone in both rows, so tracking has to end by
        // itself and not because the clip is over.
        const int width = 320, height = 240, frames = 42;
        const QString clip = m_Dir.filePath(post ? QStringLiteral("post.avi") : QStringLiteral("away.avi"));
        QList<QPoint> truth;
        {
            // The writer lives in a block of its own: its destructor finishes the file, which has
            // to be complete before DecodeClip reads it.
            cv::VideoWriter writer(clip.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 25.0,
                                   cv::Size(width, height));
            // A fixed seed gives the same background on every run, so a failure can be repeated.
            std::mt19937 rng(3);
            cv::Mat background(height, width, CV_8UC3);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    background.at<cv::Vec3b>(y, x) =
                        cv::Vec3b(uchar(100 + rng() % 80), uchar(120 + rng() % 80), uchar(140 + rng() % 60));
            cv::GaussianBlur(background, background, cv::Size(3, 3), 0);
            for (int i = 0; i < frames; ++i) {
                cv::Mat f = background.clone();
                const QPoint p(20 + 8 * i, 100);
                // OpenCV colours are blue, green, red: a green square here, with a blue one inside
                // it on the next line.
                cv::rectangle(f, cv::Rect(p.x(), p.y(), Square, Square), cv::Scalar(20, 200, 30), cv::FILLED);
                cv::rectangle(f, cv::Rect(p.x() + 4, p.y() + 4, Square - 8, Square - 8), cv::Scalar(250, 20, 20),
                              cv::FILLED);
                // Drawn after the square, so it hides it. The position is recorded even when
                // nothing of the square can be seen.
                if (post)
                    cv::rectangle(f, cv::Rect(200, 0, 40, height), cv::Scalar(128, 128, 128), cv::FILLED);
                writer.write(f);
                truth.append(p);
            }
        }
        // Has to come before Loaded, as the window's player gets its frames from here.
        m_Frames = DecodeClip(clip);
        QCOMPARE(m_Frames.size(), frames);
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = Loaded(ws, clip);
        // Set directly instead of dragged, so that rounding of mouse positions cannot add to the
        // tracking error measured below.
        w->m_ObjectRect = QRect(truth[0], QSize(Square, Square));
        w->m_TemplateImage = w->m_CurrentFrame.copy(w->m_ObjectRect);
        w->m_bTemplateValid = true;
        QSignalSpy stops(&ws.hub, SIGNAL(VideoAnalysisStop()));
        w->OnStartTrack();
        m_pFake->PlayToEnd();
        QVERIFY(!w->m_bTracking);
        QCOMPARE(stops.count(), 1);
        CDataBranch* x = ws.store.GetBranch(w->m_nTrackXKey);
        CDataBranch* y = ws.store.GetBranch(w->m_nTrackYKey);
        // Frames 0 to kept - 1 have a sample, so kept is also the index of the first frame without
        // one.
        const int kept = x->Count();
        // Every frame that shows the whole square must have a sample, and none that hides all of
        // it may. In between either is accepted: behind the post, kept may be 21, 22 or 23.
        QVERIFY2(kept >= firstHidden && kept <= allHidden, qPrintable(QString::number(kept)));
        QCOMPARE(y->Count(), kept);
        for (int i = 0; i < kept; ++i) {
            const QPoint centre = truth[i] + QPoint(Square / 2, Square / 2);
            const QPointF axis = w->PixelToAxis(centre.x(), centre.y());
            QVERIFY2(qAbs(x->GetValue(i) - axis.x()) <= 2.0 && qAbs(y->GetValue(i) - axis.y()) <= 2.0,
                     qPrintable(QStringLiteral("frame %1").arg(i)));
        }
        // The frame where it was lost stays on screen, as the player gave it.
        QCOMPARE(w->m_nShownFrame, qint64(kept));
        // Compares whole images, so a box or trail painted into the stored frame, and not just
        // into the label, would fail.
        QCOMPARE(w->m_CurrentFrame, m_Frames.at(kept));
        // The message may come from the event loop after tracking has ended, so it is waited for.
        QTRY_COMPARE(m_Messages.size(), 1);
        // The user's count starts at 1, so index 21 is told as frame 22. The blank after the
        // number keeps 2 from matching 22.
        QVERIFY2(m_Messages.first().contains(QStringLiteral("lost at frame %1 ").arg(kept + 1)),
                 qPrintable(m_Messages.first()));
    }

    // A ball falls onto a dark floor and rolls out of the picture. A box
    // drawn tight around it and one half as large again track it alike: the
    // floor entering the box is not the ball changing. The box stays drawn
    // after the drag and follows the ball while tracking; the ball leaving
    // the picture is told once, at the edge, and no point comes after it.
    void ballOntoDarkFloor_data()
    {
        QTest::addColumn<double>("boxSize");  // times the ball's diameter
        QTest::newRow("tight box") << 1.0;
        QTest::newRow("loose box") << 1.5;
    }
    void ballOntoDarkFloor()
    {
        QFETCH(double, boxSize);
        const int width = 320, height = 240, floorTop = 170, radius = 10, frames = 60;
        const QString clip = m_Dir.filePath(QStringLiteral("ball.avi"));
        QList<QPointF> ball;  // the ball's centre in each frame
        {
            cv::VideoWriter writer(clip.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 25.0,
                                   cv::Size(width, height));
            QVERIFY(writer.isOpened());
            // A bright wall above row 170 and a dark floor below it, both with noise, so the
            // background inside the box changes strongly when the ball lands.
            std::mt19937 rng(5);
            cv::Mat background(height, width, CV_8UC3);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    background.at<cv::Vec3b>(y, x) =
                        y < floorTop ? cv::Vec3b(uchar(150 + rng() % 60), uchar(150 + rng() % 60), uchar(140 + rng() % 60))
                                     : cv::Vec3b(uchar(25 + rng() % 25), uchar(25 + rng() % 25), uchar(30 + rng() % 25));
            cv::GaussianBlur(background, background, cv::Size(3, 3), 0);
            constexpr int Shift = 4;  // sub-pixel drawing: 1/16 pixel
            // With a shift of 4, cv::circle reads centre and radius in sixteenths: 70.0 becomes
            // 1120 and the radius 10 becomes 160. Both have to go through this conversion.
            auto fixed = [](double v) { return int(std::lround(v * (1 << Shift))); };
            QPointF c(70.0, 30.0);
            double fall = 0.0;
            for (int i = 0; i < frames; ++i) {
                // Stored before the move below, so ball[i] is where the ball is drawn in frame i.
                ball.append(c);
                cv::Mat f = background.clone();
                cv::circle(f, cv::Point(fixed(c.x()), fixed(c.y())), fixed(radius), cv::Scalar(40, 150, 235),
                           cv::FILLED, cv::LINE_AA, Shift);
                cv::circle(f, cv::Point(fixed(c.x() - 3.5), fixed(c.y() - 3.5)), fixed(3.0), cv::Scalar(170, 220, 255),
                           cv::FILLED, cv::LINE_AA, Shift);
                writer.write(f);
                const double ground = floorTop - radius;
                if (c.y() < ground) {
                    // After n steps the centre is at 30 + 0.7 n(n + 1) / 2. Step 18 gives 149.7
                    // and step 19 gives 163, which is cut back to the ground at 160. From frame
                    // 19, at x = 89, the ball rolls 7 pixels a frame.
                    fall += 0.7;
                    c += QPointF(1.0, fall);
                    if (c.y() > ground)
                        c.setY(ground);  // landed: it rolls from the next frame
                } else {
                    c.rx() += 7.0;
                }
            }
        }
        m_Frames = DecodeClip(clip);
        QCOMPARE(m_Frames.size(), frames);
        // The last frame with the whole ball in the picture, the first without any of it.
        int lastWhole = -1, firstGone = frames;
        for (int i = 0; i < frames; ++i) {
            // The extra pixel is for the smoothed rim. The centre is at x = 306 in frame 50, the
            // last one with 306 + 11 below 320, and at x = 334 in frame 54, the first one with 334
            // - 11 at or past 320.
            if (ball[i].x() + radius + 1 < width)
                lastWhole = i;
            if (ball[i].x() - radius - 1 >= width && firstGone == frames)
                firstGone = i;
        }
        // Checks the clip itself: the ball must roll for a while and be gone before the end, or
        // the bounds on the loss below would prove nothing.
        QVERIFY(lastWhole > 40 && firstGone < frames);

        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = Loaded(ws, clip);
        w->m_bShowAxes = false;
        // The box dragged with the mouse around the ball of frame 0.
        const double half = boxSize * (radius + 0.5);
        // For the tight box half is 10.5, and lround rounds 59.5 to 60 and 80.5 to 81, less one
        // for the inclusive edge: columns 60 to 80, 21 wide. The loose one has half 15.75 and
        // covers columns 54 to 85.
        const QRect wanted(QPoint(int(std::lround(ball[0].x() - half)), int(std::lround(ball[0].y() - half))),
                           QPoint(int(std::lround(ball[0].x() + half)) - 1, int(std::lround(ball[0].y() + half)) - 1));
        const QPoint label = w->m_pVideoLabel->pos();
        w->OnSetObject();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->ImageToWidget(wanted.left(), wanted.top()) + label);
        const QPoint end = w->ImageToWidget(wanted.right(), wanted.bottom()) + label;
        QMouseEvent move(QEvent::MouseMove, end, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, end);
        w->OnSetObject();
        QVERIFY(w->m_bTemplateValid);
        // From here on the rectangle the window kept is used and not the wanted one, so a pixel
        // lost in the drag does not count as a tracking error.
        const QRect box = w->m_ObjectRect;
        QVERIFY2(qAbs(box.width() - wanted.width()) <= 1 && qAbs(box.left() - wanted.left()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        auto red = [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; };
        auto green = [](QRgb c) { return qGreen(c) > 150 && qRed(c) < 90 && qBlue(c) < 90; };
        // On a frame edge of the drawn box, somewhere along its left side.
        auto boxDrawn = [&](const QRect& r, const std::function<bool(QRgb)>& colour) {
            const QImage shown = w->m_pVideoLabel->pixmap(Qt::ReturnByValue).toImage();
            const QPoint a = w->ImageToWidget(r.left(), r.top());
            const QPoint b = w->ImageToWidget(r.left(), r.bottom());
            // Looks at four columns around the computed left edge, since rounding and the width of
            // the pen can move the line. One pixel of the colour is enough, and the bounds check
            // keeps pixel() inside the image.
            for (int y = a.y(); y <= b.y(); ++y)
                for (int x = a.x() - 2; x <= a.x() + 1; ++x)
                    if (shown.rect().contains(x, y) && colour(shown.pixel(x, y)))
                        return true;
            return false;
        };
        QVERIFY2(boxDrawn(box, red), "the box is not drawn after the drag");

        // The point tracked is the box's centre: it moves with the ball.
        const QPoint centre0 = box.topLeft() + QPoint(box.width() / 2, box.height() / 2);
        QSignalSpy stops(&ws.hub, SIGNAL(VideoAnalysisStop()));
        w->OnStartTrack();
        QVERIFY(w->m_bTracking);
        int shown = 0;
        // Steps frame by frame so the label can be looked at on the way, and asks for no further
        // frame once tracking has ended.
        while (w->m_bTracking && m_pFake->Deliver()) {
            // The 30th picture is frame 29; the ball has been on the floor since frame 19 and is
            // at x = 159, well inside the picture.
            if (++shown == 30)  // rolling on the floor: the box follows the ball
                QVERIFY2(boxDrawn(QRect(w->m_ObjectPos, box.size()), green), "no box around the tracked ball");
        }
        QVERIFY(!w->m_bTracking);
        QCOMPARE(stops.count(), 1);
        CDataBranch* x = ws.store.GetBranch(w->m_nTrackXKey);
        CDataBranch* y = ws.store.GetBranch(w->m_nTrackYKey);
        const int kept = x->Count();
        QCOMPARE(y->Count(), kept);
        for (int i = 0; i < kept; ++i) {
            QCOMPARE(x->GetTime(i), double(i));
            // Only the ball's movement since frame 0 is added to the box's own centre, so a box
            // that does not sit exactly on the ball still has the right expected path.
            const QPointF truth = QPointF(centre0) + ball[i] - ball[0];
            const QPointF axis = w->PixelToAxis(truth.x(), truth.y());
            QVERIFY2(qAbs(x->GetValue(i) - axis.x()) <= 2.0 && qAbs(y->GetValue(i) - axis.y()) <= 2.0,
                     qPrintable(QStringLiteral("frame %1: %2,%3 for %4,%5")
                                    .arg(i).arg(x->GetValue(i)).arg(y->GetValue(i)).arg(axis.x()).arg(axis.y())));
        }
        // Tracked while the whole ball was in the picture, lost as it went out.
        QVERIFY2(kept > lastWhole && kept <= firstGone,
                 qPrintable(QStringLiteral("lost at %1; whole until %2, gone at %3").arg(kept).arg(lastWhole).arg(firstGone)));
        // One trail point for each sample: the frame of the loss must not leave a dot either.
        QCOMPARE(w->m_Trail.size(), kept);
        // Nothing more comes after the loss, even from frames a back end
        // still presents after the pause.
        m_pFake->m_bPlaying = true;
        m_pFake->PlayToEnd();
        QCOMPARE(x->Count(), kept);
        QTRY_COMPARE(m_Messages.size(), 1);
        QVERIFY2(m_Messages.first().contains(QStringLiteral("The tracked object was lost at frame %1 ").arg(kept + 1)),
                 qPrintable(m_Messages.first()));
    }

    void screenshot()
    {
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = Loaded(ws, m_Clip);
        // Set by hand, so the dot's place is known without any tracking.
        w->m_Trail = {QPoint(160, 120)};
        w->RedrawVideo();
        const QImage shot = w->m_pVideoLabel->pixmap()->toImage();
        // Used without the label's position, unlike the mouse positions, because the pixels are
        // read from the label's own picture.
        const QPoint o = w->ImageToWidget(w->m_AxisOrigin.x(), w->m_AxisOrigin.y());
        auto yellowish = [](QRgb c) { return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) < 120; };
        QVERIFY(yellowish(shot.pixel(o.x() + 40, o.y())));      // X axis
        QVERIFY(yellowish(shot.pixel(o.x(), o.y() - 40)));      // Y axis
        const QPoint t = w->ImageToWidget(160, 120);
        // Low red tells the green dot from the yellow axes, where red is high as well.
        QVERIFY(qGreen(shot.pixel(t)) > 120 && qRed(shot.pixel(t)) < 120);  // trail dot
    }

    void automaticTracking()
    {
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = Loaded(ws, m_Clip);
        // The exact square of frame 0 (the drag itself is checked above).
        w->m_ObjectRect = QRect(m_Truth[0], QSize(Square, Square));
        w->m_TemplateImage = w->m_CurrentFrame.copy(w->m_ObjectRect);
        w->m_bTemplateValid = true;
        QSignalSpy starts(&ws.hub, SIGNAL(VideoAnalysisStart(int)));
        QSignalSpy stops(&ws.hub, SIGNAL(VideoAnalysisStop()));
        // The counter is global and other tests start runs too, so the run's name is expected
        // relative to this value and does not depend on the order or choice of tests.
        const int before = g_nVideoAnalysisRunCount;
        w->OnStartTrack();
        QVERIFY(w->m_bTracking);
        m_pFake->PlayToEnd();
        QVERIFY(!w->m_bTracking);
        QCOMPARE(starts.count(), 1);
        QCOMPARE(stops.count(), 1);
        CDataFolder* run = ws.store.GetFolder(w->m_nTrackFolderId);
        QVERIFY(run && run->m_VideoAnalysis);
        QCOMPARE(run->m_Name, QStringLiteral("Video Analysis %1").arg(before + 1));
        CDataBranch* x = ws.store.GetBranch(w->m_nTrackXKey);
        CDataBranch* y = ws.store.GetBranch(w->m_nTrackYKey);
        QCOMPARE(x->m_Name, QStringLiteral("X Position"));
        QCOMPARE(y->m_Name, QStringLiteral("Y Position"));
        QCOMPARE(w->m_Trail.size(), m_Frames.size());
        QCOMPARE(ws.newRuns, 1);
        // Sample i lies at i / frame rate seconds: X counts frames, the
        // series' period is the clip's frame period.
        QCOMPARE(w->m_dFrameRate, 25.0);
        // m_Rate is a period in seconds and not a frequency: 0.04 for 25 frames per second, so
        // sample 10 lies at 10 * 0.04 = 0.4 s.
        QCOMPARE(x->m_Rate, 1.0 / 25.0);
        QCOMPARE(y->m_Rate, 1.0 / 25.0);
        for (int i = 0; i < m_Frames.size(); ++i) {
            // The centre is half the template's size from its corner, 8 pixels here, the same
            // point the tracker stores.
            const QPoint centre = m_Truth[i] + QPoint(w->m_ObjectRect.width() / 2, w->m_ObjectRect.height() / 2);
            const QPointF axis = w->PixelToAxis(centre.x(), centre.y());
            QCOMPARE(x->GetTime(i), double(i));
            QCOMPARE(x->GetTime(i) * x->m_Rate, i / 25.0);
            QVERIFY2(qAbs(x->GetValue(i) - axis.x()) <= 1.0 && qAbs(y->GetValue(i) - axis.y()) <= 1.0,
                     qPrintable(QStringLiteral("frame %1").arg(i)));
        }
    }

    // A frame the back end drops leaves a gap in the time values instead of
    // shifting every later sample.
    void droppedFrameKeepsTimes()
    {
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = Loaded(ws, m_Clip);
        w->m_ObjectRect = QRect(m_Truth[0], QSize(Square, Square));
        w->m_TemplateImage = w->m_CurrentFrame.copy(w->m_ObjectRect);
        w->m_bTemplateValid = true;
        w->OnStartTrack();
        m_pFake->Deliver();
        m_pFake->Deliver();
        // Frames 0 and 1 have been shown; moving the index from 2 to 3 makes the next picture
        // frame 3.
        ++m_pFake->m_nIndex;  // frame 2 never shows
        m_pFake->Deliver();
        CDataBranch* x = ws.store.GetBranch(w->m_nTrackXKey);
        QCOMPARE(x->Count(), 3);
        // The third sample carries time 3 and not 2: the time is the frame's number, not the count
        // of samples. The position below is therefore compared with frame 3.
        QCOMPARE(x->GetTime(2), 3.0);
        const QPoint centre = m_Truth[3] + QPoint(Square / 2, Square / 2);
        QVERIFY(qAbs(x->GetValue(2) - w->PixelToAxis(centre.x(), centre.y()).x()) <= 1.0);
        w->OnStartTrack();
    }

    void manualTracking()
    {
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = Loaded(ws, m_Clip);
        w->m_pTrackModeAction->setChecked(false);
        // Called directly, so the mode is read from the action whether or not setChecked has
        // already led to this call.
        w->OnTrackModeChanged();
        QCOMPARE(w->m_nTrackMode, 1);
        QSignalSpy stops(&ws.hub, SIGNAL(VideoAnalysisStop()));
        w->OnStartTrack();
        // Frame 0 has to be on screen before the first click, as a click is recorded for the frame
        // shown.
        m_pFake->Deliver();
        const QPoint label = w->m_pVideoLabel->pos();
        for (int i = 0; i < m_Frames.size(); ++i) {
            // The number has to be i before each click: were the window to move on by itself or
            // stay behind, the samples' times would no longer match the frames.
            QCOMPARE(w->m_nShownFrame, qint64(i));
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->ImageToWidget(50, 60) + label);
            m_pFake->Deliver();
        }
        QVERIFY(!w->m_bTracking);
        QCOMPARE(stops.count(), 1);
        CDataBranch* x = ws.store.GetBranch(w->m_nTrackXKey);
        QCOMPARE(x->Count(), m_Frames.size());
        QCOMPARE(x->GetTime(m_Frames.size() - 1), double(m_Frames.size() - 1));
    }

    void deletedSeriesStopsTracking()
    {
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = Loaded(ws, m_Clip);
        CutTemplate(w);
        w->OnStartTrack();
        m_pFake->Deliver();
        // One sample has been stored by now. With Y gone, the next frame must end tracking before
        // X gets a second value, or the two series would differ in length.
        QVERIFY(ws.store.DeleteBranch(w->m_nTrackYKey));
        m_pFake->Deliver();
        QVERIFY(!w->m_bTracking);
        QCOMPARE(ws.store.GetBranch(w->m_nTrackXKey)->Count(), 1);
    }

    void blockRoundTrip()
    {
        QTemporaryDir projectDir;
        const QString project = projectDir.filePath(QStringLiteral("lab.svb"));
        VideoTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        CVideoAnlysisWindow* w = Loaded(ws, m_Clip);
        w->m_nLinkedFolderId = run->m_Id;
        w->m_AxisOrigin = QPoint(40, 200);
        w->m_dAxisAngle = 12.5;
        w->m_Trail = {QPoint(1, 2), QPoint(3, 4)};
        // A foreign file at the copy's name is kept; the copy's name is the
        // project's, whatever the window's number.
        w->m_nInstanceNumber = 3;  // windows were opened before
        const QString copyName = QStringLiteral("lab.avi");
        {
            QFile foreign(projectDir.filePath(copyName));
            QVERIFY(foreign.open(QIODevice::WriteOnly));
            foreign.write("someone else's");
        }
        // Saving takes the project's folder and base name from this singleton, so it has to be set
        // before SaveToStream.
        CProjectSaver::Instance().m_FileName = project;
        QByteArray bytes;
        {
            QDataStream s(&bytes, QIODevice::WriteOnly);
            QCOMPARE(w->SaveToStream(s), 0);
        }
        QFile foreign(projectDir.filePath(copyName));
        QVERIFY(foreign.open(QIODevice::ReadOnly));
        QCOMPARE(foreign.readAll(), QByteArray("someone else's"));
        QCOMPARE(w->m_VideoFileName, projectDir.filePath(QStringLiteral("lab-1.avi")));
        // The second save finds its own copy and copies nothing; a second
        // window with the same video shares that copy.
        QByteArray again;
        {
            QDataStream s(&again, QIODevice::WriteOnly);
            w->SaveToStream(s);
        }
        // Equal bytes show that the stored file name is the same after the window has switched to
        // the copy, so repeated saves do not pile up new names.
        QCOMPARE(again, bytes);
        CVideoAnlysisWindow* same = Loaded(ws, m_Clip);
        {
            QByteArray other;
            QDataStream s(&other, QIODevice::WriteOnly);
            QCOMPARE(same->SaveToStream(s), 0);
        }
        QCOMPARE(same->m_VideoFileName, w->m_VideoFileName);
        // The foreign lab.avi and the copy lab-1.avi. The project file is not among them, because
        // the block is written to memory only.
        QCOMPARE(QDir(projectDir.path()).entryList(QDir::Files).size(), 2);
        // A copy an earlier version named after its window's number is the
        // project's own as well: used as it is.
        const QString older = projectDir.filePath(QStringLiteral("lab_2.avi"));
        QVERIFY(QFile::copy(m_Clip, older));
        same->m_VideoFileName = older;
        {
            QByteArray other;
            QDataStream s(&other, QIODevice::WriteOnly);
            QCOMPARE(same->SaveToStream(s), 0);
        }
        QCOMPARE(same->m_VideoFileName, older);
        // One more than before, lab_2.avi, which this test put there; saving has added none.
        QCOMPARE(QDir(projectDir.path()).entryList(QDir::Files).size(), 3);
        delete same;

        // Moved folder: the name resolves beside the project wherever it is.
        QTemporaryDir moved;
        const QString copy = QFileInfo(w->m_VideoFileName).fileName();
        QVERIFY(QFile::copy(w->m_VideoFileName, moved.filePath(copy)));
        // The loader looks beside its own file name, while the saver still points to the old
        // folder; a path taken from there would fail the comparison below.
        CProjectLoader::Instance().m_FileName = moved.filePath(QStringLiteral("lab.svb"));
        CVideoAnlysisWindow* r = ws.NewWindow();
        QDataStream in(bytes);
        QCOMPARE(r->LoadFromStream(in), 0);
        QCOMPARE(r->m_VideoFileName, moved.filePath(copy));
        QCOMPARE(r->m_AxisOrigin, QPoint(40, 200));
        QCOMPARE(r->m_dAxisAngle, 12.5);
        QCOMPARE(r->m_Trail, (QList<QPoint>{QPoint(1, 2), QPoint(3, 4)}));
        QCOMPARE(r->m_nLinkedFolderId, run->m_Id);
        // Loading also gives the linked run the new path, so its video is found after the move as
        // well.
        QCOMPARE(run->m_VideoFile, moved.filePath(copy));
        // The axes read from the block survive the load's first frame.
        m_pFake->Deliver();
        QTRY_COMPARE(r->m_nPlayState, 1);
        QCOMPARE(r->m_AxisOrigin, QPoint(40, 200));
        QCOMPARE(r->m_dAxisAngle, 12.5);

        // Every cut ends the read with -4.
        for (int n = 0; n < bytes.size(); ++n) {
            // A new window for each length, so nothing read from a longer or shorter piece
            // remains. The lengths run from 0 to one byte short of the whole, so even a block
            // lacking only its last byte has to be reported.
            CVideoAnlysisWindow cut(nullptr);
            QDataStream s(bytes.left(n));
            QCOMPARE(cut.LoadFromStream(s), -4);
        }
    }

    void blockNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("resolves");
        // In the rows that resolve, only the last part of the stored name counts, and it is looked
        // for in the project's folder. Backslashes have to be handled explicitly, since Qt does
        // not treat them as separators on Linux.
        QTest::newRow("plain") << "clip.avi" << true;
        QTest::newRow("parent folder") << "../clip.avi" << true;
        QTest::newRow("backslashes") << "C:\\videos\\clip.avi" << true;
        QTest::newRow("absolute elsewhere") << "/etc/clip.avi" << true;
        // No file name is left here. Loading still succeeds, but the window stays without a video
        // instead of taking a folder for one.
        QTest::newRow("dot dot") << ".." << false;
    }
    void blockNames()
    {
        QFETCH(QString, stored);
        QFETCH(bool, resolves);
        QTemporaryDir projectDir;
        QVERIFY(QFile::copy(m_Clip, projectDir.filePath(QStringLiteral("clip.avi"))));
        CProjectLoader::Instance().m_FileName = projectDir.filePath(QStringLiteral("p.svb"));
        QByteArray bytes;
        {
            QDataStream s(&bytes, QIODevice::WriteOnly);
            // The casts matter: QDataStream writes as many bytes as the type has, and a plain int
            // would take four where the reader expects two. The NaN stands in the angle's place
            // and must come out as 0.
            s << qint16(1701) << stored << qint16(1707) << std::nan("") << qint16(1112);
        }
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        QDataStream in(bytes);
        QCOMPARE(w->LoadFromStream(in), 0);
        QCOMPARE(w->m_VideoFileName, resolves ? projectDir.filePath(QStringLiteral("clip.avi")) : QString());
        QCOMPARE(w->m_dAxisAngle, 0.0);
    }

    void goldenVideoBlock()
    {
        QTemporaryDir projectDir;
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = Loaded(ws, m_Clip);
        w->m_nInstanceNumber = 0;
        w->m_AxisOrigin = QPoint(40, 200);
        w->m_dAxisAngle = 12.5;
        w->m_Trail = {QPoint(1, 2)};
        CProjectSaver::Instance().m_FileName = projectDir.filePath(QStringLiteral("p.svb"));
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        QCOMPARE(w->SaveToStream(s), 0);
        const QByteArray tail = QByteArray::fromHex("06a50000000a0070002e006100760069"  // 1701 "p.avi"
                                                    "06aa002800c8"                      // 1706 origin
                                                    "06ab4029000000000000"              // 1707 12.5
                                                    "06a606a7000106a80001000206a9"      // trail
                                                    "06acffffffff0458");                // 1708 -1, 1112
        // Only the end of the block is compared here; goldenEmptyBlock compares a whole one. On a
        // failure the actual bytes are printed.
        QVERIFY2(bytes.endsWith(tail), bytes.toHex().constData());
        QVERIFY(QFileInfo::exists(projectDir.filePath(QStringLiteral("p.avi"))));
    }

    void goldenEmptyBlock()
    {
        VideoTestWorkspace ws;
        ws.m_bAlignToGrid = false;
        CVideoAnlysisWindow* w = ws.NewWindow();
        // Title and geometry are pinned because the whole block is compared below, and a default
        // that varies between machines would change it.
        w->setWindowTitle(QStringLiteral("V"));
        w->setGeometry(20, 40, 600, 500);
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        w->SaveToStream(s);
        // Compared in full, so a change in the order or width of a field fails here even if saving
        // and loading still agree with each other.
        QCOMPARE(bytes.toHex(), QByteArray("0459044c000000020056044d00000014044e00000028044f0000025804500000"
                                           "01f4045a0458"));
    }
};

QTEST_MAIN(TestVideoTracking)
#include "tst_videotracking.moc"
