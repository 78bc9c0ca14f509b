#pragma once
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/ProjectWorkspace.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Sensors/SensorInfo.h"

#include <QColor>
#include <QDataStream>
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVector>

// A workspace of one kind of data window (`Window`, kept in projects under
// `Tag`) with a store, a catalogue, a set-up and a hub of its own; it is also
// the project files' view of those windows. Each area's workspace adds how its
// windows are made and which one becomes current.
template <class Window, qint16 Tag>
class TestWorkspace : public CWorkspaceBase, public IProjectWorkspace
{
public:
    TestWorkspace()
    {
        m_pSignals = &hub;
        SetDataStore(&store);
        catalogue.BuildSensorsList();
        SetCatalogue(&catalogue);
        CoreAccess::SetSetupInfo(&setup);
        resize(1200, 900);
        show();
    }
    void MakeCurrentWindow(CSciventaWindow* window) override
    {
        if (auto* w = qobject_cast<Window*>(window))
            current = w;
    }

    // The project files' side.
    CDataManager* DataStore() override { return &store; }
    QVector<qint16> WindowTags() override { return QVector<qint16>(Windows().size(), Tag); }
    int SaveWindowBlock(int index, QDataStream& stream) override { return Windows().at(index)->SaveToStream(stream); }
    void ResetWorkspace() override
    {
        CloseAllDataWindows();
        store.Clear();
    }
    void CloseAllDataWindows() override
    {
        for (Window* w : Windows())
            delete w;
        current = nullptr;
    }
    void NoteVideoAnalysisRun() override {}
    void ShowImportedNote(const QString&) override {}

    // The windows of this kind, oldest first.
    QList<Window*> Windows() const
    {
        QList<Window*> out;
        for (QMdiSubWindow* w : subWindowList(QMdiArea::CreationOrder))
            if (auto* d = qobject_cast<Window*>(w))
                out.append(d);
        return out;
    }

    // A series in `run` (none: a free series): X from `firstX` on in steps
    // of one, Y the given values.
    int AddSeriesFrom(CDataFolder* run, int kind, const QVector<double>& ys, const QString& name,
                      const QString& unit, double firstX, double rate, int rateIndex, int port = 0,
                      int measurement = 0)
    {
        const int key = store.CreateBranch(kind, rate, port, measurement, run ? run->m_Id : -1);
        CDataBranch* b = store.GetBranch(key);
        b->m_Name = name;
        b->m_Unit = unit;
        b->m_RateIndex = rateIndex;
        b->m_Color = QColor(10, 20, 30);
        QVector<double> xs(ys.size());
        for (int i = 0; i < ys.size(); ++i)
            xs[i] = firstX + i;
        b->AddSamples(xs.constData(), ys.constData(), ys.size());
        if (run)
            run->AddKey(key);
        return key;
    }

    CSciventaSignals hub;
    CDataManager store;
    CSensorInfo catalogue;
    CSetupInfo setup;
    QPointer<Window> current;

protected:
    // For the area's destructor, first: the windows it closes still reach
    // that workspace's own overrides.
    void TearDown()
    {
        CoreAccess::SetSetupInfo(nullptr);
        for (QMdiSubWindow* w : subWindowList())
            delete w;
    }
};
