/*
 * Copies or prints the graph picture, grabbing the same rectangle of the window for both, so the
 * clipboard and the page show the same part; printing then scales the grab to the page.
 */
#include "Gui/Graph/GraphPrint.h"

#include "App/Window/Modal.h"
#include "Gui/Graph/GraphWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

QRect GraphPictureRect(const CGraphWindow* graph)
{
    const QMargins m = graph->contentsMargins();
    const int top = const_cast<CGraphWindow*>(graph)->TitleBarHeight();
    // QRect takes both corners as inclusive pixels, hence each - 1: with a height of 300 the last
    // row is 258, which leaves out rows 259 to 299, 41 of them.
    return QRect(QPoint(m.left(), top), QPoint(graph->width() - m.right() - 1, graph->height() - 41 - 1));
}

QSize GraphPrintSize(const QSize& picture, const QSize& page)
{
    // An empty picture or page gives an invalid size, which on_print takes as nothing to draw.
    if (picture.isEmpty() || page.isEmpty())
        return QSize();
    return picture.scaled(page, Qt::KeepAspectRatio);
}

void CGraphWindow::OnCopyGraph()
{
    const QRect area = GraphPictureRect(this);
    if (area.isEmpty())
        return;
    QApplication::clipboard()->setPixmap(grab(area), QClipboard::Clipboard);
}

void CGraphWindow::OnPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (Modal::Exec(&dialog) == QDialog::Accepted)
        on_print(&printer);
}

void CGraphWindow::on_print(QPrinter* printer)
{
    QPainter painter(printer);
    const QRect area = GraphPictureRect(this);
    if (area.isEmpty() || !painter.isActive())
        return;
    const QPixmap picture = grab(area);
    // The whole picture on the one page: scaled to fit its width and height.
    const QSize size = GraphPrintSize(picture.size(), printer->pageRect(QPrinter::DevicePixel).size().toSize());
    if (!size.isEmpty())
        painter.drawPixmap(0, 0, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter.end();
}
