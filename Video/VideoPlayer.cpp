/*
 * Plays a video by decoding ahead on a second thread and handing frames to a surface by the clock.
 * SetMedia opens the file and starts PlayerShared::Run, which fills queues of frames and sound;
 * Tick, run by the timer, by Run's queued wake and by the sound output, empties them and presents
 * at most one frame. The two threads share their state in PlayerShared under its mutex. A seek
 * clears the queues and raises a counter, by which late results are dropped. Without an open file,
 * Play, Pause, Stop and SetPosition do nothing.
 */
#include "Video/VideoPlayer.h"

#include "Video/VideoDecoder.h"

#include <QAbstractVideoSurface>
#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

namespace {
// Frames decoded ahead: enough to ride out a busy moment, little memory.
// Large frames are fewer: at most this many bytes wait (one frame always
// may), so even the largest frames the decoder takes cost a few frames.
constexpr size_t MaxQueuedFrames = 4;
constexpr qint64 MaxQueuedBytes = 64 * 1024 * 1024;
// Sound kept while nobody takes it (paused): a few seconds at most.
constexpr int MaxQueuedSound = 1 << 20;
// A frame later than this moves the clock on instead of hurrying the next.
constexpr qint64 MaxLateMs = 250;
// How often a playing sound output asks for more sound.
constexpr int SoundFeedMs = 10;
std::atomic<bool> g_SoundAllowed{true};
}  // namespace

// m_Mutex guards the queues, flags, seek request and error once the thread runs. The decoder is
// used without the lock, because after the start only Run touches it.
struct PlayerShared {
    struct Frame {
        QImage m_Image;
        qint64 m_nIndex;
    };
    std::unique_ptr<CVideoDecoder> m_pDecoder;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_bQuit = false;
    // The frame to seek to, or -1 when no seek waits. A newer request overwrites one not yet
    // taken.
    qint64 m_nSeekTo = -1;
    quint64 m_nSeeks = 0;  // seeks asked for; results of an older one are dropped
    std::deque<Frame> m_Frames;
    QByteArray m_Sound;
    bool m_bWantSound = false;
    // Set at the end, on a decoding error or on a failed seek; Run then sleeps until a seek clears
    // it.
    bool m_bEnded = false;
    QString m_Error;
    // Posts the player a wake when something new waits for it; one at a
    // time, until the player has looked.
    std::function<void()> m_Ready;
    bool m_bReadyPosted = false;

    // Call with m_Mutex held: Tick clears the flag under the same lock, so something queued after
    // Tick has looked posts a new wake.
    void Announce()
    {
        if (m_bReadyPosted)
            return;
        m_bReadyPosted = true;
        m_Ready();
    }

    // Asked before a frame is decoded, so the frame then added may pass the byte limit: two 3840 x
    // 2160 frames take 66,355,200 bytes, under the 67,108,864 allowed, and a third still joins
    // them.
    bool HasRoom() const
    {
        if (m_Frames.size() >= MaxQueuedFrames)
            return false;
        qint64 bytes = 0;
        for (const Frame& f : m_Frames)
            bytes += f.m_Image.sizeInBytes();
        return m_Frames.empty() || bytes < MaxQueuedBytes;
    }

    // The decode thread's loop. It holds the lock except while waiting or inside the decoder, so
    // the player's thread is not held up by a slow decode.
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_bQuit || m_nSeekTo >= 0 || (!m_bEnded && HasRoom()); });
            if (m_bQuit)
                return;
            // Remembered under the lock, to tell after the decoder call whether another seek was
            // asked for meanwhile.
            const quint64 seek = m_nSeeks;
            if (m_nSeekTo >= 0) {
                const qint64 target = m_nSeekTo;
                m_nSeekTo = -1;
                lock.unlock();
                const bool ok = m_pDecoder->SeekToFrame(target);
                lock.lock();
                // A failed seek counts as the end only when no newer one waits; otherwise the
                // newer one would be taken for ended before it was tried.
                if (!ok && seek == m_nSeeks && m_nSeekTo < 0) {
                    m_bEnded = true;
                    Announce();
                }
                continue;
            }
            lock.unlock();
            QImage image;
            qint64 index = 0;
            QByteArray sound;
            const CVideoDecoder::Result result = m_pDecoder->Next(&image, &index, &sound);
            lock.lock();
            // What was decoded belongs to the position before the seek. Queuing it would show an
            // old frame as the first one at the new position.
            if (seek != m_nSeeks || m_nSeekTo >= 0)
                continue;
            switch (result) {
            case CVideoDecoder::VideoFrame:
                m_Frames.push_back({image, index});
                Announce();
                break;
            case CVideoDecoder::Sound:
                if (m_bWantSound) {
                    m_Sound += sound;
                    // The oldest sound goes first. At 48000 Hz in 16-bit stereo, 192,000 bytes a
                    // second, the limit holds about 5.5 seconds.
                    if (m_Sound.size() > MaxQueuedSound)
                        m_Sound.remove(0, m_Sound.size() - MaxQueuedSound);
                    Announce();
                }
                break;
            case CVideoDecoder::End:
                m_bEnded = true;
                Announce();
                break;
            case CVideoDecoder::Failed:
                m_bEnded = true;
                m_Error = m_pDecoder->ErrorText();
                Announce();
                break;
            }
        }
    }
};

// Read when SetMedia opens a file, so a change leaves the sound of a file already open as it is.
void CVideoFilePlayer::SetSoundAllowed(bool allowed) { g_SoundAllowed = allowed; }

CVideoFilePlayer::CVideoFilePlayer(QObject* parent) : IVideoPlayer(parent), m_pTick(new QTimer(this))
{
    m_pTick->setTimerType(Qt::PreciseTimer);
    // Single shot, because Tick works out a new wait each time from the next frame's due time.
    m_pTick->setSingleShot(true);
    connect(m_pTick, &QTimer::timeout, this, &CVideoFilePlayer::Tick);
}

CVideoFilePlayer::~CVideoFilePlayer()
{
    // The thread ends first, since its wake calls back into this object.
    EndThread();
    StopSound();
    if (m_pSurface && m_pSurface->isActive())
        m_pSurface->stop();
}

// Waits for the decoder call in progress to return, then frees the shared state. The flag is set
// under the mutex so that Run cannot miss it between testing its condition and going to sleep.
void CVideoFilePlayer::EndThread()
{
    if (!m_pShared)
        return;
    {
        std::lock_guard<std::mutex> lock(m_pShared->m_Mutex);
        m_pShared->m_bQuit = true;
    }
    m_pShared->m_Wake.notify_all();
    if (m_pShared->m_Thread.joinable())
        m_pShared->m_Thread.join();
    m_pShared.reset();
}

// Only stores the surface; SetMedia starts it with the frame size of the file it opens.
void CVideoFilePlayer::SetVideoOutput(QAbstractVideoSurface* surface) { m_pSurface = surface; }

// Drops the old file completely before opening the new one; an empty path just closes. The file is
// opened on the calling thread, and the decoder passes to the decode thread only once sound is set
// up.
void CVideoFilePlayer::SetMedia(const QString& path)
{
    EndThread();
    StopSound();
    delete m_pSound;
    m_pSound = nullptr;
    m_pTick->stop();
    if (m_pSurface && m_pSurface->isActive())
        m_pSurface->stop();
    const qint64 oldDuration = m_nDuration;
    m_bVideo = false;
    m_Error.clear();
    m_dFps = 0.0;
    m_nCount = 0;
    m_nDuration = 0;
    // Back to zero to match the seek counter of the new PlayerShared.
    m_nSeeks = m_nShownSeek = 0;
    m_Show = ShowNothing;
    m_bRebase = true;
    m_LastImage = QImage();
    m_nLastFrame = -1;
    SetState(QMediaPlayer::StoppedState);
    if (!path.isEmpty()) {
        auto decoder = std::make_unique<CVideoDecoder>();
        if (!decoder->Open(path)) {
            m_Error = decoder->ErrorText();
        } else if (!(decoder->FrameRate() > 0.0)) {
            m_Error = tr("the video gives no frame rate");
        } else {
            m_dFps = decoder->FrameRate();
            m_nCount = decoder->FrameCount();
            m_nDuration = decoder->DurationMs();
            m_Size = decoder->FrameSize();
            bool sound = false;
            const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
            if (decoder->HasSound() && g_SoundAllowed && !device.isNull()) {
                QAudioFormat format;
                format.setCodec(QStringLiteral("audio/pcm"));
                format.setSampleRate(decoder->SoundRate());
                format.setChannelCount(qBound(1, decoder->SoundChannels(), 2));
                format.setSampleSize(16);
                format.setSampleType(QAudioFormat::SignedInt);
                format.setByteOrder(QAudioFormat::LittleEndian);
                if (!device.isFormatSupported(format))
                    format = device.nearestFormat(format);
                // The nearest format may be of another kind, while the decoder delivers only
                // signed 16-bit samples, written here as little-endian. If it does not fit, the
                // video plays without sound.
                if (format.sampleSize() == 16 && format.sampleType() == QAudioFormat::SignedInt &&
                    format.byteOrder() == QAudioFormat::LittleEndian &&
                    decoder->EnableSound(format.sampleRate(), format.channelCount())) {
                    m_SoundFormat = format;
                    m_pSound = new QAudioOutput(device, format, this);
                    m_pSound->setVolume(m_nVolume / 100.0);
                    m_pSound->setNotifyInterval(SoundFeedMs);
                    // Tick also feeds the sound, so it must run between frames and not only when
                    // one is due.
                    connect(m_pSound, &QAudioOutput::notify, this, &CVideoFilePlayer::Tick);
                    sound = true;
                }
            }
            m_pShared = std::make_shared<PlayerShared>();
            m_pShared->m_pDecoder = std::move(decoder);
            m_pShared->m_bWantSound = sound;
            // Queued to this thread; the decode thread ends before the player does.
            m_pShared->m_Ready = [this] { QMetaObject::invokeMethod(this, &CVideoFilePlayer::Tick, Qt::QueuedConnection); };
            // A plain pointer is enough: EndThread joins the thread before it releases the shared
            // state.
            PlayerShared* shared = m_pShared.get();
            m_pShared->m_Thread = std::thread([shared] { shared->Run(); });
            m_bVideo = true;
            if (m_pSurface)
                m_pSurface->start(QVideoSurfaceFormat(m_Size, QVideoFrame::Format_ARGB32));
        }
    }
    // Sent last, so that a handler finds the new file fully set up.
    if (m_nDuration != oldDuration)
        emit durationChanged(m_nDuration);
}

void CVideoFilePlayer::SetState(QMediaPlayer::State state)
{
    if (m_State == state)
        return;
    // Stored before the signal, so a handler that asks or changes the state sees the new one.
    m_State = state;
    emit stateChanged(state);
}

// A negative wait stops the timer; the next Tick then comes from the decode thread or the sound
// output.
void CVideoFilePlayer::UpdateTimer(qint64 waitMs)
{
    const bool needed = m_pShared && (m_State == QMediaPlayer::PlayingState || m_Show != ShowNothing);
    if (needed && waitMs >= 0)
        m_pTick->start(int(qMin<qint64>(waitMs, std::numeric_limits<int>::max())));
    else
        m_pTick->stop();
}

// Only the latest request counts: if frames 10, 20 and 30 are asked for during one decode, Run
// seeks to 30 alone. The clock is rebased because its base belongs to the old position.
void CVideoFilePlayer::RequestSeek(qint64 frame)
{
    if (!m_pShared)
        return;
    {
        std::lock_guard<std::mutex> lock(m_pShared->m_Mutex);
        m_pShared->m_nSeekTo = frame;
        m_nSeeks = ++m_pShared->m_nSeeks;
        m_pShared->m_Frames.clear();
        m_pShared->m_Sound.clear();
        m_pShared->m_bEnded = false;
    }
    m_pShared->m_Wake.notify_all();
    m_bRebase = true;
}

void CVideoFilePlayer::Play()
{
    if (!m_pShared)
        return;
    m_Show = ShowNothing;
    // The clock runs on during a pause. After 200 ms, less than the lateness Tick rebases for, the
    // next frames would otherwise be hurried out.
    if (m_State != QMediaPlayer::PlayingState)
        m_bRebase = true;
    StartSound();
    SetState(QMediaPlayer::PlayingState);
    UpdateTimer();
}

void CVideoFilePlayer::Pause()
{
    if (!m_pShared)
        return;
    // The last frame is shown again if it was presented since the latest seek; otherwise the pause
    // waits for the frame at the new position.
    if (m_Show == ShowNothing)
        m_Show = m_nShownSeek == m_nSeeks && m_nLastFrame >= 0 ? ShowLast : ShowAtPosition;
    if (m_pSound && m_pSoundIo)
        m_pSound->suspend();
    SetState(QMediaPlayer::PausedState);
    UpdateTimer();
}

void CVideoFilePlayer::Stop()
{
    if (!m_pShared)
        return;
    StopSound();
    m_Show = ShowNothing;
    // A stopped player stands at the start, as a media player does.
    if (m_State != QMediaPlayer::StoppedState)
        RequestSeek(0);
    // After the seek, so that a position set by a stateChanged handler is not overwritten by the
    // return to the start.
    SetState(QMediaPlayer::StoppedState);
    UpdateTimer();
}

// At 30 frames a second, frame 1 starts at 33.33 ms, rounded to 33: 33.5 * 30 / 1000 is 1.005,
// giving frame 1, where 33 alone would give 0.99 and frame 0.
void CVideoFilePlayer::SetPosition(qint64 ms)
{
    if (!m_pShared)
        return;
    // The frame shown at a time; half a millisecond of grace so that a
    // position rounded to whole milliseconds finds the frame starting there.
    qint64 frame = qint64(std::floor((double(qMax<qint64>(0, ms)) + 0.5) * m_dFps / 1000.0));
    // A time past the end finds the last frame. A count of 0 sets no limit.
    if (m_nCount > 0)
        frame = qMin(frame, m_nCount - 1);
    // Stopped rather than suspended, so that StartSound begins afresh instead of resuming with
    // sound of the old position.
    if (m_pSoundIo)
        StopSound();
    RequestSeek(frame);
    if (m_State == QMediaPlayer::PlayingState)
        StartSound();
    else
        m_Show = ShowAtPosition;
    UpdateTimer();
}

void CVideoFilePlayer::SetVolume(int volume)
{
    // Kept even without a sound output; SetMedia applies it to the next one.
    m_nVolume = qBound(0, volume, 100);
    if (m_pSound)
        m_pSound->setVolume(m_nVolume / 100.0);
}

// Resumes a suspended output, leaves a running one alone, and starts one that is stopped.
void CVideoFilePlayer::StartSound()
{
    if (!m_pSound)
        return;
    if (m_pSoundIo && m_pSound->state() == QAudio::SuspendedState) {
        m_pSound->resume();
        return;
    }
    if (m_pSoundIo)
        return;
    m_pSoundIo = m_pSound->start();
    if (!m_pSoundIo || m_pSound->error() != QAudio::NoError) {
        // A device that will not play: the video goes on without sound.
        m_pSoundIo = nullptr;
        // Deleted later, as this can run inside the output's own notify signal, through Tick and a
        // surface that seeks.
        m_pSound->deleteLater();
        m_pSound = nullptr;
        if (m_pShared) {
            std::lock_guard<std::mutex> lock(m_pShared->m_Mutex);
            m_pShared->m_bWantSound = false;
            m_pShared->m_Sound.clear();
        }
    }
}

void CVideoFilePlayer::StopSound()
{
    if (m_pSound && m_pSoundIo)
        m_pSound->stop();
    // Null marks the output as not started, which StartSound and Tick test.
    m_pSoundIo = nullptr;
}

// Picks the frame and sound under the lock, then writes and presents after releasing it, so that a
// handler may call back into the player.
void CVideoFilePlayer::Tick()
{
    // A wake already queued can still arrive after the file was closed.
    if (!m_pShared) {
        m_pTick->stop();
        return;
    }
    if (!m_Clock.isValid())
        m_Clock.start();
    const qint64 now = m_Clock.elapsed();
    QImage image;
    qint64 frame = -1;
    bool ended = false;
    QByteArray sound;
    // Until the next frame is due; -1 waits for the decode thread's wake.
    qint64 wait = -1;
    {
        std::lock_guard<std::mutex> lock(m_pShared->m_Mutex);
        m_pShared->m_bReadyPosted = false;
        std::deque<PlayerShared::Frame>& frames = m_pShared->m_Frames;
        if (m_State == QMediaPlayer::PlayingState) {
            if (!frames.empty()) {
                const qint64 next = frames.front().m_nIndex;
                const qint64 due = DueMs(next);
                if (m_bRebase || now >= due) {
                    // With frame 0 based at 1000 ms and 25 frames a second, frame 10 is due at
                    // 1400. Shown at 1500, it keeps the base and frame 11, due at 1440, follows at
                    // once. Shown at 1700, it becomes the base and frame 11 is due at 1740.
                    if (m_bRebase || now - due > MaxLateMs) {
                        m_nBaseFrame = next;
                        m_nBaseMs = now;
                        m_bRebase = false;
                    }
                    image = frames.front().m_Image;
                    frame = next;
                    frames.pop_front();
                    if (!frames.empty())
                        wait = qMax<qint64>(0, DueMs(frames.front().m_nIndex) - now);
                    else if (m_pShared->m_bEnded)
                        wait = 0;  // the next tick stops at the end
                } else {
                    wait = due - now;
                }
            } else if (m_pShared->m_bEnded) {
                // Reached only with the queue empty, so the frames decoded before the end are
                // shown first.
                ended = true;
            }
            if (m_pSoundIo && !m_pShared->m_Sound.isEmpty()) {
                // Takes no more than the output has room for; the rest stays queued for a later
                // tick.
                const int room = m_pSound->bytesFree();
                if (room > 0) {
                    sound = m_pShared->m_Sound.left(room);
                    m_pShared->m_Sound.remove(0, sound.size());
                }
            }
        } else if (m_Show == ShowLast) {
            image = m_LastImage;
            frame = m_nLastFrame;
        } else if (m_Show == ShowAtPosition) {
            if (!frames.empty()) {
                image = frames.front().m_Image;
                frame = frames.front().m_nIndex;
                frames.pop_front();
            } else if (m_pShared->m_bEnded) {
                // Nothing at the position (a file shorter than it says): the
                // frame on screen stays, shown again for whoever waits for one.
                image = m_LastImage;
                frame = m_nLastFrame;
                if (frame < 0)
                    m_Show = ShowNothing;
            }
        }
        if (!m_pShared->m_Error.isEmpty())
            m_Error = m_pShared->m_Error;
    }
    // Taking a frame may have made room, for which Run waits.
    m_pShared->m_Wake.notify_all();
    if (!sound.isEmpty() && m_pSoundIo)
        m_pSoundIo->write(sound);
    if (ended) {
        // The end of the video: the player stops by itself.
        Stop();
        // Stop has already set the timer, and its handlers may have started something new that the
        // lines below would disturb.
        return;
    }
    // The request is met. It is cleared before Present, so that a seek made by the surface's
    // handler can set a new one.
    if (frame >= 0 && m_State != QMediaPlayer::PlayingState)
        m_Show = ShowNothing;
    UpdateTimer(wait);
    if (frame >= 0)
        Present(image, frame);
}

// Counted from the base rather than from the frame before, so rounding does not add up: at 30
// frames a second from 0, frames 1, 2 and 3 are due at 33, 66 and 100 ms.
qint64 CVideoFilePlayer::DueMs(qint64 frame) const
{
    return m_nBaseMs + qint64((frame - m_nBaseFrame) * 1000.0 / m_dFps);
}

void CVideoFilePlayer::Present(const QImage& image, qint64 frame)
{
    // Recorded before the surface gets the frame, so a handler that pauses finds it as the last
    // one shown.
    m_LastImage = image;
    m_nLastFrame = frame;
    m_nShownSeek = m_nSeeks;
    if (!m_pSurface)
        return;
    QVideoFrame video(image);
    // The start time carries the frame number to the surface.
    video.setStartTime(qint64(std::llround(double(frame) * 1e6 / m_dFps)));
    // The window may seek, stop or even go from inside its frame handler:
    // this is the last thing the tick does.
    m_pSurface->present(video);
}
