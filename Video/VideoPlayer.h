#pragma once
#include <QAudioFormat>
#include <QElapsedTimer>
#include <QImage>
#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QAbstractVideoSurface;
class QAudioOutput;
class QIODevice;
class QTimer;

// The little the window asks of a media player. The program plays through
// CVideoFilePlayer; a test may put a player of its own here and hand frames
// to the surface itself.
class IVideoPlayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~IVideoPlayer() override = default;

    // A local file, or no media for an empty path.
    virtual void SetMedia(const QString& path) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void SetPosition(qint64 ms) = 0;
    virtual void SetVolume(int volume) = 0;
    virtual qint64 Duration() const = 0;
    virtual bool IsVideoAvailable() const = 0;
    // Why the media cannot be played, in the user's words; empty while it can.
    virtual QString ErrorText() const = 0;
    virtual void SetVideoOutput(QAbstractVideoSurface* surface) = 0;

Q_SIGNALS:
    void durationChanged(qint64 duration);
    void stateChanged(QMediaPlayer::State state);
};

struct PlayerShared;

// Plays a video file decoded by CVideoDecoder on a thread of its own. The
// decode thread leaves the next few frames (and the sound) in a
// mutex-guarded mailbox and posts the player a wake, its only call into a
// QObject; the player takes each frame at its time, on a single-shot timer
// set for the next frame's due time, so every frame is shown and in order. On a
// slow machine the video runs slower rather than skipping frames: tracking
// needs each one. Sound goes to the default output device where there is
// one; without one the video plays silent.
//
// As a media player does, a position set while not playing, or a pause,
// shows the frame at the position; play goes on from the position.
class CVideoFilePlayer : public IVideoPlayer
{
    Q_OBJECT
public:
    explicit CVideoFilePlayer(QObject* parent);
    ~CVideoFilePlayer() override;

    void SetMedia(const QString& path) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void SetPosition(qint64 ms) override;
    void SetVolume(int volume) override;
    qint64 Duration() const override { return m_nDuration; }
    bool IsVideoAvailable() const override { return m_bVideo; }
    QString ErrorText() const override { return m_Error; }
    void SetVideoOutput(QAbstractVideoSurface* surface) override;

    // Tests play without the sound device; true restores it.
    static void SetSoundAllowed(bool allowed);

private:
    void Tick();
    void EndThread();
    void RequestSeek(qint64 frame);
    void SetState(QMediaPlayer::State state);
    // Ticks after `waitMs` while there is something to play or show; a
    // negative wait leaves it to the decode thread's wake.
    void UpdateTimer(qint64 waitMs = 0);
    qint64 DueMs(qint64 frame) const;
    void StartSound();
    void StopSound();
    void Present(const QImage& image, qint64 frame);

    enum ShowRequest { ShowNothing, ShowLast, ShowAtPosition };

    std::shared_ptr<PlayerShared> m_pShared;
    QTimer* m_pTick = nullptr;
    QPointer<QAbstractVideoSurface> m_pSurface;
    QMediaPlayer::State m_State = QMediaPlayer::StoppedState;
    bool m_bVideo = false;
    QString m_Error;
    double m_dFps = 0.0;
    qint64 m_nCount = 0;
    qint64 m_nDuration = 0;
    QSize m_Size;
    // Seeks asked for so far, and the seek the frame on screen came after.
    quint64 m_nSeeks = 0;
    quint64 m_nShownSeek = 0;
    ShowRequest m_Show = ShowNothing;
    // Playing frames are due at m_nBaseMs + (frame - m_nBaseFrame) / fps on
    // m_Clock; a rebase makes the next frame due at once.
    bool m_bRebase = true;
    QElapsedTimer m_Clock;
    qint64 m_nBaseFrame = 0;
    qint64 m_nBaseMs = 0;
    QImage m_LastImage;
    qint64 m_nLastFrame = -1;
    QAudioOutput* m_pSound = nullptr;
    QIODevice* m_pSoundIo = nullptr;
    QAudioFormat m_SoundFormat;
    int m_nVolume = 100;
};
