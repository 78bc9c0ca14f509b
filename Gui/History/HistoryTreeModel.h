#pragma once
#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

// What a row shows: the row delegate draws it, and a row editor made on
// demand starts from it. Not part of the model's data (that is the key).
struct CHistoryRowLook
{
    bool m_bRun = false;
    bool m_bDeleteEnabled = true;
    QString m_Name;      // run name, or the series caption in full
    QString m_Detail;    // a fit's equation and quality (series rows)
    QString m_RunName;   // field 0 of a series row's drag
    QString m_IconPath;  // run rows
    int m_nKind = -1;    // series rows: the series kind, whose icon they show
};

// One row of the history tree: a run id or a series key (boolean true until
// the window stores it), its children (owned) and its parent.
class CHistoryTreeItem
{
public:
    explicit CHistoryTreeItem(const QVariant& value, CHistoryTreeItem* parent = nullptr);
    ~CHistoryTreeItem();
    CHistoryTreeItem(const CHistoryTreeItem&) = delete;
    CHistoryTreeItem& operator=(const CHistoryTreeItem&) = delete;

    CHistoryTreeItem* child(int row) const;
    int childCount() const { return m_Children.size(); }
    int columnCount() const { return 1; }
    QVariant data() const { return m_Value; }
    bool setData(const QVariant& value);
    CHistoryTreeItem* parentItem() const { return m_pParent; }
    int childNumber() const;
    bool insertChildren(int position, int count);
    bool removeChildren(int position, int count);
    // Appends a child at the end, for building many rows at once.
    CHistoryTreeItem* appendChild();
    CHistoryRowLook& Look() { return m_Look; }
    const CHistoryRowLook& Look() const { return m_Look; }

private:
    CHistoryRowLook m_Look;
    QVariant m_Value;
    QList<CHistoryTreeItem*> m_Children;
    CHistoryTreeItem* m_pParent;
    // Where childNumber found this item last.
    mutable int m_nRowHint = -1;
};

// The one-column model under the history view. It holds keys only; the row
// widgets show names and icons and start their own drags.
class CHistoryTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit CHistoryTreeModel(QObject* parent = nullptr);
    ~CHistoryTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    bool insertRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    CHistoryTreeItem* getItem(const QModelIndex& index) const;
    // The row holding `key` (stored with setData), invalid when none: kept
    // in a hash, so finding a row costs the same in any size of tree.
    QModelIndex findKey(int key) const;
    // Empties the tree and builds it again in one model reset: `build` adds
    // rows under the root (appendChild, then SetKey), and views lay out once.
    void Rebuild(const std::function<void(CHistoryTreeItem* root)>& build);
    // Stores a key on an item made by appendChild during Rebuild.
    void SetKey(CHistoryTreeItem* item, int key);

private:
    void ForgetKeys(CHistoryTreeItem* item);

    CHistoryTreeItem* m_pRoot;
    QHash<int, CHistoryTreeItem*> m_KeyItems;
};
