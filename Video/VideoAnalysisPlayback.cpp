// Playback in step with the data: open and load, play, steps, the slider.
#include "Video/VideoAnlysisWindow.h"

#include "Base/Constants.h"
#include "Base/SciventaSignals.h"
#include "App/Window/Modal.h"
#include "App/Window/MultiAction.h"
#include "Core/Data/DataManager.h"
#include "Video/VideoAnalysisPlayer.h"
#include "Video/VideoPlayer.h"
#include "Video/VideoSurface.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>

#include <cmath>

// Loads a clip and keeps the picture, slider, time label and linked run in step with the frames
// the player delivers. A load plays muted until its first frame arrives; that frame is held at
// position 0 and the player is stopped shortly after. Later frames pass through
// OnPlayerframeArrived, which also feeds tracking. Steps and the slider turn a frame number into a
// player position and set m_bStepping, which the frame handler clears again. m_nPlayState is 3
// while loading, 0 while playing and 1 when stopped.
void CVideoAnlysisWindow::OnOpenVideo()
{
    const QStringList docs = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    QString start = QDir::homePath();
    if (!docs.isEmpty()) {
        QDir dir(docs.first());
        const QString videos = DocumentsFolderName + QLatin1Char('/') + VideosFolderName;
        // QDir stays where it was when cd fails, so if the folder cannot be made the dialog opens
        // in the documents folder.
        if (!dir.cd(videos)) {
            if (dir.mkdir(videos))
                dir.cd(videos);
        }
        start = dir.absolutePath();
    }
    const QString path = Modal::GetOpenFileName(this, tr("Open Video File"), start,
                                                tr("Video Files") + QStringLiteral(" (*.mpg *.mp4 *.avi *.wmv *.mov)"));
    if (path.isEmpty())
        return;
    for (QChar c : {QChar('#'), QChar('%'), QChar('^'), QChar('`')}) {
        if (path.contains(c)) {
            Modal::About(this, QString(),
                         tr("The name of the file you are trying to open includes illegal characters. Please rename "
                            "file and try again."));
            return;
        }
    }
    SetCameraStream(false);
    qint64 count = 0;
    double rate = 0.0;
    QString reason;
    // This temporary player only yields the frame count and rate. The window's own player gets the
    // file in StartLoadedVideo, so a failure here leaves its present clip in place.
    if (!CVideoAnalysisPlayer().LoadVideo(path, &count, &rate, &reason)) {
        Modal::Ask(this, tr("Video"), CannotPlayText(reason), QMessageBox::Ok, QMessageBox::NoButton,
                   QMessageBox::Critical);
        return;
    }
    // Only a loaded video names the window's file: a save must never copy
    // a file that could not be opened.
    m_VideoFileName = path;
    StartLoadedVideo(path, count, rate);
    SetModified();
}

// Loads a known path without a dialog. Unlike OnOpenVideo it neither sets m_VideoFileName nor
// marks the window as modified. A missing file is reported to the user, a failed load only through
// the return value.
bool CVideoAnlysisWindow::LoadVideoFile(QString path)
{
    if (!m_pMediaPlayer)
        return false;  // a window that only reads a block past the limit
    if (!QFileInfo(path).isFile()) {
        Modal::Ask(this, tr("Video"), tr("Video file not found."), QMessageBox::Ok, QMessageBox::NoButton,
                   QMessageBox::Critical);
        return false;
    }
    qint64 count = 0;
    double rate = 0.0;
    if (!CVideoAnalysisPlayer().LoadVideo(path, &count, &rate))
        return false;
    SetCameraStream(false);
    StartLoadedVideo(path, count, rate);
    return true;
}

void CVideoAnlysisWindow::StartLoadedVideo(const QString& path, qint64 count, double rate)
{
    m_pMediaPlayer->SetMedia(path);
    // Gives the player three seconds to produce a picture before onCheckVideoAvailable looks for
    // one.
    m_pVideoCheckTimer->start(3000);
    m_bBusy = true;
    m_nDuration = m_pMediaPlayer->Duration();
    m_dFrameRate = rate;
    m_nFrameCount = count;
    m_pPlayerSurface->m_dFrameRate = rate;
    m_pPlayerSurface->m_nFrameStamp = 0;
    m_nShownFrame = 0;
    m_bKeepAxes = false;
    // Set before Play, so that the first frame to arrive is handled as part of the load.
    m_nPlayState = 3;
    m_pMediaPlayer->Play();
    m_pMediaPlayer->SetVolume(0);
    // Corners (0, 0) and (-1, -1) make an empty rectangle: an object chosen in the previous clip
    // does not carry over.
    m_ObjectRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    m_bTemplateValid = false;
    m_TemplateFrame = QImage();
    m_Trail.clear();
    // The camera's source panel has nothing to do with a file and would
    // cover the picture.
    if (m_bSourcePanelVisible)
        OnSourceSetup();
}

// Handles each frame from the player, with f as its number counted from 0. Automatic tracking runs
// first, so the redraw already shows the new position.
void CVideoAnlysisWindow::OnPlayerframeArrived(QImage image, qint64 f)
{
    if (m_nPlayState == 3 && m_bStopPending)
        return;  // a later frame of the load phase: the first one stays on screen
    if (m_bTracking && m_nTrackMode == 0) {
        m_CurrentFrame = TrackTemplate(image, m_TemplateImage);
        m_nShownFrame = f;
        if (m_bTrackLost)
            TrackLost(f);
        else
            AddPositionSample(f);
    } else {
        m_CurrentFrame = image.copy();
    }
    m_nShownFrame = f;
    RedrawVideo();
    if (m_nPlayState == 3) {
        // The load's first frame: seek back once and hold the player there
        // until the stop. Seeking again on every later frame keeps a back
        // end from ever settling.
        m_bStopPending = true;
        // The stop comes later, through the event loop, and until it runs m_bStopPending makes
        // this handler drop further frames.
        QTimer::singleShot(100, this, SLOT(OnStopPlayback()));
        m_pMediaPlayer->SetVolume(50);
        m_pMediaPlayer->Pause();
        m_pMediaPlayer->SetPosition(0);
        m_pPlayerSurface->m_nFrameStamp = 0;
        m_nShownFrame = 0;
        FitToImage();
        RedrawVideo();
        return;
    }
    CDataManager* store = DataStore();
    if (m_nLinkedFolderId >= 0 && store) {
        if (CDataFolder* run = store->GetFolder(m_nLinkedFolderId)) {
            if (CSciventaSignals* hub = Signals())
                hub->SignalVideoPlaybackSample(run->GetFrameForTime(int(f)));
        }
    }
    // In continuous play the surface is given the number of the next frame. A paused step leaves
    // the number set by the seek.
    if (m_nPlayState == 0 || m_bTracking)
        m_pPlayerSurface->m_nFrameStamp = f + 1;
    // A frame that the slider itself asked for does not move it, or the handle would be pulled
    // away from the user.
    if (!m_bSliderSeek && (m_nPlayState == 0 || m_bTracking))
        SetSliderValue(f);
    m_bStepping = false;
    m_bSliderSeek = false;
    // Time comes from the frame's share of the clip: frame 50 of 100 in a 4000 ms clip gives 2000
    // ms, shown as 00:00:02.
    const int ms = m_nFrameCount > 0 ? int(double(f) / double(m_nFrameCount) * double(m_nDuration)) : 0;
    m_pTimeLabel->setText(QTime(0, 0).addMSecs(ms).toString(QStringLiteral("hh:mm:ss")));
}

// Dividing by the count less one puts the last frame at the full range: in a clip of 101 frames,
// frame 50 stands at the middle. Fewer than two frames would divide by zero or less.
void CVideoAnlysisWindow::SetSliderValue(qint64 f)
{
    if (m_nFrameCount < 2)
        return;
    m_pPositionSlider->setValue(int(double(f) / double(m_nFrameCount - 1) * SliderRange));
}

// Starts or stops playback. Starting goes back to the first frame, and the linked run's cursor is
// reset with it so that data and picture begin together.
void CVideoAnlysisWindow::OnPlayVideo()
{
    if (m_nPlayState == 0) {
        m_pMediaPlayer->Stop();
        m_nPlayState = 1;
        if (CSciventaSignals* hub = Signals())
            hub->SignalVideoPlaybackStop();
        return;
    }
    if (!m_pMediaPlayer->IsVideoAvailable())
        return;
    if (m_nLinkedFolderId >= 0) {
        if (CDataFolder* run = DataStore() ? DataStore()->GetFolder(m_nLinkedFolderId) : nullptr)
            run->ResetFrameCursor();
        if (CSciventaSignals* hub = Signals())
            hub->SignalVideoPlaybackStart(m_nLinkedFolderId);
    }
    m_pMediaPlayer->SetPosition(0);
    m_pMediaPlayer->Play();
    m_nPlayState = 0;
    m_pPlayerSurface->m_nFrameStamp = 0;
}

// Covers the stops the player reports itself, such as the end of the clip, and ends a tracking run
// with them. Stops reported during a step are ignored.
void CVideoAnlysisWindow::onMediaPlayerStateChanged(QMediaPlayer::State state)
{
    if (m_bStepping || state != QMediaPlayer::StoppedState)
        return;
    m_nPlayState = 1;
    if (m_bTracking)
        OnStartTrack();
    if (CSciventaSignals* hub = Signals())
        hub->SignalVideoPlaybackStop();
}

// For 30 frames in 1000 ms, frame 2 starts at 66.67 ms: rounding seeks to 67, truncation would
// seek to 66, still within frame 1.
void CVideoAnlysisWindow::SeekToFrame(qint64 n)
{
    // Rounded, not truncated: a position a hair before the frame's start
    // would show the frame before it.
    m_pMediaPlayer->SetPosition(std::llround(double(m_nDuration) * (double(n) / double(m_nFrameCount))));
    m_pPlayerSurface->m_nFrameStamp = n;
}

// Steps count from the frame on screen, one frame either way, whether the
// player plays or not.
void CVideoAnlysisWindow::StepForward()
{
    // On the last frame there is no seek. The callers follow with Play and Pause, which brings the
    // sought frame to the screen; StepBack does that itself.
    const qint64 n = m_nShownFrame + 1;
    if (n < m_nFrameCount)
        SeekToFrame(n);
}

void CVideoAnlysisWindow::StepBack()
{
    const qint64 n = m_nShownFrame - 1;
    if (n >= 0) {
        SeekToFrame(n);
        m_pMediaPlayer->Play();
        m_pMediaPlayer->Pause();
    }
}

void CVideoAnlysisWindow::OnNextFrame()
{
    // Must come before the seek, so that a stop reported by the player is not taken for the end of
    // playback.
    m_bStepping = true;
    StepForward();
    m_pMediaPlayer->Play();
    m_pMediaPlayer->Pause();
}

void CVideoAnlysisWindow::OnPrevFrame()
{
    m_bStepping = true;
    StepBack();
}

void CVideoAnlysisWindow::OnSliderChanged()
{
    const double v = m_pPositionSlider->value() / double(SliderRange);
    // Without a duration, a frame rate and at least two frames there is no position to seek to.
    if (m_nDuration <= 0 || m_nFrameCount < 2 || !(m_dFrameRate > 0))
        return;
    m_bStepping = true;
    const qint64 n = qint64(double(m_nFrameCount) * v);
    if (n == m_pPlayerSurface->m_nFrameStamp)
        return;
    m_pMediaPlayer->SetPosition(qint64(double(m_nDuration) * v));
    m_pPlayerSurface->m_nFrameStamp = n;
    m_bSliderSeek = true;
    if (m_nPlayState == 0) {
        // Playing goes on from the new position.
        m_pMediaPlayer->Play();
        if (CDataFolder* run = m_nLinkedFolderId >= 0 && DataStore() ? DataStore()->GetFolder(m_nLinkedFolderId) : nullptr)
            run->ResetFrameCursor();
    } else {
        // The paused player shows the frame at the position; no timed play
        // that a busy machine could overrun by a frame.
        m_pMediaPlayer->Pause();
    }
}

// Ends the load phase begun in StartLoadedVideo: frames are accepted again and the state changes
// from loading to stopped.
void CVideoAnlysisWindow::OnStopPlayback()
{
    m_bStopPending = false;
    // The player reports its stop itself (onMediaPlayerStateChanged).
    m_pMediaPlayer->Stop();
    m_nPlayState = 1;
}

QString CVideoAnlysisWindow::CannotPlayText(const QString& reason)
{
    return tr("This file could not be played: %1")
        .arg(reason.isEmpty() ? tr("the player shows no picture of it") : reason);
}

void CVideoAnlysisWindow::onCheckVideoAvailable()
{
    // One check per load; the timer is stopped so that it cannot fire again.
    m_pVideoCheckTimer->stop();
    m_bBusy = false;
    if (!m_pMediaPlayer->IsVideoAvailable()) {
        Modal::Ask(this, tr("Video Analysis"),
                   CannotPlayText(m_pMediaPlayer->ErrorText()),
                   QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Critical);
    }
}

void CVideoAnlysisWindow::StopPlayerAndNotify(bool holdFrame)
{
    // Cleared before the player stops. Otherwise the stop it reports would find tracking still on,
    // and onMediaPlayerStateChanged would call OnStartTrack again.
    m_bTracking = false;
    if (holdFrame)
        m_pMediaPlayer->Pause();
    else
        m_pMediaPlayer->Stop();
    if (CSciventaSignals* hub = Signals())
        hub->SignalVideoAnalysisStop();
}

void CVideoAnlysisWindow::ClearMedia()
{
    m_VideoFileName.clear();
    m_pMediaPlayer->SetMedia(QString());
}

// Replaces the duration read in StartLoadedVideo when the player reports another; seeks and the
// time label use the latest value.
void CVideoAnlysisWindow::mediaPlayerDurationChanged(qint64 d) { m_nDuration = d; }
