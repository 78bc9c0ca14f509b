/*
 * Keeps the history tree as linked items and offers it to Qt views as a one-column model, with a
 * hash from key to item beside it for quick lookup. Model indexes carry the item pointer, and an
 * invalid index stands for the hidden root. Tree and hash have to change together: setData,
 * SetKey, removeRows and Rebuild each update both. Items know nothing of the views, so changes to
 * their child lists belong between the model's begin and end calls.
 */
#include "Gui/History/HistoryTreeModel.h"

#include <QStringList>

CHistoryTreeItem::CHistoryTreeItem(const QVariant& value, CHistoryTreeItem* parent)
    : m_Value(value), m_pParent(parent)
{
}

// Frees the whole subtree but does not unlink the item from its parent, so whoever deletes a child
// takes it out of the list first.
CHistoryTreeItem::~CHistoryTreeItem() { qDeleteAll(m_Children); }

CHistoryTreeItem* CHistoryTreeItem::child(int row) const
{
    // Out-of-range rows give null, which index() turns into an invalid index.
    return row >= 0 && row < m_Children.size() ? m_Children.at(row) : nullptr;
}

bool CHistoryTreeItem::setData(const QVariant& value)
{
    m_Value = value;
    return true;
}

int CHistoryTreeItem::childNumber() const
{
    if (!m_pParent)
        return 0;
    // Views ask for the row of a parent over and over: the last answer is
    // checked first, and a search is needed only after siblings moved.
    const QList<CHistoryTreeItem*>& siblings = m_pParent->m_Children;
    // The remembered row counts only if this item is still there. After row 0 is removed, an item
    // remembered at 3 is not found there, and the search returns 2.
    if (m_nRowHint < 0 || m_nRowHint >= siblings.size() || siblings.at(m_nRowHint) != this)
        m_nRowHint = siblings.indexOf(const_cast<CHistoryTreeItem*>(this));
    return m_nRowHint;
}

bool CHistoryTreeItem::insertChildren(int position, int count)
{
    if (position < 0 || position > m_Children.size())
        return false;
    // New items hold boolean true, not an integer, so they stay out of the key hash until a key is
    // stored.
    for (int i = 0; i < count; ++i)
        m_Children.insert(position, new CHistoryTreeItem(QVariant(true), this));
    return true;
}

CHistoryTreeItem* CHistoryTreeItem::appendChild()
{
    auto* item = new CHistoryTreeItem(QVariant(true), this);
    // The row is known here, so childNumber needs no search while many rows are built.
    item->m_nRowHint = m_Children.size();
    m_Children.append(item);
    return item;
}

bool CHistoryTreeItem::removeChildren(int position, int count)
{
    if (position < 0 || position + count > m_Children.size())
        return false;
    // Later siblings move up after each removal, so the same position is taken again: position 2
    // with count 3 removes rows 2, 3 and 4.
    for (int i = 0; i < count; ++i)
        delete m_Children.takeAt(position);
    return true;
}

CHistoryTreeModel::CHistoryTreeModel(QObject* parent)
    : QAbstractItemModel(parent), m_pRoot(new CHistoryTreeItem(QVariant(0)))
{
}

CHistoryTreeModel::~CHistoryTreeModel() { delete m_pRoot; }

CHistoryTreeItem* CHistoryTreeModel::getItem(const QModelIndex& index) const
{
    if (index.isValid())
        if (auto* item = static_cast<CHistoryTreeItem*>(index.internalPointer()))
            return item;
    return m_pRoot;
}

QModelIndex CHistoryTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    CHistoryTreeItem* child = getItem(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex CHistoryTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    CHistoryTreeItem* p = getItem(index)->parentItem();
    // Top-level rows report no parent, because the root itself is never shown as a row.
    if (!p || p == m_pRoot)
        return QModelIndex();
    return createIndex(p->childNumber(), 0, p);
}

int CHistoryTreeModel::rowCount(const QModelIndex& parent) const { return getItem(parent)->childCount(); }

int CHistoryTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant CHistoryTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return getItem(index)->data();
}

bool CHistoryTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return false;
    CHistoryTreeItem* item = getItem(index);
    // The old key leaves the hash before the new one enters, so changing 5 to 7 makes findKey(5)
    // fail. The entry goes only if it points to this item, since another row may have taken over
    // the key.
    if (item != m_pRoot && item->data().type() == QVariant::Int) {
        const auto it = m_KeyItems.find(item->data().toInt());
        if (it != m_KeyItems.end() && it.value() == item)
            m_KeyItems.erase(it);
    }
    const bool done = item->setData(value);
    if (item != m_pRoot && value.type() == QVariant::Int)
        m_KeyItems.insert(value.toInt(), item);
    // An empty role list tells views that any role may have changed.
    Q_EMIT dataChanged(index, index, QVector<int>());
    return done;
}

QVariant CHistoryTreeModel::headerData(int, Qt::Orientation, int) const { return QVariant(); }

QStringList CHistoryTreeModel::mimeTypes() const { return {QStringLiteral("application/vnd.text.list")}; }

// The rows' own widgets build the drag; a drag begun on the view carries nothing.
QMimeData* CHistoryTreeModel::mimeData(const QModelIndexList&) const { return nullptr; }

Qt::DropActions CHistoryTreeModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

bool CHistoryTreeModel::insertRows(int position, int rows, const QModelIndex& parent)
{
    CHistoryTreeItem* item = getItem(parent);
    if (position < 0 || position > item->childCount())
        return false;
    // Returns early because an empty range would give beginInsertRows a last row before the first.
    if (rows < 1)
        return true;
    beginInsertRows(parent, position, position + rows - 1);
    const bool done = item->insertChildren(position, rows);
    endInsertRows();
    return done;
}

bool CHistoryTreeModel::removeRows(int position, int rows, const QModelIndex& parent)
{
    CHistoryTreeItem* item = getItem(parent);
    if (position < 0 || position + rows > item->childCount())
        return false;
    if (rows < 1)
        return true;
    // Has to run while the items still exist; otherwise the hash would keep pointers to deleted
    // rows.
    for (int i = 0; i < rows; ++i)
        ForgetKeys(item->child(position + i));
    beginRemoveRows(parent, position, position + rows - 1);
    const bool done = item->removeChildren(position, rows);
    endRemoveRows();
    return done;
}

Qt::ItemFlags CHistoryTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

// Walks the whole subtree, because removing a row deletes its descendants too.
void CHistoryTreeModel::ForgetKeys(CHistoryTreeItem* item)
{
    if (!item)
        return;
    if (item->data().type() == QVariant::Int) {
        const auto it = m_KeyItems.find(item->data().toInt());
        if (it != m_KeyItems.end() && it.value() == item)
            m_KeyItems.erase(it);
    }
    for (int i = 0; i < item->childCount(); ++i)
        ForgetKeys(item->child(i));
}

QModelIndex CHistoryTreeModel::findKey(int key) const
{
    CHistoryTreeItem* item = m_KeyItems.value(key, nullptr);
    if (!item)
        return QModelIndex();
    const int row = item->childNumber();
    return row >= 0 ? createIndex(row, 0, item) : QModelIndex();
}

// The hash is cleared before the old root goes, since its pointers lead into that tree. Because
// build runs inside the reset, it can append rows without announcing each one.
void CHistoryTreeModel::Rebuild(const std::function<void(CHistoryTreeItem* root)>& build)
{
    beginResetModel();
    m_KeyItems.clear();
    delete m_pRoot;
    m_pRoot = new CHistoryTreeItem(QVariant(0));
    build(m_pRoot);
    endResetModel();
}

// Sends no change signal and does not drop an earlier key of the item, so it suits fresh items
// inside Rebuild; elsewhere use setData. If a key is stored twice, findKey returns the later item.
void CHistoryTreeModel::SetKey(CHistoryTreeItem* item, int key)
{
    item->setData(key);
    m_KeyItems.insert(key, item);
}
