#pragma once
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Video/VideoAnlysisWindow.h"
#include "Video/VideoPlayer.h"
#include "Video/VideoSurface.h"
#include "tests/Deadline.h"

#include <QAbstractVideoSurface>
#include <QImage>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <random>

// A clip made for the test: a textured background and a dark square moving
// `step` pixels right and half of that down per frame, MJPG in ".avi".
// Returns the square's top-left corner in each frame.
inline QList<QPoint> MakeClip(const QString& path, int frames, int width = 160, int height = 120, int square = 16,
                              int step = 3, double fps = 25.0)
{
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), fps,
                           cv::Size(width, height));
    std::mt19937 rng(7);
    cv::Mat background(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            background.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(100 + rng() % 80), uchar(120 + rng() % 80), uchar(140 + rng() % 60));
    cv::GaussianBlur(background, background, cv::Size(3, 3), 0);
    QList<QPoint> truth;
    for (int i = 0; i < frames; ++i) {
        cv::Mat f = background.clone();
        const QPoint p(4 + (i * step) % (width - square - 8), 4 + (i * step / 2) % (height - square - 8));
        cv::rectangle(f, cv::Rect(p.x(), p.y(), square, square), cv::Scalar(20, 200, 30), cv::FILLED);
        cv::rectangle(f, cv::Rect(p.x() + 4, p.y() + 4, square - 8, square - 8), cv::Scalar(250, 20, 20), cv::FILLED);
        writer.write(f);
        truth.append(p);
    }
    return truth;
}

// The clip's frames as the player's 32-bit images.
inline QList<QImage> DecodeClip(const QString& path)
{
    QList<QImage> frames;
    cv::VideoCapture cap(path.toStdString());
    cv::Mat bgr, bgra;
    while (cap.read(bgr)) {
        cv::cvtColor(bgr, bgra, cv::COLOR_BGR2BGRA);
        frames.append(QImage(bgra.data, bgra.cols, bgra.rows, int(bgra.step), QImage::Format_ARGB32).copy());
    }
    return frames;
}

// A player that presents the test's frames when told to: Deliver() shows
// the frame at the position, with its start time, as a back end does.
class FakePlayer : public IVideoPlayer
{
public:
    explicit FakePlayer(QObject* parent) : IVideoPlayer(parent) {}

    void SetMedia(const QString& path) override
    {
        m_Media = path;
        m_nIndex = 0;
        emit durationChanged(Duration());
    }
    void Play() override
    {
        m_bPlaying = true;
        emit stateChanged(QMediaPlayer::PlayingState);
    }
    void Pause() override
    {
        m_bPlaying = false;
        emit stateChanged(QMediaPlayer::PausedState);
    }
    void Stop() override
    {
        m_bPlaying = false;
        ++m_nStops;
        emit stateChanged(QMediaPlayer::StoppedState);
    }
    void SetPosition(qint64 ms) override { m_nIndex = int(ms * m_dFps / 1000.0 + 1e-6); }
    void SetVolume(int) override {}
    qint64 Duration() const override { return m_Media.isEmpty() ? 0 : qint64(m_Frames.size() * 1000.0 / m_dFps); }
    bool IsVideoAvailable() const override { return !m_Media.isEmpty() && !m_Frames.isEmpty(); }
    QString ErrorText() const override { return QString(); }
    void SetVideoOutput(QAbstractVideoSurface* surface) override { m_pSurface = surface; }

    // Presents the frame at the position; while playing the position moves on.
    bool Deliver()
    {
        if (!m_pSurface || m_nIndex < 0 || m_nIndex >= m_Frames.size())
            return false;
        QVideoFrame frame(m_Frames.at(m_nIndex));
        frame.setStartTime(qint64(m_nIndex * 1e6 / m_dFps));
        m_pSurface->present(frame);
        if (m_bPlaying)
            ++m_nIndex;
        return true;
    }
    // Plays to the end, as the back end does, and stops there.
    void PlayToEnd()
    {
        while (m_bPlaying && Deliver()) {
        }
        if (m_bPlaying)
            Stop();
    }

    QList<QImage> m_Frames;
    double m_dFps = 25.0;
    QString m_Media;
    int m_nIndex = 0;
    bool m_bPlaying = false;
    int m_nStops = 0;
    QAbstractVideoSurface* m_pSurface = nullptr;
};

// A workspace with a store and a hub of its own.
class VideoTestWorkspace : public CWorkspaceBase
{
public:
    VideoTestWorkspace()
    {
        m_pSignals = &hub;
        SetDataStore(&store);
        resize(1200, 900);
        show();
    }
    ~VideoTestWorkspace() override
    {
        for (QMdiSubWindow* w : subWindowList())
            delete w;
    }
    CVideoAnlysisWindow* NewWindow()
    {
        auto* w = new CVideoAnlysisWindow(this, Qt::SubWindow);
        w->SetupWindow();
        addSubWindow(w);
        w->show();
        return w;
    }
    void ShowNewRun() override { ++newRuns; }

    CSciventaSignals hub;
    CDataManager store;
    int newRuns = 0;
};

// A new window with `clip` loaded through the fake player the test's factory
// made (*fake), waited for until it shows the load's first frame; the caller
// checks m_nPlayState, so a load that fails still returns the window.
inline CVideoAnlysisWindow* LoadedWindow(VideoTestWorkspace& ws, FakePlayer* const* fake, const QString& clip)
{
    CVideoAnlysisWindow* w = ws.NewWindow();
    if (!w->LoadVideoFile(clip))
        return w;
    w->m_VideoFileName = clip;
    (*fake)->Deliver();  // the load's first frame
    Deadline::WaitFor([w] { return w->m_nPlayState == 1; }, 2000, "the loaded video's first frame (play state 1)");
    return w;
}
