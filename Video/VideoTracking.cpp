#include "Video/VideoTracking.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace VideoTracking {

cv::Mat ImageToMat(const QImage& image, int type)
{
    cv::Mat result;
    if (image.isNull())
        return result;
    const QImage argb = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
    const cv::Mat view(argb.height(), argb.width(), type, const_cast<uchar*>(argb.constBits()),
                       size_t(argb.bytesPerLine()));
    view.copyTo(result);
    cv::cvtColor(result, result, cv::COLOR_BGRA2RGB);
    return result;
}

namespace {
bool Fits(const cv::Mat& frame, const cv::Mat& templ)
{
    return !frame.empty() && !templ.empty() && templ.cols <= frame.cols && templ.rows <= frame.rows &&
           templ.type() == frame.type();
}

cv::Point BestIn(const cv::Mat& area, const cv::Mat& templ)
{
    cv::Mat result;
    cv::matchTemplate(area, templ, result, cv::TM_SQDIFF);
    cv::Point minLoc;
    cv::minMaxLoc(result, nullptr, nullptr, &minLoc, nullptr);
    return minLoc;
}
}  // namespace

bool MatchWhole(const cv::Mat& frame, const cv::Mat& templ, QPoint* best)
{
    if (!Fits(frame, templ))
        return false;
    const cv::Point p = BestIn(frame, templ);
    *best = QPoint(p.x, p.y);
    return true;
}

bool MatchAround(const cv::Mat& frame, const cv::Mat& templ, const QPoint& last, bool haveLast, QPoint* best)
{
    if (!Fits(frame, templ))
        return false;
    if (haveLast) {
        const int left = std::max(0, last.x() - templ.cols);
        const int top = std::max(0, last.y() - templ.rows);
        const int right = std::min(frame.cols, last.x() + 2 * templ.cols);
        const int bottom = std::min(frame.rows, last.y() + 2 * templ.rows);
        if (right - left >= templ.cols && bottom - top >= templ.rows) {
            const cv::Rect window(left, top, right - left, bottom - top);
            const cv::Point p = BestIn(frame(window), templ);
            const int maxX = window.width - templ.cols;
            const int maxY = window.height - templ.rows;
            // A match on the window's edge may lie beyond it, unless that
            // edge is the frame's own.
            const bool edge = (p.x == 0 && left > 0) || (p.y == 0 && top > 0) ||
                              (p.x == maxX && right < frame.cols) || (p.y == maxY && bottom < frame.rows);
            if (!edge) {
                *best = QPoint(left + p.x, top + p.y);
                return true;
            }
        }
    }
    return MatchWhole(frame, templ, best);
}

QPointF PixelToAxis(double x, double y, const QPoint& origin, double angle)
{
    const double a = 3.14159 * angle / 180.0;
    const double dx = x - origin.x();
    const double dy = origin.y() - y;
    double theta;
    if (dx > 0)
        theta = std::atan(dy / dx);
    else if (dx < 0)
        theta = std::atan(dy / dx) + 3.14159;
    else
        theta = dy >= 0 ? 1.570795 : -1.570795;
    const double r = std::sqrt(dx * dx + dy * dy);
    return QPointF(r * std::cos(theta - a), r * std::sin(theta - a));
}

}  // namespace VideoTracking
