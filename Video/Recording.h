#pragma once
// Camera and sound grabbers and a recorder that muxes what they grab into
// an ".avi" at a fixed 15 frames per second of wall-clock time.
//
// Threads: the camera is read on a grab thread and the file is written on
// a write thread. Neither ever calls into a QObject: each leaves its results
// in a mailbox (a mutex-guarded record shared by pointer) that the GUI
// thread polls with a timer, and each is stopped and joined by the GUI
// thread without waiting on anything the GUI thread does.
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QTimer;

// One opened camera, read on the grab thread.
class ICameraSource
{
public:
    enum GrabResult { Frame, NoFrame, Ended, Failed };
    virtual ~ICameraSource() = default;
    // 0 when opened, else an AbstractGrabber::Error.
    virtual int Open() = 0;
    // Waits a short while for the next picture (never long: a stop waits
    // for the grab under way).
    virtual GrabResult Grab(QImage* image) = 0;
    virtual void Close() = 0;
};

// The cameras of the computer, in device-index order.
class ICameraProvider
{
public:
    virtual ~ICameraProvider() = default;
    virtual QStringList DeviceNames() = 0;
    virtual QSize MaximumFrameSize(int index) = 0;
    virtual std::unique_ptr<ICameraSource> Create(int index) = 0;
};

class AudioFormat
{
public:
    enum Format { FormatS8 = 0, FormatU8 = 1, FormatS16 = 2, FormatFloat = 3 };
    void setChannelCount(int n) { m_nChannels = n; }
    void setSampleRate(int r) { m_nRate = r; }
    void setFormat(Format f) { m_Format = f; }
    int channelCount() const { return m_nChannels; }
    int sampleRate() const { return m_nRate; }
    Format format() const { return m_Format; }

private:
    int m_nChannels = 1;
    int m_nRate = 44100;
    Format m_Format = FormatS16;
};

// One opened sound input. Open, Error and Close run on the GUI thread;
// Take may run on any thread, also after Close (it then gives nothing).
class ISoundSource
{
public:
    virtual ~ISoundSource() = default;
    // 0 when opened, else an AbstractGrabber::Error. The samples are
    // signed 16-bit, interleaved, in the format given.
    virtual int Open(const AudioFormat& format) = 0;
    // The samples captured since the last call.
    virtual QByteArray Take() = 0;
    // 0 while the input works, else an AbstractGrabber::Error.
    virtual int Error() = 0;
    virtual void Close() = 0;
};

class ISoundProvider
{
public:
    virtual ~ISoundProvider() = default;
    // Device index to input name.
    virtual QHash<int, QString> Devices() = 0;
    virtual std::shared_ptr<ISoundSource> Create(int index) = 0;
};

class AbstractGrabber : public QObject
{
    Q_OBJECT
public:
    enum State { ActiveState = 0, SuspendedState = 1, StoppedState = 2 };
    enum Error { NoError = 0, DeviceNotFoundError = 1, DeviceBusyError = 2, ReadError = 3 };
    Q_ENUM(State)
    Q_ENUM(Error)

    explicit AbstractGrabber(QObject* parent) : QObject(parent) {}
    State state() const { return m_State; }

Q_SIGNALS:
    void stateChanged(AbstractGrabber::State state);
    void error(AbstractGrabber::Error error);

protected:
    void setState(State state);

private:
    State m_State = StoppedState;
};

struct GrabShared;

class CameraGrabber : public AbstractGrabber
{
    Q_OBJECT
public:
    explicit CameraGrabber(QObject* parent);
    ~CameraGrabber() override;

    // Tests put a provider of their own; null restores the V4L2 cameras.
    static void SetProvider(std::shared_ptr<ICameraProvider> provider);
    static QStringList availableDeviceNames();
    static QSize maximumFrameSize(int index);

    void setDeviceIndex(int index) { m_nDeviceIndex = index; }
    int deviceIndex() const { return m_nDeviceIndex; }
    void setLatency(int ms) { m_nLatency = ms; }
    int latency() const { return m_nLatency; }

    // False (with `error` emitted) when the camera cannot be opened.
    bool start();
    // Ends and joins the grab thread; the camera is closed when it returns.
    void stop();

    std::shared_ptr<GrabShared> Shared() const { return m_pShared; }

Q_SIGNALS:
    // The newest picture and the file frame it first appears in (-1 while
    // not recording). Only the newest pending picture is delivered.
    void frameAvailable(QImage image, int frame);

private:
    void Poll();
    // Ends the thread without telling anyone; false when none ran.
    bool EndThread();

    std::shared_ptr<GrabShared> m_pShared;
    QTimer* m_pPoll = nullptr;
    int m_nDeviceIndex = 0;
    int m_nLatency = 0;
};

// The sound inputs; the recording takes its sound from the chosen one.
class AudioGrabber : public AbstractGrabber
{
    Q_OBJECT
public:
    explicit AudioGrabber(QObject* parent);
    ~AudioGrabber() override;

    // Tests put inputs of their own; null restores the system's inputs.
    static void SetProvider(std::shared_ptr<ISoundProvider> provider);
    static QHash<int, QString> availableDevices();

    void setFormat(const AudioFormat& format) { m_Format = format; }
    AudioFormat format() const { return m_Format; }
    void setDeviceIndex(int index) { m_nDeviceIndex = index; }
    int deviceIndex() const { return m_nDeviceIndex; }

    // False (with `error` emitted) when the input cannot be opened.
    bool start();
    void stop();
    // The open input, shared with the write thread; null while stopped.
    std::shared_ptr<ISoundSource> Source() const { return m_pSource; }

private:
    void Poll();
    AudioFormat m_Format;
    int m_nDeviceIndex = 0;
    std::shared_ptr<ISoundSource> m_pSource;
    QTimer* m_pPoll = nullptr;
};

namespace EncoderGlobal {
// libavcodec's own numbers, as recordings are set up with them.
enum VideoCodec { MJPEG = 8, MPEG4 = 13, H264 = 28 };
enum AudioCodec { PCM_S16LE = 0x10000, MP3 = 0x15001 };
enum PixelFormat { YUV420P = 0 };
enum SampleFormat { SampleFormatS16 = 1 };
}  // namespace EncoderGlobal

class VideoCodecSettings
{
public:
    void setCoderType(int v) { m_nCoderType = v; }
    void setFlags(int v) { m_nFlags = v; }
    void setMotionEstimationComparison(int v) { m_nMeCmp = v; }
    void setPartitions(int v) { m_nPartitions = v; }
    void setMotionEstimationMethod(int v) { m_nMeMethod = v; }
    void setSubpixelMotionEstimationQuality(int v) { m_nSubpelQuality = v; }
    void setMotionEstimationRange(int v) { m_nMeRange = v; }
    void setGopSize(int v) { m_nGopSize = v; }
    void setMinimumKeyframeInterval(int v) { m_nKeyintMin = v; }
    void setSceneChangeThreshold(int v) { m_nSceneChange = v; }
    void setIQuantFactor(float v) { m_fIQuantFactor = v; }
    void setBFrameStrategy(int v) { m_nBFrameStrategy = v; }
    void setQuantizerCurveCompressionFactor(float v) { m_fQCompress = v; }
    void setMinimumQuantizer(int v) { m_nQMin = v; }
    void setMaximumQuantizer(int v) { m_nQMax = v; }
    void setMaximumQuantizerDifference(int v) { m_nMaxQDiff = v; }
    void setDirectMvPredictionMode(int v) { m_nDirectMvPred = v; }
    void setFlags2(int v) { m_nFlags2 = v; }
    void setConstantQuantizerMode(int v) { m_nCqp = v; }
    void setPFramePredictionAnalysisMethod(int v) { m_nWeightedP = v; }

    int coderType() const { return m_nCoderType; }
    int flags() const { return m_nFlags; }
    int motionEstimationComparison() const { return m_nMeCmp; }
    int partitions() const { return m_nPartitions; }
    int motionEstimationMethod() const { return m_nMeMethod; }
    int subpixelMotionEstimationQuality() const { return m_nSubpelQuality; }
    int motionEstimationRange() const { return m_nMeRange; }
    int gopSize() const { return m_nGopSize; }
    int minimumKeyframeInterval() const { return m_nKeyintMin; }
    int sceneChangeThreshold() const { return m_nSceneChange; }
    float iQuantFactor() const { return m_fIQuantFactor; }
    int bFrameStrategy() const { return m_nBFrameStrategy; }
    float quantizerCurveCompressionFactor() const { return m_fQCompress; }
    int minimumQuantizer() const { return m_nQMin; }
    int maximumQuantizer() const { return m_nQMax; }
    int maximumQuantizerDifference() const { return m_nMaxQDiff; }
    int directMvPredictionMode() const { return m_nDirectMvPred; }
    int flags2() const { return m_nFlags2; }
    int constantQuantizerMode() const { return m_nCqp; }
    int pFramePredictionAnalysisMethod() const { return m_nWeightedP; }

private:
    int m_nCoderType = -1, m_nFlags = 0, m_nMeCmp = -1, m_nPartitions = 0, m_nMeMethod = -1, m_nSubpelQuality = -1,
        m_nMeRange = -1, m_nGopSize = -1, m_nKeyintMin = -1, m_nSceneChange = -1, m_nBFrameStrategy = -1,
        m_nQMin = -1, m_nQMax = -1, m_nMaxQDiff = -1, m_nDirectMvPred = -1, m_nFlags2 = 0, m_nCqp = -1,
        m_nWeightedP = -1;
    float m_fIQuantFactor = 0.f, m_fQCompress = 0.f;
};

class AudioCodecSettings
{
public:
    void setSampleRate(int r) { m_nRate = r; }
    void setChannelCount(int n) { m_nChannels = n; }
    void setSampleFormat(EncoderGlobal::SampleFormat f) { m_Format = f; }
    int sampleRate() const { return m_nRate; }
    int channelCount() const { return m_nChannels; }
    EncoderGlobal::SampleFormat sampleFormat() const { return m_Format; }

private:
    int m_nRate = 0;
    int m_nChannels = 0;
    EncoderGlobal::SampleFormat m_Format = EncoderGlobal::SampleFormatS16;
};

// The encoder's settings for the next recording, and its error signal.
class Encoder : public QObject
{
    Q_OBJECT
public:
    enum Error { NoError = 0, FileOpenError = 1, EncodingError = 2 };
    Q_ENUM(Error)
    explicit Encoder(QObject* parent) : QObject(parent) {}

    void setVideoCodecSettings(const VideoCodecSettings& s) { m_VideoSettings = s; }
    void setAudioCodecSettings(const AudioCodecSettings& s) { m_AudioSettings = s; }
    void setVideoCodec(EncoderGlobal::VideoCodec c) { m_VideoCodec = c; }
    void setAudioCodec(EncoderGlobal::AudioCodec c) { m_AudioCodec = c; }
    void setOutputPixelFormat(EncoderGlobal::PixelFormat f) { m_PixelFormat = f; }
    void setFixedFrameRate(int fps) { m_nFrameRate = fps; }
    void setVideoSize(const QSize& size) { m_VideoSize = size; }
    void setFilePath(const QString& path) { m_FilePath = path; }

    const VideoCodecSettings& videoCodecSettings() const { return m_VideoSettings; }
    const AudioCodecSettings& audioCodecSettings() const { return m_AudioSettings; }
    EncoderGlobal::VideoCodec videoCodec() const { return m_VideoCodec; }
    EncoderGlobal::AudioCodec audioCodec() const { return m_AudioCodec; }
    EncoderGlobal::PixelFormat outputPixelFormat() const { return m_PixelFormat; }
    int fixedFrameRate() const { return m_nFrameRate; }
    QSize videoSize() const { return m_VideoSize; }
    QString filePath() const { return m_FilePath; }

Q_SIGNALS:
    void error(Encoder::Error error);

private:
    VideoCodecSettings m_VideoSettings;
    AudioCodecSettings m_AudioSettings;
    EncoderGlobal::VideoCodec m_VideoCodec = EncoderGlobal::H264;
    EncoderGlobal::AudioCodec m_AudioCodec = EncoderGlobal::MP3;
    EncoderGlobal::PixelFormat m_PixelFormat = EncoderGlobal::YUV420P;
    int m_nFrameRate = 15;
    QSize m_VideoSize{640, 480};
    QString m_FilePath;
};

// Writes pictures and sound into an AVI file (an MP4 file for a name ending
// in ".mp4") through libavformat. Where the installed libavcodec lacks the
// H.264, MPEG-4 or MP3 encoder it writes Motion JPEG or 16-bit PCM instead.
// Not thread-safe: one thread uses one writer.
class CMediaWriter
{
public:
    struct Settings {
        QString m_Path;
        QSize m_Size{640, 480};
        int m_nFrameRate = 15;
        EncoderGlobal::VideoCodec m_VideoCodec = EncoderGlobal::H264;
        VideoCodecSettings m_Video;
        // No sound stream when the rate is 0.
        EncoderGlobal::AudioCodec m_AudioCodec = EncoderGlobal::MP3;
        int m_nSampleRate = 0;
        int m_nChannels = 1;
    };
    CMediaWriter();
    ~CMediaWriter();
    CMediaWriter(const CMediaWriter&) = delete;
    CMediaWriter& operator=(const CMediaWriter&) = delete;

    // False when the file cannot be written; the reason in ErrorText.
    bool Open(const Settings& settings);
    // Scales and converts the picture; a null picture repeats the last one.
    bool WriteVideo(const QImage& image);
    // Signed 16-bit interleaved samples in the opened format.
    bool WriteAudio(const QByteArray& pcm);
    // Flushes the encoders and completes the file.
    bool Close();

    // The encoders' names ("libx264", "mjpeg", "libmp3lame", "pcm_s16le").
    QString VideoEncoderName() const;
    QString AudioEncoderName() const;
    QString ErrorText() const;

    // Tests make encoders unavailable to drive the fallback; empty restores.
    static void SetUnavailableEncoders(const QStringList& names);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

struct WriteShared;

class Recorder : public QObject
{
    Q_OBJECT
public:
    enum State { RecordingState = 0, StoppedState = 2 };
    explicit Recorder(QObject* parent);
    ~Recorder() override;

    void setImageGrabber(CameraGrabber* grabber) { m_pImageGrabber = grabber; }
    void setAudioGrabber(AudioGrabber* grabber) { m_pAudioGrabber = grabber; }
    Encoder* encoder() const { return m_pEncoder; }

    // Starts the grabbers that are not running and the file writer; false
    // when any fails (the grabber or the encoder has emitted its error).
    bool start();
    // Ends the recording: when it returns the file is complete and the
    // grabbers this recording started are stopped.
    void stop();
    int state() const { return m_nState; }
    // Frames written so far by the current or last recording.
    int writtenFrames() const;
    // How long the last recording ran, from its start to its stop.
    qint64 recordedMs() const { return m_nRecordedMs; }
    // The encoders the last recording was written with.
    QString usedVideoEncoder() const { return m_UsedVideo; }
    QString usedAudioEncoder() const { return m_UsedAudio; }

private:
    void Poll();
    // Ends and joins the write thread; the file is complete afterwards.
    void EndThread();

    Encoder* m_pEncoder;
    CameraGrabber* m_pImageGrabber = nullptr;
    AudioGrabber* m_pAudioGrabber = nullptr;
    std::shared_ptr<WriteShared> m_pShared;
    QTimer* m_pPoll = nullptr;
    bool m_bStartedCamera = false;
    bool m_bStartedSound = false;
    int m_nState = StoppedState;
    qint64 m_nRecordedMs = 0;
    QString m_UsedVideo;
    QString m_UsedAudio;
};
