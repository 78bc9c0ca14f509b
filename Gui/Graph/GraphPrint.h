#pragma once
#include <QRect>
#include <QSize>

class CGraphWindow;

// The part of a graph window that copying and printing show: inside the
// side frames, below the title bar, above the bottom 41 pixel rows.
QRect GraphPictureRect(const CGraphWindow* graph);
// The size a picture is drawn on a page: as large as fits both the page's
// width and height, in the picture's proportions.
QSize GraphPrintSize(const QSize& picture, const QSize& page);
