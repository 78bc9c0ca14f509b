// The graph window's block in a project file.
#include "Gui/Graph/GraphWindow.h"

#include "Base/Constants.h"
#include "Base/Helpers.h"
#include "Core/Data/DataManager.h"
#include "Core/Sensors/SensorInfo.h"

#include <QDataStream>

namespace {
// Writes and reads the graph's part of a project as tagged records: the base window, one record
// per plot, the X series key and the two scale choices, closed by TagBlockEnd. Loading dispatches
// on each tag, gathers the key and choices in locals and applies them once the plots exist and
// have been scaled. The numbers are part of the file format, so changing one makes saved projects
// unreadable.
enum BlockTag : qint16 {
    TagXAxisKey = 1450,
    TagLeftScale = 1451,
    TagRightScale = 1452,
    TagBlockEnd = 1106,
};
}  // namespace

int CGraphWindow::SaveToStream(QDataStream& stream)
{
    CSciventaWindow::SaveToStream(stream);
    for (int i = 0; i < m_Plots.size(); ++i)
        GetPlot(i).Save(stream);
    // The casts fix the widths that LoadFromStream reads back, 16 bits for a tag and 32 for a
    // value.
    stream << qint16(TagXAxisKey) << qint32(m_XAxisRecord.key) << qint16(TagLeftScale) << qint32(m_LeftScalePlot)
           << qint16(TagRightScale) << qint32(m_RightScalePlot) << qint16(TagBlockEnd);
    return 0;
}

int CGraphWindow::LoadFromStream(QDataStream& stream)
{
    m_bBusy = true;
    m_SourceMode = SourceTime;
    m_Cursor1Plot = -1;
    m_Cursor2Plot = -1;
    m_Plots.clear();
    // These defaults hold when the block lacks the matching tags.
    qint32 xKey = -1, left = 0, right = 1;
    qint16 tag = 0;
    stream >> tag;
    m_XAxisPlot = -1;
    while (tag != TagBlockEnd) {
        // A failed read yields tag 0, which never equals the end tag, so without this test a
        // cut-off file would loop forever.
        if (stream.atEnd() || stream.status() != QDataStream::Ok) {
            m_bBusy = false;
            return TruncatedRecord;
        }
        switch (tag) {
        case TagRecordStart: CSciventaWindow::LoadFromStream(stream); break;
        case CPlotRecord::TagStart: {
            CPlotRecord record;
            record.Load(stream);
            const CDataBranch* b = Store() ? Store()->GetBranch(record.key) : nullptr;
            if (b && b->m_SeriesKind == TimerKind)
                m_SourceMode = SourceTimingSeries;
            // Prefixes are not in the file: a sensor series gives its own
            // again, and a unit saved with the prefix in it (as older drops
            // wrote) goes back to the bare unit.
            QString bare;
            int prefix = 0;
            // A key without a series gives a null b, which SensorUnit declines, and the record
            // stays as loaded.
            if (SensorUnit(b, &bare, &prefix)) {
                record.displayPrefix = record.nativePrefix = prefix;
                if (record.unit == UnitPrefixName(qint16(prefix)) + bare)
                    record.unit = bare;
            }
            m_Plots.append(record);
            break;
        }
        case TagXAxisKey: stream >> xKey; break;
        case TagLeftScale: stream >> left; break;
        case TagRightScale: stream >> right; break;
        default: break;
        }
        stream >> tag;
    }
    if (stream.status() != QDataStream::Ok) {
        m_bBusy = false;
        return TruncatedRecord;
    }
    m_XAxisRecord.key = xKey;
    DoAutoscale(false);
    UpdateAxisTitles();
    // The saved choices hold where they still name plots.
    const int count = m_Plots.size();
    // Applied after UpdateAxisTitles so that the saved choice has the last word.
    if (left >= 0 && left < count)
        m_LeftScalePlot = left;
    if (right >= 0 && right < count)
        m_RightScalePlot = right;
    if (m_SourceMode != SourceTimingSeries) {
        m_XAxisPlot = -1;
        // Stops at the first plot that shows the saved X series.
        for (int i = 0; xKey != -1 && i < count && m_XAxisPlot == -1; ++i)
            if (m_Plots.at(i).key == xKey)
                m_XAxisPlot = i;
        if (m_XAxisPlot == -1)
            m_XAxisRecord.SetDefaults();
    }
    m_RepaintReason = RepaintFull;
    repaint();
    PlaceScaleCombos();
    m_bBusy = false;
    return 0;
}
