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
// The same search within the template plus its own size on each side around
// `last`; the whole frame when there is no last position or the best match
// touches the window's edge (the object may have left it). Gives the same
// position as MatchWhole for an object that moves less than its size.
bool MatchAround(const cv::Mat& frame, const cv::Mat& templ, const QPoint& last, bool haveLast, QPoint* best);

// An image pixel in the axes of `origin` turned by `angle` degrees
// counter-clockwise, Y up; image pixels, no scale.
QPointF PixelToAxis(double x, double y, const QPoint& origin, double angle);
}  // namespace VideoTracking
