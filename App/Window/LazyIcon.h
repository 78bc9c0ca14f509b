#pragma once
#include <QIcon>
#include <QString>

// An icon of one image file that is decoded when first drawn or measured,
// not when made. QIcon(fileName) decodes the file at once; tool bars make
// four images per button and show one of them, so start-up would decode the
// other three for nothing.
QIcon LazyIcon(const QString& fileName);
