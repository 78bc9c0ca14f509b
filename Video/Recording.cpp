#include "Video/Recording.h"

#include <QAudioDeviceInfo>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QMutex>
#include <QThread>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {
// A stop waits this long for a grab or write thread; a thread stuck in a
// driver call is left to end by itself rather than hang the GUI.
constexpr unsigned long kJoinMs = 2000;

// V4L2 cameras through OpenCV; "/dev/videoN" gives device index N.
class CV4l2Source : public ICameraSource
{
public:
    explicit CV4l2Source(int device) : m_nDevice(device) {}
    int Open() override
    {
        if (!QFile::exists(QStringLiteral("/dev/video%1").arg(m_nDevice)))
            return AbstractGrabber::DeviceNotFoundError;
        if (!m_Capture.open(m_nDevice, cv::CAP_V4L2) || !m_Capture.isOpened())
            return AbstractGrabber::DeviceBusyError;
        return 0;
    }
    GrabResult Grab(QImage* image) override
    {
        cv::Mat bgr;
        if (!m_Capture.read(bgr) || bgr.empty())
            return Failed;
        cv::Mat rgb;
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        *image = QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy();
        return Frame;
    }
    void Close() override { m_Capture.release(); }

private:
    int m_nDevice;
    cv::VideoCapture m_Capture;
};

class CV4l2Provider : public ICameraProvider
{
public:
    QStringList DeviceNames() override
    {
        QStringList names;
        for (int i = 0; i < 64 && QFile::exists(QStringLiteral("/dev/video%1").arg(i)); ++i) {
            QFile f(QStringLiteral("/sys/class/video4linux/video%1/name").arg(i));
            QString name = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
            names.append(name.isEmpty() ? QStringLiteral("video%1").arg(i) : name);
        }
        return names;
    }
    QSize MaximumFrameSize(int index) override
    {
        if (!QFile::exists(QStringLiteral("/dev/video%1").arg(index)))
            return QSize(640, 480);
        cv::VideoCapture cap;
        if (!cap.open(index, cv::CAP_V4L2))
            return QSize(640, 480);
        // Ask for more than any camera gives; the driver answers its largest.
        cap.set(cv::CAP_PROP_FRAME_WIDTH, 10000);
        cap.set(cv::CAP_PROP_FRAME_HEIGHT, 10000);
        const QSize size(int(cap.get(cv::CAP_PROP_FRAME_WIDTH)), int(cap.get(cv::CAP_PROP_FRAME_HEIGHT)));
        return size.isValid() && !size.isEmpty() ? size : QSize(640, 480);
    }
    std::unique_ptr<ICameraSource> Create(int index) override { return std::make_unique<CV4l2Source>(index); }
};

std::shared_ptr<ICameraProvider>& Provider()
{
    static std::shared_ptr<ICameraProvider> provider;
    return provider;
}

ICameraProvider* CurrentProvider()
{
    static CV4l2Provider v4l2;
    return Provider() ? Provider().get() : &v4l2;
}

AudioGrabber::DeviceLister& Lister()
{
    static AudioGrabber::DeviceLister lister;
    return lister;
}

// Ends a worker thread within the join time, or leaves it to end by itself.
void FinishThread(QThread*& thread)
{
    if (!thread)
        return;
    if (thread->wait(kJoinMs)) {
        delete thread;
    } else {
        thread->setParent(nullptr);
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
    thread = nullptr;
}
}  // namespace

void AbstractGrabber::setState(State state)
{
    if (m_State == state)
        return;
    m_State = state;
    emit stateChanged(state);
}

// What the grab thread shares with the grabber; outlives a grabber whose
// thread had to be left behind.
struct GrabShared {
    std::unique_ptr<ICameraSource> m_pSource;
    mutable std::mutex m_Mutex;
    QImage m_Latest;
    quint64 m_nSequence = 0;
    int m_nLatestFrame = -1;
    CameraGrabber* m_pOwner = nullptr;  // null once the grabber let go
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bPending{false};
    std::atomic<int> m_nFileFrame{-1};
};

CameraGrabber::CameraGrabber(QObject* parent) : AbstractGrabber(parent) {}

CameraGrabber::~CameraGrabber() { stop(); }

void CameraGrabber::SetProvider(std::shared_ptr<ICameraProvider> provider) { Provider() = std::move(provider); }
QStringList CameraGrabber::availableDeviceNames() { return CurrentProvider()->DeviceNames(); }
QSize CameraGrabber::maximumFrameSize(int index) { return CurrentProvider()->MaximumFrameSize(index); }

bool CameraGrabber::start()
{
    if (m_pThread)
        return true;
    std::unique_ptr<ICameraSource> source;
    int err = DeviceNotFoundError;
    if (m_nDeviceIndex >= 0 && m_nDeviceIndex < availableDeviceNames().size()) {
        source = CurrentProvider()->Create(m_nDeviceIndex);
        err = source ? source->Open() : int(DeviceNotFoundError);
    }
    if (err != NoError) {
        emit error(Error(err));
        return false;
    }
    auto shared = std::make_shared<GrabShared>();
    shared->m_pSource = std::move(source);
    shared->m_pOwner = this;
    m_pShared = shared;
    m_pThread = QThread::create([shared] {
        int end = -1;
        while (!shared->m_bStop) {
            QImage image;
            const ICameraSource::GrabResult r = shared->m_pSource->Grab(&image);
            if (r == ICameraSource::NoFrame || (r == ICameraSource::Frame && image.isNull()))
                continue;
            if (r != ICameraSource::Frame) {
                end = r == ICameraSource::Failed ? int(ReadError) : int(NoError);
                break;
            }
            std::lock_guard<std::mutex> lock(shared->m_Mutex);
            shared->m_Latest = image;
            ++shared->m_nSequence;
            shared->m_nLatestFrame = shared->m_nFileFrame;
            // One delivery at a time: a slow GUI sees only the newest picture.
            if (shared->m_pOwner && !shared->m_bPending.exchange(true))
                QMetaObject::invokeMethod(shared->m_pOwner, "deliverFrame", Qt::QueuedConnection);
        }
        shared->m_pSource->Close();
        std::lock_guard<std::mutex> lock(shared->m_Mutex);
        if (end >= 0 && !shared->m_bStop && shared->m_pOwner)
            QMetaObject::invokeMethod(shared->m_pOwner, "onSourceEnded", Qt::QueuedConnection, Q_ARG(int, end));
    });
    m_pThread->start();
    setState(ActiveState);
    return true;
}

void CameraGrabber::stop()
{
    if (!m_pThread)
        return;
    m_pShared->m_bStop = true;
    FinishThread(m_pThread);
    {
        std::lock_guard<std::mutex> lock(m_pShared->m_Mutex);
        m_pShared->m_pOwner = nullptr;
    }
    setState(StoppedState);
}

QImage CameraGrabber::LatestFrame(quint64* sequence) const
{
    std::shared_ptr<GrabShared> shared = m_pShared;
    if (!shared) {
        *sequence = 0;
        return QImage();
    }
    std::lock_guard<std::mutex> lock(shared->m_Mutex);
    *sequence = shared->m_nSequence;
    return shared->m_Latest;
}

void CameraGrabber::SetFileFrame(int frame)
{
    if (std::shared_ptr<GrabShared> shared = m_pShared)
        shared->m_nFileFrame = frame;
}

void CameraGrabber::deliverFrame()
{
    if (!m_pShared)
        return;
    QImage image;
    int frame = -1;
    {
        std::lock_guard<std::mutex> lock(m_pShared->m_Mutex);
        m_pShared->m_bPending = false;
        image = m_pShared->m_Latest;
        frame = m_pShared->m_nLatestFrame;
    }
    if (m_pThread)
        emit frameAvailable(image, frame);
}

void CameraGrabber::onSourceEnded(int err)
{
    if (!m_pThread)
        return;
    stop();
    if (err != NoError)
        emit error(Error(err));
}

void AudioGrabber::SetDeviceLister(DeviceLister lister) { Lister() = std::move(lister); }

QHash<int, QString> AudioGrabber::availableDevices()
{
    if (Lister())
        return Lister()();
    QHash<int, QString> devices;
    const QList<QAudioDeviceInfo> inputs = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    for (int i = 0; i < inputs.size(); ++i)
        devices.insert(i, inputs.at(i).deviceName());
    return devices;
}

// What the write thread shares with the recorder.
struct CFrameEncoder::Data {
    cv::VideoWriter m_Writer;
    cv::Size m_Size;
    cv::Mat m_Frame;
};

CFrameEncoder::CFrameEncoder() : d(std::make_unique<Data>()) {}
CFrameEncoder::~CFrameEncoder() = default;

QString CFrameEncoder::Open(const QString& path, QSize size, int fps, bool h264)
{
    // Even sizes: 4:2:0 encoders refuse odd ones.
    d->m_Size = cv::Size(qMax(2, size.width() & ~1), qMax(2, size.height() & ~1));
    d->m_Frame = cv::Mat(d->m_Size, CV_8UC3, cv::Scalar(0, 0, 0));
    const std::string file = QFile::encodeName(path).toStdString();
    if (file.empty())
        return QString();
    if (h264 && d->m_Writer.open(file, cv::CAP_FFMPEG, cv::VideoWriter::fourcc('H', '2', '6', '4'), fps, d->m_Size))
        return QStringLiteral("H264");
    if (d->m_Writer.open(file, cv::CAP_FFMPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), fps, d->m_Size))
        return QStringLiteral("MJPG");
    return QString();
}

void CFrameEncoder::Write(const QImage& image)
{
    if (!image.isNull()) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()),
                     size_t(rgb.bytesPerLine()));
        cv::Mat sized;
        if (view.size() != d->m_Size)
            cv::resize(view, sized, d->m_Size, 0, 0, cv::INTER_LINEAR);
        else
            sized = view;
        cv::cvtColor(sized, d->m_Frame, cv::COLOR_RGB2BGR);
    }
    d->m_Writer.write(d->m_Frame);
}

void CFrameEncoder::Release() { d->m_Writer.release(); }

struct WriteShared {
    CFrameEncoder m_Encoder;
    double m_dPeriodMs = 1000.0 / 15;
    std::shared_ptr<GrabShared> m_pGrab;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_bStop = false;
    std::atomic<int> m_nWritten{0};
};

Recorder::Recorder(QObject* parent) : QObject(parent), m_pEncoder(new Encoder(this)) {}

Recorder::~Recorder() { stop(); }

int Recorder::writtenFrames() const { return m_pShared ? m_pShared->m_nWritten.load() : 0; }

bool Recorder::start()
{
    if (m_nState == RecordingState)
        return true;
    if (!m_pImageGrabber)
        return false;
    m_bStartedGrabber = m_pImageGrabber->state() != AbstractGrabber::ActiveState;
    if (m_bStartedGrabber && !m_pImageGrabber->start())
        return false;

    auto shared = std::make_shared<WriteShared>();
    const QSize size = m_pEncoder->videoSize().isEmpty() ? QSize(640, 480) : m_pEncoder->videoSize();
    const int fps = m_pEncoder->fixedFrameRate() > 0 ? m_pEncoder->fixedFrameRate() : 15;
    shared->m_dPeriodMs = 1000.0 / fps;
    m_UsedCodec = shared->m_Encoder.Open(m_pEncoder->filePath(), size, fps,
                                         m_pEncoder->videoCodec() == EncoderGlobal::H264);
    const bool opened = !m_UsedCodec.isEmpty();
    if (!opened) {
        if (m_bStartedGrabber)
            m_pImageGrabber->stop();
        emit m_pEncoder->error(Encoder::FileOpenError);
        return false;
    }
    std::shared_ptr<GrabShared> grab = m_pImageGrabber->Shared();
    shared->m_nWritten = 0;
    grab->m_nFileFrame = 0;
    m_pShared = shared;
    // Every period the newest grabbed picture is written, the previous one
    // again when nothing new came; a late writer catches up with repeats, so
    // the file's duration is the wall-clock time.
    m_pThread = QThread::create([shared, grab] {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        quint64 lastSeq = 0;
        const auto dueOf = [&](long k) {
            return start + std::chrono::microseconds(qint64(k * shared->m_dPeriodMs * 1000.0));
        };
        long k = 0;
        for (;; ++k) {
            const auto due = dueOf(k);
            {
                std::unique_lock<std::mutex> lock(shared->m_Mutex);
                shared->m_Wake.wait_until(lock, due, [&] { return shared->m_bStop; });
                if (shared->m_bStop)
                    break;
            }
            quint64 seq = 0;
            QImage image;
            {
                std::lock_guard<std::mutex> lock(grab->m_Mutex);
                seq = grab->m_nSequence;
                image = grab->m_Latest;
            }
            // Nothing new: the previous picture again.
            shared->m_Encoder.Write(seq != lastSeq ? image : QImage());
            lastSeq = seq;
            grab->m_nFileFrame = ++shared->m_nWritten;
        }
        // A writer that fell behind fills up to the stop with the last
        // picture, so the file lasts as long as the recording did.
        for (const auto end = Clock::now(); dueOf(k) <= end; ++k) {
            shared->m_Encoder.Write(QImage());
            ++shared->m_nWritten;
        }
        shared->m_Encoder.Release();
    });
    m_pThread->start();
    m_nState = RecordingState;
    return true;
}

void Recorder::stop()
{
    if (m_nState != RecordingState)
        return;
    {
        std::lock_guard<std::mutex> lock(m_pShared->m_Mutex);
        m_pShared->m_bStop = true;
    }
    m_pShared->m_Wake.notify_all();
    FinishThread(m_pThread);
    m_nState = StoppedState;
    if (m_pImageGrabber) {
        m_pImageGrabber->SetFileFrame(-1);
        if (m_bStartedGrabber)
            m_pImageGrabber->stop();
    }
    m_bStartedGrabber = false;
}
