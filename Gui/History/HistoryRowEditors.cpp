#include "Gui/History/HistoryRowEditors.h"

#include "Base/SciventaSignals.h"
#include "App/Window/DataKeyDrag.h"
#include "App/Window/Modal.h"
#include "Core/Data/DataManager.h"
#include "Gui/History/HistoryIcons.h"
#include "Gui/History/HistoryTreeModel.h"
#include "Gui/History/HistoryWindow.h"

#include <QCoreApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextDocument>
#include <QTreeView>

namespace {
// Names come from files: a label or tool tip never reads them as markup.
QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QPushButton* MakeDeleteButton(QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QStringLiteral("deleteButton"));
    b->setFlat(true);
    b->setIcon(HistoryDeleteIcon());
    b->setIconSize(QSize(24, 24));
    return b;
}

}  // namespace

// ---- shared ----------------------------------------------------------------

CHistoryRow::CHistoryRow(const QModelIndex& parentIndex, CHistoryTreeItem* item, CHistoryWindow* window)
    : QWidget(window), m_pWindow(window), m_ParentIndex(parentIndex), m_pItem(item)
{
}

void CHistoryRow::ConnectSignals()
{
    connect(deleteButton, SIGNAL(released()), this, SLOT(onDelete()));
    if (CSciventaSignals* hub = m_pWindow->Signals()) {
        connect(hub, SIGNAL(LoggerStartedRun()), this, SLOT(disableDelete()));
        connect(hub, SIGNAL(LoggerExperimentEnd()), this, SLOT(enableDelete()));
    }
}

void CHistoryRow::disableDelete() { deleteButton->setEnabled(false); }
void CHistoryRow::enableDelete() { deleteButton->setEnabled(true); }

bool CHistoryRow::ConfirmDelete()
{
    static const char* const title[] = {QT_TRANSLATE_NOOP("DataFolderEditor", "Sciventa"),
                                        QT_TRANSLATE_NOOP("DataBranchEditor", "Sciventa")};
    static const char* const text[] = {
        QT_TRANSLATE_NOOP("DataFolderEditor", "Are you sure you want to delete this data?"),
        QT_TRANSLATE_NOOP("DataBranchEditor", "Are you sure you want to delete this data?")};
    const char* context = metaObject()->className();
    return Modal::Ask(this, QCoreApplication::translate(context, title[0]),
                      QCoreApplication::translate(context, text[0]),
                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void CHistoryRow::RemoveOwnRow()
{
    // The view frees this row's widget (and those below) once the event is done.
    m_pWindow->Model()->removeRows(m_pItem->childNumber(), 1, m_ParentIndex);
}

bool CHistoryRow::StartsDrag(QMouseEvent* event, const QLabel* icon)
{
    return event->button() == Qt::LeftButton && icon->geometry().contains(event->localPos().toPoint());
}

// ---- run row ---------------------------------------------------------------

DataFolderEditor::DataFolderEditor(int runId, const QModelIndex& parentIndex, CHistoryTreeItem* item,
                                   CHistoryWindow* window)
    : CHistoryRow(parentIndex, item, window), m_RunId(runId)
{
    setWindowTitle(QStringLiteral("Form"));
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* horizontalLayout_2 = new QHBoxLayout(this);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    folderIcon = new QLabel(this);
    folderIcon->setObjectName(QStringLiteral("folderIcon"));
    folderIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    folderIcon->setFrameShape(QFrame::NoFrame);
    folderIcon->setPixmap(HistoryFolderPixmap(QStringLiteral(":/images/History/folder_normal.png")));
    Caption = new QLabel(this);
    Caption->setObjectName(QStringLiteral("Caption"));
    Caption->setTextFormat(Qt::PlainText);
    Caption->setScaledContents(true);
    Caption->setAlignment(Qt::AlignCenter);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    deleteButton = MakeDeleteButton(this);
    deleteButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    deleteButton->setFocusPolicy(Qt::NoFocus);
    deleteButton->setAutoDefault(false);
    deleteButton->setDefault(false);
    horizontalLayout->addWidget(deleteButton);
    horizontalLayout_2->addWidget(folderIcon);
    horizontalLayout_2->addWidget(Caption);
    horizontalLayout_2->addLayout(horizontalLayout);
}

void DataFolderEditor::SetName(const QString& name)
{
    m_Name = name;
    Caption->setText(name);
}

void DataFolderEditor::SetIcon(const QString& iconPath) { folderIcon->setPixmap(HistoryFolderPixmap(iconPath)); }

QList<int> DataFolderEditor::DragKeys() const
{
    QList<int> keys;
    const CDataManager* store = m_pWindow->DataStore();
    const CDataFolder* run = store ? store->GetFolder(m_RunId) : nullptr;
    if (!run)
        return keys;
    for (int i = 0; i < run->GetKeyCount(); ++i)
        m_pWindow->AppendKeyTexts(run->m_Keys.at(i), &keys);
    return keys;
}

QMimeData* DataFolderEditor::MakeDragData() const { return DataKeyDrag::MakeMimeData(m_Name, DragKeys()); }

void DataFolderEditor::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!StartsDrag(event, folderIcon))
        return;
    const CDataManager* store = m_pWindow->DataStore();
    const CDataFolder* run = store ? store->GetFolder(m_RunId) : nullptr;
    auto* drag = new QDrag(this);
    drag->setMimeData(MakeDragData());
    drag->setPixmap(HistoryFolderPixmap(run ? run->GetIconPath() : QString()));
    drag->exec(Qt::MoveAction);
}

void DataFolderEditor::onDelete()
{
    if (!ConfirmDelete())
        return;
    if (!m_pWindow->DeleteRun(m_RunId))
        return;
    RemoveOwnRow();
}

// ---- series row ------------------------------------------------------------

DataBranchEditor::DataBranchEditor(int seriesKey, const QModelIndex& parentIndex, CHistoryTreeItem* item,
                                   CHistoryWindow* window)
    : CHistoryRow(parentIndex, item, window), m_SeriesKey(seriesKey)
{
    setObjectName(QStringLiteral("DataBranchEditor"));
    setWindowTitle(QStringLiteral("Form"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setAutoFillBackground(true);
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    sensorIconLabel = new QLabel(this);
    sensorIconLabel->setObjectName(QStringLiteral("sensorIconLabel"));
    sensorIconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    sensorIconLabel->setPixmap(HistoryRowPlaceholder());
    captionLabel = new QLabel(this);
    captionLabel->setObjectName(QStringLiteral("captionLabel"));
    captionLabel->setTextFormat(Qt::PlainText);
    captionLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    captionLabel->setMinimumSize(0, 0);
    captionLabel->setText(tr("sensor"));
    deleteButton = MakeDeleteButton(this);
    deleteButton->setAutoDefault(true);
    horizontalLayout->addWidget(sensorIconLabel);
    horizontalLayout->addWidget(captionLabel);
    horizontalLayout->addWidget(deleteButton);
}

void DataBranchEditor::SetName(const QString& name, const QString& detail)
{
    m_Name = name;
    captionLabel->setToolTip(PlainToolTip(detail.isEmpty() ? name : name + QLatin1Char('\n') + detail));
    ShowElided();
}

void DataBranchEditor::ShowElided()
{
    captionLabel->setText(captionLabel->fontMetrics().elidedText(m_Name, Qt::ElideRight, captionLabel->width()));
}

void DataBranchEditor::SetIcon(const QPixmap& icon) { sensorIconLabel->setPixmap(icon); }

QList<int> DataBranchEditor::DragKeys() const
{
    QList<int> keys;
    m_pWindow->AppendKeyTexts(m_SeriesKey, &keys);
    return keys;
}

QMimeData* DataBranchEditor::MakeDragData() const { return DataKeyDrag::MakeMimeData(m_RunName, DragKeys()); }

void DataBranchEditor::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!StartsDrag(event, sensorIconLabel))
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(MakeDragData());
    drag->setPixmap(sensorIconLabel->pixmap(Qt::ReturnByValue));
    drag->exec(Qt::MoveAction);
}

void DataBranchEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pWindow->TreeView()->isExpanded(m_ParentIndex) && !m_pWindow->isHidden())
        ShowElided();
}

void DataBranchEditor::onDelete()
{
    if (!ConfirmDelete())
        return;
    if (!m_pWindow->DeleteSeriesTree(m_SeriesKey))
        return;
    RemoveOwnRow();
}
