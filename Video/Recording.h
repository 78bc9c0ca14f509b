#pragma once
// Camera and sound grabbers and a recorder that writes what the camera
// grabs into an ".avi" at a fixed 15 frames per second of wall-clock time.
// The camera itself sits behind ICameraSource, so a test drives the whole
// path with frames of its own.
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// One opened camera, read on the grab thread.
class ICameraSource
{
public:
    enum GrabResult { Frame, NoFrame, Ended, Failed };
    virtual ~ICameraSource() = default;
    // 0 when opened, else an AbstractGrabber::Error.
    virtual int Open() = 0;
    // Waits a short while for the next picture (never long: stop must stay
    // prompt).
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
    void stop();

    // The newest grabbed picture and its sequence number (0 = none yet);
    // any thread.
    QImage LatestFrame(quint64* sequence) const;
    // The file frame the next written frame will be; -1 while not recording.
    void SetFileFrame(int frame);
    std::shared_ptr<GrabShared> Shared() const { return m_pShared; }

Q_SIGNALS:
    // The newest picture and the file frame it first appears in (-1 while
    // not recording). Only the newest pending picture is delivered.
    void frameAvailable(QImage image, int frame);

private Q_SLOTS:
    void deliverFrame();
    void onSourceEnded(int error);

private:
    std::shared_ptr<GrabShared> m_pShared;
    class QThread* m_pThread = nullptr;
    int m_nDeviceIndex = 0;
    int m_nLatency = 0;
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

// The sound inputs; the recording keeps the chosen input and format.
class AudioGrabber : public AbstractGrabber
{
    Q_OBJECT
public:
    explicit AudioGrabber(QObject* parent) : AbstractGrabber(parent) {}
    using DeviceLister = std::function<QHash<int, QString>()>;
    // Tests list inputs of their own; null restores the system's inputs.
    static void SetDeviceLister(DeviceLister lister);
    static QHash<int, QString> availableDevices();

    void setFormat(const AudioFormat& format) { m_Format = format; }
    AudioFormat format() const { return m_Format; }
    void setDeviceIndex(int index) { m_nDeviceIndex = index; }
    int deviceIndex() const { return m_nDeviceIndex; }

private:
    AudioFormat m_Format;
    int m_nDeviceIndex = 0;
};

namespace EncoderGlobal {
enum VideoCodec { H264 = 28, MJPEG = 8 };
enum AudioCodec { MP3 = 0x15001 };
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
    int gopSize() const { return m_nGopSize; }
    int maximumQuantizer() const { return m_nQMax; }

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

// Writes pictures into a video file at a fixed size; H.264 where the
// installed encoders have it, else Motion JPEG.
class CFrameEncoder
{
public:
    CFrameEncoder();
    ~CFrameEncoder();
    // The four-character code used, or empty when the file cannot be written.
    QString Open(const QString& path, QSize size, int fps, bool h264);
    // Converts and scales the picture; a null picture repeats the last one.
    void Write(const QImage& image);
    void Release();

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

    // Starts the camera when it is not running and the file writer; false
    // when either fails (the grabber or the encoder has said why).
    bool start();
    // Ends the recording: when it returns the file is complete.
    void stop();
    int state() const { return m_nState; }
    // Frames written so far by the current or last recording.
    int writtenFrames() const;
    // The four-character code the last recording was written with.
    QString usedCodec() const { return m_UsedCodec; }

private:
    Encoder* m_pEncoder;
    CameraGrabber* m_pImageGrabber = nullptr;
    AudioGrabber* m_pAudioGrabber = nullptr;
    std::shared_ptr<WriteShared> m_pShared;
    class QThread* m_pThread = nullptr;
    bool m_bStartedGrabber = false;
    int m_nState = StoppedState;
    QString m_UsedCodec;
};
