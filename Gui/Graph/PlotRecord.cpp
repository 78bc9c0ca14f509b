/*
 * Stores plots and their text labels as tagged fields in a QDataStream and reads them back. A plot
 * writes its own fields, then its labels, then an end tag; loading dispatches on each tag and
 * hands a label's start tag over to the label's loader. A field whose tag is absent keeps the
 * value the object already had. Both loaders check their numbers even after a truncated read.
 */
#include "Gui/Graph/PlotRecord.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>

namespace {
constexpr int Truncated = -4;

// A stream that failed is as good as ended: no further tag can be trusted.
bool Ended(const QDataStream& stream) { return stream.atEnd() || stream.status() != QDataStream::Ok; }

// The limit itself passes and the sign is free: with limit 1.0e5 and fallback 60, -1.0e5 stays,
// while 2.0e5 or NaN gives 60.
double SafeValue(double v, double limit, double fallback)
{
    return std::isfinite(v) && std::fabs(v) <= limit ? v : fallback;
}
}  // namespace

void CPlotAnnotation::Save(QDataStream& stream) const
{
    stream << qint32(TagText) << text << qint32(TagSample) << qint32(sampleIndex) << qint32(TagAngle) << angle
           << qint32(TagDistance) << distance << qint32(TagEnd);
}

int CPlotAnnotation::Load(QDataStream& stream)
{
    // Save writes these tags as 32-bit ints, but they are read 16 bits at a time: in QDataStream's
    // default big-endian order 1421 arrives as 0, then 1421. The zero half falls to the default
    // case, which must let it pass.
    qint16 tag = 0;
    while (tag != TagEnd) {
        if (Ended(stream))
            break;
        stream >> tag;
        switch (tag) {
        case TagText: stream >> text; break;
        case TagSample: {
            qint32 v = DefaultSample;
            stream >> v;
            sampleIndex = v;
            break;
        }
        case TagAngle: stream >> angle; break;
        case TagDistance: stream >> distance; break;
        default: break;
        }
        if (stream.status() != QDataStream::Ok)
            break;
    }
    angle = SafeValue(angle, MaxAngle, DefaultAngle);
    distance = SafeValue(distance, MaxDistance, DefaultDistance);
    if (sampleIndex < 0)
        sampleIndex = DefaultSample;
    return tag == TagEnd && stream.status() == QDataStream::Ok ? 0 : Truncated;
}

// The plain fields have no initialisers in the class, so the constructor depends on this; a new
// one must be set here too.
void CPlotRecord::SetDefaults()
{
    key = -1;
    name.clear();
    unit.clear();
    autoScale = true;
    yMin = 0.0f;
    yMax = 10.0f;
    logScale = false;
    displayPrefix = 0;
    nativePrefix = 0;
    decimals = 2;
    expNotation = false;
    colour = QColor(Qt::gray);
    penStyle = 0;
    markerSize = 0;
    visible = true;
    rateIndex = 6;
}

// Returns a copy, so changes to it don't reach the record.
CPlotAnnotation CPlotRecord::GetAnnotation(int index) const
{
    return index >= 0 && index < annotations.size() ? annotations.at(index) : CPlotAnnotation();
}

void CPlotRecord::RemoveAnnotationAt(int index)
{
    if (index >= 0 && index < annotations.size())
        annotations.removeAt(index);
}

int CPlotRecord::Save(QDataStream& stream) const
{
    stream << qint16(TagStart) << qint16(TagName) << name << qint16(TagUnit) << unit << qint16(TagKey) << qint32(key)
           << qint16(TagAutoScale) << autoScale << qint16(TagMin) << yMin << qint16(TagMax) << yMax
           << qint16(TagColour) << qint32(colour.red()) << qint32(colour.green()) << qint32(colour.blue())
           << qint16(TagPenStyle) << qint32(penStyle);
    // Labels must precede the plot's end tag, where Load stops.
    for (const CPlotAnnotation& a : annotations) {
        stream << qint32(CPlotAnnotation::TagStart);
        a.Save(stream);
    }
    stream << qint16(TagEnd);
    return 0;
}

int CPlotRecord::Load(QDataStream& stream)
{
    qint16 tag = 0;
    int result = Truncated;
    while (!Ended(stream)) {
        stream >> tag;
        switch (tag) {
        case TagName: stream >> name; break;
        case TagUnit: stream >> unit; break;
        case TagKey: {
            qint32 v = -1;
            stream >> v;
            key = v;
            break;
        }
        case TagColour: {
            qint32 r = 0, g = 0, b = 0;
            stream >> r >> g >> b;
            colour = QColor(std::clamp<qint32>(r, 0, 255), std::clamp<qint32>(g, 0, 255),
                            std::clamp<qint32>(b, 0, 255));
            break;
        }
        case TagAutoScale: stream >> autoScale; break;
        case TagMin: stream >> yMin; break;
        case TagMax: stream >> yMax; break;
        case TagPenStyle: {
            qint32 v = 0;
            stream >> v;
            penStyle = v;
            break;
        }
        case CPlotAnnotation::TagStart: {
            CPlotAnnotation a;
            // A label cut short is still appended; the ended or failed stream then stops the outer
            // loop, which gives -4.
            a.Load(stream);
            annotations.append(a);
            break;
        }
        default: break;
        }
        // Tested before the loop looks for the stream's end, so a record that closes the stream
        // still gives 0.
        if (tag == TagEnd && stream.status() == QDataStream::Ok) {
            result = 0;
            break;
        }
    }
    if (!std::isfinite(yMin) || !std::isfinite(yMax)) {
        yMin = 0.0f;
        yMax = 10.0f;
        autoScale = true;
    }
    return result;
}
