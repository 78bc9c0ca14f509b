#include "fuzz/table_fuzz.h"

#include "App/Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Table/TableColumn.h"
#include "Gui/Table/TableDelegate.h"
#include "Gui/Table/TableModel.h"
#include "Gui/Table/TableWindow.h"

#include <QByteArray>
#include <QDataStream>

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
        for (int kind : {4, 2}) {
            const int key = store.CreateBranch(kind, 0.1, 0, 0, run->m_Id);
            store.GetBranch(key)->AddSamples(xs, ys, 3);
            run->AddKey(key);
        }
        window = new CTableWindow(&base, Qt::SubWindow);
        window->SetupWindow();
    }
    CSciventaSignals hub;
    CDataManager store;
    CSensorInfo catalogue;
    CWorkspaceBase base;
    CTableWindow* window = nullptr;
};

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void CheckRecord(const CTableColumn& c)
{
    Check(c.m_Decimals >= 0 && c.m_Decimals <= CTableColumn::MaxDecimals);
    Check(c.m_Color.isValid() && c.m_Color.alpha() == 255);
    const int size = c.Font().pointSize();
    Check(size >= CTableColumn::MinPointSize && size <= CTableColumn::MaxPointSize);
}
}  // namespace

int TableFuzzOne(const uint8_t* data, size_t size)
{
    static FuzzWorkspace* ws = new FuzzWorkspace;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    {
        QDataStream s(bytes);
        CTableColumn c;
        const int result = c.Load(s, 0);
        Check(result == 0 || result == -4);
        CheckRecord(c);
    }
    {
        QDataStream s(bytes);
        // One window for every input, emptied as a fresh one is.
        CTableWindow& t = *ws->window;
        t.ClearColumns(false);
        t.m_pDataDelegate->m_pRowNumberColumn->Init();
        t.m_pDataDelegate->m_pIndexColumn->Init();
        t.m_pDataModel->SetSize(CTableModel::DefaultColumns, CTableModel::DefaultRows);
        const int result = t.LoadFromStream(s);
        Check(result == 0 || result == -4);
        Check(t.Columns().size() <= CTableWindow::MaxLoadedColumns);
        for (const CTableColumn* c : t.Columns())
            CheckRecord(*c);
        Check(t.m_pDataModel->rowCount() <= CTableModel::MaxRows);
        Check(t.m_pDataModel->columnCount() >= t.Columns().size() + 2);
        for (int c = 0; c < t.Columns().size() + 2; ++c)
            t.ComputeColumnWidths(QFontMetrics(t.m_pDataDelegate->ViewColumnFont(c)), c);
        QByteArray again;
        QDataStream out(&again, QIODevice::WriteOnly);
        Check(t.SaveToStream(out) == 0);
    }
    return 0;
}
