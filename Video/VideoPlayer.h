#pragma once
#include <QMediaPlayer>
#include <QObject>
#include <QString>

class QAbstractVideoSurface;

// The little the window asks of a media player. The program plays through
// QMediaPlayer (CMediaPlayerBackend); a test puts a player of its own here
// and hands frames to the surface itself.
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
    virtual int Error() const = 0;
    virtual void SetVideoOutput(QAbstractVideoSurface* surface) = 0;

Q_SIGNALS:
    void durationChanged(qint64 duration);
    void stateChanged(QMediaPlayer::State state);
};

class CMediaPlayerBackend : public IVideoPlayer
{
    Q_OBJECT
public:
    explicit CMediaPlayerBackend(QObject* parent);

    void SetMedia(const QString& path) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void SetPosition(qint64 ms) override;
    void SetVolume(int volume) override;
    qint64 Duration() const override;
    bool IsVideoAvailable() const override;
    int Error() const override;
    void SetVideoOutput(QAbstractVideoSurface* surface) override;

private:
    QMediaPlayer* m_pPlayer;
};
