/*
 * Gives the same bytes to three readers, each through its own stream, and checks what they answer
 * and leave behind. The plot records and the window's x range are checked after -4 as well,
 * because a refused block must still leave usable values. The window is kept between inputs, so
 * each block is read into whatever the last one left there. Saving it at the end must also
 * succeed.
 */
#include "fuzz/graph_fuzz.h"
#include "fuzz/window_fuzz.h"

#include "Base/Constants.h"
#include "Gui/Graph/GraphWindow.h"

#include <QByteArray>
#include <QDataStream>

#include <cmath>

namespace {
struct GraphFuzzWorkspace : FuzzWorkspace {
    GraphFuzzWorkspace() : FuzzWorkspace({4, int(TimerKind), 2})
    {
        window = new CGraphWindow(&base, Qt::SubWindow);
    }
    CGraphWindow* window = nullptr;
};

void CheckRecord(const CPlotRecord& r)
{
    FuzzCheck(std::isfinite(r.yMin) && std::isfinite(r.yMax));
    FuzzCheck(r.colour.isValid() && r.colour.alpha() == 255);
    for (const CPlotAnnotation& a : r.annotations)
        FuzzCheck(std::isfinite(a.angle) && std::isfinite(a.distance) && a.sampleIndex >= 0);
}
}  // namespace

int GraphFuzzOne(const uint8_t* data, size_t size)
{
    static auto* ws = new GraphFuzzWorkspace;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    {
        QDataStream s(bytes);
        CPlotRecord r;
        const int result = r.Load(s);
        FuzzCheck(result == 0 || result == -4);
        CheckRecord(r);
    }
    {
        QDataStream s(bytes);
        CPlotAnnotation a;
        const int result = a.Load(s);
        FuzzCheck(result == 0 || result == -4);
    }
    {
        QDataStream s(bytes);
        CGraphWindow* g = ws->window;
        const int result = g->LoadFromStream(s);
        FuzzCheck(result == 0 || result == -4);
        for (const CPlotRecord& r : g->m_Plots)
            CheckRecord(r);
        FuzzCheck(std::isfinite(g->m_XMin) && std::isfinite(g->m_XMax));
        // The plot indexes are held to the plot count only after a full read. With three plots the
        // x axis may be -1 to 2, while the left scale must be 0 to 2.
        if (result == 0) {
            const int n = g->GetPlotCount();
            FuzzCheck(g->m_XAxisPlot >= -1 && g->m_XAxisPlot < n);
            FuzzCheck(n == 0 || (g->m_LeftScalePlot >= 0 && g->m_LeftScalePlot < n));
            FuzzCheck(g->m_SourceMode != SourceXYPlot || g->m_XAxisRecord.key != -1);
        }
        QByteArray again;
        QDataStream out(&again, QIODevice::WriteOnly);
        FuzzCheck(g->SaveToStream(out) == 0);
    }
    return 0;
}
