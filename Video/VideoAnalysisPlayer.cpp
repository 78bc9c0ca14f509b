#include "Video/VideoAnalysisPlayer.h"

#include <opencv2/videoio.hpp>

#include <cmath>

struct CVideoAnalysisPlayer::Capture {
    cv::VideoCapture capture;
};

CVideoAnalysisPlayer::CVideoAnalysisPlayer() : m_pCapture(new Capture) {}

CVideoAnalysisPlayer::~CVideoAnalysisPlayer()
{
    m_pCapture->capture.release();
    delete m_pCapture;
}

bool CVideoAnalysisPlayer::LoadVideo(const QString& path, qint64* frameCount, double* frameRate)
{
    cv::VideoCapture& cap = m_pCapture->capture;
    cap.release();
    try {
        if (!cap.open(path.toUtf8().toStdString()) || !cap.isOpened())
            return false;
    } catch (const cv::Exception&) {
        return false;
    }
    const double fps = cap.get(cv::CAP_PROP_FPS);
    const double count = cap.get(cv::CAP_PROP_FRAME_COUNT);
    cap.release();
    if (!std::isfinite(fps) || fps <= 0.0 || !std::isfinite(count) || count < 2.0)
        return false;
    *frameRate = fps;
    *frameCount = qint64(count);
    return true;
}
