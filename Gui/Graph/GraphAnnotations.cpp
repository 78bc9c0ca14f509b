// Annotations of the graph window: the text dialog, drawing, adding, and the
// move-annotation tool.
#include "Gui/Graph/AddAnnotationDialog.h"
#include "Gui/Graph/GraphWindow.h"

#include "App/Window/Modal.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>

#include <cmath>

// The widgets get fixed positions and no layout, so they do not follow a resize of the dialog.
CAddAnnotationDialog::CAddAnnotationDialog(QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CAddAnnotationDialog"));
    resize(437, 190);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(12);
    setFont(f);
    setModal(true);
    setWindowTitle(tr("Annotation"));
    buttonBox = new QDialogButtonBox(this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(30, 150, 341, 32);
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept is virtual, so this reaches the override that copies the text, although the base
    // class is named.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    annotLabel = new QLabel(tr("Annotation Text"), this);
    annotLabel->setObjectName(QStringLiteral("annotLabel"));
    annotLabel->setGeometry(30, 20, 291, 16);
    annotEdit = new QTextEdit(this);
    annotEdit->setObjectName(QStringLiteral("annotEdit"));
    annotEdit->setGeometry(30, 40, 371, 72);
    annotEdit->setAcceptRichText(false);
}

// Fills the edit only; the member text stays as it is until accept.
void CAddAnnotationDialog::SetText(const QString& value) { annotEdit->setPlainText(value); }

void CAddAnnotationDialog::accept()
{
    // The base class closes the dialog and emits its signals first, so a slot on accepted() still
    // sees the old text; callers read it once the dialog has returned. After Cancel it is never
    // written.
    QDialog::accept();
    text = annotEdit->toPlainText();
}

void CGraphWindow::OnAddAnnotation()
{
    if (m_Cursor1Plot == -1)
        return;
    CAddAnnotationDialog dialog(this);
    if (Modal::Exec(&dialog) != QDialog::Accepted || dialog.text.isEmpty())
        return;
    // Events are still handled while the dialog is open, so the plot index is checked again before
    // use.
    if (m_Cursor1Plot < 0 || m_Cursor1Plot >= m_Plots.size())
        return;
    CPlotAnnotation a;
    a.sampleIndex = m_Cursor1Sample;
    a.text = dialog.text;
    a.angle = 45.0;
    a.distance = 60.0;
    // Empty until DrawAnnotations has placed the label.
    a.labelRect = QRect();
    CPlotRecord r = GetPlot(m_Cursor1Plot);
    r.AppendAnnotation(a);
    SetPlot(r, m_Cursor1Plot);
    SetModified();
}

// Finds the pixel of the annotated sample. X is the sample's time or, with an X axis record
// chosen, that branch's value at the same index; Y is scaled by the plot's own range. On false,
// *point is left untouched.
bool CGraphWindow::AnnotationPoint(int plot, const CPlotAnnotation& a, QPoint* point) const
{
    const CPlotRecord r = GetPlot(plot);
    const CDataBranch* b = GetPlotBranch(plot);
    if (r.key == -1 || !b)
        return false;
    double x = 0.0;
    if (m_XAxisRecord.key == -1) {
        x = b->GetTime(a.sampleIndex);
    } else {
        const CDataBranch* xs = m_pDataManager ? m_pDataManager->GetBranch(m_XAxisRecord.key) : nullptr;
        if (!xs)
            return false;
        x = xs->GetValue(a.sampleIndex);
    }
    *point = QPoint(ValueToPixelX(float(x), m_XMin, m_XMax, m_PlotRect),
                    ValueToPixelY(float(b->GetValue(a.sampleIndex)), r.yMin, r.yMax, m_PlotRect));
    return true;
}

void CGraphWindow::DrawAnnotations(QPainter& painter)
{
    if (!m_bShowAnnotations)
        return;
    for (int p = 0; p < m_Plots.size(); ++p) {
        for (int i = 0; i < m_Plots.at(p).annotations.size(); ++i) {
            CPlotAnnotation a = m_Plots.at(p).annotations.at(i);
            QPoint pt;
            if (!AnnotationPoint(p, a, &pt))
                continue;
            // The label lies at an angle in radians, clockwise from straight up, and a distance in
            // pixels: for a sample at (100, 200), angle 0 and distance 60 place it at (100, 140).
            const double s = std::sin(a.angle), c = std::cos(a.angle);
            double r = std::trunc(a.distance - 3);
            // The label box extends upwards from its reference point, so a line coming from above
            // must stop earlier: at distance 60 straight below the sample it is cut from 57 to 47
            // pixels.
            if (c * r < 0)
                r -= 10;
            const QPoint end(PixelClamp(pt.x() + s * r), PixelClamp(pt.y() - c * r));
            const int lx = PixelClamp(pt.x() + s * a.distance), ly = PixelClamp(pt.y() - c * a.distance);
            painter.setPen(Qt::black);
            painter.drawLine(pt, end);
            QFont f(QStringLiteral("Helvetica"));
            f.setPointSize(10);
            painter.setFont(f);
            const int w = painter.fontMetrics().horizontalAdvance(a.text) + 10;
            const QRect start(QPoint(lx - w / 2, ly - 12), QPoint(lx + w / 2, ly));
            const QRect box = painter.boundingRect(start, Qt::AlignCenter, a.text).adjusted(-2, -2, 2, 2);
            painter.setBrush(Qt::yellow);
            painter.setPen(Qt::lightGray);
            painter.drawRoundedRect(QRectF(box.left(), box.top(), box.width(), box.height()), 1.0, 1.0);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignCenter, a.text);
            // Written to the stored annotation, as a is only a local copy; PressAnnotation finds
            // the remove button from this rectangle.
            m_Plots[p].annotations[i].labelRect = box;
            // The remove button appears only with the move tool. Its 14 by 14 square must match
            // the one PressAnnotation tests.
            if (m_ToolMode == ToolMoveAnnotation) {
                painter.setBrush(Qt::black);
                painter.setPen(Qt::black);
                painter.drawEllipse(QRect(box.topLeft(), QSize(14, 14)));
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(Qt::white, 2));
                painter.drawLine(box.left() + 4, box.top() + 4, box.left() + 9, box.top() + 9);
                painter.drawLine(box.left() + 9, box.top() + 4, box.left() + 4, box.top() + 9);
            }
        }
    }
}

// A press on a label edits it on a double click, removes it after a question when it hits the
// button, and otherwise starts a drag. A miss leaves m_AnnotationPlot at -1, which makes
// DragAnnotation do nothing.
void CGraphWindow::PressAnnotation(int x, int y, bool doubleClick)
{
    const QPoint pt(x, y);
    m_AnnotationPlot = HitTestAnnotation(pt, &m_SelectedAnnotation);
    if (m_AnnotationPlot == -1) {
        m_DragPressPos = m_LastMousePos = pt;
        return;
    }
    CPlotRecord r = GetPlot(m_AnnotationPlot);
    CPlotAnnotation& a = r.annotations[m_SelectedAnnotation];
    if (doubleClick) {
        CAddAnnotationDialog dialog(this);
        dialog.SetText(a.text);
        if (Modal::Exec(&dialog) == QDialog::Accepted) {
            a.text = dialog.text;
            SetPlot(r, m_AnnotationPlot);
            SetModified();
        }
        // Ends the selection, so that mouse moves after the edit do not drag the label.
        m_AnnotationPlot = -1;
        return;
    }
    const QRect del(a.labelRect.topLeft(), QSize(14, 14));
    if (del.contains(pt)) {
        if (Modal::Ask(nullptr, QString(), tr("Are you sure you want to remove this annotation?"),
                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
            r.RemoveAnnotationAt(m_SelectedAnnotation);
            SetPlot(r, m_AnnotationPlot);
            SetModified();
            RepaintWithReason(RepaintFull);
        }
        m_bAnnotationDragging = false;
        return;
    }
    a.dragStartAngle = a.angle;
    a.dragStartDistance = a.distance;
    // The start values must be stored in the plot, because DragAnnotation fetches the record anew
    // on each move.
    SetPlot(r, m_AnnotationPlot);
    m_bAnnotationDragging = true;
    m_DragPressPos = m_LastMousePos = pt;
}

// Works from the start values and the whole way since the press, not from the previous move, so
// rounding does not add up during a drag.
void CGraphWindow::DragAnnotation(int x, int y)
{
    if (QPoint(x, y) == m_LastMousePos)
        return;
    m_LastMousePos = QPoint(x, y);
    if (m_AnnotationPlot < 0 || m_AnnotationPlot >= m_Plots.size())
        return;
    CPlotRecord r = GetPlot(m_AnnotationPlot);
    if (m_SelectedAnnotation < 0 || m_SelectedAnnotation >= r.annotations.size())
        return;
    CPlotAnnotation& a = r.annotations[m_SelectedAnnotation];
    QPoint pt;
    if (!AnnotationPoint(m_AnnotationPlot, a, &pt))
        return;
    const int cx = PixelClamp(pt.x() + std::sin(a.dragStartAngle) * a.dragStartDistance);
    const int cy = PixelClamp(pt.y() - std::cos(a.dragStartAngle) * a.dragStartDistance);
    const double dx = (x - m_DragPressPos.x()) + cx - pt.x();
    const double dy = cy + (y - m_DragPressPos.y()) - pt.y();
    // Inverts the placement in DrawAnnotations; the quarter turn is needed because atan2 counts
    // from the right and the label angle from the top. A label 60 above its sample, dragged 60
    // right and 60 down, has dx 60 and dy 0: angle pi/2, distance 60.
    a.angle = std::atan2(dy, dx) + M_PI / 2;
    a.distance = std::sqrt(dx * dx + dy * dy);
    SetPlot(r, m_AnnotationPlot);
    RepaintWithReason(RepaintFull);
}
