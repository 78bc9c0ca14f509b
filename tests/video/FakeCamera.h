#pragma once
// Scripted cameras and sound inputs for the recording tests: the test pushes
// numbered frames, injects errors or lets a camera stop by itself.
#include "Video/Recording.h"

#include <QColor>
#include <QPainter>

#include <condition_variable>
#include <deque>
#include <mutex>

struct FakeCameraState {
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<QImage> m_Frames;
    int m_nOpenError = 0;       // an AbstractGrabber::Error for the next open
    bool m_bFail = false;       // the next grab fails (read error)
    bool m_bEnd = false;        // the camera stops by itself
    int m_nOpens = 0;
    bool m_bOpen = false;
    QSize m_Size{320, 240};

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
        if (m_pState->m_nOpenError)
            return m_pState->m_nOpenError;
        m_pState->m_bOpen = true;
        m_pState->m_bFail = m_pState->m_bEnd = false;
        return 0;
    }
    GrabResult Grab(QImage* image) override
    {
        std::unique_lock<std::mutex> lock(m_pState->m_Mutex);
        m_pState->m_Wake.wait_for(lock, std::chrono::milliseconds(20), [this] {
            return !m_pState->m_Frames.empty() || m_pState->m_bFail || m_pState->m_bEnd;
        });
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

// Installs a scripted camera and sound inputs for one test; restores the
// system's on destruction.
struct FakeDevices {
    std::shared_ptr<FakeCameraProvider> m_pProvider = std::make_shared<FakeCameraProvider>();
    explicit FakeDevices(bool camera = true, QHash<int, QString> audio = {{0, QStringLiteral("Test Microphone")}})
    {
        if (!camera)
            m_pProvider->m_Names.clear();
        CameraGrabber::SetProvider(m_pProvider);
        AudioGrabber::SetDeviceLister([audio] { return audio; });
    }
    ~FakeDevices()
    {
        CameraGrabber::SetProvider(nullptr);
        AudioGrabber::SetDeviceLister(nullptr);
    }
    FakeCameraState& Camera() { return *m_pProvider->m_pState; }
};
