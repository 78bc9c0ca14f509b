#include "fuzz/graph_fuzz.h"

#include "App/Base/Constants.h"
#include "App/Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Graph/GraphWindow.h"

#include <QByteArray>
#include <QDataStream>

#include <cmath>
#include <cstdlib>

namespace {
struct FuzzWorkspace {
    FuzzWorkspace()
    {
        base.m_pSignals = &hub;
        base.SetDataStore(&store);
        catalogue.BuildSensorsList();
        base.SetCatalogue(&catalogue);
        CDataFolder* run = store.CreateFolder();
        const double xs[] = {0, 1, 2}, ys[] = {1, -2, 3};
        for (int kind : {4, int(TimerKind), 2}) {
            const int key = store.CreateBranch(kind, 0.1, 0, 0, run->m_Id);
            store.GetBranch(key)->AddSamples(xs, ys, 3);
            run->AddKey(key);
        }
        window = new CGraphWindow(&base, Qt::SubWindow);
    }
    CSciventaSignals hub;
    CDataManager store;
    CSensorInfo catalogue;
    CWorkspaceBase base;
    CGraphWindow* window = nullptr;
};

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void CheckRecord(const CPlotRecord& r)
{
    Check(std::isfinite(r.yMin) && std::isfinite(r.yMax));
    Check(r.colour.isValid() && r.colour.alpha() == 255);
    for (const CPlotAnnotation& a : r.annotations)
        Check(std::isfinite(a.angle) && std::isfinite(a.distance) && a.sampleIndex >= 0);
}
}  // namespace

int GraphFuzzOne(const uint8_t* data, size_t size)
{
    static FuzzWorkspace* ws = new FuzzWorkspace;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    {
        QDataStream s(bytes);
        CPlotRecord r;
        const int result = r.Load(s);
        Check(result == 0 || result == -4);
        CheckRecord(r);
    }
    {
        QDataStream s(bytes);
        CPlotAnnotation a;
        const int result = a.Load(s);
        Check(result == 0 || result == -4);
    }
    {
        QDataStream s(bytes);
        CGraphWindow* g = ws->window;
        const int result = g->LoadFromStream(s);
        Check(result == 0 || result == -4);
        for (const CPlotRecord& r : g->m_Plots)
            CheckRecord(r);
        Check(std::isfinite(g->m_XMin) && std::isfinite(g->m_XMax));
        if (result == 0) {
            const int n = g->GetPlotCount();
            Check(g->m_XAxisPlot >= -1 && g->m_XAxisPlot < n);
            Check(n == 0 || (g->m_LeftScalePlot >= 0 && g->m_LeftScalePlot < n));
            Check(g->m_SourceMode != SourceXYPlot || g->m_XAxisRecord.key != -1);
        }
        QByteArray again;
        QDataStream out(&again, QIODevice::WriteOnly);
        Check(g->SaveToStream(out) == 0);
    }
    return 0;
}
