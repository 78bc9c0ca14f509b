#pragma once
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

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

// Which pixels of `box` in the RGB frame belong to the object the box was
// drawn around: those the background around the box does not explain (a
// graph cut seeded with a ring of pixels outside the box as background).
// 255 for the object, 0 for background, the size of the box. Every pixel
// when the box leaves too little ring or the cut keeps almost nothing.
cv::Mat ObjectMask(const cv::Mat& rgb, const cv::Rect& box);

// How unlike the object the best match is: the squared difference of the
// object's inner pixels (its own pixels, less a rim of two where the
// background shows through its edge), each softened by a 3 x 3 mean, over
// their spread about their mean colour. Background inside the user's box
// never counts. 0 is the object itself; a patch of its mean colour gives
// about 1, an unrelated patch about 2. A clean compressed clip of a moving
// object stays below 0.1; an object about a quarter hidden exceeds this.
constexpr double LostMismatch = 0.35;
// Above this the search around the predicted place is not trusted and the
// whole frame is searched.
constexpr double SearchAgainMismatch = 0.15;

// Follows one object through the frames of a clip: each step searches a
// small window around the position predicted from the last two, and the
// whole frame only when the match there is poor or on the window's edge.
// Only the object's own pixels are compared, so background entering or
// leaving the user's box changes nothing. Only that window of the frame is
// converted, so a step costs far less than the frame's decoding.
class Tracker
{
public:
    // The object inside `box` of `frame`, the picture the box was drawn on:
    // its pixels are told from the background around the box. False for a
    // box that holds no pixel of the frame.
    bool SetObject(const QImage& frame, const QRect& box);
    // Without the picture around it every pixel of the template is the
    // object's. False for an empty template.
    bool SetTemplate(const QImage& templ);
    // Forgets the positions: the next step searches the whole frame.
    void Restart() { m_nKnown = 0; }
    // One frame (the player's 32-bit image): the top-left corner of the
    // user's box at the best match, and its mismatch (above). False when the
    // frame cannot hold the object; nothing is found then.
    bool Step(const QImage& frame, QPoint* best, double* mismatch);
    // The last step found the object partly beyond the frame's edge: it is
    // leaving the picture, and its place can no longer be told whole.
    bool Leaving() const { return m_bLeaving; }
    // Steps that fell back to the whole frame.
    int WholeFrameSearches() const { return m_nWholeSearches; }
    // Pixels of the box taken as the object's.
    int ObjectPixels() const { return m_nObjectPixels; }

private:
    bool Take(const cv::Mat& rgb, const cv::Mat& mask);
    static cv::Mat Softened(const cv::Mat& rgb);
    double Mismatch(const cv::Mat& patch) const;
    void Search(const cv::Mat& view, const cv::Rect& area, cv::Point* best, double* mismatch) const;
    // Mean squared difference per object pixel inside the frame with the
    // object's corner at `at`, which may lie beyond the frame; `visible`
    // counts the pixels compared.
    double VisibleDifference(const cv::Mat& view, const cv::Point& at, int* visible) const;
    // The object at `at` touches an edge of the frame: does it fit better
    // moved partly beyond it?
    bool GoingOut(const cv::Mat& view, const cv::Point& at) const;

    cv::Mat m_Templ;     // the object's bounding part of the box, RGB
    cv::Mat m_Mask;      // its own pixels in that part (255)
    cv::Mat m_ObjectOnly;   // the part with the background's pixels zero
    cv::Mat m_MaskWeights;  // the mask as 1.0 and 0.0
    double m_dObjectEnergy = 0.0;  // the object's pixels' squares, summed
    cv::Mat m_Inner;     // those less their rim: what the mismatch compares
    cv::Mat m_Softened;
    cv::Point m_Offset;  // where that part lies in the user's box
    bool m_bWholeMask = true;
    int m_nObjectPixels = 0;
    double m_dSpread = 1.0;
    cv::Point m_Last;
    cv::Point m_Before;
    int m_nKnown = 0;
    int m_nWholeSearches = 0;
    bool m_bLeaving = false;
};

// An image pixel in the axes of `origin` turned by `angle` degrees
// counter-clockwise, Y up; image pixels, no scale.
QPointF PixelToAxis(double x, double y, const QPoint& origin, double angle);
}  // namespace VideoTracking
