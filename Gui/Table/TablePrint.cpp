/*
 * Prints the table row by row with a QPainter, for the real printer and the preview alike. The
 * print dialog supplies a range of lines counted from 1, which on_print turns into rows counted
 * from 0. It draws a header with date and page number, then one PrintRow per row, and starts a new
 * page once the next row would begin at or below 95% of the height. The page, row and position of
 * what was drawn are kept in m_LastPrint.
 */
#include "Gui/Table/PrintTableDialog.h"
#include "Gui/Table/TableColumn.h"
#include "Gui/Table/TableDelegate.h"
#include "Gui/Table/TableWindow.h"

#include "App/Window/Modal.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

void CTableWindow::on_btn_print_clicked()
{
    // A table without rows gets the range 0 to 0, which makes on_print return before it draws a
    // header or a row.
    const int n = m_pDataDelegate ? m_pDataDelegate->RowCountNeeded() : 0;
    if (n == 0)
        m_pPrintDialog->SetLineRange(0, 0);
    else
        m_pPrintDialog->SetLineRange(1, n);
    m_pPrintDialog->show();
}

void CTableWindow::onFilePrinterSetupDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (Modal::Exec(&dialog) == QDialog::Accepted)
        on_print(&printer);
}

void CTableWindow::onFilePrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, SIGNAL(paintRequested(QPrinter*)), this, SLOT(on_print(QPrinter*)));
    Modal::Exec(&preview);
}

int CTableWindow::LargestPointSize() const
{
    // QFont reports -1 for a font sized in pixels; starting from 0 keeps such fonts from lowering
    // the result.
    int largest = 0;
    if (m_pDataDelegate) {
        largest = std::max(m_pDataDelegate->m_pRowNumberColumn->Font().pointSize(),
                           m_pDataDelegate->m_pIndexColumn->Font().pointSize());
    }
    for (const CTableColumn* c : m_Columns)
        largest = std::max(largest, c->Font().pointSize());
    return largest;
}

QFont CTableWindow::CapFontSize(const QFont& font)
{
    QFont capped(font);
    if (capped.pointSize() > MaxPrintPointSize)
        capped.setPointSize(MaxPrintPointSize);
    return capped;
}

void CTableWindow::DrawPageHeader(QPainter* painter, const QRect& page, int pageNumber)
{
    painter->drawText(page, Qt::AlignLeft | Qt::AlignTop,
                      QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    painter->drawText(page, Qt::AlignRight | Qt::AlignTop, tr("Page %1").arg(pageNumber));
}

void CTableWindow::PrintRow(QPainter* painter, int x0, int y, int lineHeight, int row)
{
    int x = x0;
    const int columns = m_Columns.size() + 2;
    for (int c = 0; c < columns; ++c) {
        // The font has to be set before measuring, because the width comes from the painter's
        // metrics on the printer. A text width of 100 gives a cell of 130.
        painter->setFont(CapFontSize(m_pDataDelegate->ViewColumnFont(c)));
        const int w = ComputeColumnWidths(painter->fontMetrics(), c).width();
        const int xNext = x + int(float(w) * 1.3f);
        QString text;
        if (c == 0)
            text = m_pDataDelegate->RowNumberText(row);
        else if (c == 1)
            text = m_pDataDelegate->RowTimeText(row);
        else
            text = m_pDataDelegate->LockedCellText(row, c - 2);
        painter->drawLine(x, y, x, y + lineHeight);
        painter->drawText(QRect(x, y, xNext - x, lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, text);
        x = xNext;
    }
    painter->drawLine(x0, y, x, y);
    painter->drawLine(x0, y + lineHeight, x, y + lineHeight);
    painter->drawLine(x, y, x, y + lineHeight);
}

void CTableWindow::on_print(QPrinter* printer)
{
    // A preview can request painting repeatedly, so the record starts afresh and describes the
    // latest pass.
    m_LastPrint.clear();
    if (!printer || !m_pDataDelegate)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const QRect pageRect = printer->pageLayout().paintRectPixels(printer->resolution());
    const int W = pageRect.width(), H = pageRect.height();
    const QRect page(0, 0, W, H);
    QFont base = painter.font();
    // Qt rejects point sizes of 0 or less, hence the floor of 1.
    base.setPointSize(std::max(1, LargestPointSize()));
    base.setWeight(QFont::Bold);
    base = CapFontSize(base);
    m_LastPrintFont = base;
    painter.setFont(base);
    const int lineHeight = std::max(1, painter.fontMetrics().height());
    const int left = int(W * 0.05), top = int(H * 0.05), bottom = int(H * 0.95);
    const int first = m_pPrintDialog->FirstLine();
    const int last = m_pPrintDialog->LastLine();
    if (last < first || last <= 0)
        return;
    int pageNumber = 1;
    painter.setFont(base);
    DrawPageHeader(&painter, page, pageNumber);
    int y = top + 2 * lineHeight;
    for (int r = std::max(first, 1) - 1; r <= last - 1; ++r) {
        if (y >= bottom) {
            printer->newPage();
            ++pageNumber;
            // PrintRow leaves the painter with the last column's font, so the header font is set
            // again.
            painter.setFont(base);
            DrawPageHeader(&painter, page, pageNumber);
            y = top;
        }
        PrintRow(&painter, left, y, lineHeight, r);
        m_LastPrint.append({pageNumber, r, y});
        y += lineHeight;
    }
}
