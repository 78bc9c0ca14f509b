#include "Video/VideoPlayer.h"

#include <QMediaContent>
#include <QUrl>

CMediaPlayerBackend::CMediaPlayerBackend(QObject* parent)
    : IVideoPlayer(parent), m_pPlayer(new QMediaPlayer(this))
{
    connect(m_pPlayer, &QMediaPlayer::durationChanged, this, &IVideoPlayer::durationChanged);
    connect(m_pPlayer, &QMediaPlayer::stateChanged, this, &IVideoPlayer::stateChanged);
}

void CMediaPlayerBackend::SetMedia(const QString& path)
{
    m_pPlayer->setMedia(path.isEmpty() ? QMediaContent(QUrl()) : QMediaContent(QUrl::fromLocalFile(path)));
}

void CMediaPlayerBackend::Play() { m_pPlayer->play(); }
void CMediaPlayerBackend::Pause() { m_pPlayer->pause(); }
void CMediaPlayerBackend::Stop() { m_pPlayer->stop(); }
void CMediaPlayerBackend::SetPosition(qint64 ms) { m_pPlayer->setPosition(ms); }
void CMediaPlayerBackend::SetVolume(int volume) { m_pPlayer->setVolume(volume); }
qint64 CMediaPlayerBackend::Duration() const { return m_pPlayer->duration(); }
bool CMediaPlayerBackend::IsVideoAvailable() const { return m_pPlayer->isVideoAvailable(); }
int CMediaPlayerBackend::Error() const { return int(m_pPlayer->error()); }
void CMediaPlayerBackend::SetVideoOutput(QAbstractVideoSurface* surface) { m_pPlayer->setVideoOutput(surface); }
