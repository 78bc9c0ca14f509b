#pragma once
#include <QImage>
#include <QPoint>
#include <QPointF>

#include <opencv2/core.hpp>

// Template matching and the axis conversion behind object tracking, free of
// the window so the benchmark and the tests reach them alone.
namespace VideoTracking {
// A deep copy of a 32-bit image as three 8-bit channels (the alpha byte
// dropped); `type` is the matrix type of the image's pixels (CV_8UC4).
cv::Mat ImageToMat(const QImage& image, int type);

// Top-left corner of the best match (least squared difference) of `templ`
// in `frame`; false, with nothing found, for an empty template or one larger
// than the frame, which the matcher refuses.
bool MatchWhole(const cv::Mat& frame, const cv::Mat& templ, QPoint* best);

// How unlike the template the best match is: the squared difference of the
// two, each softened by a 3 x 3 mean, over the template's own spread about
// its mean colour. 0 is the template itself; a patch of the template's mean
// colour gives about 1, an unrelated patch about 2. A clean compressed clip of
// a moving object stays below 0.1; an object a quarter hidden reaches 0.5.
constexpr double LostMismatch = 0.35;
// Above this the search around the predicted place is not trusted and the
// whole frame is searched.
constexpr double SearchAgainMismatch = 0.15;

// Follows one template through the frames of a clip: each step searches a
// small window around the position predicted from the last two, and the
// whole frame only when the match there is poor or on the window's edge.
// Only that window of the frame is converted, so a step costs far less than
// the frame's decoding.
class Tracker
{
public:
    // False for an empty template.
    bool SetTemplate(const QImage& templ);
    // Forgets the positions: the next step searches the whole frame.
    void Restart() { m_nKnown = 0; }
    // One frame (the player's 32-bit image): the top-left corner of the best
    // match and its mismatch (above). False when the frame cannot hold the
    // template; nothing is found then.
    bool Step(const QImage& frame, QPoint* best, double* mismatch);
    // Steps that fell back to the whole frame.
    int WholeFrameSearches() const { return m_nWholeSearches; }

private:
    static cv::Mat Softened(const cv::Mat& rgb);
    double Mismatch(const cv::Mat& patch) const;
    bool Search(const cv::Mat& view, const cv::Rect& area, QPoint* best, double* mismatch) const;

    cv::Mat m_Templ;
    cv::Mat m_Softened;
    double m_dSpread = 1.0;
    QPoint m_Last;
    QPoint m_Before;
    int m_nKnown = 0;
    int m_nWholeSearches = 0;
};

// An image pixel in the axes of `origin` turned by `angle` degrees
// counter-clockwise, Y up; image pixels, no scale.
QPointF PixelToAxis(double x, double y, const QPoint& origin, double angle);
}  // namespace VideoTracking
