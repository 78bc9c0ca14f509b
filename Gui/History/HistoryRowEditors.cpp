/*
 * Provides the widgets that lie on the run and series rows of the history tree, and a delegate
 * that paints rows with the same look without needing a widget for each. The row classes share a
 * base that keeps the parent index, the tree item and the delete button; the derived constructor
 * creates that button, so ConnectSignals has to come after construction. A delete passes from the
 * button to a question, then to the window, which deletes the data, and last to the model, which
 * drops the row. The delegate keeps one unshown widget per row kind and fills it from a row's
 * look, so painting, size hints and tool tips share the state of those two templates.
 */
#include "Gui/History/HistoryRowEditors.h"

#include "Base/Helpers.h"
#include "Base/SciventaSignals.h"
#include "App/Window/DataKeyDrag.h"
#include "App/Window/Modal.h"
#include "Core/Data/DataManager.h"
#include "Gui/History/HistoryIcons.h"
#include "Gui/History/HistoryTreeModel.h"
#include "Gui/History/HistoryWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLayout>
#include <QPainter>
#include <QToolTip>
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
    // Text that could not be taken for markup goes out unchanged, and its line breaks work as they
    // are. Otherwise it is escaped, so a name such as "<b>x</b>" shows its brackets, and
    // white-space:pre keeps the break between name and detail, which rich text would fold into a
    // space.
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
    // Needs the button the derived constructor made. onDelete is virtual, so this one connection
    // reaches the run or the series version. The delegate's templates never get this call, so
    // their buttons do nothing.
    connect(deleteButton, SIGNAL(released()), this, SLOT(onDelete()));
    // Without a signal hub the row still works; its button just does not follow the start and end
    // of a run.
    if (CSciventaSignals* hub = m_pWindow->Signals()) {
        connect(hub, SIGNAL(LoggerStartedRun()), this, SLOT(disableDelete()));
        connect(hub, SIGNAL(LoggerExperimentEnd()), this, SLOT(enableDelete()));
    }
}

void CHistoryRow::disableDelete() { deleteButton->setEnabled(false); }
void CHistoryRow::enableDelete() { deleteButton->setEnabled(true); }

bool CHistoryRow::ConfirmDelete()
{
    // The tables mark the same source text for translation under both class names. They are not
    // indexed by row kind: entry 0 serves both, and the context picked below selects the
    // translation.
    static const char* const title[] = {QT_TRANSLATE_NOOP("DataFolderEditor", "Sciventa"),
                                        QT_TRANSLATE_NOOP("DataBranchEditor", "Sciventa")};
    static const char* const text[] = {
        QT_TRANSLATE_NOOP("DataFolderEditor", "Are you sure you want to delete this data?"),
        QT_TRANSLATE_NOOP("DataBranchEditor", "Are you sure you want to delete this data?")};
    // The runtime class name, "DataFolderEditor" or "DataBranchEditor", is the translation
    // context. Renaming a class means changing the contexts in the tables above too, or the lookup
    // falls back to the source text.
    const char* context = metaObject()->className();
    return Modal::Ask(this, QCoreApplication::translate(context, title[0]),
                      QCoreApplication::translate(context, text[0]),
                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// The row number is asked for at this moment because siblings may have come or gone since the
// widget was made; the persistent parent index follows such changes by itself. The model deletes
// the item behind m_pItem here, so nothing may use that pointer afterwards.
void CHistoryRow::RemoveOwnRow()
{
    // The view frees this row's widget (and those below) once the event is done.
    m_pWindow->Model()->removeRows(m_pItem->childNumber(), 1, m_ParentIndex);
}

bool CHistoryRow::StartsDrag(QMouseEvent* event, const QLabel* icon)
{
    // The event position and the label's geometry are both in the row widget's coordinates,
    // because the label is its direct child.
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
    // A plain folder stands here until SetIcon gives the run's own picture.
    folderIcon->setPixmap(HistoryFolderPixmap(QStringLiteral(":/images/History/folder_normal.png")));
    Caption = new QLabel(this);
    Caption->setObjectName(QStringLiteral("Caption"));
    Caption->setTextFormat(Qt::PlainText);
    Caption->setScaledContents(true);
    Caption->setAlignment(Qt::AlignCenter);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // The expanding spacer takes the spare width and so keeps the delete button at the right edge.
    // The layout owns the spacer.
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

// The run is looked up by id on each call, so the list reflects the data as it is now. With no
// data store or an unknown id the list is empty. The run's own keys are walked in order, and the
// window appends the entries for each.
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
    // Accepting first keeps presses anywhere on the row from passing on to the widget below, even
    // those that start no drag.
    event->accept();
    if (!StartsDrag(event, folderIcon))
        return;
    const CDataManager* store = m_pWindow->DataStore();
    // The run is needed here only for its picture. If it is gone, the empty path makes
    // HistoryFolderPixmap return the plain folder.
    const CDataFolder* run = store ? store->GetFolder(m_RunId) : nullptr;
    auto* drag = new QDrag(this);
    drag->setMimeData(MakeDragData());
    drag->setPixmap(HistoryFolderPixmap(run ? run->GetIconPath() : QString()));
    // Blocks until the drop or cancel, while other events go on being handled. The drag object
    // owns the mime data.
    drag->exec(Qt::MoveAction);
}

void DataFolderEditor::onDelete()
{
    // The order matters: a No, or a window that does not delete the run, leaves the row in place.
    // The row goes last, since removing it deletes this widget's tree item.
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
    // Shown until SetIcon supplies the icon of the series kind.
    sensorIconLabel->setPixmap(HistoryRowPlaceholder());
    captionLabel = new QLabel(this);
    captionLabel->setObjectName(QStringLiteral("captionLabel"));
    captionLabel->setTextFormat(Qt::PlainText);
    // The caption takes the width that icon and button leave over, and that width decides where
    // the name is cut.
    captionLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    captionLabel->setMinimumSize(0, 0);
    captionLabel->setText(tr("sensor"));
    deleteButton = MakeDeleteButton(this);
    deleteButton->setAutoDefault(true);
    horizontalLayout->addWidget(sensorIconLabel);
    horizontalLayout->addWidget(captionLabel);
    horizontalLayout->addWidget(deleteButton);
}

// The tool tip carries the whole name, with the detail on a second line if there is one, while the
// label shows only what fits. The label needs its final width before this call, because the cut is
// made at once.
void DataBranchEditor::SetName(const QString& name, const QString& detail)
{
    m_Name = name;
    captionLabel->setToolTip(PlainToolTip(detail.isEmpty() ? name : name + QLatin1Char('\n') + detail));
    ShowElided();
}

void DataBranchEditor::ShowElided()
{
    // Cuts from the stored name, not from the label's present text, so a caption shortened in a
    // narrow row gets its letters back when the row widens.
    captionLabel->setText(captionLabel->fontMetrics().elidedText(m_Name, Qt::ElideRight, captionLabel->width()));
}

void DataBranchEditor::SetIcon(const QPixmap& icon) { sensorIconLabel->setPixmap(icon); }

QList<int> DataBranchEditor::DragKeys() const
{
    QList<int> keys;
    m_pWindow->AppendKeyTexts(m_SeriesKey, &keys);
    return keys;
}

// The first field is the run's name, not the caption, so SetRunName has to be called before a drag
// can carry it.
QMimeData* DataBranchEditor::MakeDragData() const { return DataKeyDrag::MakeMimeData(m_RunName, DragKeys()); }

void DataBranchEditor::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!StartsDrag(event, sensorIconLabel))
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(MakeDragData());
    // Takes the picture from the label itself, so the drag shows whatever icon the row has now.
    drag->setPixmap(sensorIconLabel->pixmap(Qt::ReturnByValue));
    drag->exec(Qt::MoveAction);
}

void DataBranchEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Rows under a collapsed parent or in a hidden window skip the work. The delegate's templates
    // have an invalid parent index and skip it too; they get their cut text from SetName.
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

// ---- drawing without widgets -----------------------------------------------

CHistoryRowDelegate::CHistoryRowDelegate(CHistoryWindow* window)
    : QStyledItemDelegate(window), m_pWindow(window), m_pHolder(new QWidget)
{
    // Drawn as a widget on the view's viewport would be: its roles, palette
    // and font, which a row widget takes from the viewport.
    QWidget* viewport = window->TreeView()->viewport();
    // Set on the holder so that both templates inherit them once they are moved into it.
    m_pHolder->setPalette(viewport->palette());
    m_pHolder->setFont(viewport->font());
    m_pHolder->setBackgroundRole(viewport->backgroundRole());
    m_pHolder->setForegroundRole(viewport->foregroundRole());
    // The id of -1 and the null item do for a template, because it is only laid out and drawn: it
    // is never connected, dragged or deleted.
    m_pRunTemplate = new DataFolderEditor(-1, QModelIndex(), nullptr, window);
    m_pSeriesTemplate = new DataBranchEditor(-1, QModelIndex(), nullptr, window);
    for (CHistoryRow* t : {static_cast<CHistoryRow*>(m_pRunTemplate), static_cast<CHistoryRow*>(m_pSeriesTemplate)}) {
        // The holder becomes the owner and frees the templates with the delegate. Changing the
        // parent hides a widget, which is why show() follows.
        t->setParent(m_pHolder.get());
        // Not hidden, inside a holder never shown: the layout places the
        // parts as it does in a shown row.
        for (QWidget* part : t->findChildren<QWidget*>())
            part->show();
        t->show();
    }
}

CHistoryRowDelegate::~CHistoryRowDelegate() = default;

// Sets the shared widget of the right kind to one row's look. The result holds only until the next
// call for that kind, which overwrites it, so use it at once and do not keep it.
CHistoryRow* CHistoryRowDelegate::Template(const CHistoryRowLook& look, const QSize& size) const
{
    CHistoryRow* t = look.m_bRun ? static_cast<CHistoryRow*>(m_pRunTemplate) : m_pSeriesTemplate;
    t->resize(size);
    // An unshown widget gets its resize event late, so the layout is applied by hand. It has to
    // come before SetName, which cuts the caption to the label's width.
    t->layout()->setGeometry(QRect(QPoint(0, 0), size));
    t->deleteButton->setEnabled(look.m_bDeleteEnabled);
    if (look.m_bRun) {
        m_pRunTemplate->SetName(look.m_Name);
        m_pRunTemplate->SetIcon(look.m_IconPath);
    } else {
        m_pSeriesTemplate->SetIcon(GetKindIcon(look.m_nKind));
        m_pSeriesTemplate->SetName(look.m_Name, look.m_Detail);
    }
    return t;
}

QRect CHistoryRowDelegate::RowRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Where the view puts a row's widget: the item's text area.
    QStyleOptionViewItem opt = option;
    // Fills the option with what the item shows, which the style needs to work out the text area.
    initStyleOption(&opt, index);
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    opt.showDecorationSelected = style->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, view);
    return style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
}

QRect CHistoryRowDelegate::RowRect(const QAbstractItemView* view, const QModelIndex& index) const
{
    // For callers with no paint option at hand: builds one from the view. visualRect is in
    // viewport coordinates, and so is the result.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    option.widget = view;
    option.font = view->font();
    option.showDecorationSelected = view->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, view);
    return RowRect(option, index);
}

void CHistoryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    // The base class draws the selection and also the model's value, the bare key, as text. The
    // row image drawn later has a filled background and covers that text.
    QStyledItemDelegate::paint(painter, option, index);
    // A row that has its widget shows that instead.
    if (m_pWindow->TreeView()->indexWidget(index))
        return;
    const CHistoryTreeItem* item = m_pWindow->Model()->getItem(index);
    const QRect rect = RowRect(option, index);
    if (!item || rect.isEmpty())
        return;
    CHistoryRow* t = Template(item->Look(), rect.size());
    // Through an image of the row: the widget draws in its own coordinates.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Sized in device pixels to stay sharp: a 200 x 30 row at ratio 2 gets a 400 x 60 image, which
    // the ratio set below maps back to 200 x 30.
    QPixmap image(rect.size() * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    t->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter->drawPixmap(rect.topLeft(), image);
}

QSize CHistoryRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CHistoryTreeItem* item = m_pWindow->Model()->getItem(index);
    if (!item)
        return QStyledItemDelegate::sizeHint(option, index);
    const CHistoryRowLook& look = item->Look();
    // Asked for every row the view lays out: one answer per kind of row
    // (run or series) and picture, worked out once. A row's height follows
    // its picture; the texts' length changes only its width, which the
    // stretched column does not use.
    const quint64 kind = look.m_bRun ? (quint64(1) << 40) | quint64(qHash(look.m_IconPath))
                                     : quint64(quint32(look.m_nKind));
    // A run's key has bit 40 set, while a series key fits in the low 32 bits, so the two never
    // meet. The quint32 cast matters for kind -1, which becomes 4294967295 instead of filling the
    // high bits too.
    auto it = m_Hints.constFind(kind);
    if (it == m_Hints.constEnd()) {
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        CHistoryRow* t = look.m_bRun ? static_cast<CHistoryRow*>(m_pRunTemplate) : m_pSeriesTemplate;
        if (look.m_bRun)
            m_pRunTemplate->SetIcon(look.m_IconPath);
        else
            m_pSeriesTemplate->SetIcon(GetKindIcon(look.m_nKind));
        // The taller of the two wins: with 18 from the base class and 42 from the template, the
        // row gets 42. If the height ever comes to depend on more than kind and picture, that has
        // to go into the key.
        hint.setHeight(std::max(hint.height(), t->sizeHint().height()));
        it = m_Hints.insert(kind, hint);
    }
    return it.value();
}

bool CHistoryRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    // The caption's tool tip, as the row widget gives it.
    const CHistoryTreeItem* item = m_pWindow->Model()->getItem(index);
    // Run rows have no caption tip, so they and other kinds of help event take the default path.
    if (event->type() != QEvent::ToolTip || !item || item->Look().m_bRun)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QRect rect = RowRect(option, index);
    // Called for its effect: it lays out the caption at this row's size and sets its tool tip,
    // both read below.
    Template(item->Look(), rect.size());
    // Moves the caption from row to viewport coordinates: at (40, 6) in a row starting at (20, 90)
    // it lies at (60, 96), comparable with the event's position.
    const QRect caption = m_pSeriesTemplate->captionLabel->geometry().translated(rect.topLeft());
    if (!caption.contains(event->pos())) {
        QToolTip::hideText();
        return true;
    }
    // Passing the caption's rectangle makes the tip vanish once the pointer leaves it.
    QToolTip::showText(event->globalPos(), m_pSeriesTemplate->captionLabel->toolTip(), view->viewport(), caption);
    return true;
}
