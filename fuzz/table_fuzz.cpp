/*
 * Reads the input first as a single column record and then as a whole table block, and checks the
 * limits on decimals, colour, font size, rows and columns. The table window is kept between
 * inputs, so its columns and model size are put back before each block is read. After the read the
 * column widths are computed and the table is saved, which puts the loaded values to use.
 */
#include "fuzz/table_fuzz.h"
#include "fuzz/window_fuzz.h"

#include "Gui/Table/TableColumn.h"
#include "Gui/Table/TableDelegate.h"
#include "Gui/Table/TableModel.h"
#include "Gui/Table/TableWindow.h"

#include <QByteArray>
#include <QDataStream>


namespace {
struct TableFuzzWorkspace : FuzzWorkspace {
    TableFuzzWorkspace() : FuzzWorkspace({4, 2})
    {
        window = new CTableWindow(&base, Qt::SubWindow);
        window->SetupWindow();
    }
    CTableWindow* window = nullptr;
};

void CheckRecord(const CTableColumn& c)
{
    FuzzCheck(c.m_Decimals >= 0 && c.m_Decimals <= CTableColumn::MaxDecimals);
    FuzzCheck(c.m_Color.isValid() && c.m_Color.alpha() == 255);
    const int size = c.Font().pointSize();
    FuzzCheck(size >= CTableColumn::MinPointSize && size <= CTableColumn::MaxPointSize);
}
}  // namespace

int TableFuzzOne(const uint8_t* data, size_t size)
{
    static auto* ws = new TableFuzzWorkspace;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    {
        QDataStream s(bytes);
        CTableColumn c;
        const int result = c.Load(s, 0);
        FuzzCheck(result == 0 || result == -4);
        CheckRecord(c);
    }
    {
        QDataStream s(bytes);
        // One window for every input, emptied as a fresh one is.
        CTableWindow& t = *ws->window;
        // These resets come before the read, so that a failure depends on the present input and
        // not on columns or rows left by an earlier one.
        t.ClearColumns(false);
        t.m_pDataDelegate->m_pRowNumberColumn->Init();
        t.m_pDataDelegate->m_pIndexColumn->Init();
        t.m_pDataModel->SetSize(CTableModel::DefaultColumns, CTableModel::DefaultRows);
        const int result = t.LoadFromStream(s);
        FuzzCheck(result == 0 || result == -4);
        FuzzCheck(t.Columns().size() <= CTableWindow::MaxLoadedColumns);
        for (const CTableColumn* c : t.Columns())
            CheckRecord(*c);
        FuzzCheck(t.m_pDataModel->rowCount() <= CTableModel::MaxRows);
        // The model has at least two columns more than were loaded: with three loaded it needs
        // five, and the loop below measures columns 0 to 4.
        FuzzCheck(t.m_pDataModel->columnCount() >= t.Columns().size() + 2);
        for (int c = 0; c < t.Columns().size() + 2; ++c)
            t.ComputeColumnWidths(QFontMetrics(t.m_pDataDelegate->ViewColumnFont(c)), c);
        QByteArray again;
        QDataStream out(&again, QIODevice::WriteOnly);
        FuzzCheck(t.SaveToStream(out) == 0);
    }
    return 0;
}
