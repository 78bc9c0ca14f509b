#include "Video/VideoTracking.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace VideoTracking {

namespace {
// The player's frame as 32-bit pixels (blue, green, red, alpha bytes).
QImage AsArgb(const QImage& frame)
{
    return frame.format() == QImage::Format_ARGB32 || frame.format() == QImage::Format_RGB32
               ? frame
               : frame.convertToFormat(QImage::Format_ARGB32);
}
}  // namespace

cv::Mat ImageToMat(const QImage& image, int type)
{
    cv::Mat result;
    if (image.isNull())
        return result;
    const QImage argb = AsArgb(image);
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

// Keeps the largest connected part of a mask: specks the cut left in a
// textured background are not the object.
cv::Mat LargestPart(const cv::Mat& mask)
{
    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8, CV_32S);
    int largest = 0;
    for (int i = 1; i < n; ++i) {
        if (largest == 0 || stats.at<int>(i, cv::CC_STAT_AREA) > stats.at<int>(largest, cv::CC_STAT_AREA))
            largest = i;
    }
    cv::Mat kept = cv::Mat::zeros(mask.size(), CV_8U);
    if (largest > 0)
        kept.setTo(255, labels == largest);
    return kept;
}
}  // namespace

cv::Mat ObjectMask(const cv::Mat& rgb, const cv::Rect& box)
{
    cv::Mat whole(box.size(), CV_8U, cv::Scalar(255));
    const cv::Rect frame(0, 0, rgb.cols, rgb.rows);
    if ((box & frame) != box || box.area() < 16)
        return whole;
    const int margin = std::max(6, std::max(box.width, box.height) / 3);
    const cv::Rect area =
        cv::Rect(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin) & frame;
    // Too few pixels around the box to say what the background looks like.
    if (area.area() - box.area() < 64)
        return whole;
    // The cut's cost grows with its pixels: a large box is cut at a smaller scale.
    const double scale = std::min(1.0, 160.0 / std::max(area.width, area.height));
    cv::Mat picture;
    if (scale < 1.0)
        cv::resize(rgb(area), picture, cv::Size(), scale, scale, cv::INTER_AREA);
    else
        picture = rgb(area).clone();
    const cv::Rect inside = box - area.tl();
    const cv::Rect seed = cv::Rect(int(std::floor(inside.x * scale)), int(std::floor(inside.y * scale)),
                                   std::max(1, int(std::ceil(inside.width * scale))),
                                   std::max(1, int(std::ceil(inside.height * scale)))) &
                          cv::Rect(0, 0, picture.cols, picture.rows);
    cv::Mat labels(picture.size(), CV_8U, cv::Scalar(cv::GC_BGD));
    labels(seed).setTo(cv::GC_PR_FGD);
    cv::Mat background, foreground;
    // The cut seeds its colour models from the shared random generator: a
    // fixed state gives the same mask for the same box every time.
    cv::RNG& rng = cv::theRNG();
    const uint64 state = rng.state;
    rng.state = 0x5EC7A9;
    try {
        cv::grabCut(picture, labels, cv::Rect(), background, foreground, 4, cv::GC_INIT_WITH_MASK);
    } catch (const cv::Exception&) {
        rng.state = state;
        return whole;
    }
    rng.state = state;
    cv::Mat object = (labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD);
    if (scale < 1.0)
        cv::resize(object, object, area.size(), 0, 0, cv::INTER_NEAREST);
    cv::Mat mask = object(inside).clone();
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    mask = LargestPart(mask);
    // A cut that keeps almost nothing found no object apart from its
    // background: the box as drawn is the best guess.
    if (cv::countNonZero(mask) < std::max(16, int(box.area() / 10)))
        return whole;
    return mask;
}

bool Tracker::SetObject(const QImage& frame, const QRect& box)
{
    const QRect r = box.intersected(frame.rect());
    if (r.isEmpty())
        return Take(cv::Mat(), cv::Mat());
    const cv::Mat rgb = ImageToMat(frame, CV_8UC4);
    const cv::Rect b(r.x(), r.y(), r.width(), r.height());
    const bool taken = Take(rgb(b), ObjectMask(rgb, b));
    // The box may have been cut to the frame: the place is that of the box as drawn.
    m_Offset += cv::Point(r.x() - box.x(), r.y() - box.y());
    return taken;
}

bool Tracker::SetTemplate(const QImage& templ)
{
    const cv::Mat rgb = ImageToMat(templ, CV_8UC4);
    return Take(rgb, cv::Mat(rgb.size(), CV_8U, cv::Scalar(255)));
}

bool Tracker::Take(const cv::Mat& rgb, const cv::Mat& mask)
{
    m_nKnown = 0;
    m_nWholeSearches = 0;
    m_bLeaving = false;
    m_Offset = cv::Point();
    m_nObjectPixels = 0;
    if (rgb.empty()) {
        m_Templ = cv::Mat();
        return false;
    }
    // Only the part of the box that holds the object is matched.
    const cv::Rect part = cv::boundingRect(mask);
    m_Offset = part.tl();
    m_Templ = rgb(part).clone();
    m_Mask = mask(part).clone();
    m_nObjectPixels = cv::countNonZero(m_Mask);
    m_bWholeMask = m_nObjectPixels == int(m_Mask.total());
    m_ObjectOnly = cv::Mat::zeros(m_Templ.size(), m_Templ.type());
    m_Templ.copyTo(m_ObjectOnly, m_Mask);
    m_Mask.convertTo(m_MaskWeights, CV_32F, 1.0 / 255.0);
    m_dObjectEnergy = cv::norm(m_ObjectOnly, cv::NORM_L2SQR);
    // The rim of two pixels is where antialiasing and the softening mix the
    // background in; a small object is compared whole.
    cv::erode(m_Mask, m_Inner, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)), cv::Point(-1, -1), 2,
              cv::BORDER_CONSTANT, cv::Scalar(0));
    if (cv::countNonZero(m_Inner) < 9)
        m_Inner = m_Mask.clone();
    m_Softened = Softened(m_Templ);
    // The scale of a difference is the contrast of the whole box as drawn,
    // the object against what surrounds it: a flat object measured against
    // its own spread would be lost to compression noise. Only the object's
    // own pixels are compared against that scale.
    cv::Scalar mean, deviation;
    cv::meanStdDev(Softened(rgb), mean, deviation);
    double spread = 0.0;
    for (int c = 0; c < 3; ++c)
        spread += deviation[c] * deviation[c];
    // An object of one flat colour in a box of the same colour still tells
    // itself from a patch 8 levels off in each channel.
    m_dSpread = double(cv::countNonZero(m_Inner)) * std::max(spread, 3.0 * 8.0 * 8.0);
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
    return cv::norm(Softened(patch), m_Softened, cv::NORM_L2SQR, m_Inner) / m_dSpread;
}

void Tracker::Search(const cv::Mat& view, const cv::Rect& area, cv::Point* best, double* mismatch) const
{
    cv::Mat part;
    cv::cvtColor(view(area), part, cv::COLOR_BGRA2RGB);
    cv::Mat result;
    if (m_bWholeMask) {
        cv::matchTemplate(part, m_Templ, result, cv::TM_SQDIFF);
    } else {
        // The squared difference over the object's own pixels, sum M (T - I)^2,
        // as sum M T^2 - 2 sum (M T) I + sum M I^2: two correlations, one of
        // them on a single channel, which costs a third of the matcher's own
        // masked form.
        cv::Mat cross;
        cv::matchTemplate(part, m_ObjectOnly, cross, cv::TM_CCORR);
        cv::Mat squares;
        part.convertTo(squares, CV_32F);
        cv::multiply(squares, squares, squares);
        cv::transform(squares, squares, cv::Matx13f(1.0f, 1.0f, 1.0f));
        cv::matchTemplate(squares, m_MaskWeights, result, cv::TM_CCORR);
        result += m_dObjectEnergy - 2.0 * cross;
    }
    cv::Point at;
    cv::minMaxLoc(result, nullptr, nullptr, &at, nullptr);
    *best = area.tl() + at;
    *mismatch = Mismatch(part(cv::Rect(at.x, at.y, m_Templ.cols, m_Templ.rows)));
}

double Tracker::VisibleDifference(const cv::Mat& view, const cv::Point& at, int* visible) const
{
    double sum = 0.0;
    int n = 0;
    const int y0 = std::max(0, -at.y), y1 = std::min(m_Templ.rows, view.rows - at.y);
    const int x0 = std::max(0, -at.x), x1 = std::min(m_Templ.cols, view.cols - at.x);
    for (int y = y0; y < y1; ++y) {
        const uchar* mask = m_Mask.ptr<uchar>(y);
        const cv::Vec3b* t = m_Templ.ptr<cv::Vec3b>(y);
        const cv::Vec4b* f = view.ptr<cv::Vec4b>(at.y + y) + at.x;
        for (int x = x0; x < x1; ++x) {
            if (!mask[x])
                continue;
            // The frame's bytes are blue, green, red; the template's red, green, blue.
            const int dr = int(t[x][0]) - int(f[x][2]);
            const int dg = int(t[x][1]) - int(f[x][1]);
            const int db = int(t[x][2]) - int(f[x][0]);
            sum += double(dr * dr + dg * dg + db * db);
            ++n;
        }
    }
    *visible = n;
    return n > 0 ? sum / n : 0.0;
}

bool Tracker::GoingOut(const cv::Mat& view, const cv::Point& at) const
{
    const int w = m_Templ.cols;
    const int h = m_Templ.rows;
    struct Side {
        bool touches;
        cv::Point out;
    };
    const Side sides[] = {{at.x == 0, {-1, 0}},
                          {at.y == 0, {0, -1}},
                          {at.x + w == view.cols, {1, 0}},
                          {at.y + h == view.rows, {0, 1}}};
    if (std::none_of(std::begin(sides), std::end(sides), [](const Side& s) { return s.touches; }))
        return false;
    int all = 0;
    const double pinned = VisibleDifference(view, at, &all);
    // Compression noise alone: a few levels in each channel.
    constexpr double Noise = 3.0 * 6.0 * 6.0;
    for (const Side& side : sides) {
        if (!side.touches)
            continue;
        const cv::Point across(side.out.y, side.out.x);
        const int reach = std::max(1, (side.out.x != 0 ? w : h) / 2);
        for (int s = 1; s <= reach; ++s) {
            for (int j = -2; j <= 2; ++j) {
                int seen = 0;
                const double d = VisibleDifference(view, at + s * side.out + j * across, &seen);
                // Moved beyond the edge it fits clearly better, with enough of
                // it still in the picture to say so.
                if (seen * 4 >= m_nObjectPixels && d + Noise < 0.7 * pinned)
                    return true;
            }
        }
    }
    return false;
}

bool Tracker::Step(const QImage& frame, QPoint* best, double* mismatch)
{
    m_bLeaving = false;
    if (m_Templ.empty() || frame.isNull() || m_Templ.cols > frame.width() || m_Templ.rows > frame.height())
        return false;
    const QImage argb = AsArgb(frame);
    const cv::Mat view = View(argb);
    const cv::Rect whole(0, 0, argb.width(), argb.height());
    cv::Point at;
    double m = 0.0;
    bool found = false;
    if (m_nKnown > 0) {
        const cv::Point predicted = m_nKnown > 1 ? 2 * m_Last - m_Before : m_Last;
        // Half the object on each side, and more for a fast object.
        const cv::Point moved = m_nKnown > 1 ? m_Last - m_Before : cv::Point();
        const int mx = std::max(8, m_Templ.cols / 2) + std::abs(moved.x) / 2;
        const int my = std::max(8, m_Templ.rows / 2) + std::abs(moved.y) / 2;
        const cv::Rect window =
            cv::Rect(predicted.x - mx, predicted.y - my, m_Templ.cols + 2 * mx, m_Templ.rows + 2 * my) & whole;
        if (window.width >= m_Templ.cols && window.height >= m_Templ.rows) {
            Search(view, window, &at, &m);
            // A match on the window's edge may lie beyond it, unless that
            // edge is the frame's own.
            const bool edge = (at.x == window.x && window.x > 0) || (at.y == window.y && window.y > 0) ||
                              (at.x == window.br().x - m_Templ.cols && window.br().x < whole.width) ||
                              (at.y == window.br().y - m_Templ.rows && window.br().y < whole.height);
            found = !edge && m <= SearchAgainMismatch;
        }
    }
    if (!found) {
        ++m_nWholeSearches;
        Search(view, whole, &at, &m);
    }
    m_bLeaving = GoingOut(view, at);
    m_Before = m_nKnown > 0 ? m_Last : at;
    m_Last = at;
    m_nKnown = std::min(m_nKnown + 1, 2);
    *best = QPoint(at.x - m_Offset.x, at.y - m_Offset.y);
    *mismatch = m;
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
