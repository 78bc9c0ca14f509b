#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class QPainter;

// The four meter kinds of the meters view. None paints itself as a widget: the
// view sets their state and, from its own paint handler, lets the current one
// draw over the whole view (its parent).

// Largest whole point size, not below 1, at which `text` fits `maxWidth`.
int FitFont(const QString& text, QFont font, int maxWidth);

// Shared by the dial and the bar: the scale step for a range, in single
// precision, doubled while the range holds more than `maxIntervals` steps.
// 0 when the range gives no scale (empty, reversed, not finite).
float MeterScaleStep(float fmin, float fmax, int maxIntervals);

// A scale never draws more ticks than this, whatever the range.
constexpr int MaxMeterTicks = 100;

// The values of a scale's major ticks: fmin, fmin + step, ... up to fmax, in
// single precision; ends when a step no longer moves the value.
QList<float> MeterScaleValues(float fmin, float fmax, float step);

// Float to pixel: defined for every input (NaN gives 0), far beyond any view.
int MeterPixel(double v);

class CAnalogMeter : public QWidget
{
    Q_OBJECT
public:
    explicit CAnalogMeter(QWidget* parent);
    void Paint();
    void DrawScale(QPainter* painter);
    void DrawNeedle(QPainter* painter, const QPoint& pivot, double length, double angle);
    // The dial's label texts and minor-tick values for the current range.
    QStringList LabelTexts() const;
    QList<float> MinorTicks() const;
    // A label as the dial draws it: its text's baseline start and the
    // rectangle its glyphs take.
    struct ScaleLabel {
        QString text;
        QPoint baseline;
        QRect rect;
    };
    // The labels that fit the dial without touching one another or the end
    // ticks, and the font they take (smaller, then fewer labels).
    QList<ScaleLabel> ScaleLabels(QFont* font) const;

    QFont m_LabelFont;
    QColor m_ScaleColor;
    double m_Min = 0.0;
    double m_Max = 0.0;
    QPoint m_Center;
    double m_Radius = 150.0;
    QColor m_NeedleColor;
    QPoint m_Pivot;
    int m_NeedleLength = 150;
    double m_Angle = 0.0;
    const QImage* m_pBackground = nullptr;
    QPixmap m_Icon;
    QColor m_BackgroundColor;

private:
    // ScaleLabels for the last range and geometry drawn: fitting the labels
    // measures texts in several sizes, and the dial is drawn for every new
    // reading while its range rarely changes.
    struct LabelFit {
        double min = 0.0, max = 0.0, radius = 0.0;
        QPoint center;
        QFont request;
        QFont font;
        QList<ScaleLabel> labels;
        bool valid = false;
    };
    LabelFit m_LabelFit;
};

class CColorMeter : public QWidget
{
    Q_OBJECT
public:
    explicit CColorMeter(QWidget* parent);
    void Paint();
    // Where the patch lies for a background of this size placed at origin.
    static QRect PatchRect(const QPoint& origin, const QSize& image);

    QColor m_BackgroundColor;
    QColor m_BaseColor;
    int m_Level = 0;
    double m_Min = 0.0;
    double m_Max = 0.0;
    int m_CornerRadius = 25;
    const QImage* m_pBackground = nullptr;
};

class CDigitalMeter : public QWidget
{
    Q_OBJECT
public:
    explicit CDigitalMeter(QWidget* parent);
    void SetTextRect(const QRect& rect) { m_TextRect = rect; }
    void Paint();
    QString Text() const;

    QColor m_BackgroundColor;
    QColor m_TextColor;
    QFont m_Font;
    double m_Value = 0.0;
    QRect m_TextRect;
    const QImage* m_pBackground = nullptr;
};

class CBarMeter : public QWidget
{
    Q_OBJECT
public:
    explicit CBarMeter(QWidget* parent);
    void Paint();
    void DrawLabels(QPainter* painter, const QRect& bar, const QColor& color);
    // The bar as drawn: from (left, top) to (left + width, top + height).
    QRect BarRect() const;
    // The label values DrawLabels writes for the current range and font.
    QStringList LabelTexts(const QFontMetrics& metrics) const;
    int MaxIntervals(int fontHeight, int barHeight) const;

    QColor m_BackgroundColor;
    QColor m_LabelColor;
    QColor m_OverlayColor;
    QFont m_LabelFont;
    int m_BarLeft = 0;
    int m_BarTop = 0;
    double m_BarWidth = 50.0;
    double m_BarHeight = 200.0;
    double m_FillLevel = 0.0;
    double m_Min = 0.0;
    double m_Max = 0.0;
    const QImage* m_pBackground = nullptr;
};
