// The camera side of the video-analysis window: sources, the live stream,
// recording and the frame marks that tie a recording to a run.
#include "Video/VideoAnlysisWindow.h"

#include "Base/Constants.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "App/Window/Modal.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Video/VideoImageLabel.h"
#include "Video/VideoPlayer.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QTimer>

// Builds the recorder and the two grabbers, fills the source lists, and picks a starting camera
// and sound input. Pictures then reach grabberFrameArrived, and device and encoder errors end up
// in EndRecordingOnError. Hub signals start and stop recordings, which StartCameraRecording and
// StopRecordingAndLoad carry out. The camera itself is not opened here: a timer calls
// OnStartActiveStream later, and m_bBusy refuses recordings until that has run and a further wait
// has passed.
void CVideoAnlysisWindow::CreateGrabbers()
{
    m_bCameraOn = false;
    m_nLinkedFolderId = -1;
    m_bSourcePanelVisible = false;
    m_pRecorder = new Recorder(this);
    m_pCameraGrabber = new CameraGrabber(this);
    m_pAudioGrabber = new AudioGrabber(this);
    m_nVideoDevice = -1;
    m_nAudioDevice = -1;
    if (!m_pVideoSourceCombo)
        m_pVideoSourceCombo = new QComboBox(this);
    if (!m_pAudioSourceCombo)
        m_pAudioSourceCombo = new QComboBox(this);
    FillSourceCombos();
    m_pCameraGrabber->setLatency(65);
    m_pRecorder->setImageGrabber(m_pCameraGrabber);
    AudioFormat format;
    format.setChannelCount(1);
    format.setSampleRate(44100);
    format.setFormat(AudioFormat::FormatS16);
    m_pAudioGrabber->setFormat(format);
    m_pRecorder->setAudioGrabber(m_pAudioGrabber);
    Encoder* encoder = m_pRecorder->encoder();
    encoder->setVideoCodecSettings(MakeVideoCodecSettings());
    // Must follow setFormat above, because MakeAudioCodecSettings reads the rate and channel count
    // back from the audio grabber.
    encoder->setAudioCodecSettings(MakeAudioCodecSettings());
    encoder->setVideoCodec(EncoderGlobal::H264);
    encoder->setAudioCodec(EncoderGlobal::MP3);
    encoder->setOutputPixelFormat(EncoderGlobal::YUV420P);
    encoder->setFixedFrameRate(15);
    if (!m_VideoSources.isEmpty()) {
        m_pCameraGrabber->setDeviceIndex(0);
        m_nVideoDevice = 0;
    }
    if (!m_AudioSources.isEmpty()) {
        m_pAudioGrabber->setDeviceIndex(m_AudioSources.first().m_nDeviceIndex);
        // This is a position in m_AudioSources and the combo, not a device index. If the entry at
        // position 1 has device index 4, m_nAudioDevice is 1 while the grabber is given 4. The
        // first entry is the fallback, and an entry marked as default replaces it.
        m_nAudioDevice = 0;
        for (int i = 0; i < m_AudioSources.size(); ++i) {
            if (!m_AudioSources.at(i).m_bDefault)
                continue;
            m_nAudioDevice = i;
            m_pAudioGrabber->setDeviceIndex(m_AudioSources.at(i).m_nDeviceIndex);
            m_pAudioSourceCombo->setCurrentIndex(i);
        }
    }
    connect(m_pCameraGrabber, SIGNAL(frameAvailable(QImage,int)), this, SLOT(grabberFrameArrived(QImage,int)));
    connect(encoder, SIGNAL(error(Encoder::Error)), this, SLOT(onEncoderError(Encoder::Error)));
    connect(m_pCameraGrabber, SIGNAL(error(AbstractGrabber::Error)), this, SLOT(onGrabberError(AbstractGrabber::Error)));
    connect(m_pAudioGrabber, SIGNAL(error(AbstractGrabber::Error)), this,
            SLOT(onAudioGrabberError(AbstractGrabber::Error)));
    connect(m_pCameraGrabber, SIGNAL(stateChanged(AbstractGrabber::State)), this,
            SLOT(onCameraGrabberStateChanged(AbstractGrabber::State)));
    if (CSciventaSignals* hub = Signals()) {
        connect(hub, SIGNAL(VideoRecordStart()), this, SLOT(OnStartRecording()));
        connect(hub, SIGNAL(VideoRecordStop()), this, SLOT(OnStopRecording()));
        connect(hub, SIGNAL(VideoStopAllStreams()), this, SLOT(OnStopAllStreams()));
    }
    m_pVideoSourceCombo->hide();
    m_pAudioSourceCombo->hide();
    m_VideoSourceLabel = tr("Video");
    m_AudioSourceLabel = tr("Audio");
    // Connected only after the combos are filled and preselected, so that setup does not run
    // ChangeSource as if the user had made a choice.
    connect(m_pVideoSourceCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(OnVideoSourceSelectionChanged(int)));
    connect(m_pAudioSourceCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(OnAudioSourceSelectionChanged(int)));
    QTimer::singleShot(Timing::Ms(1000), this, SLOT(OnStartActiveStream()));
    m_bBusy = true;
}

// Row i of each combo must match entry i of its list, because the selection slots store the row
// and later code uses it as a list position. An input that is skipped must therefore be left out
// of both.
void CVideoAnlysisWindow::FillSourceCombos()
{
    m_VideoSources.clear();
    for (const QString& name : CameraGrabber::availableDeviceNames()) {
        m_VideoSources.append(name);
        m_pVideoSourceCombo->addItem(name);
    }
    m_AudioSources.clear();
    const QHash<int, QString> devices = AudioGrabber::availableDevices();
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        const QString& n = it.value();
        int index = it.key();
        for (auto first = devices.cbegin(); first != devices.cend(); ++first) {
            if (first.value() == n) {
                index = first.key();
                break;
            }
        }
        if (n.toLower().contains(QLatin1String("bluetooth")))
            continue;
        AudioSource source;
        source.m_Name = n;
        source.m_nDeviceIndex = index;
        // A '#' in the name marks the default input and is stripped for display: "Mic#" is listed
        // as "Mic" with m_bDefault set.
        if (n.contains(QLatin1Char('#'))) {
            source.m_bDefault = true;
            source.m_Name.remove(QLatin1Char('#'));
        }
        m_AudioSources.append(source);
        m_pAudioSourceCombo->addItem(source.m_Name);
    }
}

VideoCodecSettings CVideoAnlysisWindow::MakeVideoCodecSettings() const
{
    VideoCodecSettings s;
    s.setCoderType(0);
    s.setFlags(0x800);
    s.setMotionEstimationComparison(1);
    s.setPartitions(0x11);
    s.setMotionEstimationMethod(7);
    s.setSubpixelMotionEstimationQuality(3);
    s.setMotionEstimationRange(16);
    // Counted in frames: at the 15 frames per second set in CreateGrabbers, 250 frames last about
    // 16.7 seconds, and the minimum interval of 25 about 1.7.
    s.setGopSize(250);
    s.setMinimumKeyframeInterval(25);
    s.setSceneChangeThreshold(40);
    s.setIQuantFactor(0.71f);
    s.setBFrameStrategy(1);
    s.setQuantizerCurveCompressionFactor(0.6f);
    s.setMinimumQuantizer(0);
    s.setMaximumQuantizer(69);
    s.setMaximumQuantizerDifference(4);
    s.setDirectMvPredictionMode(1);
    s.setFlags2(0x100);
    s.setConstantQuantizerMode(0);
    s.setPFramePredictionAnalysisMethod(0);
    return s;
}

// Takes the rate and channel count from the grabber's format, so that the encoder is told the same
// layout the samples are captured in.
AudioCodecSettings CVideoAnlysisWindow::MakeAudioCodecSettings() const
{
    AudioCodecSettings s;
    s.setSampleRate(m_pAudioGrabber->format().sampleRate());
    s.setChannelCount(m_pAudioGrabber->format().channelCount());
    s.setSampleFormat(EncoderGlobal::SampleFormatS16);
    return s;
}

// Opens or closes the live preview. The windows manager's owner pointer lets one window at a time
// stream: while it is set, a start from any window, the owner included, does nothing.
void CVideoAnlysisWindow::SetCameraStream(bool on)
{
    if (!m_pCameraGrabber)
        return;
    if (on) {
        if (m_nVideoDevice == -1 || !m_pWindowsManager || m_pWindowsManager->m_pCameraOwnerWindow)
            return;
        m_pCameraGrabber->setDeviceIndex(m_nVideoDevice);
        if (!m_pCameraGrabber->start())
            return;  // the grabber's error slot has told the user
        m_bCameraOn = true;
        // Claimed only after start has succeeded, so a camera that fails to open does not leave
        // the other windows locked out.
        m_pWindowsManager->m_pCameraOwnerWindow = this;
        return;
    }
    // A stop request may reach windows that are not streaming. Returning here keeps them from
    // clearing the claim of the window that is.
    if (!m_bCameraOn)
        return;
    // The grab thread has ended when stop returns, so the device is free
    // without a wait of the GUI thread.
    m_pCameraGrabber->stop();
    m_bCameraOn = false;
    if (m_pWindowsManager)
        m_pWindowsManager->m_pCameraOwnerWindow = nullptr;
}

void CVideoAnlysisWindow::OnStartActiveStream()
{
    if (m_pWindowsManager && m_pWindowsManager->CurrentVideoAnalysisWindow() == this) {
        ClearMedia();
        SetCameraStream(true);
    }
    // Runs even when this window is not the current one or the camera did not open; otherwise
    // RecordingRefusal would go on answering that the camera is not ready.
    QTimer::singleShot(Timing::Ms(1000), this, [this] { m_bBusy = false; });
}

// Toggles the preview. Turning it on first asks for every stream to stop and starts only after a
// wait, because SetCameraStream refuses while another window still owns the camera.
void CVideoAnlysisWindow::OnCaptureVideo()
{
    if (m_bCameraOn) {
        SetCameraStream(false);
        return;
    }
    if (CSciventaSignals* hub = Signals())
        hub->SignalVideoStopAllStreams();
    QTimer::singleShot(Timing::Ms(1000), this, SLOT(OnStartActiveStream()));
}

void CVideoAnlysisWindow::OnStopAllStreams() { SetCameraStream(false); }

void CVideoAnlysisWindow::OnVideoSourceSelectionChanged(int i) { ChangeSource(&m_nVideoDevice, i); }
void CVideoAnlysisWindow::OnAudioSourceSelectionChanged(int i) { ChangeSource(&m_nAudioDevice, i); }

// Shared by both combos; choice points at the member to change. The new value is stored even when
// nothing restarts, and the next start of a stream or recording picks it up.
void CVideoAnlysisWindow::ChangeSource(int* choice, int i)
{
    if (i == *choice)
        return;
    *choice = i;
    // A running stream restarts on the new choice once the device has let go;
    // a recording keeps its sources until it ends.
    if (!m_bCameraOn || IsRecording())
        return;
    SetCameraStream(false);
    QTimer::singleShot(Timing::Ms(3000), this, [this] { SetCameraStream(true); });
}

void CVideoAnlysisWindow::OnSourceSetup()
{
    m_bSourcePanelVisible = !m_bSourcePanelVisible;
    if (m_pVideoSourceCombo && m_pAudioSourceCombo) {
        m_pVideoSourceCombo->setVisible(m_bSourcePanelVisible);
        m_pAudioSourceCombo->setVisible(m_bSourcePanelVisible);
    }
    // A running camera gets the panel drawn on its pictures in grabberFrameArrived. With the
    // camera stopped and no frame held, an empty one is put up before the redraw.
    if (!m_pCameraGrabber || m_pCameraGrabber->state() == AbstractGrabber::StoppedState) {
        if (m_CurrentFrame.isNull())
            ShowEmptyFrame();
    }
    RedrawVideo();
}

// Also covers a grabber that stops without SetCameraStream having asked for it. After a requested
// stop it may clear the same fields a second time, which changes nothing.
void CVideoAnlysisWindow::onCameraGrabberStateChanged(AbstractGrabber::State state)
{
    if (state != AbstractGrabber::StoppedState)
        return;
    m_bCameraOn = false;
    // A camera that stopped by itself frees the stream for every window.
    if (m_pWindowsManager && m_pWindowsManager->m_pCameraOwnerWindow == this)
        m_pWindowsManager->m_pCameraOwnerWindow = nullptr;
    ShowEmptyFrame();
    RedrawVideo();
}

// Returns an empty string when recording may go ahead. The missing camera is tested first, since
// waiting would not help there.
QString CVideoAnlysisWindow::RecordingRefusal() const
{
    if (m_nVideoDevice == -1 || !m_pCameraGrabber)
        return tr("No camera was found. Please connect a camera and open a new video window.");
    if (m_bBusy)
        return tr("The camera is not ready yet. Please try again in a moment.");
    return QString();
}

// The preview is closed first because the recorder starts the grabber itself, after
// StartCameraRecording has set the device and picture size. Each window hearing the signal gives
// up its own preview, but only the current one goes on to record.
void CVideoAnlysisWindow::OnStartRecording()
{
    if (m_bCameraOn)
        SetCameraStream(false);
    if (m_bSourcePanelVisible)
        OnSourceSetup();
    if (!m_pWindowsManager || m_pWindowsManager->CurrentVideoAnalysisWindow() != this)
        return;
    // The camera gets a moment to settle; the GUI goes on meanwhile.
    m_bRecordStartPending = true;
    QTimer::singleShot(Timing::Ms(500), this, [this] {
        if (!m_bRecordStartPending)
            return;  // stopped before it began
        m_bRecordStartPending = false;
        m_nFrameNumber = 0;
        if (!StartCameraRecording()) {
            // Tells the other listeners that the announced recording did not happen. This window's
            // own stop slot hears it too and returns early, as nothing is being recorded.
            if (CSciventaSignals* hub = Signals())
                emit hub->VideoRecordStop();
            return;
        }
        CDataManager* store = DataStore();
        // A run that began during the wait found no recording in StartRunning and could not be
        // linked there, so it is linked now.
        if (m_bRunActive && store) {
            if (CDataFolder* run = store->GetLastFolder()) {
                // Marks are made only for times of 0 or more, so -1 matches none of them and the
                // first time is not mistaken for a repeat.
                m_nLastMarkKey = -1;
                LinkRun(run, m_RecordFilePath);
            }
        }
    });
}

// Counts up until no run uses the name. With instance 2 and the counter at 4 it tries
// "~~temp2_5.avi", then "~~temp2_6.avi" if a run already has the first. Only file names are
// compared, because a run may hold either a bare name or a full path.
QString CVideoAnlysisWindow::NextRecordFileName()
{
    QStringList named;
    if (CDataManager* store = DataStore()) {
        for (int i = 0; i < store->GetFolderCount(); ++i)
            if (CDataFolder* run = store->GetFolderAt(i))
                named.append(QFileInfo(run->m_VideoFile).fileName());
    }
    QString name;
    do {
        name = QStringLiteral("~~temp") + QString::number(m_nInstanceNumber) + QLatin1Char('_') +
               QString::number(++m_nRecordCounter) + QStringLiteral(".avi");
    } while (named.contains(name));
    return name;
}

bool CVideoAnlysisWindow::StartCameraRecording()
{
    const QString refusal = RecordingRefusal();
    if (!refusal.isEmpty()) {
        Modal::About(this, QString(), refusal);
        return false;
    }
    m_TempVideoName = NextRecordFileName();
    const QStringList docs = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty()) {
        QDir dir(docs.first());
        const QString videos = DocumentsFolderName + QLatin1Char('/') + VideosFolderName;
        // Created whole: the first recording must not land loose in the
        // documents folder.
        if (!dir.cd(videos) && dir.mkpath(videos))
            dir.cd(videos);
        m_RecordFilePath = dir.filePath(m_TempVideoName);
    }
    m_pCameraGrabber->setDeviceIndex(m_nVideoDevice);
    // The range check covers a computer without sound inputs, where m_nAudioDevice stays -1; the
    // grabber then keeps the index it had.
    if (m_nAudioDevice >= 0 && m_nAudioDevice < m_AudioSources.size())
        m_pAudioGrabber->setDeviceIndex(m_AudioSources.at(m_nAudioDevice).m_nDeviceIndex);
    // Must come after setDeviceIndex, since the size is looked up for the grabber's current
    // device.
    m_pRecorder->encoder()->setVideoSize(CameraGrabber::maximumFrameSize(m_pCameraGrabber->deviceIndex()));
    // The recorder is about to write to the file this window has loaded, so the player is given an
    // empty name first.
    if (m_RecordFilePath == m_VideoFileName)
        m_pMediaPlayer->SetMedia(QString());
    m_pRecorder->encoder()->setFilePath(m_RecordFilePath);
    // Errors emitted while start runs are only noted by EndRecordingOnError. Without the flag it
    // would stop the recorder in the middle of its own start and show a second message.
    m_bStartingRecording = true;
    // Stays -1 if start fails without an error signal, and the message then shows "(-1)".
    m_nStartError = -1;
    const bool started = m_pRecorder->start();
    m_bStartingRecording = false;
    if (!started) {
        Modal::About(this, QString(), LibraryErrorText(m_nStartKind, m_nStartError));
        return false;
    }
    m_bCameraOn = true;
    return true;
}

// Called by whichever comes second, the run or the recording. Old marks are cleared because their
// frame numbers belong to a different video.
void CVideoAnlysisWindow::LinkRun(CDataFolder* run, const QString& videoFile)
{
    m_nLinkedFolderId = run->m_Id;
    run->ClearFrameMarks();
    run->m_VideoFile = videoFile;
    if (m_pWindowsManager)
        m_pWindowsManager->ShowNewRun();
}

void CVideoAnlysisWindow::grabberFrameArrived(QImage image, int frame)
{
    if (image.isNull() || !m_pVideoLabel)
        return;
    const QSize S = m_pVideoLabel->size();
    const bool shown = !S.isEmpty();  // a minimised window still marks
    QImage scaled = shown ? image.scaled(S, Qt::IgnoreAspectRatio, Qt::FastTransformation) : QImage();
    const bool recording = IsRecording();
    if (shown && recording) {
        // The red dot is painted on the scaled preview copy; the grabbed image itself is not
        // changed.
        if (m_nRecordTicks % 3 == 0) {
            m_nRecordTicks = 0;
            // QPainter cannot paint on an 8-bit indexed image, and a 1-bit image has no third
            // colour for the red.
            if (scaled.format() == QImage::Format_Indexed8 || scaled.format() == QImage::Format_Mono)
                scaled = scaled.convertToFormat(QImage::Format_RGB32);
            QPainter p(&scaled);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::red);
            p.setBrush(QBrush(Qt::red, Qt::SolidPattern));
            p.drawEllipse(QRect(20, 20, 18, 18));
        }
    } else if (shown && m_bSourcePanelVisible) {
        DrawSourcePanel(&scaled);
    }
    if (recording && m_bRunActive) {
        CDataManager* store = DataStore();
        CDataFolder* run = store ? store->GetLastFolder() : nullptr;
        const int t = run ? store->GetFolderLastTime(run) : -1;
        // A time below 0 means there is no run or no usable time yet, so there is nothing to tie
        // the picture to.
        if (t >= 0) {
            // The frame's own number names the frame of the file it is in.
            AddFrameMark(frame >= 0 ? frame : m_nFrameNumber, t);
            m_nLinkedFolderId = run->m_Id;
        }
    }
    // Counts every non-null picture, recording or not. It starts from 0 with each recording and
    // stands in as the frame number when the grabber reports -1.
    ++m_nFrameNumber;
    if (shown)
        m_pVideoLabel->setPixmap(QPixmap::fromImage(scaled));
}

void CVideoAnlysisWindow::AddFrameMark(int frame, int t)
{
    CDataManager* store = DataStore();
    CDataFolder* run = store ? store->GetFolder(m_nLinkedFolderId) : nullptr;
    // Several pictures can arrive before the run gets a new time; only the first of them is
    // marked.
    if (!run || t == m_nLastMarkKey)
        return;
    // Pictures grabbed between two written frames share one file frame:
    // its first mark stands, so playback finds at most one mark per frame.
    if (!run->m_FrameMarks.isEmpty() && frame <= run->m_FrameMarks.last().m_FrameKey)
        return;
    run->AddFrameMark(frame, t);
    m_nLastMarkKey = t;
    if (run->m_VideoFile.isEmpty())
        run->m_VideoFile = m_RecordFilePath;
}

void CVideoAnlysisWindow::StartRunning()
{
    // Set before the early return, so that a recording which begins later in the run sees it and
    // links itself in OnStartRecording.
    m_bRunActive = true;
    CDataManager* store = DataStore();
    if (!IsRecording() || !store)
        return;
    if (CDataFolder* run = store->GetLastFolder())
        LinkRun(run, m_RecordFilePath);
}

// Ends the marking only; a recording under way continues until it is stopped.
void CVideoAnlysisWindow::EndRunning() { m_bRunActive = false; }

void CVideoAnlysisWindow::OnStopRecording() { StopRecordingAndLoad(); }

void CVideoAnlysisWindow::StopRecordingAndLoad()
{
    // Comes before the early return so that a stop during the settling wait cancels the recording
    // that has not begun.
    m_bRecordStartPending = false;
    if (!m_pRecorder || !IsRecording())
        return;  // only the window that recorded loads its file
    // Must precede the load: the file is complete only once stop has returned.
    m_pRecorder->stop();
    m_bCameraOn = false;
    if (!m_RecordFilePath.isEmpty() && LoadVideoFile(m_RecordFilePath))
        m_VideoFileName = m_RecordFilePath;
}

void CVideoAnlysisWindow::onEncoderError(Encoder::Error e) { EndRecordingOnError(1, int(e)); }
void CVideoAnlysisWindow::onGrabberError(AbstractGrabber::Error e) { EndRecordingOnError(2, int(e)); }
void CVideoAnlysisWindow::onAudioGrabberError(AbstractGrabber::Error e) { EndRecordingOnError(3, int(e)); }

// Kind 1 is the encoder, 2 the camera and 3 the sound input. Kind 2 with error 1 gives "Video
// source cannot be opened (1).".
QString CVideoAnlysisWindow::LibraryErrorText(int kind, int e) const
{
    const QString text = kind == 1   ? tr("Video capture error")
                         : kind == 3 ? tr("Audio source cannot be opened")
                                     : tr("Video source cannot be opened");
    return text + QStringLiteral(" (") + QString::number(e) + QStringLiteral(").");
}

// Common end for encoder, camera and sound errors. It also runs when only the preview was on or
// failed to open, so the file is loaded only if a recording was under way.
void CVideoAnlysisWindow::EndRecordingOnError(int kind, int e)
{
    if (m_bStartingRecording) {
        // The start reports it, once.
        m_nStartKind = kind;
        m_nStartError = e;
        return;
    }
    // Read before the recorder is stopped, because afterwards it would no longer tell whether
    // there is a file to load.
    const bool recording = IsRecording();
    if (m_pRecorder)
        m_pRecorder->stop();
    // The recorder stops only the grabbers it started itself, so a camera that was running for the
    // preview has to be stopped here.
    if (kind == 2 && m_pCameraGrabber)
        m_pCameraGrabber->stop();
    if (CSciventaSignals* hub = Signals())
        emit hub->VideoRecordStop();
    // The stop found this window's recorder stopped already; the file holds
    // what came before the error and is loaded as on a normal stop.
    if (recording && !m_RecordFilePath.isEmpty() && LoadVideoFile(m_RecordFilePath))
        m_VideoFileName = m_RecordFilePath;
    Modal::About(this, QString(), LibraryErrorText(kind, e));
}

void CVideoAnlysisWindow::ShutDownDevices()
{
    // The grab thread first, then the sound input, then the writer, which
    // completes the file; nothing they report reaches the window any more.
    for (QObject* device : std::initializer_list<QObject*>{m_pCameraGrabber, m_pAudioGrabber, m_pRecorder})
        if (device)
            device->blockSignals(true);
    // The encoder is a QObject with an error signal of its own, which blocking the recorder's
    // signals does not silence.
    if (m_pRecorder)
        m_pRecorder->encoder()->blockSignals(true);
    if (m_pCameraGrabber)
        m_pCameraGrabber->stop();
    if (m_pAudioGrabber)
        m_pAudioGrabber->stop();
    if (m_pRecorder)
        m_pRecorder->stop();
    // A start still waiting on its timer would otherwise open the devices again after they were
    // shut down.
    m_bRecordStartPending = false;
}
