#pragma once
#include "App/Window/VideoWindow.h"
#include "Video/Recording.h"

#include <QImage>
#include <QList>
#include <QMediaPlayer>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <functional>
#include <memory>

class CDataFolder;
class CDataManager;
class CVideoImageLabel;
class CVideoSurface_Player;
class CWorkspaceBase;
class IVideoPlayer;
class MultiAction;
class QComboBox;
class QLabel;
class QSlider;
class QToolBar;
class QTimer;
namespace VideoTracking {
class Tracker;
}

// The video-analysis window: plays a video in step with the data of its run,
// lays axes over it and tracks an object into two position series of a new
// run; records the camera while a run goes on, marking frames with the
// run's time.
class CVideoAnlysisWindow : public CVideoWindowBase
{
    Q_OBJECT
public:
    static constexpr int MaxWindows = 4;
    static constexpr int SliderRange = 200;
    // The line of controls under the video area.
    static constexpr int ControlsHeight = 81;

    CVideoAnlysisWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CVideoAnlysisWindow() override;

    void SetupWindow() override;
    int SaveToStream(QDataStream& stream) override;
    int LoadFromStream(QDataStream& stream) override;

    bool IsPlaying() const { return m_nPlayState == 0; }
    // An idle window may take another video: not tracking, loading or playing.
    bool IsIdle() const override { return !m_bTracking && !m_bBusy && !IsPlaying(); }
    bool HasAudioSources() const override { return !m_AudioSources.isEmpty(); }
    // The recorder writes a file (state 0).
    bool IsRecording() const override { return m_pRecorder && m_pRecorder->state() == Recorder::RecordingState; }
    // Why a recording could not start now, or empty when it can.
    QString RecordingRefusal() const override;
    bool RecordButtonUsable() const override { return !m_bTracking && !IsPlaying() && !m_bBusy; }
    static int WindowCount() { return s_nWindowCount; }

    void RedrawVideo();
    void FitToImage();
    void ShowEmptyFrame();
    void DrawObjectRect(QImage* picture);
    void DrawSourcePanel(QImage* picture);
    void DrawAxes(QImage& picture);
    void DrawPositionReadout(QImage& picture);
    void DrawTrail(QImage& picture);
    // The object box the user drew, on the picture while not tracking.
    void DrawSelection(QImage& picture);
    // Waits in a local event loop; false when the window was deleted meanwhile.
    bool WaitMs(int ms);

    // Where the frame is drawn in the video label: as large as fits with its
    // own aspect ratio, centred. The drawing and every pointer mapping use it.
    QRectF PictureRect() const;
    // The label pixel on which the centre of an image pixel is drawn.
    QPoint ImageToWidget(int x, int y) const;
    QPointF ImageToWidgetF(double x, double y) const;
    // The image pixel drawn under a label pixel.
    QPoint WidgetToImage(int x, int y) const;
    QPointF PixelToAxis(double x, double y) const;

    void StepForward();
    void StepBack();
    void SetSliderValue(qint64 frame);
    // Ends tracking; `holdFrame` pauses on the frame shown instead of stopping.
    void StopPlayerAndNotify(bool holdFrame = false);
    void ClearMedia();
    QImage TrackTemplate(const QImage& frame, const QImage& templ);
    void CreateDataSets();
    void AddPositionSample(qint64 frame);
    void ManualTrackClick(int x, int y);
    // Automatic tracking ends at a frame where the object is no longer
    // found; the samples before it stay and the user is told.
    void TrackLost(qint64 frame);

    // A test plays through a player of its own; null restores CVideoFilePlayer.
    using PlayerFactory = std::function<IVideoPlayer*(QObject* parent)>;
    static void SetPlayerFactory(PlayerFactory factory);

    // Members, as the other parts of the window use them.
    int m_nInstanceNumber = 0;
    bool m_bStepping = false;
    bool m_bSliderSeek = false;
    CVideoImageLabel* m_pVideoLabel = nullptr;
    IVideoPlayer* m_pMediaPlayer = nullptr;
    CVideoSurface_Player* m_pPlayerSurface = nullptr;
    int m_nPlayState = 1;
    QToolBar* m_pTopToolBar = nullptr;
    QToolBar* m_pTrackToolBar = nullptr;
    QToolBar* m_pNextFrameToolBar = nullptr;
    QToolBar* m_pStartTrackToolBar = nullptr;
    QSlider* m_pPositionSlider = nullptr;
    QLabel* m_pTrackObjectLabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    qint64 m_nDuration = 0;
    double m_dFrameRate = 0.0;
    qint64 m_nFrameCount = 0;
    QPoint m_AxisOrigin{30, 400};
    QPoint m_PressPoint{0, 0};
    QPoint m_LastPoint{0, 0};
    double m_dAxisAngle = 0.0;
    int m_nEditMode = 0;
    int m_nDragMode = 0;
    QTimer* m_pButtonsTimer = nullptr;
    QTimer* m_pVideoCheckTimer = nullptr;
    QRect m_ObjectRect;
    QPoint m_ObjectPos{0, 0};
    double m_dObjectX = 0.0;
    double m_dObjectY = 0.0;
    bool m_bTemplateValid = false;
    QImage m_CurrentFrame;
    QImage m_TemplateImage;
    int m_nTrackMode = 0;
    bool m_bRunActive = false;
    bool m_bShowAxes = true;
    bool m_bTracking = false;
    MultiAction* m_pCameraAction = nullptr;
    MultiAction* m_pOpenAction = nullptr;
    MultiAction* m_pPlayAction = nullptr;
    MultiAction* m_pPrevFrameAction = nullptr;
    MultiAction* m_pNextFrameAction = nullptr;
    MultiAction* m_pTrackModeAction = nullptr;
    MultiAction* m_pSetObjectAction = nullptr;
    MultiAction* m_pStartTrackAction = nullptr;
    MultiAction* m_pShowAxesAction = nullptr;
    MultiAction* m_pSourceSetupAction = nullptr;
    int m_nTrackFolderId = -1;
    int m_nTrackXKey = -1;
    int m_nTrackYKey = -1;
    QList<QPoint> m_Trail;
    double m_dTrackTime = 0.0;
    bool m_bCameraOn = false;
    int m_nVideoDevice = -1;
    int m_nAudioDevice = -1;
    int m_nRecordTicks = 0;
    QString m_RecordFilePath;
    QString m_TempVideoName;
    int m_nFrameNumber = 0;
    int m_nLastMarkKey = -1;
    bool m_bBusy = false;
    QRect m_SourcePanelRect;
    QComboBox* m_pVideoSourceCombo = nullptr;
    QComboBox* m_pAudioSourceCombo = nullptr;
    bool m_bSourcePanelVisible = false;
    QString m_VideoSourceLabel;
    QString m_AudioSourceLabel;
    struct AudioSource {
        QString m_Name;
        int m_nDeviceIndex = 0;
        bool m_bDefault = false;
    };
    Recorder* m_pRecorder = nullptr;
    CameraGrabber* m_pCameraGrabber = nullptr;
    AudioGrabber* m_pAudioGrabber = nullptr;
    QStringList m_VideoSources;
    QList<AudioSource> m_AudioSources;
    // Counts this window's recordings: each writes a file of its own.
    int m_nRecordCounter = 0;
    // The continuation of a record start is pending.
    bool m_bRecordStartPending = false;
    // While the recorder starts, library errors are kept for its one message.
    bool m_bStartingRecording = false;
    int m_nStartKind = 2;
    int m_nStartError = -1;

    void CreateGrabbers();
    void FillSourceCombos();
    VideoCodecSettings MakeVideoCodecSettings() const;
    AudioCodecSettings MakeAudioCodecSettings() const;
    void SetCameraStream(bool on);
    // Starts the recorder; false (with a message) when it cannot.
    bool StartCameraRecording();
    void AddFrameMark(int frame, int t);
    void StopRecordingAndLoad();
    // Stops and joins every device thread; the window takes no more frames
    // or device reports afterwards.
    void ShutDownDevices();

    // The frame on screen (its number), and the last position tracking found.
    qint64 m_nShownFrame = 0;
    std::unique_ptr<VideoTracking::Tracker> m_pTracker;
    // The frame the object was cut from: the background around the box
    // tells the object's own pixels from the rest of the box.
    QImage m_TemplateFrame;
    // The last automatic step found nothing like the object.
    bool m_bTrackLost = false;

public Q_SLOTS:
    void OnOpenVideo();
    void OnPlayVideo();
    void OnPrevFrame();
    void OnNextFrame();
    void OnSliderChanged();
    void OnPlayerframeArrived(QImage image, qint64 frame);
    bool LoadVideoFile(QString path) override;
    void UpdateButtons();
    void onVideoWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void OnSetObject();
    void OnToggleAxis();
    void OnStartTrack();
    void OnTrackModeChanged();
    void OnCaptureVideo();
    void OnSourceSetup();
    void StartRunning();
    void EndRunning();
    void grabberFrameArrived(QImage image, int frame = -1);
    void onEncoderError(Encoder::Error e);
    void onGrabberError(AbstractGrabber::Error e);
    void onAudioGrabberError(AbstractGrabber::Error e);
    void onCameraGrabberStateChanged(AbstractGrabber::State state);
    void OnStartRecording();
    void OnStopRecording();
    void OnStopAllStreams();
    void OnVideoSourceSelectionChanged(int i);
    void OnAudioSourceSelectionChanged(int i);
    void OnStartActiveStream();

private Q_SLOTS:
    void mediaPlayerDurationChanged(qint64 duration);
    void onMediaPlayerStateChanged(QMediaPlayer::State state);
    void onCheckVideoAvailable();
    void OnStopPlayback();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateToolBar();
    // The next file of this window's recordings: never one a run names.
    QString NextRecordFileName();
    void LinkRun(CDataFolder* run, const QString& videoFile);
    void ChangeSource(int* choice, int i);
    // A library error (1 the encoder, 2 the camera, 3 the sound input): the
    // recording ends everywhere, then one message; during a start the start
    // tells it.
    void EndRecordingOnError(int kind, int e);
    QString LibraryErrorText(int kind, int e) const;
    MultiAction* AddAction(QToolBar* bar, const QString& text, int id, bool checkable, const QString& normal,
                           const QString& pressed, const QString& rollover, const QString& disabled,
                           const char* slot);
    // The video's rate and count read, the player starts on the file.
    void StartLoadedVideo(const QString& path, qint64 count, double rate);
    void SeekToFrame(qint64 frame);
    // "This file could not be played: " and the reason.
    static QString CannotPlayText(const QString& reason);
    // The run of the first key of a drag whose run has a video and frame
    // marks, or -1.
    int QualifyingRun(const QList<int>& keys) const;
    bool InActiveArea(const QPoint& p) const;
    bool OnOriginHandle(const QPoint& q) const;
    bool OnAngleHandle(const QPoint& q) const;
    void UpdateCursor(const QPoint& windowPoint);
    // A window point in the video label's own pixels.
    QPoint LabelPoint(const QPoint& windowPoint) const;

    static int s_nNextInstance;
    static int s_nWindowCount;
    bool m_bCounted = false;
    bool m_bStopPending = false;
    bool m_bObjectDragMoved = false;
    // A project block set the axes: the load's first frame keeps them.
    bool m_bKeepAxes = false;
};
