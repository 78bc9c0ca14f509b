#pragma once
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QDataStream;

// One text label tied to a sample of a plot.
class CPlotAnnotation
{
public:
    // Project-stream tags; written as 32-bit ints, unlike the stream's others.
    enum Tag : qint32 {
        TagStart = 1420,
        TagText = 1421,
        TagSample = 1422,
        TagAngle = 1423,
        TagDistance = 1424,
        TagEnd = 1429,
    };
    // What a label takes for a field its record lacks, or holds out of range.
    static constexpr int DefaultSample = 0;
    static constexpr double DefaultAngle = 45.0;
    static constexpr double DefaultDistance = 60.0;
    static constexpr double MaxAngle = 1.0e4;      // radians
    static constexpr double MaxDistance = 1.0e5;   // pixels

    void Save(QDataStream& stream) const;
    // Reads up to the end tag (the start tag is the caller's); 0, or -4 when
    // the stream ends first, with what was read kept.
    int Load(QDataStream& stream);

    int sampleIndex = DefaultSample;
    QString text;
    double angle = DefaultAngle;
    double distance = DefaultDistance;
    QRect labelRect;  // (0, 0, -1, -1) until the label is drawn
    double dragStartAngle = 0.0;
    double dragStartDistance = 0.0;
};

// One plot of a graph window, copied freely: the series by key, how it is
// shown and its annotations. The window also keeps one as its X-axis record.
class CPlotRecord
{
public:
    enum Tag : qint16 {
        TagStart = 1400,
        TagName = 1401,
        TagUnit = 1402,
        TagKey = 1403,
        TagColour = 1404,
        TagAutoScale = 1405,
        TagMin = 1406,
        TagMax = 1407,
        TagPenStyle = 1412,
        TagEnd = 1440,
    };

    CPlotRecord() { SetDefaults(); }
    // Every field to its default except the annotations and the drag starts.
    void SetDefaults();

    int GetAnnotationCount() const { return annotations.size(); }
    CPlotAnnotation GetAnnotation(int index) const;
    void AppendAnnotation(const CPlotAnnotation& annotation) { annotations.append(annotation); }
    void RemoveAnnotationAt(int index);

    int Save(QDataStream& stream) const;
    // Reads a record whose start tag the caller has read; 0, or -4 when the
    // stream ends before the end tag. Values from the file are made safe:
    // colours within 0..255, a range with a non-finite end becomes a fresh
    // range that follows the data.
    int Load(QDataStream& stream);

    int key;
    QString name;
    QString unit;
    bool autoScale;
    float yMin;
    float yMax;
    bool logScale;
    int displayPrefix;
    int nativePrefix;
    int decimals;
    bool expNotation;
    QColor colour;
    int penStyle;
    int markerSize;
    bool visible;
    int rateIndex;
    QList<CPlotAnnotation> annotations;
    float dragStartMin = 0.0f;
    float dragStartMax = 0.0f;
};

// A freehand curve drawn over the graph to predict a result; never saved.
struct CPredictionCurve {
    CPlotRecord style;
    QList<float> xValues;
    QList<float> yValues;
};
