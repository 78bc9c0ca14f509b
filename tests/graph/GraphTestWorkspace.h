#pragma once
#include "Base/Constants.h"
#include "App/Window/DataKeyDrag.h"
#include "Gui/Graph/GraphWindow.h"
#include "fakes/TestWorkspace.h"

#include <QMimeData>

// A workspace of graph windows; the newest one made is the current one.
class GraphTestWorkspace : public TestWorkspace<CGraphWindow, ProjectTag::GraphWindow>
{
public:
    ~GraphTestWorkspace() override { TearDown(); }

    CGraphWindow* CreateGraphWindow() override
    {
        auto* g = new CGraphWindow(this, Qt::SubWindow);
        addSubWindow(g);
        g->show();
        current = g;
        return g;
    }
    CGraphWindow* CurrentGraphWindow() const override { return current; }
    void SelectOtherWindow(CSciventaWindow* closing) override
    {
        if (closing == current)
            current = nullptr;
    }
    void GetOrCreateVideoAnalysisWindow(const QString& path, int folderId) override
    {
        videos.append(qMakePair(path, folderId));
    }

    int LoadWindowBlock(qint16 tag, QDataStream& stream) override
    {
        return tag == ProjectTag::GraphWindow ? CreateGraphWindow()->LoadFromStream(stream) : 0;
    }
    void ShowImportedRun(const QList<int>& keys) override { CreateGraphWindow()->AddBranchPlots(keys); }

    QList<CGraphWindow*> Graphs() const { return Windows(); }

    // A series in `run`: X is the sample number, Y the given values.
    int AddSeries(CDataFolder* run, int kind, const QVector<double>& ys, const QString& name = QStringLiteral("S"),
                  const QString& unit = QString(), int port = 0, int measurement = 0, double rate = 0.1,
                  int rateIndex = 6)
    {
        const int key = AddSeriesFrom(run, kind, ys, name, unit, 0.0, rate, rateIndex, port, measurement);
        // As the store names a sensor series: the measurement's prefix.
        if (kind >= 0 && kind < SensorKindCount && measurement >= 0 && measurement < MaxMeasurements)
            store.GetBranch(key)->m_UnitPrefix =
                qint16(catalogue.m_Sensors[kind].m_Measurements[measurement].m_UnitPrefix);
        return key;
    }

    QList<QPair<QString, int>> videos;
};

// Mime data as a history row of this process would make it.
inline QMimeData* DragOf(const QString& runName, const QList<int>& keys)
{
    return DataKeyDrag::MakeMimeData(runName, keys);
}
