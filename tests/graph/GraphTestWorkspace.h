#pragma once
#include "App/Base/Constants.h"
#include "App/Base/CoreAccess.h"
#include "App/Base/SciventaSignals.h"
#include "App/Window/DataKeyDrag.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/ProjectWorkspace.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Graph/GraphWindow.h"

#include <QDataStream>
#include <QMimeData>
#include <QPointer>
#include <QVector>

// A workspace of graph windows with a store, a catalogue, a set-up and a hub
// of its own; it is also the project files' view of those windows.
class GraphTestWorkspace : public CWorkspaceBase, public IProjectWorkspace
{
public:
    GraphTestWorkspace()
    {
        m_pSignals = &hub;
        SetDataStore(&store);
        catalogue.BuildSensorsList();
        SetCatalogue(&catalogue);
        CoreAccess::SetSetupInfo(&setup);
        resize(1200, 900);
        show();
    }
    ~GraphTestWorkspace() override
    {
        CoreAccess::SetSetupInfo(nullptr);
        for (QMdiSubWindow* w : subWindowList())
            delete w;
    }

    CGraphWindow* CreateGraphWindow() override
    {
        auto* g = new CGraphWindow(this, Qt::SubWindow);
        addSubWindow(g);
        g->show();
        current = g;
        return g;
    }
    CGraphWindow* CurrentGraphWindow() const override { return current; }
    void MakeCurrentWindow(CSciventaWindow* window) override
    {
        if (auto* g = qobject_cast<CGraphWindow*>(window))
            current = g;
    }
    void SelectOtherWindow(CSciventaWindow* closing) override
    {
        if (closing == current)
            current = nullptr;
    }
    void GetOrCreateVideoAnalysisWindow(const QString& path, int folderId) override
    {
        videos.append(qMakePair(path, folderId));
    }

    // The project files' side.
    CDataManager* DataStore() override { return &store; }
    QVector<qint16> WindowTags() override
    {
        QVector<qint16> tags;
        for (CGraphWindow* g : Graphs())
            tags.append(ProjectTag::GraphWindow), Q_UNUSED(g);
        return tags;
    }
    int SaveWindowBlock(int index, QDataStream& stream) override { return Graphs().at(index)->SaveToStream(stream); }
    void ResetWorkspace() override
    {
        CloseAllDataWindows();
        store.Clear();
    }
    void CloseAllDataWindows() override
    {
        for (CGraphWindow* g : Graphs())
            delete g;
        current = nullptr;
    }
    int LoadWindowBlock(qint16 tag, QDataStream& stream) override
    {
        return tag == ProjectTag::GraphWindow ? CreateGraphWindow()->LoadFromStream(stream) : 0;
    }
    void NoteVideoAnalysisRun() override {}
    void ShowImportedRun(const QList<int>& keys) override { CreateGraphWindow()->AddBranchPlots(keys); }
    void ShowImportedNote(const QString&) override {}

    QList<CGraphWindow*> Graphs() const
    {
        QList<CGraphWindow*> out;
        for (QMdiSubWindow* w : subWindowList(QMdiArea::CreationOrder))
            if (auto* g = qobject_cast<CGraphWindow*>(w))
                out.append(g);
        return out;
    }

    // A series in `run`: X is the sample number, Y the given values.
    int AddSeries(CDataFolder* run, int kind, const QVector<double>& ys, const QString& name = QStringLiteral("S"),
                  const QString& unit = QString(), int port = 0, int measurement = 0, double rate = 0.1,
                  int rateIndex = 6)
    {
        const int key = store.CreateBranch(kind, rate, port, measurement, run ? run->m_Id : -1);
        CDataBranch* b = store.GetBranch(key);
        b->m_Name = name;
        b->m_Unit = unit;
        b->m_RateIndex = rateIndex;
        b->m_Color = QColor(10, 20, 30);
        // As the store names a sensor series: the measurement's prefix.
        if (kind >= 0 && kind < SensorKindCount && measurement >= 0 && measurement < MaxMeasurements)
            b->m_UnitPrefix = qint16(catalogue.m_Sensors[kind].m_Measurements[measurement].m_UnitPrefix);
        QVector<double> xs(ys.size());
        for (int i = 0; i < ys.size(); ++i)
            xs[i] = i;
        b->AddSamples(xs.constData(), ys.constData(), ys.size());
        if (run)
            run->AddKey(key);
        return key;
    }

    CSciventaSignals hub;
    CDataManager store;
    CSensorInfo catalogue;
    CSetupInfo setup;
    QPointer<CGraphWindow> current;
    QList<QPair<QString, int>> videos;
};

// Mime data as a history row of this process would make it.
inline QMimeData* DragOf(const QString& runName, const QList<int>& keys)
{
    return DataKeyDrag::MakeMimeData(runName, keys);
}
