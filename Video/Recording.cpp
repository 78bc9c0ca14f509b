/*
 * Captures camera pictures and sound and writes them to a media file at a fixed frame rate. A grab
 * thread puts the newest picture in a mailbox, from which a GUI timer delivers previews and the
 * write thread takes pictures at its own pace; sound collects in a buffer that the write thread
 * drains. Both mailboxes are guarded by their own mutex and shared by pointer. Recorder starts
 * whichever devices are idle, then the writer, and on stop ends the writer before those devices.
 * Failures in either thread are left in the mailbox and signalled from the GUI thread by the
 * timers.
 */
#include "Video/Recording.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QFile>
#include <QTimer>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
// How often the GUI thread looks into the grab and write mailboxes.
constexpr int kFramePollMs = 10;
// How often the GUI thread checks the sound input for errors and the write thread for failure.
constexpr int kStatePollMs = 50;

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
        // The recording is written at the camera's largest size: grab at it,
        // compressed where the camera offers it so the rate holds up. A
        // camera that refuses keeps its own size, which the writer scales.
        m_Capture.set(cv::CAP_PROP_FOURCC, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'));
        m_Capture.set(cv::CAP_PROP_FRAME_WIDTH, 10000);
        m_Capture.set(cv::CAP_PROP_FRAME_HEIGHT, 10000);
        return 0;
    }
    // Blocks in read() until a picture or a failure comes, so joining the grab thread may wait
    // that long. A failed read or an empty picture ends the grabbing; this source never answers
    // NoFrame.
    GrabResult Grab(QImage* image) override
    {
        cv::Mat bgr;
        if (!m_Capture.read(bgr) || bgr.empty())
            return Failed;
        cv::Mat rgb;
        // OpenCV delivers blue first, Format_RGB888 wants red first. The QImage made from rgb.data
        // only borrows the pixels, so copy() must come before rgb is destroyed at the return.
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
        // Stops at the first gap, so a position in the list is also the device number that Create
        // and MaximumFrameSize take. With video0, video1 and video3 present, only the first two
        // are listed.
        for (int i = 0; i < 64 && QFile::exists(QStringLiteral("/dev/video%1").arg(i)); ++i) {
            QFile f(QStringLiteral("/sys/class/video4linux/video%1/name").arg(i));
            QString name = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
            names.append(name.isEmpty() ? QStringLiteral("video%1").arg(i) : name);
        }
        return names;
    }
    // Opens the camera for the query and releases it when cap goes out of scope. A missing device,
    // one that won't open or one that reports an empty size all give 640x480.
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

// A sound input through QAudioInput. The input lives on the GUI thread and
// fills a buffer that the write thread empties.
class CQtSoundSource : public ISoundSource
{
public:
    explicit CQtSoundSource(const QAudioDeviceInfo& info) : m_Info(info) {}
    ~CQtSoundSource() override { Close(); }
    // Runs on the GUI thread. A format the device doesn't support is answered with
    // DeviceBusyError, the same as a failed start; no conversion is tried.
    int Open(const AudioFormat& format) override
    {
        QAudioFormat f;
        f.setSampleRate(format.sampleRate());
        f.setChannelCount(format.channelCount());
        f.setSampleSize(16);
        f.setCodec(QStringLiteral("audio/pcm"));
        f.setByteOrder(QAudioFormat::LittleEndian);
        f.setSampleType(QAudioFormat::SignedInt);
        if (m_Info.isNull())
            return AbstractGrabber::DeviceNotFoundError;
        if (!m_Info.isFormatSupported(f))
            return AbstractGrabber::DeviceBusyError;
        m_pInput = std::make_unique<QAudioInput>(m_Info, f);
        QIODevice* device = m_pInput->start();
        if (!device || m_pInput->error() != QAudio::NoError) {
            m_pInput.reset();
            return AbstractGrabber::DeviceBusyError;
        }
        // The device belongs to m_pInput and is also the connection's context, so the connection
        // goes away with it. The data is read before the lock is taken, which keeps the write
        // thread's wait in Take short.
        QObject::connect(device, &QIODevice::readyRead, device, [this, device] {
            const QByteArray data = device->readAll();
            std::lock_guard<std::mutex> lock(m_Mutex);
            // A writer that stopped taking must not let the buffer grow
            // without bound: keep the last ten seconds.
            constexpr int cap = 44100 * 2 * 10;
            m_Buffer.append(data);
            if (m_Buffer.size() > cap)
                m_Buffer.remove(0, m_Buffer.size() - cap);
        });
        return 0;
    }
    // Swapping hands over the whole buffer and leaves an empty one behind, so each byte is given
    // out once and the lock is held only briefly. Empty when nothing has arrived since the last
    // call.
    QByteArray Take() override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        QByteArray out;
        out.swap(m_Buffer);
        return out;
    }
    int Error() override
    {
        // An underrun doesn't count as a failure, so the recording goes on through it.
        if (m_pInput && m_pInput->error() != QAudio::NoError && m_pInput->error() != QAudio::UnderrunError)
            return AbstractGrabber::ReadError;
        return 0;
    }
    // Leaves m_Buffer alone: sound that has already arrived can still be taken. A second call does
    // nothing, which lets the destructor call it too.
    void Close() override
    {
        if (!m_pInput)
            return;
        m_pInput->stop();
        m_pInput.reset();
    }

private:
    QAudioDeviceInfo m_Info;
    std::unique_ptr<QAudioInput> m_pInput;
    std::mutex m_Mutex;
    QByteArray m_Buffer;
};

class CQtSoundProvider : public ISoundProvider
{
public:
    QHash<int, QString> Devices() override
    {
        QHash<int, QString> devices;
        const QList<QAudioDeviceInfo> inputs = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
        for (int i = 0; i < inputs.size(); ++i)
            devices.insert(i, inputs.at(i).deviceName());
        return devices;
    }
    // Lists the inputs afresh, so the index counts in the list as it is now. An index outside it
    // gives null, which AudioGrabber::start reports as DeviceNotFoundError.
    std::shared_ptr<ISoundSource> Create(int index) override
    {
        const QList<QAudioDeviceInfo> inputs = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
        if (index < 0 || index >= inputs.size())
            return nullptr;
        return std::make_shared<CQtSoundSource>(inputs.at(index));
    }
};

// One provider for the whole process, null until SetProvider is called. Setting null again brings
// back the V4L2 one.
std::shared_ptr<ICameraProvider>& CameraProvider()
{
    static std::shared_ptr<ICameraProvider> provider;
    return provider;
}

ICameraProvider* CurrentCameraProvider()
{
    static CV4l2Provider v4l2;
    return CameraProvider() ? CameraProvider().get() : &v4l2;
}

std::shared_ptr<ISoundProvider>& SoundProvider()
{
    static std::shared_ptr<ISoundProvider> provider;
    return provider;
}

ISoundProvider* CurrentSoundProvider()
{
    static CQtSoundProvider qt;
    return SoundProvider() ? SoundProvider().get() : &qt;
}
}  // namespace

// Stores the state before the signal, so a slot that asks for it sees the new one. Setting the
// same state again emits nothing.
void AbstractGrabber::setState(State state)
{
    if (m_State == state)
        return;
    m_State = state;
    emit stateChanged(state);
}

// The grab thread's mailbox: the newest picture, its number and how the
// camera ended. The thread itself lives here so that whoever holds the
// record can join it.
struct GrabShared {
    std::unique_ptr<ICameraSource> m_pSource;
    std::thread m_Thread;
    std::mutex m_Mutex;
    QImage m_Latest;
    quint64 m_nSequence = 0;    // pictures grabbed so far
    // Touched only by Poll. Differs from m_nSequence while a picture is waiting for the GUI.
    quint64 m_nDelivered = 0;   // the last one the GUI took
    int m_nLatestFrame = -1;    // the file frame of the newest picture
    int m_nEnd = -1;            // set once: AbstractGrabber::Error, 0 for a plain end
    std::atomic<bool> m_bStop{false};
    // Frames written so far, which is also the zero-based number of the next one: after three
    // writes it is 3. It is -1 while nothing records.
    std::atomic<int> m_nFileFrame{-1};  // written by the write thread
};

CameraGrabber::CameraGrabber(QObject* parent) : AbstractGrabber(parent)
{
    m_pPoll = new QTimer(this);
    m_pPoll->setInterval(kFramePollMs);
    connect(m_pPoll, &QTimer::timeout, this, &CameraGrabber::Poll);
}

CameraGrabber::~CameraGrabber() { EndThread(); }

void CameraGrabber::SetProvider(std::shared_ptr<ICameraProvider> provider) { CameraProvider() = std::move(provider); }
QStringList CameraGrabber::availableDeviceNames() { return CurrentCameraProvider()->DeviceNames(); }
QSize CameraGrabber::maximumFrameSize(int index) { return CurrentCameraProvider()->MaximumFrameSize(index); }

// Opens the camera on the calling thread, then leaves Grab and Close to the grab thread. Nothing
// is kept when opening fails, so start can be tried again; when already running it just answers
// true.
bool CameraGrabber::start()
{
    if (m_pShared)
        return true;
    std::unique_ptr<ICameraSource> source;
    int err = DeviceNotFoundError;
    if (m_nDeviceIndex >= 0 && m_nDeviceIndex < availableDeviceNames().size()) {
        source = CurrentCameraProvider()->Create(m_nDeviceIndex);
        err = source ? source->Open() : int(DeviceNotFoundError);
    }
    if (err != NoError) {
        emit error(Error(err));
        return false;
    }
    auto shared = std::make_shared<GrabShared>();
    shared->m_pSource = std::move(source);
    GrabShared* s = shared.get();
    // The thread touches only the mailbox, which outlives it: whoever ends
    // it joins it first.
    shared->m_Thread = std::thread([s] {
        int end = -1;
        // The stop flag is looked at only between grabs, so a source must return from Grab now and
        // then, with NoFrame if need be, or EndThread would wait in join forever.
        while (!s->m_bStop) {
            QImage image;
            const ICameraSource::GrabResult r = s->m_pSource->Grab(&image);
            if (r == ICameraSource::NoFrame || (r == ICameraSource::Frame && image.isNull()))
                continue;
            if (r != ICameraSource::Frame) {
                end = r == ICameraSource::Failed ? int(ReadError) : int(NoError);
                break;
            }
            // Picture, number and file frame change under one lock, so a reader never sees a new
            // number with an old picture.
            std::lock_guard<std::mutex> lock(s->m_Mutex);
            s->m_Latest = image;
            ++s->m_nSequence;
            s->m_nLatestFrame = s->m_nFileFrame;
        }
        // Closed by the thread that grabs, so Close can't run in the middle of a Grab.
        s->m_pSource->Close();
        std::lock_guard<std::mutex> lock(s->m_Mutex);
        // On a requested stop end is still -1 and nothing is reported; only a source that ended by
        // itself leaves a result for Poll.
        if (end >= 0)
            s->m_nEnd = end;
    });
    m_pShared = shared;
    m_pPoll->start();
    setState(ActiveState);
    return true;
}

// Ends the thread without a signal, which is why the destructor uses it instead of stop. A
// recording in progress holds its own pointer to the mailbox and keeps repeating the last picture.
bool CameraGrabber::EndThread()
{
    if (!m_pShared)
        return false;
    m_pPoll->stop();
    m_pShared->m_bStop = true;
    if (m_pShared->m_Thread.joinable())
        m_pShared->m_Thread.join();
    m_pShared.reset();
    return true;
}

void CameraGrabber::stop()
{
    if (EndThread())
        setState(StoppedState);
}

void CameraGrabber::Poll()
{
    if (!m_pShared)
        return;
    QImage image;
    int frame = -1;
    int end = -1;
    {
        // The end and the last picture are read together, so a picture grabbed just before the
        // camera ended is still delivered. The lock is released before the signals, whose slots
        // may call stop.
        std::lock_guard<std::mutex> lock(m_pShared->m_Mutex);
        end = m_pShared->m_nEnd;
        if (m_pShared->m_nSequence != m_pShared->m_nDelivered) {
            // Only the newest picture: a slow GUI never piles frames up.
            m_pShared->m_nDelivered = m_pShared->m_nSequence;
            image = m_pShared->m_Latest;
            frame = m_pShared->m_nLatestFrame;
        }
    }
    if (!image.isNull())
        emit frameAvailable(image, frame);
    // A slot on frameAvailable may have stopped the camera, which clears m_pShared, so it is
    // checked again.
    if (end < 0 || !m_pShared)
        return;
    // Stopped before the error is emitted, so a slot finds the grabber idle and can start it
    // again.
    stop();
    if (end != NoError)
        emit error(Error(end));
}

AudioGrabber::AudioGrabber(QObject* parent) : AbstractGrabber(parent)
{
    m_pPoll = new QTimer(this);
    m_pPoll->setInterval(kStatePollMs);
    connect(m_pPoll, &QTimer::timeout, this, &AudioGrabber::Poll);
}

AudioGrabber::~AudioGrabber()
{
    if (m_pSource)
        m_pSource->Close();
}

void AudioGrabber::SetProvider(std::shared_ptr<ISoundProvider> provider) { SoundProvider() = std::move(provider); }
QHash<int, QString> AudioGrabber::availableDevices() { return CurrentSoundProvider()->Devices(); }

// The source is kept only after Open has succeeded, so a set m_pSource means a running input. No
// thread is started here: the recorder's write thread takes the data through Source().
bool AudioGrabber::start()
{
    if (m_pSource)
        return true;
    std::shared_ptr<ISoundSource> source = CurrentSoundProvider()->Create(m_nDeviceIndex);
    const int err = source ? source->Open(m_Format) : int(DeviceNotFoundError);
    if (err != NoError) {
        emit error(Error(err));
        return false;
    }
    m_pSource = std::move(source);
    m_pPoll->start();
    setState(ActiveState);
    return true;
}

void AudioGrabber::stop()
{
    if (!m_pSource)
        return;
    m_pPoll->stop();
    m_pSource->Close();
    m_pSource.reset();
    setState(StoppedState);
}

void AudioGrabber::Poll()
{
    const int err = m_pSource ? m_pSource->Error() : 0;
    if (err == NoError)
        return;
    stop();
    emit error(Error(err));
}

// What the write thread shares with the recorder.
struct WriteShared {
    CMediaWriter m_Writer;
    std::chrono::steady_clock::time_point m_Begun;
    // Keeps the camera's mailbox alive for the write thread even if the grabber stops and lets go
    // of it. m_pSound does the same for the sound source.
    std::shared_ptr<GrabShared> m_pGrab;
    std::shared_ptr<ISoundSource> m_pSound;
    double m_dPeriodMs = 1000.0 / 15;
    std::thread m_Thread;
    // Guards m_bStop and m_StopAt. The writer itself has no lock: the GUI thread uses it before
    // the thread starts, the write thread afterwards.
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_bStop = false;
    std::chrono::steady_clock::time_point m_StopAt;  // set with m_bStop
    std::atomic<int> m_nWritten{0};
    std::atomic<bool> m_bFailed{false};
};

Recorder::Recorder(QObject* parent) : QObject(parent), m_pEncoder(new Encoder(this))
{
    m_pPoll = new QTimer(this);
    m_pPoll->setInterval(kStatePollMs);
    connect(m_pPoll, &QTimer::timeout, this, &Recorder::Poll);
}

Recorder::~Recorder() { EndThread(); }

// Still gives the last recording's count after stop, since m_pShared stays until the next start
// replaces it.
int Recorder::writtenFrames() const { return m_pShared ? m_pShared->m_nWritten.load() : 0; }

// Opens camera, sound and file in that order and, where a later step fails, stops what the earlier
// ones started. The thread comes last, when everything it reads is in place.
bool Recorder::start()
{
    if (m_nState == RecordingState)
        return true;
    if (!m_pImageGrabber)
        return false;
    EndThread();  // the last recording's writer, should it still be there
    // The file's time runs from the command on: the time the devices and
    // the encoder take to open is filled with the first picture.
    const auto begun = std::chrono::steady_clock::now();
    // Remembers whether the camera was idle. One that was already running, say for a preview, is
    // left running when the recording stops or fails to start.
    m_bStartedCamera = m_pImageGrabber->state() != AbstractGrabber::ActiveState;
    if (m_bStartedCamera && !m_pImageGrabber->start())
        return false;
    const auto undo = [this] {
        if (m_bStartedSound && m_pAudioGrabber)
            m_pAudioGrabber->stop();
        if (m_bStartedCamera)
            m_pImageGrabber->stop();
        m_bStartedSound = m_bStartedCamera = false;
    };
    m_bStartedSound = false;
    if (m_pAudioGrabber) {
        m_bStartedSound = m_pAudioGrabber->state() != AbstractGrabber::ActiveState;
        if (m_bStartedSound && !m_pAudioGrabber->start()) {
            m_bStartedSound = false;
            undo();
            return false;
        }
    }

    auto shared = std::make_shared<WriteShared>();
    CMediaWriter::Settings s;
    s.m_Path = m_pEncoder->filePath();
    s.m_Size = m_pEncoder->videoSize().isEmpty() ? QSize(640, 480) : m_pEncoder->videoSize();
    s.m_nFrameRate = m_pEncoder->fixedFrameRate() > 0 ? m_pEncoder->fixedFrameRate() : 15;
    s.m_VideoCodec = m_pEncoder->videoCodec();
    s.m_Video = m_pEncoder->videoCodecSettings();
    s.m_AudioCodec = m_pEncoder->audioCodec();
    // Taken after the sound grabber has started, as it has no source before. Null means a
    // recording without sound, and the audio rate and channels are left as they are in the
    // settings.
    shared->m_pSound = m_pAudioGrabber ? m_pAudioGrabber->Source() : nullptr;
    if (shared->m_pSound) {
        s.m_nSampleRate = m_pEncoder->audioCodecSettings().sampleRate();
        s.m_nChannels = qMax(1, m_pEncoder->audioCodecSettings().channelCount());
        if (s.m_nSampleRate <= 0)
            s.m_nSampleRate = m_pAudioGrabber->format().sampleRate();
    }
    // 25 frames a second give 40 ms, the default 15 about 66.7 ms.
    shared->m_dPeriodMs = 1000.0 / s.m_nFrameRate;
    if (!shared->m_Writer.Open(s)) {
        qWarning("recording: %s", qPrintable(shared->m_Writer.ErrorText()));
        undo();
        emit m_pEncoder->error(Encoder::FileOpenError);
        return false;
    }
    m_UsedVideo = shared->m_Writer.VideoEncoderName();
    m_UsedAudio = shared->m_Writer.AudioEncoderName();
    shared->m_pGrab = m_pImageGrabber->Shared();
    // From here on grabbed pictures carry the number of the file frame they are due for, starting
    // at 0.
    shared->m_pGrab->m_nFileFrame = 0;
    WriteShared* w = shared.get();
    // Every period the newest grabbed picture is written, the previous one
    // again when nothing new came; a late writer catches up with repeats,
    // so the file lasts as long as the recording did.
    shared->m_Begun = begun;
    shared->m_Thread = std::thread([w] {
        using Clock = std::chrono::steady_clock;
        const auto start = w->m_Begun;
        // Counted from the start each time rather than added up, so delays and rounding don't
        // build up. At 25 frames a second frame 3 is due 120 ms after the start.
        const auto dueOf = [&](long k) {
            return start + std::chrono::microseconds(qint64(k * w->m_dPeriodMs * 1000.0));
        };
        GrabShared* grab = w->m_pGrab.get();
        quint64 lastSeq = 0;
        bool ok = true;
        long k = 0;
        for (;; ++k) {
            {
                std::unique_lock<std::mutex> lock(w->m_Mutex);
                // Returns at once when the frame is already overdue, which is how a late writer
                // catches up. A stop wakes it before the time is reached.
                w->m_Wake.wait_until(lock, dueOf(k), [&] { return w->m_bStop; });
                if (w->m_bStop)
                    break;
            }
            quint64 seq = 0;
            QImage image;
            {
                // Copying a QImage shares its pixels, so the lock is brief, and encoding happens
                // after it is released and doesn't hold up the grab thread.
                std::lock_guard<std::mutex> lock(grab->m_Mutex);
                seq = grab->m_nSequence;
                image = grab->m_Latest;
            }
            // A null image asks for the previous picture again. Grabbed pictures count from 1, so
            // lastSeq 0 makes any picture already in the mailbox count as new for the first frame.
            ok = w->m_Writer.WriteVideo(seq != lastSeq ? image : QImage());
            if (ok && w->m_pSound)
                ok = w->m_Writer.WriteAudio(w->m_pSound->Take());
            lastSeq = seq;
            grab->m_nFileFrame = ++w->m_nWritten;
            if (!ok)
                break;
        }
        // Up to the stop's moment, not to when this thread got to run again:
        // on a busy machine that can be many periods later.
        Clock::time_point end;
        {
            std::lock_guard<std::mutex> lock(w->m_Mutex);
            // After a write error no stop may have been asked for yet, and m_StopAt would be
            // unset.
            end = w->m_bStop ? w->m_StopAt : Clock::now();
        }
        // k is the first frame not yet written. Stopped at 100 ms with 40 ms periods and only
        // frame 0 written, this adds those due at 40 and 80 ms, making three in all.
        for (; ok && dueOf(k) <= end; ++k) {
            ok = w->m_Writer.WriteVideo(QImage());
            ++w->m_nWritten;
        }
        if (ok && w->m_pSound)
            ok = w->m_Writer.WriteAudio(w->m_pSound->Take());
        // Closed after a failed write too; either failure sets m_bFailed, which Poll looks at.
        if (!w->m_Writer.Close())
            ok = false;
        if (!ok)
            w->m_bFailed = true;
    });
    m_pShared = shared;
    m_nState = RecordingState;
    m_pPoll->start();
    return true;
}

// Waits until the file is closed. Can be called again: the first stop time is kept, so a later
// call from start or the destructor doesn't move it. m_pShared stays set for stop and
// writtenFrames.
void Recorder::EndThread()
{
    m_pPoll->stop();
    if (!m_pShared)
        return;
    {
        // The flag is set under the lock so that the thread can't miss the wake-up between testing
        // it and going to sleep.
        std::lock_guard<std::mutex> lock(m_pShared->m_Mutex);
        if (!m_pShared->m_bStop)
            m_pShared->m_StopAt = std::chrono::steady_clock::now();
        m_pShared->m_bStop = true;
    }
    m_pShared->m_Wake.notify_all();
    if (m_pShared->m_Thread.joinable())
        m_pShared->m_Thread.join();
    if (m_pShared->m_pGrab)
        m_pShared->m_pGrab->m_nFileFrame = -1;
}

void Recorder::stop()
{
    if (m_nState != RecordingState)
        return;
    // Before the devices are stopped, because the write thread takes the last sound on its way
    // out. Once it is joined, m_StopAt can be read without the lock.
    EndThread();
    m_nRecordedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_pShared->m_StopAt - m_pShared->m_Begun).count();
    m_nState = StoppedState;
    if (m_bStartedSound && m_pAudioGrabber)
        m_pAudioGrabber->stop();
    if (m_bStartedCamera && m_pImageGrabber)
        m_pImageGrabber->stop();
    m_bStartedSound = m_bStartedCamera = false;
}

// Brings a write failure to the GUI thread. The thread has already left its loop by then; stop
// joins it and releases the devices before the error is emitted.
void Recorder::Poll()
{
    if (m_nState != RecordingState || !m_pShared || !m_pShared->m_bFailed)
        return;
    stop();
    emit m_pEncoder->error(Encoder::EncodingError);
}
