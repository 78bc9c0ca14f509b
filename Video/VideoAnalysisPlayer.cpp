#include "Video/VideoAnalysisPlayer.h"

#include "Video/VideoDecoder.h"

#include <QCoreApplication>

#include <cmath>

bool CVideoAnalysisPlayer::LoadVideo(const QString& path, qint64* frameCount, double* frameRate, QString* reason)
{
    // The same reader the player uses, so the count and rate are the ones
    // the frames will carry.
    CVideoDecoder decoder;
    if (!decoder.Open(path)) {
        if (reason)
            *reason = decoder.ErrorText();
        return false;
    }
    const double fps = decoder.FrameRate();
    const qint64 count = decoder.FrameCount();
    if (!std::isfinite(fps) || fps <= 0.0 || count < 2) {
        if (reason)
            *reason = QCoreApplication::translate("CVideoDecoder", "the video has fewer than two frames");
        return false;
    }
    *frameRate = fps;
    *frameCount = count;
    return true;
}
