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
    // File back ends only: left to choose, OpenCV also asks camera back ends
    // (which scan the USB bus) about a file none of these can read.
    const std::string name = path.toUtf8().toStdString();
    bool opened = false;
    for (int api : {int(cv::CAP_FFMPEG), int(cv::CAP_GSTREAMER), int(cv::CAP_OPENCV_MJPEG)}) {
        try {
            opened = cap.open(name, api) && cap.isOpened();
        } catch (const cv::Exception&) {
            opened = false;
        }
        if (opened)
            break;
        cap.release();
    }
    if (!opened)
        return false;
    const double fps = cap.get(cv::CAP_PROP_FPS);
    const double count = cap.get(cv::CAP_PROP_FRAME_COUNT);
    cap.release();
    if (!std::isfinite(fps) || fps <= 0.0 || !std::isfinite(count) || count < 2.0)
        return false;
    *frameRate = fps;
    *frameCount = qint64(count);
    return true;
}
