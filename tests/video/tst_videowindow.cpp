/*
 * Drives the video window without a real media player. A temporary clip is encoded once and
 * decoded to images, and a factory hands these to a fake player, so a frame reaches the window
 * when a test calls Deliver(). Tests then compare the window's own fields and widgets with
 * worked-out values. Modal dialogs are answered by a responder that records message box texts,
 * which lets refusals be checked without a user. Most tests build their own workspace, while the
 * clip, the decoded frames, the latest player and the messages are shared through the fixture.
 */
#include "App/Window/DataKeyDrag.h"
#include "App/Window/Modal.h"
#include "App/Window/MultiAction.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "Video/VideoImageLabel.h"
#include "VideoTestKit.h"

#include <QBuffer>
#include <QComboBox>
#include <QDataStream>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

class TestVideoWindow : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_Dir;
    QString m_Clip;
    QList<QImage> m_Frames;
    // Rewritten by the factory for each player it makes, so it refers to the newest one. A test
    // with several windows can't reach the earlier players through it.
    FakePlayer* m_pFake = nullptr;
    QStringList m_Messages;

    // Takes the address of m_pFake, not its value, because the pointer changes when the factory
    // makes a player on the way to the loaded window.
    CVideoAnlysisWindow* Loaded(VideoTestWorkspace& ws) { return LoadedWindow(ws, &m_pFake, m_Clip); }

private Q_SLOTS:
    void initTestCase()
    {
        m_Clip = m_Dir.filePath(QStringLiteral("clip.avi"));
        MakeClip(m_Clip, 101, 64, 48, 8, 1);
        m_Frames = DecodeClip(m_Clip);
        // Later expectations build on 101 frames: indexes run from 0 to 100, so frame 50 is
        // exactly halfway. A failure here makes Qt Test skip the test functions.
        QCOMPARE(m_Frames.size(), 101);
        CVideoAnlysisWindow::SetPlayerFactory([this](QObject* parent) {
            m_pFake = new FakePlayer(parent);
            m_pFake->m_Frames = m_Frames;
            return m_pFake;
        });
        // Answers every dialog with Ok so that none blocks the run. Only message boxes leave their
        // text behind; other dialogs pass unrecorded.
        Modal::SetResponder([this](QDialog* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d))
                m_Messages.append(box->text());
            return int(QMessageBox::Ok);
        });
    }
    // Qt Test calls this before every test function and every data row, which is why tests can
    // compare the whole message list and not just its last entry.
    void init() { m_Messages.clear(); }

    void loadPlayAndStop()
    {
        VideoTestWorkspace ws;
        QSignalSpy stops(&ws.hub, SIGNAL(VideoPlaybackStop()));
        CVideoAnlysisWindow* w = Loaded(ws);
        QCOMPARE(w->m_nFrameCount, qint64(101));
        QCOMPARE(w->m_dFrameRate, 25.0);
        QVERIFY(!w->m_CurrentFrame.isNull());
        // The vertical part truncates: 0.8 * 48 is 38.4, so the origin is at (30, 38) for this
        // 48-pixel-high clip.
        QCOMPARE(w->m_AxisOrigin, QPoint(30, int(0.8 * 48)));
        QCOMPARE(w->m_pTimeLabel->text(), QStringLiteral("00:00:00"));
        // Drops stop signals raised while loading, so the count at the end covers just the play
        // and stop below.
        stops.clear();
        w->OnPlayVideo();
        QVERIFY(w->IsPlaying());
        // 51 deliveries show frames 0 to 50. Frame 50 at 25 frames per second is 2 seconds, and
        // the slider moves two units per frame, hence 100.
        for (int i = 0; i <= 50; ++i)
            m_pFake->Deliver();
        QCOMPARE(w->m_nShownFrame, qint64(50));
        QCOMPARE(w->m_pPositionSlider->value(), 100);
        QCOMPARE(w->m_pTimeLabel->text(), QStringLiteral("00:00:02"));
        w->OnPlayVideo();  // stop: the command and the player's stop
        QCOMPARE(w->m_nPlayState, 1);
        QCOMPARE(stops.count(), 2);
    }

    // A file opened while the camera's source panel is up hides the panel:
    // it would cover the picture.
    void openingHidesSourcePanel()
    {
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        w->OnSourceSetup();
        QVERIFY(w->m_bSourcePanelVisible);
        QVERIFY(w->LoadVideoFile(m_Clip));
        m_pFake->Deliver();
        // Play state 1 is stopped and 0 is playing. The stop that ends the load phase arrives
        // through the event loop, so the state is polled.
        QTRY_COMPARE(w->m_nPlayState, 1);
        QVERIFY(!w->m_bSourcePanelVisible);
        QVERIFY(!w->m_pVideoSourceCombo->isVisible() && !w->m_pAudioSourceCombo->isVisible());
        w->UpdateButtons();
        QVERIFY(!w->m_pSourceSetupAction->isChecked());
    }

    // An empty message means the load is refused silently. Empty bytes mean no file is written,
    // which gives the missing-file case.
    void refusedLoads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "gone.avi" << QByteArray() << "Video file not found.";
        QTest::newRow("not a video") << "junk.avi" << QByteArray("not a video at all") << "";
        QTest::newRow("a single frame") << "single.avi" << QByteArray("one frame") << "";
    }
    void refusedLoads()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = m_Dir.filePath(name);
        // These bytes are a marker, not file content: they select a real one-frame clip, which
        // opens as a video but is still refused.
        if (bytes == "one frame") {
            MakeClip(path, 1, 32, 24, 8, 1);  // steps and the slider divide by count - 1
        } else if (!bytes.isEmpty()) {
            // The file object ends with this block, which flushes and closes it before the window
            // tries to read the path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        QVERIFY(!w->LoadVideoFile(path));
        QCOMPARE(w->m_nPlayState, 1);
        QCOMPARE(m_Messages, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // The same kind of junk that LoadVideoFile refuses without a word must give one message when
    // it comes through the open command, and the clip already loaded must keep its name.
    void failedOpenKeepsTheName()
    {
        const QString junk = m_Dir.filePath(QStringLiteral("junk2.avi"));
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("xx");
        // The object stays in scope during the open below, so it is closed by hand to get the
        // bytes onto disk.
        f.close();
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = Loaded(ws);
        Modal::SetFileResponder([&](const QString&, const QString&, const QString&) { return junk; });
        w->OnOpenVideo();
        // Reset before the comparisons, since a failing QCOMPARE returns at once and would leave a
        // responder holding a reference to the dead local path.
        Modal::SetFileResponder(nullptr);
        QCOMPARE(m_Messages, QStringList{QStringLiteral("This file could not be played: it is not a video file of a "
                                                        "kind the program plays (AVI, MP4, MOV, MPEG or WMV)")});
        QCOMPARE(w->m_VideoFileName, m_Clip);
    }

    void steps_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("shown");
        QTest::newRow("stopped, next") << false << 10 << true << 11;
        QTest::newRow("stopped, previous goes back one") << false << 10 << false << 9;
        QTest::newRow("playing, previous goes back one") << true << 10 << false << 9;
        QTest::newRow("playing, next") << true << 10 << true << 11;
        QTest::newRow("last frame, next stays") << false << 100 << true << 100;
        QTest::newRow("first frame, previous stays") << false << 0 << false << 0;
    }
    void steps()
    {
        QFETCH(bool, playing);
        QFETCH(int, at);
        QFETCH(bool, forward);
        QFETCH(int, shown);
        VideoTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        // Each mark pairs a frame with a sample. The expected sample is that of the last mark at
        // or before the shown frame: frame 9 gives 360 and so does frame 11, while frame 0 gives
        // 0.
        run->AddFrameMark(0, 0);
        run->AddFrameMark(5, 200);
        run->AddFrameMark(9, 360);
        CVideoAnlysisWindow* w = Loaded(ws);
        w->m_nLinkedFolderId = run->m_Id;
        QSignalSpy samples(&ws.hub, SIGNAL(VideoPlaybackSample(int)));
        if (playing)
            w->OnPlayVideo();
        // Position and playing flag are set directly on the fake, so the step starts from exactly
        // the wanted frame whatever loading or OnPlayVideo did to the player.
        m_pFake->m_nIndex = at;
        m_pFake->m_bPlaying = playing;
        m_pFake->Deliver();
        QCOMPARE(w->m_nShownFrame, qint64(at));
        if (forward)
            w->OnNextFrame();
        else
            w->OnPrevFrame();
        // A step is complete once its frame arrives. At either end of the clip the same frame
        // comes again, and the stepping flag must still clear.
        m_pFake->Deliver();
        QCOMPARE(w->m_nShownFrame, qint64(shown));
        QVERIFY(!w->m_bStepping);
        // The graph follows the frame on screen after every step.
        QCOMPARE(samples.last().at(0).toInt(), shown <= 0 ? 0 : shown < 5 ? 0 : shown < 9 ? 200 : 360);
    }

    void sliderSeek()
    {
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = Loaded(ws);
        // Slider value 100 corresponds to frame 50, the same two units per frame as in playback.
        // The stepping flag stays set between the seek and the frame that answers it.
        w->m_pPositionSlider->setValue(100);
        w->OnSliderChanged();
        QVERIFY(w->m_bStepping);
        m_pFake->Deliver();  // the paused player shows the frame at the position
        QCOMPARE(w->m_nShownFrame, qint64(50));
        QCOMPARE(w->m_pPositionSlider->value(), 100);
        QVERIFY(!w->m_bStepping);
    }

    // Frames keep coming in the load phase: one stop, not one per frame.
    void oneLoadPhaseStop()
    {
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        QVERIFY(w->LoadVideoFile(m_Clip));
        for (int i = 0; i < 3; ++i) {
            // Forced back to playing before each delivery, so three frames arrive as a running
            // stream before the event loop gets a chance to run.
            m_pFake->m_bPlaying = true;
            m_pFake->Deliver();
        }
        QTRY_COMPARE(w->m_nPlayState, 1);
        // No second stop: a negative, so a bounded window in which a stop per
        // frame would have come (stretched with the machine's load).
        Deadline::Quiet(300);
        QCOMPARE(m_pFake->m_nStops, 1);
    }

    // A window closed in the load phase is left alone by the load's stop.
    void closedInLoadPhase()
    {
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* v = ws.NewWindow();
        // Becomes null when the window is destroyed, which lets the test wait for the deletion
        // without touching a dead object.
        QPointer<CVideoAnlysisWindow> alive(v);
        QVERIFY(v->LoadVideoFile(m_Clip));
        m_pFake->Deliver();
        v->close();
        QTRY_VERIFY(alive.isNull());
        // The load's stop was still pending: a bounded window for it to fire
        // into nothing (a crash here is the fault), stretched with the load.
        Deadline::Quiet(150);
    }

    void buttons_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<int>("playState");
        QTest::addColumn<bool>("tracking");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("templ");
        // One digit per control, 1 for enabled, in the order given. For example 111011 has
        // everything on except start, because template mode (0) can't track without a template.
        QTest::addColumn<QString>("enabled");  // play prev set start mode slider
        QTest::newRow("no video") << false << 1 << false << 0 << false << "000010";
        QTest::newRow("stopped, no template") << true << 1 << false << 0 << false << "111011";
        QTest::newRow("stopped, template") << true << 1 << false << 0 << true << "111111";
        QTest::newRow("manual needs no template") << true << 1 << false << 1 << false << "110111";
        QTest::newRow("playing") << true << 0 << false << 0 << true << "110001";
        QTest::newRow("tracking") << true << 1 << true << 0 << true << "000101";
    }
    void buttons()
    {
        QFETCH(bool, video);
        QFETCH(int, playState);
        QFETCH(bool, tracking);
        QFETCH(int, mode);
        QFETCH(bool, templ);
        QFETCH(QString, enabled);
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = video ? Loaded(ws) : ws.NewWindow();
        // The state is written straight into the fields, so UpdateButtons is tested as a function
        // of these values and no playback or tracking has to run.
        w->m_nPlayState = playState;
        w->m_bTracking = tracking;
        w->m_nTrackMode = mode;
        w->m_bTemplateValid = templ;
        w->UpdateButtons();
        QString got;
        for (bool b : {w->m_pPlayAction->isEnabled(), w->m_pPrevFrameAction->isEnabled(),
                       w->m_pSetObjectAction->isEnabled(), w->m_pStartTrackAction->isEnabled(),
                       w->m_pTrackModeAction->isEnabled(), w->m_pPositionSlider->isEnabled()})
            got += b ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(got, enabled);
        QVERIFY(w->m_pOpenAction->isEnabled());
        QCOMPARE(w->m_pTrackModeAction->isChecked(), mode == 0);
        // A tracking window refuses to close, as instancesAndLimit checks, so the flag is dropped
        // before the workspace is torn down.
        w->m_bTracking = false;
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("minimum") << QSize(500, 300);
        QTest::newRow("larger") << QSize(820, 640);
    }
    void layout()
    {
        QFETCH(QSize, size);
        VideoTestWorkspace ws;
        // With grid alignment on, the window might not keep the exact size asked for, and the sums
        // below depend on it.
        ws.m_bAlignToGrid = false;
        CVideoAnlysisWindow* w = ws.NewWindow();
        w->resize(size);
        const int T = w->TitleBarHeight();
        const QMargins m = w->contentsMargins();
        QCOMPARE(w->size(), size);
        // The strip below the picture takes 81 pixels. At a height of 300 the picture ends at y =
        // 219 and the slider sits 11 pixels lower, at 230.
        QCOMPARE(w->m_pVideoLabel->height(), size.height() - T - 81);
        QCOMPARE(w->m_pVideoLabel->pos(), QPoint(m.left(), T));
        QCOMPARE(w->m_pPositionSlider->pos(), QPoint(m.left() + 170, size.height() - 81 + 11));
        // The source panel keeps its 301 by 101 size at both window sizes.
        QCOMPARE(w->m_SourcePanelRect.height(), 101);
        QCOMPARE(w->m_SourcePanelRect.width(), 301);
    }

    void instancesAndLimit()
    {
        VideoTestWorkspace ws;
        // Counts are compared with this starting value, so windows left from earlier tests don't
        // matter.
        const int before = CVideoAnlysisWindow::WindowCount();
        CVideoAnlysisWindow* a = ws.NewWindow();
        CVideoAnlysisWindow* b = ws.NewWindow();
        QCOMPARE(CVideoAnlysisWindow::WindowCount(), before + 2);
        QCOMPARE(b->m_nInstanceNumber, a->m_nInstanceNumber + 1);
        QCOMPARE(b->m_TempVideoName, QStringLiteral("~~temp%1.avi").arg(b->m_nInstanceNumber));
        a->m_bTracking = true;
        QVERIFY(!a->close());  // tracking keeps it open
        a->m_bTracking = false;
        QVERIFY(a->close());
        QTRY_COMPARE(CVideoAnlysisWindow::WindowCount(), before + 1);
        // Numbers aren't reused after a close: with a as 4 and b as 5, the next window is 6, not
        // 4. Temporary file names derive from the number, so they stay distinct too.
        QCOMPARE(ws.NewWindow()->m_nInstanceNumber, b->m_nInstanceNumber + 1);
    }

    void drops_data()
    {
        QTest::addColumn<bool>("ours");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("qualifying run") << true << true << true << true;
        QTest::newRow("no marks") << true << false << true << false;
        QTest::newRow("no video") << true << true << false << false;
        QTest::newRow("foreign payload") << false << true << true << false;
    }
    void drops()
    {
        QFETCH(bool, ours);
        QFETCH(bool, marks);
        QFETCH(bool, video);
        QFETCH(bool, accepted);
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        CDataFolder* run = ws.store.CreateFolder();
        const int key = ws.store.CreateBranch(-1, 1.0, 0, 0, run->m_Id);
        run->AddKey(key);
        if (marks)
            run->AddFrameMark(0, 0);
        if (video)
            run->m_VideoFile = m_Clip;
        QMimeData* mime = ours ? DataKeyDrag::MakeMimeData(run->m_Name, {key}) : new QMimeData;
        // Plain text naming a run and a real key must still be refused: the payload's type
        // decides, not what it says.
        if (!ours)
            mime->setText(QStringLiteral("Run 1,%1").arg(key));
        const QPoint at(100, 100);
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        // Sent even when the enter event was refused, so the drop handler has to check the payload
        // itself and leave the link at -1 and the name empty.
        QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &drop);
        QCOMPARE(w->m_nLinkedFolderId, accepted ? run->m_Id : -1);
        QCOMPARE(w->m_VideoFileName, accepted ? m_Clip : QString());
        // Drag and drop events don't own their mime data, so the test frees it after both events
        // are done.
        delete mime;
    }

    void surfaceFormats_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("imageFormat");
        QTest::newRow("RGB32") << int(QVideoFrame::Format_RGB32) << int(QImage::Format_RGB32);
        QTest::newRow("ARGB32") << int(QVideoFrame::Format_ARGB32) << int(QImage::Format_ARGB32);
        QTest::newRow("ARGB32 premultiplied") << int(QVideoFrame::Format_ARGB32_Premultiplied)
                                              << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("RGB565") << int(QVideoFrame::Format_RGB565) << int(QImage::Format_RGB16);
        QTest::newRow("RGB555") << int(QVideoFrame::Format_RGB555) << int(QImage::Format_RGB555);
    }
    void surfaceFormats()
    {
        QFETCH(int, format);
        QFETCH(int, imageFormat);
        QImage source(6, 4, QImage::Format_ARGB32);
        source.fill(Qt::white);
        // 248 is 31 * 8, which fits the five-bit channels of the 16-bit formats without loss. It
        // may come back as 248 or 255 depending on the format, hence the loose limits below.
        source.setPixel(1, 0, qRgb(248, 0, 0));
        source.setPixel(4, 3, qRgb(0, 0, 248));
        const QImage in = source.convertToFormat(QImage::Format(imageFormat));
        // Uses the image's own line stride and byte count, so one copy moves all rows, padding
        // included.
        QVideoFrame frame(in.sizeInBytes(), in.size(), in.bytesPerLine(), QVideoFrame::PixelFormat(format));
        QVERIFY(frame.map(QAbstractVideoBuffer::WriteOnly));
        memcpy(frame.bits(), in.constBits(), size_t(in.sizeInBytes()));
        // The write mapping must end before the frame can be mapped again for reading.
        frame.unmap();
        for (bool flip : {false, true}) {
            const QImage out = CVideoSurface_Player::FrameToImage(frame, flip);
            QCOMPARE(out.format(), QImage::Format_ARGB32);
            QCOMPARE(out.size(), QSize(6, 4));
            // Flipping turns row y into 3 - y and leaves columns alone, so red moves from (1, 0)
            // to (1, 3) and blue from (4, 3) to (4, 0).
            const QPoint red = flip ? QPoint(1, 3) : QPoint(1, 0);
            const QPoint blue = flip ? QPoint(4, 0) : QPoint(4, 3);
            QVERIFY(qRed(out.pixel(red)) > 200 && qBlue(out.pixel(red)) < 10);
            QVERIFY(qBlue(out.pixel(blue)) > 200 && qRed(out.pixel(blue)) < 10);
            // White must widen to the full 255. Merely shifting a five-bit 31 left would give 248
            // and fail here.
            QCOMPARE(qRed(out.pixel(0, 1)), 255);
        }
    }
};

// Supplies main() with an application object for the widgets. The moc output is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestVideoWindow)
#include "tst_videowindow.moc"
