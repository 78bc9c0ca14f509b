#pragma once
#include "App/Base/Constants.h"
#include "App/Base/CoreAccess.h"
#include "App/Base/SciventaSignals.h"
#include "App/Window/DataKeyDrag.h"
#include "App/Window/Modal.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/ProjectWorkspace.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Table/TableColumn.h"
#include "Gui/Table/TableDelegate.h"
#include "Gui/Table/TableModel.h"
#include "Gui/Table/TableWindow.h"

#include <QDataStream>
#include <QFontDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QVector>

// A workspace of table windows with a store, a catalogue, a set-up and a hub
// of its own; it is also the project files' view of those windows.
class TableTestWorkspace : public CWorkspaceBase, public IProjectWorkspace
{
public:
    TableTestWorkspace()
    {
        m_pSignals = &hub;
        SetDataStore(&store);
        catalogue.BuildSensorsList();
        SetCatalogue(&catalogue);
        CoreAccess::SetSetupInfo(&setup);
        resize(1200, 900);
        show();
    }
    ~TableTestWorkspace() override
    {
        Modal::SetResponder(nullptr);
        CoreAccess::SetSetupInfo(nullptr);
        for (QMdiSubWindow* w : subWindowList())
            delete w;
    }

    CTableWindow* CreateTableWindow() override
    {
        auto* t = new CTableWindow(this, Qt::SubWindow);
        addSubWindow(t);
        t->SetupWindow();
        t->show();
        return t;
    }
    CTableWindow* CurrentTableWindow() const override { return current; }
    void MakeCurrentWindow(CSciventaWindow* window) override
    {
        if (auto* t = qobject_cast<CTableWindow*>(window))
            current = t;
    }
    void SelectOtherWindow(CSciventaWindow* closing) override
    {
        if (closing != current)
            return;
        current = nullptr;
        for (CTableWindow* t : Tables())
            if (t != closing)
                current = t;
    }

    // The project files' side.
    CDataManager* DataStore() override { return &store; }
    QVector<qint16> WindowTags() override { return QVector<qint16>(Tables().size(), ProjectTag::TableWindow); }
    int SaveWindowBlock(int index, QDataStream& stream) override { return Tables().at(index)->SaveToStream(stream); }
    void ResetWorkspace() override
    {
        CloseAllDataWindows();
        store.Clear();
    }
    void CloseAllDataWindows() override
    {
        for (CTableWindow* t : Tables())
            delete t;
        current = nullptr;
    }
    int LoadWindowBlock(qint16 tag, QDataStream& stream) override
    {
        return tag == ProjectTag::TableWindow ? CreateTableWindow()->LoadFromStream(stream) : 0;
    }
    void NoteVideoAnalysisRun() override {}
    void ShowImportedRun(const QList<int>&) override {}
    void ShowImportedNote(const QString&) override {}

    QList<CTableWindow*> Tables() const
    {
        QList<CTableWindow*> out;
        for (QMdiSubWindow* w : subWindowList(QMdiArea::CreationOrder))
            if (auto* t = qobject_cast<CTableWindow*>(w))
                out.append(t);
        return out;
    }

    // A series in `run`: X from `firstX` on, Y the given values.
    int AddSeries(CDataFolder* run, int kind, const QVector<double>& ys, const QString& name = QStringLiteral("S"),
                  const QString& unit = QString(), double firstX = 0.0, double rate = 0.1, int rateIndex = 6)
    {
        const int key = store.CreateBranch(kind, rate, 0, 0, run ? run->m_Id : -1);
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
    QPointer<CTableWindow> current;
};

inline QVector<double> Ramp(int n, double step = 1.0, double start = 0.0)
{
    QVector<double> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = start + i * step;
    return v;
}

// Counts the project's "modified" reports.
struct ModifiedCounter : QObject {
    explicit ModifiedCounter(CSciventaSignals* hub)
    {
        connect(hub, &CSciventaSignals::HasNewDataToSave, this, [this] { ++count; });
    }
    int count = 0;
};

// Answers every font dialog with `font`, and records message boxes, answering
// them with `answer`.
struct Answers {
    QFont font;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList asked;
    Answers()
    {
        Modal::SetResponder([this](QDialog* d) {
            if (auto* f = qobject_cast<QFontDialog*>(d)) {
                f->setCurrentFont(font);
                return int(QDialog::Accepted);
            }
            if (auto* m = qobject_cast<QMessageBox*>(d)) {
                asked << m->text();
                return int(answer);
            }
            return int(QDialog::Rejected);
        });
    }
    ~Answers() { Modal::SetResponder(nullptr); }
};
