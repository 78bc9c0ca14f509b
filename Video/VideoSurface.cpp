/*
 * Turns video frames handed to present() into upright 32-bit images and emits them with a frame
 * number. The offered formats are the ones the conversion switch handles, so a format added to one
 * belongs in the other. Frame rate and fallback stamp must be current before a frame arrives.
 */
#include "Video/VideoSurface.h"

#include <QTransform>
#include <QVideoSurfaceFormat>

#include <cmath>

CVideoSurface_Player::CVideoSurface_Player(QObject* parent) : QAbstractVideoSurface(parent) {}

QList<QVideoFrame::PixelFormat> CVideoSurface_Player::supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const
{
    if (type != QAbstractVideoBuffer::NoHandle)
        return {};
    return {QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32, QVideoFrame::Format_ARGB32_Premultiplied,
            QVideoFrame::Format_RGB565, QVideoFrame::Format_RGB555};
}

QImage CVideoSurface_Player::FrameToImage(const QVideoFrame& source, bool bottomToTop)
{
    if (!source.isValid())
        return QImage();
    QVideoFrame frame(source);
    if (!frame.map(QAbstractVideoBuffer::ReadOnly))
        return QImage();
    QImage image;
    const uchar* bits = frame.bits();
    const int w = frame.width();
    const int h = frame.height();
    const int stride = frame.bytesPerLine();
    switch (frame.pixelFormat()) {
    case QVideoFrame::Format_RGB32:
    case QVideoFrame::Format_ARGB32:
    case QVideoFrame::Format_ARGB32_Premultiplied:
        // The wrapped bits belong to the mapping and end with unmap(), hence the deep copy; the
        // 16-bit cases get their own pixels from the format conversion.
        image = QImage(bits, w, h, stride, QImage::Format_ARGB32).copy();
        break;
    case QVideoFrame::Format_RGB565:
        image = QImage(bits, w, h, stride, QImage::Format_RGB16).convertToFormat(QImage::Format_ARGB32);
        break;
    case QVideoFrame::Format_RGB555:
        image = QImage(bits, w, h, stride, QImage::Format_RGB555).convertToFormat(QImage::Format_ARGB32);
        break;
    default:
        break;
    }
    frame.unmap();
    // Half a turn about the X axis swaps top and bottom without mirroring left and right.
    if (bottomToTop && !image.isNull())
        image = image.transformed(QTransform().rotate(180, Qt::XAxis), Qt::FastTransformation);
    return image;
}

qint64 CVideoSurface_Player::FrameIndex(const QVideoFrame& frame, double frameRate, qint64 fallback)
{
    const qint64 start = frame.startTime();
    if (start < 0 || !(frameRate > 0.0))
        return fallback;
    // Start times are in microseconds: 33333 at 30 fps gives 0.99999, which rounds to frame 1
    // where truncation would give 0.
    return qint64(std::llround(double(start) * frameRate / 1e6));
}

bool CVideoSurface_Player::present(const QVideoFrame& frame)
{
    const bool flip = surfaceFormat().scanLineDirection() == QVideoSurfaceFormat::BottomToTop;
    const QImage image = FrameToImage(frame, flip);
    if (!image.isNull())
        emit frameArived(image, FrameIndex(frame, m_dFrameRate, m_nFrameStamp));
    // An unreadable frame emits nothing but still counts as presented.
    return true;
}
