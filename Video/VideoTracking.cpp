#include "Video/VideoTracking.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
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

namespace {
// The frame's pixels as a matrix, without a copy; the image must stay alive.
cv::Mat View(const QImage& image)
{
    return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                   size_t(image.bytesPerLine()));
}
}  // namespace

bool Tracker::SetTemplate(const QImage& templ)
{
    m_Templ = ImageToMat(templ, CV_8UC4);
    m_nKnown = 0;
    m_nWholeSearches = 0;
    if (m_Templ.empty())
        return false;
    m_Softened = Softened(m_Templ);
    cv::Scalar mean, deviation;
    cv::meanStdDev(m_Softened, mean, deviation);
    double spread = 0.0;
    for (int c = 0; c < 3; ++c)
        spread += deviation[c] * deviation[c];
    // A template of one flat colour still tells its object from a patch
    // 8 levels off in each channel.
    m_dSpread = double(m_Templ.total()) * std::max(spread, 3.0 * 8.0 * 8.0);
    return true;
}

cv::Mat Tracker::Softened(const cv::Mat& rgb)
{
    // A compressed clip draws an object's edges a little differently at each
    // position (its colour is stored at half resolution): softened, only a
    // change of what is there counts.
    cv::Mat soft;
    cv::blur(rgb, soft, cv::Size(3, 3));
    soft.convertTo(soft, CV_32F);
    return soft;
}

double Tracker::Mismatch(const cv::Mat& patch) const
{
    return cv::norm(Softened(patch), m_Softened, cv::NORM_L2SQR) / m_dSpread;
}

bool Tracker::Search(const cv::Mat& view, const cv::Rect& area, QPoint* best, double* mismatch) const
{
    cv::Mat part;
    cv::cvtColor(view(area), part, cv::COLOR_BGRA2RGB);
    cv::Mat result;
    cv::matchTemplate(part, m_Templ, result, cv::TM_SQDIFF);
    cv::Point at;
    cv::minMaxLoc(result, nullptr, nullptr, &at, nullptr);
    *best = QPoint(area.x + at.x, area.y + at.y);
    *mismatch = Mismatch(part(cv::Rect(at.x, at.y, m_Templ.cols, m_Templ.rows)));
    return true;
}

bool Tracker::Step(const QImage& frame, QPoint* best, double* mismatch)
{
    if (m_Templ.empty() || frame.isNull() || m_Templ.cols > frame.width() || m_Templ.rows > frame.height())
        return false;
    const QImage argb = frame.format() == QImage::Format_ARGB32 || frame.format() == QImage::Format_RGB32
                            ? frame
                            : frame.convertToFormat(QImage::Format_ARGB32);
    const cv::Mat view = View(argb);
    const cv::Rect whole(0, 0, argb.width(), argb.height());
    bool found = false;
    if (m_nKnown > 0) {
        const QPoint predicted = m_nKnown > 1 ? 2 * m_Last - m_Before : m_Last;
        // Half the template on each side, and more for a fast object.
        const QPoint moved = m_nKnown > 1 ? m_Last - m_Before : QPoint();
        const int mx = std::max(8, m_Templ.cols / 2) + std::abs(moved.x()) / 2;
        const int my = std::max(8, m_Templ.rows / 2) + std::abs(moved.y()) / 2;
        const cv::Rect window =
            cv::Rect(predicted.x() - mx, predicted.y() - my, m_Templ.cols + 2 * mx, m_Templ.rows + 2 * my) & whole;
        if (window.width >= m_Templ.cols && window.height >= m_Templ.rows) {
            QPoint p;
            double m = 0.0;
            Search(view, window, &p, &m);
            // A match on the window's edge may lie beyond it, unless that
            // edge is the frame's own.
            const bool edge = (p.x() == window.x && window.x > 0) || (p.y() == window.y && window.y > 0) ||
                              (p.x() == window.br().x - m_Templ.cols && window.br().x < whole.width) ||
                              (p.y() == window.br().y - m_Templ.rows && window.br().y < whole.height);
            if (!edge && m <= SearchAgainMismatch) {
                *best = p;
                *mismatch = m;
                found = true;
            }
        }
    }
    if (!found) {
        ++m_nWholeSearches;
        Search(view, whole, best, mismatch);
    }
    m_Before = m_nKnown > 0 ? m_Last : *best;
    m_Last = *best;
    m_nKnown = std::min(m_nKnown + 1, 2);
    return true;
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
