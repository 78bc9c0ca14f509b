#include "Base/Timing.h"
#include "App/Window/Modal.h"
#include "FakeCamera.h"
#include "Video/VideoImageLabel.h"
#include "VideoTestKit.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/videoio.hpp>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {
// The test's workspace also keeps the current video window.
class RecWorkspace : public VideoTestWorkspace
{
public:
    CVideoAnlysisWindow* CurrentVideoAnalysisWindow() const override { return current; }
    QPointer<CVideoAnlysisWindow> current;
};

int FileFrames(const QString& path)
{
    cv::VideoCapture cap(path.toStdString());
    if (!cap.isOpened())
        return -1;
    int n = 0;
    cv::Mat m;
    while (cap.read(m))
        ++n;
    return n;
}

// What libavformat finds in a file: the codecs, and the sound decoded to
// 16-bit samples (the first channel).
struct FileStreams {
    QString video;
    QString audio;
    double seconds = 0.0;
    QVector<double> sound;
    int rate = 0;
};

FileStreams ReadStreams(const QString& path)
{
    FileStreams out;
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return out;
    avformat_find_stream_info(fmt, nullptr);
    if (fmt->duration > 0)
        out.seconds = fmt->duration / double(AV_TIME_BASE);
    AVCodecContext* dec = nullptr;
    int audioIndex = -1;
    for (unsigned i = 0; i < fmt->nb_streams; ++i) {
        const AVCodecParameters* par = fmt->streams[i]->codecpar;
        const QString name = QString::fromLatin1(avcodec_get_name(par->codec_id));
        if (par->codec_type == AVMEDIA_TYPE_VIDEO)
            out.video = name;
        if (par->codec_type == AVMEDIA_TYPE_AUDIO && audioIndex < 0) {
            out.audio = name;
            audioIndex = int(i);
            const AVCodec* codec = avcodec_find_decoder(par->codec_id);
            dec = codec ? avcodec_alloc_context3(codec) : nullptr;
            if (dec && (avcodec_parameters_to_context(dec, par) < 0 || avcodec_open2(dec, codec, nullptr) < 0))
                avcodec_free_context(&dec);
        }
    }
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto take = [&] {
        while (avcodec_receive_frame(dec, frame) >= 0) {
            out.rate = frame->sample_rate;
            for (int k = 0; k < frame->nb_samples; ++k) {
                double v = 0.0;
                switch (frame->format) {
                case AV_SAMPLE_FMT_S16:
                    v = reinterpret_cast<const qint16*>(frame->data[0])[k * frame->ch_layout.nb_channels] / 32768.0;
                    break;
                case AV_SAMPLE_FMT_S16P:
                    v = reinterpret_cast<const qint16*>(frame->data[0])[k] / 32768.0;
                    break;
                case AV_SAMPLE_FMT_FLTP:
                    v = reinterpret_cast<const float*>(frame->data[0])[k];
                    break;
                default:
                    break;
                }
                out.sound.append(v);
            }
        }
    };
    while (dec && av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == audioIndex && avcodec_send_packet(dec, pkt) >= 0)
            take();
        av_packet_unref(pkt);
    }
    if (dec) {
        avcodec_send_packet(dec, nullptr);
        take();
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&dec);
    avformat_close_input(&fmt);
    return out;
}

// The tone's frequency from the rising zero crossings of the sound's middle.
double ToneFrequency(const FileStreams& f)
{
    const int n = f.sound.size();
    if (n < 4 || f.rate <= 0)
        return 0.0;
    int crossings = 0;
    for (int i = n / 4 + 1; i < 3 * n / 4; ++i)
        if (f.sound.at(i - 1) < 0.0 && f.sound.at(i) >= 0.0)
            ++crossings;
    return crossings * double(f.rate) / (n / 2);
}
}  // namespace

class TestVideoRecording : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_Home;
    QByteArray m_OldHome;
    QStringList m_Messages;
    QList<FakePlayer*> m_Players;
    CVideoAnlysisWindow::PlayerFactory m_FakeFactory;
    QTimer m_Pump;
    FakeDevices* m_pDevices = nullptr;
    int m_nPushed = 0;

    CVideoAnlysisWindow* Ready(RecWorkspace& ws, bool makeCurrent = true)
    {
        CVideoAnlysisWindow* w = ws.NewWindow();
        if (makeCurrent)
            ws.current = w;
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!w->m_bBusy, 2000); }();
        return w;
    }
    // Record start as the workspace sends it; waits for the recorder.
    void StartRecording(RecWorkspace& ws, CVideoAnlysisWindow* w)
    {
        ws.hub.SignalVideoStopAllStreams();
        ws.hub.SignalVideoRecordStart();
        QTRY_VERIFY_WITH_TIMEOUT(w->IsRecording() || !m_Messages.isEmpty(), 2000);
    }
    // A run whose one series gets a sample per call of AddTime.
    struct Run {
        CDataFolder* folder = nullptr;
        CDataBranch* branch = nullptr;
    };
    Run NewRun(RecWorkspace& ws)
    {
        Run r;
        r.folder = ws.store.CreateFolder();
        const int key = ws.store.CreateBranch(-1, 1.0, 0, 0, r.folder->m_Id);
        r.folder->AddKey(key);
        r.branch = ws.store.GetBranch(key);
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Timing::SetScale(0.01);
        m_OldHome = qgetenv("HOME");
        qputenv("HOME", m_Home.path().toUtf8());
        m_FakeFactory = [this](QObject* parent) {
            auto* p = new FakePlayer(parent);
            p->m_Frames = {NumberedFrame(0)};
            m_Players.append(p);
            return p;
        };
        CVideoAnlysisWindow::SetPlayerFactory(m_FakeFactory);
        Modal::SetResponder([this](QDialog* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d))
                m_Messages.append(box->text());
            return int(QMessageBox::Ok);
        });
        connect(&m_Pump, &QTimer::timeout, this, [this] {
            if (m_pDevices)
                m_pDevices->Camera().Push(NumberedFrame(m_nPushed++));
        });
        m_Pump.start(20);
    }
    void cleanupTestCase()
    {
        CVideoAnlysisWindow::SetPlayerFactory(nullptr);
        qputenv("HOME", m_OldHome);
    }
    void init()
    {
        m_Messages.clear();
        m_Players.clear();
    }
    void cleanup() { m_pDevices = nullptr; }

    // The camera streams in the current window, the recording takes over,
    // a run started meanwhile is linked and marked, and the stop loads the
    // file, written at 15 frames per second of wall-clock time.
    void recordingDuringRun()
    {
        FakeDevices devices;
        m_pDevices = &devices;
        RecWorkspace ws;
        CVideoAnlysisWindow* w = Ready(ws);
        QVERIFY(w->m_bCameraOn);
        QCOMPARE(ws.m_pCameraOwnerWindow.data(), w);
        QTRY_VERIFY(!w->m_pVideoLabel->pixmap(Qt::ReturnByValue).isNull());

        // The file's time runs from the recorder's start, which lies between
        // the request and the moment the window reports it recording.
        QElapsedTimer clock;
        clock.start();
        StartRecording(ws, w);
        const qint64 started = clock.elapsed();
        QVERIFY(w->IsRecording());
        QVERIFY(!ws.m_pCameraOwnerWindow);  // a recording is not a stream
        QVERIFY(w->m_RecordFilePath.endsWith(QStringLiteral("/Sciventa/Videos/~~temp%1_1.avi").arg(w->m_nInstanceNumber)));
        SV_WAIT_FOR(w->m_pRecorder->writtenFrames() >= 3, 2000, "the recorder's first three frames");
        // What the user sees while recording, on request.
        const QString shots = qEnvironmentVariable("SV_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            w->m_nRecordTicks = 0;  // the dot's tick
            const int shown = w->m_nFrameNumber;
            SV_WAIT_FOR(w->m_nFrameNumber > shown, 2000, "a picture shown with the recording dot");
            w->grab().save(shots + QStringLiteral("/video_window_recording.png"));
        }

        Run run = NewRun(ws);
        ws.hub.SignalLoggerStartedRun();
        QTRY_VERIFY(w->m_bRunActive);
        QCOMPARE(w->m_nLinkedFolderId, run.folder->m_Id);
        QCOMPARE(run.folder->m_VideoFile, w->m_RecordFilePath);
        QVERIFY(QFileInfo(run.folder->m_VideoFile).isAbsolute());
        // Each sample is marked on the next picture of a new file frame.
        for (int t = 0; t < 8; ++t) {
            run.branch->AddSample(t, t * 2.0);
            SV_WAIT_FOR(!run.folder->m_FrameMarks.isEmpty() && run.folder->m_FrameMarks.last().m_DataKey == t, 3000,
                        "the frame mark of the newest sample");
        }
        ws.hub.SignalLoggerExperimentEnd();
        QTRY_VERIFY(!w->m_bRunActive);
        const QList<FrameMark> marks = run.folder->m_FrameMarks;
        // No mark after the end: a negative, so a bounded window of further
        // written frames (each would have been marked while the run was on).
        const int written = w->m_pRecorder->writtenFrames();
        SV_WAIT_FOR(w->m_pRecorder->writtenFrames() >= written + 3, 2000, "three more frames after the run's end");
        QCOMPARE(run.folder->m_FrameMarks.size(), marks.size());
        QCOMPARE(marks.size(), 8);
        for (int i = 1; i < marks.size(); ++i) {
            QVERIFY(marks.at(i).m_FrameKey > marks.at(i - 1).m_FrameKey);
            QVERIFY(marks.at(i).m_DataKey > marks.at(i - 1).m_DataKey);
        }

        const QString path = w->m_RecordFilePath;
        // The stop's moment lies between these two.
        const qint64 beforeStop = clock.elapsed();
        ws.hub.SignalVideoRecordStop();
        const qint64 afterStop = clock.elapsed();
        QVERIFY(!w->IsRecording());
        QCOMPARE(w->m_VideoFileName, path);
        QCOMPARE(m_Players.first()->m_Media, path);
        const int frames = FileFrames(path);
        qInfo("written with %s and %s", qPrintable(w->m_pRecorder->usedVideoEncoder()),
              qPrintable(w->m_pRecorder->usedAudioEncoder()));
        const FileStreams streams = ReadStreams(path);
        QCOMPARE(streams.video, QStringLiteral("h264"));
        QCOMPARE(streams.audio, QStringLiteral("mp3"));
        // The recording's span runs from the recorder's start to the stop,
        // both inside the moments the test saw around them.
        const qint64 span = w->m_pRecorder->recordedMs();
        QVERIFY2(span >= beforeStop - started && span <= afterStop,
                 qPrintable(QStringLiteral("%1 ms recorded; start within %2 ms, stop between %3 and %4 ms")
                                .arg(span)
                                .arg(started)
                                .arg(beforeStop)
                                .arg(afterStop)));
        // The sound holds the tone, from the sound input's start (after the
        // recorder's) to the stop; a tenth of a second for the codec's padding.
        QVERIFY2(qAbs(ToneFrequency(streams) - 440.0) < 20.0, qPrintable(QString::number(ToneFrequency(streams))));
        const double soundMs = streams.sound.size() * 1000.0 / 44100.0;
        QVERIFY2(soundMs >= span - started - 100 && soundMs <= afterStop + 100,
                 qPrintable(QStringLiteral("%1 ms of sound in %2 ms recorded").arg(soundMs).arg(span)));
        // 15 frames per second of the span however late the writer ran: one
        // frame at the start's moment, then one each period up to the stop's.
        QVERIFY2(frames - span * 15.0 / 1000.0 >= 0.0 && frames - span * 15.0 / 1000.0 <= 2.0,
                 qPrintable(QStringLiteral("%1 frames in %2 ms").arg(frames).arg(span)));
        QVERIFY(marks.last().m_FrameKey < frames);
        QVERIFY(m_Messages.isEmpty());

        // The recording plays back through the real player, every frame, the
        // data following the frame marks.
        CVideoAnlysisWindow::SetPlayerFactory(nullptr);
        CVideoFilePlayer::SetSoundAllowed(false);
        CVideoAnlysisWindow* v = ws.NewWindow();
        CVideoAnlysisWindow::SetPlayerFactory(m_FakeFactory);
        QVERIFY(v->LoadVideoFile(path));
        v->m_nLinkedFolderId = run.folder->m_Id;
        QTRY_VERIFY_WITH_TIMEOUT(v->m_nPlayState == 1 && !v->m_CurrentFrame.isNull(), 30000);
        QCOMPARE(v->m_nFrameCount, qint64(frames));
        QSignalSpy samples(&ws.hub, SIGNAL(VideoPlaybackSample(int)));
        v->OnPlayVideo();
        QTRY_VERIFY_WITH_TIMEOUT(v->m_nPlayState == 1, 60000);
        CVideoFilePlayer::SetSoundAllowed(true);
        QCOMPARE(samples.count(), frames);
        for (int f = 0; f < frames; ++f)
            QCOMPARE(samples.at(f).at(0).toInt(), run.folder->GetFrameForTime(f));
        QCOMPARE(samples.last().at(0).toInt(), marks.last().m_DataKey);
    }

    // A recording that cannot start says why once, leaves no recorder
    // running, frees the camera and the sound input and stops the
    // workspace's recording.
    void startFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("no camera") << "no camera"
                                   << "No camera was found. Please connect a camera and open a new video window.";
        QTest::newRow("camera busy") << "camera busy" << "Video source cannot be opened (2).";
        QTest::newRow("camera gone") << "camera gone" << "Video source cannot be opened (1).";
        QTest::newRow("sound busy") << "sound busy" << "Audio source cannot be opened (2).";
        QTest::newRow("file refused") << "file refused" << "Video capture error (1).";
    }
    void startFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        const bool camera = fault != "no camera";
        FakeDevices devices(camera);
        RecWorkspace ws;
        CVideoAnlysisWindow* w = Ready(ws);
        QCOMPARE(w->RecordingRefusal().isEmpty(), camera);
        if (fault == "camera busy")
            devices.Camera().m_nOpenError = AbstractGrabber::DeviceBusyError;
        if (fault == "camera gone")
            devices.Camera().m_nOpenError = AbstractGrabber::DeviceNotFoundError;
        if (fault == "sound busy")
            devices.Sound().m_nOpenError = AbstractGrabber::DeviceBusyError;
        if (fault == "file refused") {
            // The file's name is taken by a folder.
            const QString videos = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).first() +
                                   QStringLiteral("/Sciventa/Videos/");
            QVERIFY(QDir().mkpath(videos + QStringLiteral("~~temp%1_1.avi").arg(w->m_nInstanceNumber)));
        }
        QSignalSpy stops(&ws.hub, SIGNAL(VideoRecordStop()));
        StartRecording(ws, w);
        QCOMPARE(m_Messages, QStringList{message});
        QCOMPARE(stops.count(), 1);
        QVERIFY(!w->IsRecording());
        QVERIFY(!w->m_bCameraOn);
        QVERIFY(!devices.Camera().IsOpen());
        QVERIFY(!devices.Sound().IsOpen());
    }

    // A camera or sound error during a recording: one message after the
    // stop, the file so far is loaded, and the devices are free again.
    void errorWhileRecording_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("message");
        QTest::newRow("camera") << false << "Video source cannot be opened (3).";
        QTest::newRow("sound") << true << "Audio source cannot be opened (3).";
    }
    void errorWhileRecording()
    {
        QFETCH(bool, sound);
        QFETCH(QString, message);
        FakeDevices devices;
        m_pDevices = &devices;
        RecWorkspace ws;
        CVideoAnlysisWindow* w = Ready(ws);
        StartRecording(ws, w);
        QVERIFY(w->IsRecording());
        SV_WAIT_FOR(w->m_pRecorder->writtenFrames() >= 2, 2000, "the recorder's first frames");
        QSignalSpy stops(&ws.hub, SIGNAL(VideoRecordStop()));
        if (sound)
            devices.Sound().Inject(AbstractGrabber::ReadError);
        else
            devices.Camera().Fail();
        QTRY_COMPARE(m_Messages, QStringList{message});
        QCOMPARE(stops.count(), 1);
        QVERIFY(!w->IsRecording());
        QCOMPARE(w->m_VideoFileName, w->m_RecordFilePath);
        QVERIFY(FileFrames(w->m_RecordFilePath) > 0);
        QVERIFY(!devices.Sound().IsOpen());
        if (!sound)
            QVERIFY(!devices.Camera().IsOpen());
    }

    // A camera that stops by itself frees the stream, so a window can take
    // it again.
    void cameraStopsByItself()
    {
        FakeDevices devices;
        RecWorkspace ws;
        CVideoAnlysisWindow* w = Ready(ws);
        QCOMPARE(ws.m_pCameraOwnerWindow.data(), w);
        devices.Camera().End();
        QTRY_VERIFY(!w->m_bCameraOn);
        QVERIFY(!ws.m_pCameraOwnerWindow);
        QVERIFY(m_Messages.isEmpty());
        w->OnCaptureVideo();
        QTRY_COMPARE(ws.m_pCameraOwnerWindow.data(), w);
    }

    // Each recording has its own file and each run keeps the one it was
    // recorded with; a stop reloads only the window that recorded.
    void twoRecordingsTwoWindows()
    {
        FakeDevices devices;
        m_pDevices = &devices;
        RecWorkspace ws;
        CVideoAnlysisWindow* first = Ready(ws);
        CVideoAnlysisWindow* second = Ready(ws, false);

        Run a = NewRun(ws);
        ws.hub.SignalLoggerStartedRun();
        QTRY_VERIFY(first->m_bRunActive);
        StartRecording(ws, first);
        QCOMPARE(a.folder->m_VideoFile, first->m_RecordFilePath);  // linked at the start, full path
        SV_WAIT_FOR(first->m_pRecorder->writtenFrames() >= 2, 2000, "the first window's recorded frames");
        ws.hub.SignalLoggerExperimentEnd();
        ws.hub.SignalVideoRecordStop();
        const QString fileA = first->m_RecordFilePath;
        QCOMPARE(first->m_VideoFileName, fileA);
        QVERIFY(second->m_VideoFileName.isEmpty());

        // The load's check holds the window busy until the player has the video.
        QTRY_VERIFY_WITH_TIMEOUT(!first->m_bBusy, 5000);
        Run b = NewRun(ws);
        ws.hub.SignalLoggerStartedRun();
        QTRY_VERIFY(first->m_bRunActive);
        StartRecording(ws, first);
        SV_WAIT_FOR(first->m_pRecorder->writtenFrames() >= 2, 2000, "the first window's recorded frames");
        ws.hub.SignalLoggerExperimentEnd();
        ws.hub.SignalVideoRecordStop();
        const QString fileB = first->m_RecordFilePath;
        QVERIFY(fileA != fileB);
        QCOMPARE(a.folder->m_VideoFile, fileA);
        QCOMPARE(b.folder->m_VideoFile, fileB);
        QVERIFY(FileFrames(fileA) > 0 && FileFrames(fileB) > 0);

        ws.current = second;
        StartRecording(ws, second);
        SV_WAIT_FOR(second->m_pRecorder->writtenFrames() >= 2, 2000, "the second window's recorded frames");
        ws.hub.SignalVideoRecordStop();
        QCOMPARE(second->m_VideoFileName, second->m_RecordFilePath);
        QCOMPARE(first->m_VideoFileName, fileB);
        QCOMPARE(m_Players.at(0)->m_Media, fileB);  // not reloaded by the other's stop
        QCOMPARE(m_Messages, QStringList());
    }

    // Closing the recording window ends the recording everywhere and frees
    // the camera; the destructor does not wait.
    void closeWhileRecording()
    {
        FakeDevices devices;
        m_pDevices = &devices;
        RecWorkspace ws;
        CVideoAnlysisWindow* w = Ready(ws);
        StartRecording(ws, w);
        QSignalSpy stops(&ws.hub, SIGNAL(VideoRecordStop()));
        QPointer<CVideoAnlysisWindow> guard(w);
        QElapsedTimer clock;
        clock.start();
        w->close();
        QTRY_VERIFY(guard.isNull());
        // Going must not wait for the devices' threads to wind down slowly;
        // the bound is far above the idle time and stretched for the machine.
        QVERIFY2(clock.elapsed() < Deadline::Ms(1000), qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QCOMPARE(stops.count(), 1);
        QVERIFY(!devices.Camera().IsOpen());
        QCOMPARE(m_Messages, QStringList());
    }

    // Choosing another camera restarts the stream on it; the same choice
    // again changes nothing.
    void sourceChangeRestarts()
    {
        FakeDevices devices;
        devices.m_pProvider->m_Names = QStringList{QStringLiteral("Cam A"), QStringLiteral("Cam B")};
        RecWorkspace ws;
        CVideoAnlysisWindow* w = Ready(ws);
        QCOMPARE(w->m_pVideoSourceCombo->count(), 2);
        const int opens = devices.Camera().m_nOpens;
        w->m_pVideoSourceCombo->setCurrentIndex(0);
        QCOMPARE(devices.Camera().m_nOpens, opens);
        w->m_pVideoSourceCombo->setCurrentIndex(1);
        QVERIFY(!w->m_bCameraOn);
        QVERIFY(!ws.m_pCameraOwnerWindow);
        QTRY_VERIFY(w->m_bCameraOn);
        QCOMPARE(w->m_pCameraGrabber->deviceIndex(), 1);
        QCOMPARE(devices.Camera().m_nOpens, opens + 1);
        QCOMPARE(ws.m_pCameraOwnerWindow.data(), w);
    }

    void audioInputs_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("chosen");
        QTest::newRow("none") << QStringList{} << QStringList{} << -1;
        QTest::newRow("bluetooth left out") << QStringList{"BlueTooth Headset"} << QStringList{} << -1;
        QTest::newRow("plain") << QStringList{"Mic"} << QStringList{"Mic"} << 0;
        QTest::newRow("marked default") << QStringList{"USB #Mic#"} << QStringList{"USB Mic"} << 0;
    }
    void audioInputs()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, listed);
        QFETCH(int, chosen);
        QHash<int, QString> hash;
        for (int i = 0; i < inputs.size(); ++i)
            hash.insert(i + 3, inputs.at(i));
        FakeDevices devices(true, hash);
        RecWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        QStringList names;
        for (const auto& s : w->m_AudioSources)
            names << s.m_Name;
        QCOMPARE(names, listed);
        QCOMPARE(w->m_nAudioDevice, chosen);
        QCOMPARE(w->HasAudioSources(), !listed.isEmpty());
        QCOMPARE(w->MakeAudioCodecSettings().sampleRate(), 44100);
        QCOMPARE(w->MakeAudioCodecSettings().channelCount(), 1);
        QCOMPARE(w->m_pRecorder->encoder()->fixedFrameRate(), 15);
        QCOMPARE(int(w->m_pRecorder->encoder()->videoCodec()), 28);
        QCOMPARE(int(w->m_pRecorder->encoder()->audioCodec()), 0x15001);
    }

    // Frames come faster than the GUI takes them: only the newest waiting
    // one is shown, so nothing piles up.
    void slowGuiSeesNewest()
    {
        FakeDevices devices;
        RecWorkspace ws;
        CVideoAnlysisWindow* w = Ready(ws);
        QSignalSpy frames(w->m_pCameraGrabber, SIGNAL(frameAvailable(QImage,int)));
        for (int i = 0; i < 50; ++i)
            devices.Camera().Push(NumberedFrame(1000 + i));
        // The GUI is busy (handles no events) until the camera has grabbed
        // every pushed frame.
        const auto grabbedAll = [&] {
            std::lock_guard<std::mutex> lock(devices.Camera().m_Mutex);
            return devices.Camera().m_Frames.empty();
        };
        QElapsedTimer busy;
        busy.start();
        while (!grabbedAll() && busy.elapsed() < Deadline::Ms(5000))
            QThread::msleep(5);
        QVERIFY2(grabbedAll(), "the camera still had pushed frames to grab");
        const QImage newest = NumberedFrame(1049);
        SV_WAIT_FOR(!frames.isEmpty() && frames.last().at(0).value<QImage>() == newest, 2000,
                    "the newest frame shown");
        QVERIFY(frames.count() < 50);
    }

    // The writer with the encoders the machine has, and with each taken
    // away: the fallback writes Motion JPEG or PCM, and every frame given,
    // repeats included, is a frame of the file.
    void writerFallback_data()
    {
        QTest::addColumn<QStringList>("unavailable");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("audio");
        QTest::newRow("h264 and mp3") << QStringList{} << "h264" << "mp3";
        QTest::newRow("no h264") << QStringList{"libx264"} << "mjpeg" << "mp3";
        QTest::newRow("no mp3") << QStringList{"libmp3lame"} << "h264" << "pcm_s16le";
        QTest::newRow("neither") << QStringList{"libx264", "libmp3lame"} << "mjpeg" << "pcm_s16le";
    }
    void writerFallback()
    {
        QFETCH(QStringList, unavailable);
        QFETCH(QString, video);
        QFETCH(QString, audio);
        CMediaWriter::SetUnavailableEncoders(unavailable);
        const QString path = m_Home.filePath(QStringLiteral("writer.avi"));
        CMediaWriter writer;
        CMediaWriter::Settings s;
        s.m_Path = path;
        s.m_Size = QSize(321, 241);  // odd sizes are evened
        s.m_nSampleRate = 44100;
        const bool opened = writer.Open(s);
        CMediaWriter::SetUnavailableEncoders({});
        QVERIFY2(opened, qPrintable(writer.ErrorText()));
        FakeSoundSource tone(std::make_shared<FakeSoundState>());
        AudioFormat format;
        tone.Open(format);
        QByteArray pcm;
        for (int i = 0; i < 30; ++i) {
            QVERIFY(writer.WriteVideo(i % 3 == 2 ? QImage() : NumberedFrame(i)));
            // Two seconds of sound, one fifteenth at a time.
            QByteArray part(44100 * 2 / 15, 0);
            auto* p = reinterpret_cast<qint16*>(part.data());
            for (int k = 0; k < part.size() / 2; ++k)
                p[k] = qint16(8000 * std::sin(2 * M_PI * 440.0 * (i * part.size() / 2 + k) / 44100.0));
            QVERIFY(writer.WriteAudio(part));
        }
        QVERIFY(writer.Close());
        QCOMPARE(FileFrames(path), 30);
        const FileStreams streams = ReadStreams(path);
        QCOMPARE(streams.video, video);
        QCOMPARE(streams.audio, audio);
        QVERIFY(qAbs(ToneFrequency(streams) - 440.0) < 20.0);
        QVERIFY(streams.sound.size() >= 44100 * 2 - 100);
        // A repeated frame shows the picture before it.
        cv::VideoCapture cap(path.toStdString());
        cv::Mat a, b;
        for (int i = 0; i <= 4; ++i)
            cap.read(i == 4 ? a : b);
        cap.read(b);  // frame 5 repeats frame 4
        QVERIFY(cv::norm(a, b, cv::NORM_L1) / double(a.total()) < 3.0);
    }

    // Windows go while streaming, while recording, by closing, by deletion
    // and with their workspace, many times over: every device thread is
    // joined first, nothing crashes or hangs, the camera is free each time.
    void teardownCycles()
    {
        FakeDevices devices;
        m_pDevices = &devices;
        for (int cycle = 0; cycle < 20; ++cycle) {
            auto* ws = new RecWorkspace;
            CVideoAnlysisWindow* w = Ready(*ws);
            QTRY_VERIFY(devices.Camera().IsOpen());
            const bool record = cycle % 2 == 1;
            if (record) {
                StartRecording(*ws, w);
                QVERIFY(w->IsRecording());
            }
            // Pictures flow (into the file when recording) before the window goes.
            const int shown = w->m_nFrameNumber;
            SV_WAIT_FOR(w->m_nFrameNumber > shown && (!record || w->m_pRecorder->writtenFrames() >= 1), 2000,
                        "a picture shown (and a frame written when recording)");
            QPointer<CVideoAnlysisWindow> guard(w);
            switch (cycle % 4 / 2 + (cycle % 8 >= 4 ? 2 : 0)) {
            case 0:
                w->close();
                QTRY_VERIFY(guard.isNull());
                break;
            case 1:
                delete w;
                break;
            default:
                break;  // the workspace takes it along
            }
            delete ws;
            QVERIFY(guard.isNull());
            QVERIFY2(!devices.Camera().IsOpen(), qPrintable(QString::number(cycle)));
            QVERIFY(!devices.Sound().IsOpen());
        }
        QCOMPARE(m_Messages, QStringList());
    }

    // The real camera path: with no camera the window says so and never
    // waits; with one, a short recording plays back.
    void realCamera()
    {
        RecWorkspace ws;
        CVideoAnlysisWindow* w = Ready(ws);
        if (w->m_nVideoDevice < 0) {
            QVERIFY(!w->m_bCameraOn);
            QVERIFY(!w->RecordingRefusal().isEmpty());
            QSKIP("no camera (/dev/video*) on this machine");
        }
        StartRecording(ws, w);
        SV_WAIT_FOR(w->m_pRecorder->writtenFrames() > 5, 5000, "six frames from the real camera");
        ws.hub.SignalVideoRecordStop();
        QVERIFY(FileFrames(w->m_RecordFilePath) > 5);
    }
};

QTEST_MAIN(TestVideoRecording)
#include "tst_videorecording.moc"
