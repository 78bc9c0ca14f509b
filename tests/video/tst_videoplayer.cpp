// The video-analysis window with the real player: clips of the kinds the
// program records and the kinds users bring, made here with the program's
// own writer, opened through the Open command, played, stepped, sought and
// tracked; files that are no video are refused before any decoder sees them.
#include "App/Window/DataKeyDrag.h"
#include "App/Window/Modal.h"
#include "App/Window/MultiAction.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "Video/VideoAnalysisPlayer.h"
#include "Video/VideoDecoder.h"
#include "Video/VideoImageLabel.h"
#include "VideoTestKit.h"
#include "PeakMemory.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

#include <cmath>
#include <random>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {
constexpr int Width = 160;
constexpr int Height = 120;
constexpr int Frames = 40;
constexpr int Fps = 25;
constexpr int Radius = 7;
// Playing 40 frames takes 1.6 s at pace; a loaded machine may take longer,
// never this long.
constexpr int kWaitMs = 60000;

// Where the ball's centre is in frame i.
QPoint BallAt(int i)
{
    return QPoint(20 + i * 3, 60 + int(std::lround(30.0 * std::sin(i * 2.0 * M_PI / Frames))));
}

// The clip: a red ball on a grey, gently shaded background, with a tone for
// the sound track when asked. Returns the writer's error text, empty on success.
QString MakeBallClip(const QString& path, EncoderGlobal::VideoCodec codec, bool sound, QString* encoder)
{
    CMediaWriter writer;
    CMediaWriter::Settings s;
    s.m_Path = path;
    s.m_Size = QSize(Width, Height);
    s.m_nFrameRate = Fps;
    s.m_VideoCodec = codec;
    s.m_AudioCodec = EncoderGlobal::MP3;
    s.m_nSampleRate = sound ? 44100 : 0;
    if (!writer.Open(s))
        return writer.ErrorText();
    const int samplesPerFrame = 44100 / Fps;
    for (int i = 0; i < Frames; ++i) {
        QImage frame(Width, Height, QImage::Format_RGB32);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                frame.setPixel(x, y, qRgb(90 + x / 4, 100 + y / 4, 110));
        // Pixel by pixel, symmetric about its centre.
        const QPoint c = BallAt(i);
        for (int dy = -Radius; dy <= Radius; ++dy)
            for (int dx = -Radius; dx <= Radius; ++dx)
                if (dx * dx + dy * dy <= Radius * Radius)
                    frame.setPixel(c.x() + dx, c.y() + dy, qRgb(230, 20, 20));
        if (!writer.WriteVideo(frame))
            return writer.ErrorText();
        if (sound) {
            QByteArray pcm(samplesPerFrame * 2, Qt::Uninitialized);
            auto* v = reinterpret_cast<qint16*>(pcm.data());
            for (int k = 0; k < samplesPerFrame; ++k)
                v[k] = qint16(8000 * std::sin((i * samplesPerFrame + k) * 2.0 * M_PI * 440.0 / 44100.0));
            if (!writer.WriteAudio(pcm))
                return writer.ErrorText();
        }
    }
    *encoder = writer.VideoEncoderName() + QLatin1Char('+') + writer.AudioEncoderName();
    return writer.Close() ? QString() : writer.ErrorText();
}

// The centre of the red pixels; (-1, -1) when there are none.
QPointF BallIn(const QImage& image)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(line[x]) > 160 && qGreen(line[x]) < 90 && qBlue(line[x]) < 90) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

bool BallNear(const QImage& image, int frame)
{
    const QPointF got = BallIn(image);
    return qAbs(got.x() - BallAt(frame).x()) <= 1.0 && qAbs(got.y() - BallAt(frame).y()) <= 1.0;
}

QString Where(const QImage& image, int frame)
{
    const QPointF got = BallIn(image);
    return QStringLiteral("frame %1: ball at (%2, %3), drawn at (%4, %5)")
        .arg(frame)
        .arg(got.x())
        .arg(got.y())
        .arg(BallAt(frame).x())
        .arg(BallAt(frame).y());
}
// A grey JPEG picture of `width` x `height` with one component, whose every
// 8 x 8 block takes two bits: the least data that still covers a frame.
QByteArray FlatJpeg(int width, int height)
{
    QByteArray j("\xff\xd8", 2);
    j += QByteArray("\xff\xdb\x00\x43\x00", 5) + QByteArray(64, '\x01');  // quantisation: all ones
    j += QByteArray("\xff\xc0\x00\x0b\x08", 5);  // baseline, 8 bits
    j += char(height >> 8);
    j += char(height);
    j += char(width >> 8);
    j += char(width);
    j += QByteArray("\x01\x01\x11\x00", 4);  // component 1, 1 x 1, table 0
    // Huffman tables DC 0 and AC 0, each one code "0": difference 0, end of block.
    for (const char table : {'\x00', '\x10'}) {
        j += QByteArray("\xff\xc4\x00\x14", 4);
        j += table;
        j += '\x01';
        j += QByteArray(16, '\0');
    }
    j += QByteArray("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 10);
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    j += QByteArray(int((blocks * 2 + 7) / 8), '\0');
    j += QByteArray("\xff\xd9", 2);
    return j;
}

// An AVI of one Motion JPEG frame, `jpeg`, whose header declares `declared`.
bool WriteMjpegAvi(const QString& path, const QByteArray& jpeg, QSize declared)
{
    AVFormatContext* out = nullptr;
    const QByteArray file = QFile::encodeName(path);
    if (avformat_alloc_output_context2(&out, nullptr, "avi", file.constData()) < 0)
        return false;
    AVStream* stream = avformat_new_stream(out, nullptr);
    bool ok = stream != nullptr;
    if (ok) {
        stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        stream->codecpar->codec_id = AV_CODEC_ID_MJPEG;
        stream->codecpar->codec_tag = MKTAG('M', 'J', 'P', 'G');
        stream->codecpar->width = declared.width();
        stream->codecpar->height = declared.height();
        stream->time_base = AVRational{1, 25};
        ok = avio_open(&out->pb, file.constData(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(out, nullptr) >= 0;
    }
    if (ok) {
        AVPacket* packet = av_packet_alloc();
        ok = packet && av_new_packet(packet, jpeg.size()) >= 0;
        if (ok) {
            memcpy(packet->data, jpeg.constData(), size_t(jpeg.size()));
            packet->stream_index = 0;
            packet->pts = packet->dts = 0;
            packet->duration = 1;
            packet->flags |= AV_PKT_FLAG_KEY;
            ok = av_interleaved_write_frame(out, packet) >= 0 && av_write_trailer(out) >= 0;
        }
        av_packet_free(&packet);
    }
    avio_closep(&out->pb);
    avformat_free_context(out);
    return ok;
}
}  // namespace

class TestVideoPlayer : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_Dir;
    QStringList m_Messages;
    QMap<QString, QString> m_Clips;  // name to path

    // Opens the file through the window's Open command and waits for the
    // load to settle on its first frame.
    bool OpenThroughCommand(CVideoAnlysisWindow* w, const QString& path)
    {
        Modal::SetFileResponder([path](const QString&, const QString&, const QString&) { return path; });
        w->OnOpenVideo();
        Modal::SetFileResponder(nullptr);
        if (w->m_VideoFileName != path)
            return false;
        return Deadline::WaitFor([w] { return w->m_nPlayState == 1 && !w->m_CurrentFrame.isNull(); }, kWaitMs,
                                 "the opened video's first frame");
    }
    // Waits for the frame a step or a seek brings up.
    static bool StepSettled(CVideoAnlysisWindow* w)
    {
        return Deadline::WaitFor([w] { return !w->m_bStepping; }, kWaitMs, "the frame a step or a seek brings up");
    }

private Q_SLOTS:
    void initTestCase()
    {
        CVideoAnlysisWindow::SetPlayerFactory(nullptr);
        // No test may hang on, or depend on, a sound device.
        CVideoFilePlayer::SetSoundAllowed(false);
        Modal::SetResponder([this](QDialog* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d))
                m_Messages.append(box->text());
            return int(QMessageBox::Ok);
        });
        struct Kind {
            const char* name;
            const char* file;
            EncoderGlobal::VideoCodec codec;
            bool sound;
            const char* encoders;
        };
        const Kind kinds[] = {
            {"recording: H.264 and MP3 in AVI", "own.avi", EncoderGlobal::H264, true, "libx264+libmp3lame"},
            {"Motion JPEG in AVI", "mjpeg.avi", EncoderGlobal::MJPEG, false, "mjpeg+"},
            {"Motion JPEG in AVI with sound", "mjpeg-sound.avi", EncoderGlobal::MJPEG, true, "mjpeg+libmp3lame"},
            {"MPEG-4 in MP4", "mpeg4.mp4", EncoderGlobal::MPEG4, false, "mpeg4+"},
            {"MPEG-4 in MP4 with sound", "mpeg4-sound.mp4", EncoderGlobal::MPEG4, true, "mpeg4+libmp3lame"},
            {"H.264 in MP4", "h264.mp4", EncoderGlobal::H264, false, "libx264+"},
            {"H.264 in MP4 with sound", "h264-sound.mp4", EncoderGlobal::H264, true, "libx264+libmp3lame"},
        };
        for (const Kind& k : kinds) {
            const QString path = m_Dir.filePath(QLatin1String(k.file));
            QString encoders;
            const QString error = MakeBallClip(path, k.codec, k.sound, &encoders);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // The kind the row names, not a fallback.
            QCOMPARE(encoders, QLatin1String(k.encoders));
            m_Clips.insert(QLatin1String(k.name), path);
        }
    }
    void init() { m_Messages.clear(); }
    void cleanupTestCase() { CVideoFilePlayer::SetSoundAllowed(true); }

    void playStepAndSeek_data()
    {
        QTest::addColumn<QString>("path");
        for (auto it = m_Clips.cbegin(); it != m_Clips.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.value();
    }
    void playStepAndSeek()
    {
        QFETCH(QString, path);
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        QVERIFY2(OpenThroughCommand(w, path), qPrintable(QStringLiteral("load: state %1, messages %2")
                                                              .arg(w->m_nPlayState)
                                                              .arg(m_Messages.join(QLatin1Char('|')))));
        QCOMPARE(w->m_nFrameCount, qint64(Frames));
        QCOMPARE(w->m_dFrameRate, double(Fps));
        QCOMPARE(w->m_nDuration, qint64(Frames * 1000 / Fps));
        QCOMPARE(w->m_CurrentFrame.size(), QSize(Width, Height));
        QVERIFY2(BallNear(w->m_CurrentFrame, 0), qPrintable(Where(w->m_CurrentFrame, 0)));
        QCOMPARE(w->m_nShownFrame, qint64(0));
        w->UpdateButtons();
        QVERIFY(w->m_pPlayAction->isEnabled());
        QVERIFY(w->m_pNextFrameAction->isEnabled());
        QVERIFY(w->m_pPositionSlider->isEnabled());

        // To the end: every frame once, in order, and the player stops by itself.
        QSignalSpy frames(w->m_pPlayerSurface, SIGNAL(frameArived(QImage,qint64)));
        QSignalSpy stops(&ws.hub, SIGNAL(VideoPlaybackStop()));
        w->OnPlayVideo();
        QVERIFY(w->IsPlaying());
        QTRY_VERIFY2_WITH_TIMEOUT(w->m_nPlayState == 1, qPrintable(QStringLiteral("still playing at frame %1 of %2")
                                                                         .arg(w->m_nShownFrame)
                                                                         .arg(Frames)),
                                  kWaitMs);
        QCOMPARE(frames.count(), Frames);
        for (int i = 0; i < Frames; ++i)
            QCOMPARE(frames.at(i).at(1).toLongLong(), qint64(i));
        QVERIFY2(BallNear(w->m_CurrentFrame, Frames - 1), qPrintable(Where(w->m_CurrentFrame, Frames - 1)));
        QCOMPARE(w->m_pPositionSlider->value(), CVideoAnlysisWindow::SliderRange);
        QCOMPARE(stops.count(), 1);

        // Steps back and forth from the last frame, each showing its frame.
        for (int expected : {Frames - 2, Frames - 3}) {
            w->OnPrevFrame();
            QVERIFY(StepSettled(w));
            QCOMPARE(w->m_nShownFrame, qint64(expected));
            QVERIFY2(BallNear(w->m_CurrentFrame, expected), qPrintable(Where(w->m_CurrentFrame, expected)));
        }
        w->OnNextFrame();
        QVERIFY(StepSettled(w));
        QCOMPARE(w->m_nShownFrame, qint64(Frames - 2));
        QVERIFY2(BallNear(w->m_CurrentFrame, Frames - 2), qPrintable(Where(w->m_CurrentFrame, Frames - 2)));

        // The slider to the middle, then a step on from there.
        w->m_pPositionSlider->setValue(CVideoAnlysisWindow::SliderRange / 2);
        w->OnSliderChanged();
        QVERIFY(StepSettled(w));
        QCOMPARE(w->m_nShownFrame, qint64(Frames / 2));
        QVERIFY2(BallNear(w->m_CurrentFrame, Frames / 2), qPrintable(Where(w->m_CurrentFrame, Frames / 2)));
        w->OnNextFrame();
        QVERIFY(StepSettled(w));
        QCOMPARE(w->m_nShownFrame, qint64(Frames / 2 + 1));
        QVERIFY2(BallNear(w->m_CurrentFrame, Frames / 2 + 1), qPrintable(Where(w->m_CurrentFrame, Frames / 2 + 1)));

        // Play again starts from the first frame.
        frames.clear();
        w->OnPlayVideo();
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), kWaitMs);
        QCOMPARE(frames.first().at(1).toLongLong(), qint64(0));
        w->OnPlayVideo();
        QCOMPARE(w->m_nPlayState, 1);
        // The load check passes quietly.
        QTRY_VERIFY_WITH_TIMEOUT(!w->m_bBusy, kWaitMs);
        QCOMPARE(m_Messages, QStringList());
    }

    // A run dropped on the window brings its recording; played and stepped
    // through the real player, the data windows are told the time of the
    // frame on screen from the run's frame marks.
    void droppedRunFollowsItsMarks()
    {
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        CDataFolder* run = ws.store.CreateFolder();
        const int key = ws.store.CreateBranch(-1, 1.0, 0, 0, run->m_Id);
        run->AddKey(key);
        QMap<int, int> marks;  // frame to time, ms
        for (int f = 0; f < Frames; f += 3)
            marks.insert(f, f * 40 + 7);
        for (auto it = marks.cbegin(); it != marks.cend(); ++it)
            run->AddFrameMark(it.key(), it.value());
        run->m_VideoFile = m_Clips.value(QStringLiteral("recording: H.264 and MP3 in AVI"));
        // The data key of the last mark at or before the frame; 0 up to the first mark.
        const auto timeOf = [&marks](int frame) { return frame <= 0 ? 0 : (--marks.upperBound(frame)).value(); };

        std::unique_ptr<QMimeData> mime(DataKeyDrag::MakeMimeData(run->m_Name, {key}));
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPoint(100, 100), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &drop);
        QCOMPARE(w->m_nLinkedFolderId, run->m_Id);
        QTRY_VERIFY_WITH_TIMEOUT(w->m_nPlayState == 1 && !w->m_CurrentFrame.isNull(), kWaitMs);

        QSignalSpy starts(&ws.hub, SIGNAL(VideoPlaybackStart(int)));
        QSignalSpy samples(&ws.hub, SIGNAL(VideoPlaybackSample(int)));
        w->OnPlayVideo();
        QTRY_VERIFY_WITH_TIMEOUT(w->m_nPlayState == 1, kWaitMs);
        QCOMPARE(starts.count(), 1);
        QCOMPARE(starts.first().at(0).toInt(), run->m_Id);
        QCOMPARE(samples.count(), Frames);
        for (int f = 0; f < Frames; ++f)
            QCOMPARE(samples.at(f).at(0).toInt(), timeOf(f));
        for (int k = 0; k < 4; ++k) {
            samples.clear();
            w->OnPrevFrame();
            QVERIFY(StepSettled(w));
            const int f = Frames - 2 - k;
            QCOMPARE(w->m_nShownFrame, qint64(f));
            QCOMPARE(samples.count(), 1);
            QCOMPARE(samples.first().at(0).toInt(), timeOf(f));
        }
    }

    // A saved project reopens its video copy through the real player; the
    // same project with a playlist in the copy's place opens no video.
    void projectReopens()
    {
        QTemporaryDir projectDir;
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        QVERIFY(OpenThroughCommand(w, m_Clips.value(QStringLiteral("H.264 in MP4 with sound"))));
        CProjectSaver::Instance().m_FileName = projectDir.filePath(QStringLiteral("lab.svb"));
        QByteArray bytes;
        {
            QDataStream s(&bytes, QIODevice::WriteOnly);
            QCOMPARE(w->SaveToStream(s), 0);
        }
        const QString copy = w->m_VideoFileName;
        QVERIFY(copy.startsWith(projectDir.path()));

        CProjectLoader::Instance().m_FileName = projectDir.filePath(QStringLiteral("lab.svb"));
        CVideoAnlysisWindow* r = ws.NewWindow();
        {
            QDataStream in(bytes);
            QCOMPARE(r->LoadFromStream(in), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(r->m_nPlayState == 1 && !r->m_CurrentFrame.isNull(), kWaitMs);
        QVERIFY2(BallNear(r->m_CurrentFrame, 0), qPrintable(Where(r->m_CurrentFrame, 0)));
        r->OnPlayVideo();
        QTRY_VERIFY_WITH_TIMEOUT(r->m_nPlayState == 1, kWaitMs);
        QCOMPARE(r->m_nShownFrame, qint64(Frames - 1));

        QFile playlist(copy);
        QVERIFY(playlist.open(QIODevice::WriteOnly | QIODevice::Truncate));
        playlist.write("#EXTM3U\n#EXTINF:1.6,\n" + QFile::encodeName(m_Clips.first()) + "\n#EXT-X-ENDLIST\n");
        playlist.close();
        CVideoAnlysisWindow* p = ws.NewWindow();
        {
            QDataStream in(bytes);
            p->LoadFromStream(in);
        }
        QVERIFY(!p->m_pMediaPlayer->IsVideoAvailable());
        QCOMPARE(p->m_nPlayState, 1);
    }

    // With the sound device allowed, whatever the machine has (a device, a
    // device that fails, none), the video plays to its end, every frame.
    void playsWithWhateverSoundThereIs()
    {
        CVideoFilePlayer::SetSoundAllowed(true);
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        const bool loaded = OpenThroughCommand(w, m_Clips.value(QStringLiteral("recording: H.264 and MP3 in AVI")));
        CVideoFilePlayer::SetSoundAllowed(false);
        QVERIFY(loaded);
        QSignalSpy frames(w->m_pPlayerSurface, SIGNAL(frameArived(QImage,qint64)));
        w->OnPlayVideo();
        QTRY_VERIFY2_WITH_TIMEOUT(w->m_nPlayState == 1, qPrintable(QStringLiteral("still playing at frame %1")
                                                                         .arg(w->m_nShownFrame)),
                                  kWaitMs);
        QCOMPARE(frames.count(), Frames);
        QCOMPARE(frames.last().at(1).toLongLong(), qint64(Frames - 1));
    }

    // A playlist or a concat list named like a video makes a demuxer open
    // what it names; such a file is refused before any decoder sees it, and
    // nothing outside it is opened.
    void disguisedFilesOpenNothingElse_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        const QString hls = QStringLiteral("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXTINF:1.6,\n"
                                           "%1\n#EXT-X-ENDLIST\n");
        const QString concat = QStringLiteral("ffconcat version 1.0\nfile '%1'\n");
        QTest::newRow("HLS playlist as .avi") << QByteArray() << hls << "playlist.avi";
        QTest::newRow("concat list as .mp4") << QByteArray() << concat << "list.mp4";
        QTest::newRow("HLS playlist as .mpg") << QByteArray() << hls << "playlist.mpg";
        QTest::newRow("playlist behind an AVI header") << QByteArray("RIFF\x40\0\0\0AVI LIST", 16) << hls
                                                       << "riff.avi";
        QTest::newRow("playlist behind an MP4 brand") << QByteArray("\0\0\0\x14" "ftypisom\0\0\0\0isom", 20)
                                                      << hls << "brand.mp4";
    }
    void disguisedFilesOpenNothingElse()
    {
        QFETCH(QByteArray, head);
        QFETCH(QString, list);
        QFETCH(QString, name);
        QTemporaryDir outside;
        const QString secret = outside.filePath(QStringLiteral("segment.avi"));
        QVERIFY(QFile::copy(m_Clips.first(), secret));
        const QString path = m_Dir.filePath(name);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(head + list.arg(secret).toUtf8());
        }
        const int watch = inotify_init1(IN_NONBLOCK);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(outside.path()).constData(), IN_OPEN | IN_ACCESS) >= 0);
        const auto events = [watch] {
            char buffer[4096];
            int n = 0;
            for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;)
                n += int(got);
            return n;
        };

        qint64 count = 0;
        double rate = 0;
        QString reason;
        QVERIFY(!CVideoAnalysisPlayer().LoadVideo(path, &count, &rate, &reason));
        QVERIFY(!reason.isEmpty());
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        QVERIFY(!w->LoadVideoFile(path));
        Modal::SetFileResponder([path](const QString&, const QString&, const QString&) { return path; });
        w->OnOpenVideo();
        Modal::SetFileResponder(nullptr);
        QCOMPARE(m_Messages.size(), 1);
        QCOMPARE(m_Messages.first(), CVideoAnlysisWindow::tr("This file could not be played: %1").arg(reason));
        CVideoFilePlayer player(nullptr);
        player.SetMedia(path);
        QVERIFY(!player.IsVideoAvailable());
        QVERIFY(!player.ErrorText().isEmpty());
        QCOMPARE(events(), 0);
        // The watch itself sees an open.
        QFile look(secret);
        QVERIFY(look.open(QIODevice::ReadOnly));
        look.close();
        QVERIFY(events() > 0);
        close(watch);
    }

    // Damaged files: refused with a reason, or played as far as they go;
    // never a hang or a crash.
    void damagedFiles_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<double>("cutAt");    // keep this share of the file, 1 for all
        QTest::addColumn<double>("garbleAt");  // overwrite a tenth from here, 0 for none
        QTest::addColumn<bool>("plays");
        QTest::newRow("MP4 cut in half") << "H.264 in MP4" << 0.5 << 0.0 << false;
        QTest::newRow("AVI cut short") << "Motion JPEG in AVI" << 0.6 << 0.0 << true;
        QTest::newRow("recording cut short") << "recording: H.264 and MP3 in AVI" << 0.7 << 0.0 << true;
        QTest::newRow("AVI garbled inside") << "Motion JPEG in AVI" << 1.0 << 0.4 << true;
        QTest::newRow("MP4 garbled inside") << "MPEG-4 in MP4" << 1.0 << 0.3 << true;
    }
    void damagedFiles()
    {
        QFETCH(QString, clip);
        QFETCH(double, cutAt);
        QFETCH(double, garbleAt);
        QFETCH(bool, plays);
        QFile source(m_Clips.value(clip));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        bytes.truncate(int(bytes.size() * cutAt));
        if (garbleAt > 0) {
            std::mt19937 rng(5);
            for (int i = int(bytes.size() * garbleAt); i < int(bytes.size() * (garbleAt + 0.1)); ++i)
                bytes[i] = char(rng());
        }
        const QString path = m_Dir.filePath(QStringLiteral("damaged") + QFileInfo(source.fileName()).fileName());
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();

        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        QCOMPARE(OpenThroughCommand(w, path), plays);
        if (!plays) {
            QCOMPARE(m_Messages.size(), 1);
            QVERIFY2(m_Messages.first().startsWith(QStringLiteral("This file could not be played: ")),
                     qPrintable(m_Messages.first()));
            return;
        }
        w->OnPlayVideo();
        QTRY_VERIFY2_WITH_TIMEOUT(w->m_nPlayState == 1, qPrintable(QStringLiteral("still playing at frame %1")
                                                                         .arg(w->m_nShownFrame)),
                                  kWaitMs);
        w->OnPrevFrame();
        QVERIFY(StepSettled(w));
        w->m_pPositionSlider->setValue(CVideoAnlysisWindow::SliderRange);
        w->OnSliderChanged();
        QVERIFY(StepSettled(w));
    }

    // A small file that declares a huge frame is refused before the frame
    // is decoded, with the reason; memory stays small. The limit holds for
    // the frame as the decoder pads it: a frame just under 40 megapixels
    // either plays or is refused with the reason, never opens as an empty
    // video.
    void hugeFrameRefused_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("declared");  // in the AVI's header
        QTest::addColumn<QString>("refusal");  // what the reason names; empty: plays
        QTest::addColumn<int>("maxMB");        // growth of the peak memory
        QTest::newRow("small frame plays") << QSize(64, 48) << QSize(64, 48) << QString() << 100;
        QTest::newRow("huge, declared in the header")
            << QSize(16000, 16000) << QSize(16000, 16000) << QStringLiteral("16000 x 16000 pixels") << 100;
        QTest::newRow("huge, declared in the frame only")
            << QSize(16000, 16000) << QSize(160, 120) << QStringLiteral("16000 x 16000 pixels") << 100;
        // 39,995,000 pixels, 40,064,000 once padded.
        QTest::newRow("just under 40 megapixels, over once padded")
            << QSize(7999, 5000) << QSize(7999, 5000) << QStringLiteral("7999 x 5000 pixels") << 100;
        QTest::newRow("just under 40 megapixels, padded frame in the frame only")
            << QSize(7999, 5000) << QSize(160, 120) << QStringLiteral("7999 x 5000 pixels") << 100;
        // 39,997,440 pixels, already whole lines and macroblock rows: a
        // grey frame and its 32-bit image.
        QTest::newRow("just under 40 megapixels, padded too, plays")
            << QSize(7936, 5040) << QSize(7936, 5040) << QString() << 600;
    }
    void hugeFrameRefused()
    {
        QFETCH(QSize, frame);
        QFETCH(QSize, declared);
        QFETCH(QString, refusal);
        QFETCH(int, maxMB);
        const QString path = m_Dir.filePath(QStringLiteral("huge-frame.avi"));
        QVERIFY(WriteMjpegAvi(path, FlatJpeg(frame.width(), frame.height()), declared));

        CPeakMemory peak;
        QVERIFY(peak.Start());
        CVideoDecoder decoder;
        const bool opened = decoder.Open(path);
        QString why = decoder.ErrorText();
        CVideoDecoder::Result first = CVideoDecoder::Failed;
        QImage image;
        if (opened) {
            qint64 index = 0;
            QByteArray sound;
            first = decoder.Next(&image, &index, &sound);
            why = decoder.ErrorText();
        }
        QVERIFY2(peak.GrowthKB() < maxMB * 1024,
                 qPrintable(QStringLiteral("peak memory grew by %1 KB").arg(peak.GrowthKB())));
        if (refusal.isEmpty()) {
            QVERIFY2(first == CVideoDecoder::VideoFrame, qPrintable(why));
            QCOMPARE(image.size(), frame);
            return;
        }
        // Refused at the open, which decodes the first frame: a size in a
        // frame is found before that frame is decoded.
        QVERIFY(!opened);
        QVERIFY2(why.contains(refusal) && why.contains(QStringLiteral("40 megapixels")), qPrintable(why));
    }

    // A file with no frame that decodes is refused at the open, with the
    // reason, not opened as an empty video.
    void noDecodableFrameRefused()
    {
        const QString path = m_Dir.filePath(QStringLiteral("no-frame.avi"));
        QByteArray jpeg = FlatJpeg(64, 48);
        // The picture data goes; the start-of-frame stays, so the sizes agree.
        jpeg.truncate(jpeg.indexOf(QByteArray("\xff\xda", 2)));
        QVERIFY(WriteMjpegAvi(path, jpeg, QSize(64, 48)));
        CVideoDecoder decoder;
        QVERIFY(!decoder.Open(path));
        QVERIFY2(!decoder.ErrorText().isEmpty(), "a reason is given");

        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        QVERIFY(!OpenThroughCommand(w, path));
        QCOMPARE(m_Messages.size(), 1);
        QVERIFY2(m_Messages.first().contains(decoder.ErrorText()), qPrintable(m_Messages.first()));
    }

    void containerMagic_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("container");
        QTest::newRow("AVI") << QByteArray("RIFF\x10\0\0\0AVI LIST", 16) << QByteArray("avi");
        QTest::newRow("WAV is RIFF but no video") << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) << QByteArray();
        QTest::newRow("MP4") << QByteArray("\0\0\0\x20" "ftypmp42", 12) << QByteArray("mov");
        QTest::newRow("QuickTime") << QByteArray("\0\0\0\x08wide", 8) << QByteArray("mov");
        QTest::newRow("MPEG program stream") << QByteArray("\0\0\x01\xba\x44", 5) << QByteArray("mpeg");
        QTest::newRow("WMV") << QByteArray("\x30\x26\xb2\x75\x8e\x66\xcf\x11\xa6\xd9\x00\xaa\x00\x62\xce\x6c", 16)
                             << QByteArray("asf");
        QTest::newRow("Matroska") << QByteArray("\x1a\x45\xdf\xa3", 4) << QByteArray();
        QTest::newRow("too short") << QByteArray("RIFF", 4) << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void containerMagic()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, container);
        QCOMPARE(CVideoDecoder::ContainerOf(head), container);
    }

    // Players torn down in every phase: loading, playing, replaced media.
    void teardownCycles()
    {
        const QStringList clips = m_Clips.values();
        for (int i = 0; i < 9; ++i) {
            VideoTestWorkspace ws;
            CVideoAnlysisWindow* w = ws.NewWindow();
            QPointer<CVideoAnlysisWindow> alive(w);
            QVERIFY(w->LoadVideoFile(clips.at(i % clips.size())));
            if (i % 3 == 0) {
                w->close();  // in the load phase, its stop still pending
                QTRY_VERIFY(alive.isNull());
                continue;
            }
            QTRY_COMPARE_WITH_TIMEOUT(w->m_nPlayState, 1, kWaitMs);
            w->OnPlayVideo();
            QTRY_VERIFY_WITH_TIMEOUT(w->m_nShownFrame >= 3, kWaitMs);
            if (i % 3 == 1)
                QVERIFY(w->LoadVideoFile(clips.at((i + 1) % clips.size())));  // new media while playing
            // The workspace deletes the window with its player running.
        }
        // Timers that were pending fire into nothing: a bounded window for
        // them (a crash here is the fault), stretched with the machine's load.
        Deadline::Quiet(150);
    }

    // Tracking through the real player: the positions lie within a pixel of
    // the path the ball was drawn on, in a new "Video Analysis n" run.
    void tracking_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("manual");
        QTest::newRow("automatic, recording") << m_Clips.value(QStringLiteral("recording: H.264 and MP3 in AVI"))
                                              << false;
        QTest::newRow("automatic, MJPEG") << m_Clips.value(QStringLiteral("Motion JPEG in AVI")) << false;
        QTest::newRow("manual, MPEG-4") << m_Clips.value(QStringLiteral("MPEG-4 in MP4")) << true;
    }
    void tracking()
    {
        QFETCH(QString, path);
        QFETCH(bool, manual);
        VideoTestWorkspace ws;
        CVideoAnlysisWindow* w = ws.NewWindow();
        QVERIFY(OpenThroughCommand(w, path));
        QPoint offset;
        if (manual) {
            w->m_pTrackModeAction->setChecked(false);
            w->OnTrackModeChanged();
            QCOMPARE(w->m_nTrackMode, 1);
        } else {
            // The object rectangle dragged with the mouse around the ball of frame 0.
            const QPoint c = BallAt(0);
            const int half = Radius + 2;
            w->OnSetObject();
            const QPoint label = w->m_pVideoLabel->pos();
            const QPoint tl = w->ImageToWidget(c.x() - half, c.y() - half) + label;
            const QPoint br = w->ImageToWidget(c.x() + half, c.y() + half) + label;
            QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, tl);
            QMouseEvent move(QEvent::MouseMove, br, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &move);
            QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, br);
            w->OnSetObject();
            QVERIFY(w->m_bTemplateValid);
            QVERIFY2(w->m_ObjectRect.contains(QRect(c - QPoint(Radius, Radius), QSize(2 * Radius + 1, 2 * Radius + 1))),
                     qPrintable(QStringLiteral("rectangle %1,%2 %3x%4")
                                    .arg(w->m_ObjectRect.x())
                                    .arg(w->m_ObjectRect.y())
                                    .arg(w->m_ObjectRect.width())
                                    .arg(w->m_ObjectRect.height())));
            // The rectangle's centre, as tracking reports it, follows the ball.
            offset = w->m_ObjectRect.topLeft() + QPoint(w->m_ObjectRect.width() / 2, w->m_ObjectRect.height() / 2) - c;
        }
        const int before = g_nVideoAnalysisRunCount;
        w->OnStartTrack();
        QVERIFY(w->m_bTracking);
        if (manual) {
            for (int i = 0; i < Frames; ++i) {
                QVERIFY(StepSettled(w));
                QCOMPARE(w->m_nShownFrame, qint64(i));
                // The window point on the ball's centre pixel.
                const QPoint at = w->ImageToWidget(BallAt(i).x(), BallAt(i).y()) + w->m_pVideoLabel->pos();
                QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
            }
        }
        QTRY_VERIFY2_WITH_TIMEOUT(!w->m_bTracking, qPrintable(QStringLiteral("still tracking at frame %1")
                                                                   .arg(w->m_nShownFrame)),
                                  kWaitMs);
        CDataFolder* run = ws.store.GetFolder(w->m_nTrackFolderId);
        QVERIFY(run && run->m_VideoAnalysis);
        QCOMPARE(run->m_Name, QStringLiteral("Video Analysis %1").arg(before + 1));
        QCOMPARE(ws.newRuns, 1);  // the graph is told to plot it
        CDataBranch* x = ws.store.GetBranch(w->m_nTrackXKey);
        CDataBranch* y = ws.store.GetBranch(w->m_nTrackYKey);
        QVERIFY(x && y);
        QCOMPARE(x->Count(), Frames);
        for (int i = 0; i < Frames; ++i) {
            const QPointF axis = w->PixelToAxis(BallAt(i).x() + offset.x(), BallAt(i).y() + offset.y());
            QCOMPARE(x->GetTime(i), double(i));
            // Whole pixels, turned through the axes: a hair over one for one pixel off.
            QVERIFY2(qAbs(x->GetValue(i) - axis.x()) <= 1.001 && qAbs(y->GetValue(i) - axis.y()) <= 1.001,
                     qPrintable(QStringLiteral("frame %1: (%2, %3) for (%4, %5)")
                                    .arg(i)
                                    .arg(x->GetValue(i))
                                    .arg(y->GetValue(i))
                                    .arg(axis.x())
                                    .arg(axis.y())));
        }
    }
};

QTEST_MAIN(TestVideoPlayer)
#include "tst_videoplayer.moc"
