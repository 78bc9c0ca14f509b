/*
 * Ignores the mouse events it overrides, so that Qt passes them on to the parent widget.
 */
#include "Video/VideoImageLabel.h"

#include <QMouseEvent>

CVideoImageLabel::CVideoImageLabel(QWidget* parent) : QLabel(parent) {}

void CVideoImageLabel::mousePressEvent(QMouseEvent* event) { event->ignore(); }
void CVideoImageLabel::mouseReleaseEvent(QMouseEvent* event) { event->ignore(); }
void CVideoImageLabel::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }
