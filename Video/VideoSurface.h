#pragma once
#include <QAbstractVideoSurface>
#include <QImage>

// The player's video output: every frame goes to the window as a 32-bit
// image with its frame number.
class CVideoSurface_Player : public QAbstractVideoSurface
{
    Q_OBJECT
public:
    explicit CVideoSurface_Player(QObject* parent = nullptr);

    QList<QVideoFrame::PixelFormat> supportedPixelFormats(
        QAbstractVideoBuffer::HandleType type = QAbstractVideoBuffer::NoHandle) const override;
    bool present(const QVideoFrame& frame) override;

    // The frame as an ARGB32 image that owns its pixels; null for a frame
    // that cannot be read.
    static QImage FrameToImage(const QVideoFrame& frame, bool bottomToTop);
    // The frame number of a frame: from its start time when the back end
    // gives one (a dropped frame then shifts nothing), else `fallback`.
    static qint64 FrameIndex(const QVideoFrame& frame, double frameRate, qint64 fallback);

    // Number of the next frame when the back end gives no start time; the
    // window sets and advances it.
    qint64 m_nFrameStamp = 0;
    // Frames per second of the video, to turn start times into numbers.
    double m_dFrameRate = 0.0;

Q_SIGNALS:
    void frameArived(QImage image, qint64 stamp);
};
