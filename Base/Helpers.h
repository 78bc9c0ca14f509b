#pragma once
#include "Base/ShellExport.h"
#include <QColor>
#include <QPixmap>
#include <QString>

class QPainter;

// Number text with `precision` decimals, trailing zeros of the decimals
// dropped; small values switch to the exponent form ("1.20E-04").
SV_SHELL_EXPORT QString FormatNumber(double value, int precision, bool plusSign = false, bool exponent = false);

// Unit-prefix codes: 0 none, 1 kilo, 2 milli, 3 micro, -1 hidden heart-rate measurement.
double UnitPrefixFactor(short fromCode, short toCode);
QString UnitPrefixName(short code);

// Time-unit codes 0 ms, 1 s, 2 min, 3 h; direction 0 to milliseconds, 1 to seconds.
double TimeUnitFactor(unsigned short code, unsigned short direction);

// The next multiple of step beyond value, away from zero (axis scales).
float NextStepMultiple(float value, float step);

int TextWidth(QPainter* painter, const QString& text);

// The 12-colour series palette and its round-robin counter.
constexpr int DefaultPaletteSize = 12;
const QColor& PaletteColor(int index);
const QColor& NextDefaultColor();
const QColor& CurrentDefaultColor();

// Icon of a series kind (sensor kinds 0..128 come from the sensor catalogue).
QPixmap GetKindIcon(int kind);
QString KindIconPath(int kind);

// The sensor catalogue registers where its icons are; until it does (and for
// kinds it does not know) sensor kinds get the generic sensor icon.
using SensorIconPathFn = QString (*)(int kind);
void SetSensorIconPathSource(SensorIconPathFn fn);
