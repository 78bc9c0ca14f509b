#pragma once
// Scripted cameras and sound inputs for the recording tests: the test pushes
// numbered frames, injects errors or lets a camera stop by itself.
#include "Video/Recording.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPainter>

#include <cmath>

#include <condition_variable>
#include <deque>
#include <mutex>

// Sources made by one provider share this object, so the counter and flags describe them together.
// The methods lock; code that touches the fields directly while a source is in use has to take
// m_Mutex itself.
struct FakeCameraState {
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<QImage> m_Frames;
    // Open reads this without clearing it, so opens keep failing until the test sets it back to 0.
    int m_nOpenError = 0;       // an AbstractGrabber::Error for the next open
    bool m_bFail = false;       // the next grab fails (read error)
    bool m_bEnd = false;        // the camera stops by itself
    int m_nOpens = 0;
    bool m_bOpen = false;
    QSize m_Size{320, 240};

    // Works with or without an open source: Open leaves the queue alone, so frames pushed
    // beforehand come out first.
    void Push(const QImage& image)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Frames.push_back(image);
        m_Wake.notify_all();
    }
    void Fail()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bFail = true;
        m_Wake.notify_all();
    }
    void End()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bEnd = true;
        m_Wake.notify_all();
    }
    bool IsOpen()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_bOpen;
    }
};

// A picture that carries its number: a grey level and the digits.
inline QImage NumberedFrame(int n, QSize size = QSize(320, 240))
{
    QImage image(size, QImage::Format_RGB888);
    // 37 is odd, so red differs for each n from 0 to 255 and then repeats. Frame 10 gets red 370 %
    // 256 = 114, green 110 and blue 255 - 230 = 25. A negative n would give components outside
    // QColor's range.
    image.fill(QColor(n * 37 % 256, n * 11 % 256, 255 - n * 23 % 256));
    QPainter p(&image);
    p.setPen(Qt::white);
    p.drawText(10, 30, QString::number(n));
    return image;
}

class FakeCameraSource : public ICameraSource
{
public:
    explicit FakeCameraSource(std::shared_ptr<FakeCameraState> s) : m_pState(std::move(s)) {}
    int Open() override
    {
        std::lock_guard<std::mutex> lock(m_pState->m_Mutex);
        ++m_pState->m_nOpens;
        // A refused open still counts in m_nOpens but leaves m_bOpen and the pending fail and end
        // flags as they were.
        if (m_pState->m_nOpenError)
            return m_pState->m_nOpenError;
        m_pState->m_bOpen = true;
        m_pState->m_bFail = m_pState->m_bEnd = false;
        return 0;
    }
    GrabResult Grab(QImage* image) override
    {
        std::unique_lock<std::mutex> lock(m_pState->m_Mutex);
        // The wait releases the mutex, so the test can push meanwhile. The 20 ms bound returns
        // control to the caller as NoFrame when nothing is scripted; the predicate guards against
        // spurious wakeups.
        m_pState->m_Wake.wait_for(lock, std::chrono::milliseconds(20), [this] {
            return !m_pState->m_Frames.empty() || m_pState->m_bFail || m_pState->m_bEnd;
        });
        // Failure wins over the end, and both win over queued frames, which stay in the queue. The
        // flags aren't reset here, so later grabs repeat the result until a successful open.
        if (m_pState->m_bFail)
            return Failed;
        if (m_pState->m_bEnd)
            return Ended;
        if (m_pState->m_Frames.empty())
            return NoFrame;
        *image = m_pState->m_Frames.front();
        m_pState->m_Frames.pop_front();
        return Frame;
    }
    void Close() override
    {
        std::lock_guard<std::mutex> lock(m_pState->m_Mutex);
        m_pState->m_bOpen = false;
    }

private:
    // Shared ownership keeps the state alive for a source that outlasts its provider.
    std::shared_ptr<FakeCameraState> m_pState;
};

class FakeCameraProvider : public ICameraProvider
{
public:
    QStringList m_Names{QStringLiteral("Test Camera")};
    std::shared_ptr<FakeCameraState> m_pState = std::make_shared<FakeCameraState>();

    QStringList DeviceNames() override { return m_Names; }
    QSize MaximumFrameSize(int) override { return m_pState->m_Size; }
    std::unique_ptr<ICameraSource> Create(int) override { return std::make_unique<FakeCameraSource>(m_pState); }
};

// A scripted sound input: a tone at the wall clock's pace.
struct FakeSoundState {
    std::mutex m_Mutex;
    int m_nOpenError = 0;  // an AbstractGrabber::Error for the next open
    // A successful Open resets this to 0, so an error has to be injected after the open to be
    // seen.
    int m_nError = 0;      // reported while open
    int m_nOpens = 0;
    bool m_bOpen = false;
    double m_dFrequency = 440.0;
    void Inject(int error)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_nError = error;
    }
    bool IsOpen()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_bOpen;
    }
};

class FakeSoundSource : public ISoundSource
{
public:
    explicit FakeSoundSource(std::shared_ptr<FakeSoundState> s) : m_pState(std::move(s)) {}
    int Open(const AudioFormat& format) override
    {
        std::lock_guard<std::mutex> lock(m_pState->m_Mutex);
        ++m_pState->m_nOpens;
        if (m_pState->m_nOpenError)
            return m_pState->m_nOpenError;
        // Two flags: the shared one answers the test's IsOpen, the source's own one decides
        // whether this source yields sound and errors.
        m_pState->m_bOpen = m_bOpen = true;
        m_pState->m_nError = 0;
        m_nRate = format.sampleRate();
        m_nChannels = format.channelCount();
        m_Clock.start();
        return 0;
    }
    QByteArray Take() override
    {
        std::lock_guard<std::mutex> lock(m_pState->m_Mutex);
        if (!m_bOpen)
            return QByteArray();
        // Counted from the open rather than from the last call, so rounding doesn't add up over
        // many calls. Multiplying first keeps the fraction: 20 ms at 44100 Hz gives 882 sample
        // frames.
        const qint64 due = m_Clock.nsecsElapsed() * m_nRate / 1000000000LL;
        QByteArray out;
        // Two bytes per sample, as the tone is written as 16-bit whatever sample size the format
        // asked for: 882 new frames make 1764 bytes in mono, 3528 in stereo.
        out.resize(int((due - m_nProduced) * m_nChannels * 2));
        auto* p = reinterpret_cast<qint16*>(out.data());
        // m_nProduced carries on across calls, so the sine's phase continues from one block to the
        // next. Every channel gets the same value.
        for (; m_nProduced < due; ++m_nProduced)
            for (int c = 0; c < m_nChannels; ++c)
                *p++ = qint16(8000 * std::sin(2 * M_PI * m_pState->m_dFrequency * m_nProduced / m_nRate));
        return out;
    }
    int Error() override
    {
        std::lock_guard<std::mutex> lock(m_pState->m_Mutex);
        return m_bOpen ? m_pState->m_nError : 0;
    }
    void Close() override
    {
        std::lock_guard<std::mutex> lock(m_pState->m_Mutex);
        m_pState->m_bOpen = m_bOpen = false;
    }

private:
    std::shared_ptr<FakeSoundState> m_pState;
    QElapsedTimer m_Clock;
    qint64 m_nProduced = 0;
    int m_nRate = 44100;
    int m_nChannels = 1;
    bool m_bOpen = false;
};

class FakeSoundProvider : public ISoundProvider
{
public:
    QHash<int, QString> m_Devices;
    std::shared_ptr<FakeSoundState> m_pState = std::make_shared<FakeSoundState>();
    QHash<int, QString> Devices() override { return m_Devices; }
    std::shared_ptr<ISoundSource> Create(int index) override
    {
        // An index missing from m_Devices gives a null source, which lets a test script a device
        // that is gone.
        if (!m_Devices.contains(index))
            return nullptr;
        return std::make_shared<FakeSoundSource>(m_pState);
    }
};

// Installs a scripted camera and sound inputs for one test; restores the
// system's on destruction.
struct FakeDevices {
    std::shared_ptr<FakeCameraProvider> m_pProvider = std::make_shared<FakeCameraProvider>();
    std::shared_ptr<FakeSoundProvider> m_pSound = std::make_shared<FakeSoundProvider>();
    explicit FakeDevices(bool camera = true, QHash<int, QString> audio = {{0, QStringLiteral("Test Microphone")}})
    {
        // The provider is installed even without a camera; its empty name list is what stands for
        // a machine that has none.
        if (!camera)
            m_pProvider->m_Names.clear();
        m_pSound->m_Devices = audio;
        CameraGrabber::SetProvider(m_pProvider);
        AudioGrabber::SetProvider(m_pSound);
    }
    ~FakeDevices()
    {
        CameraGrabber::SetProvider(nullptr);
        AudioGrabber::SetProvider(nullptr);
    }
    FakeCameraState& Camera() { return *m_pProvider->m_pState; }
    FakeSoundState& Sound() { return *m_pSound->m_pState; }
};
