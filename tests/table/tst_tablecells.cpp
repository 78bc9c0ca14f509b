/*
 * Tests what a table cell shows, stores and saves, from the bare delegate up to whole project
 * files. Text, painting and row arithmetic run on Cells, a delegate with a small store and no
 * window, while editing, saving and column widths use full table windows in a TableTestWorkspace.
 * Stream tests write a block or record into a byte array, often by hand, and feed it back through
 * Load or LoadFromStream to check the values and the return code. In the model, columns 0 and 1
 * are the row number and the index, so data column n of the delegate is model column n + 2.
 */
#include "TableTestWorkspace.h"

#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"

#include <QHeaderView>
#include <QSet>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

namespace {
// Collects what a writer puts on a stream. QDataStream is big-endian by default, so qint16(1200)
// appears as 04b0 in the expected bytes below.
QByteArray Bytes(const std::function<void(QDataStream&)>& write)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    write(s);
    return out;
}

// A delegate over a store of its own, with data columns for the given keys.
struct Cells {
    Cells() { delegate.m_pDataManager = &store; }
    // The list owns its columns; the delegate only points at the list.
    ~Cells() { qDeleteAll(columns); }
    int AddSeries(const QVector<double>& ys, double firstX, double rate = 0.5)
    {
        const int key = store.CreateBranch(2, rate, 0, 0, -1);
        QVector<double> xs(ys.size());
        // X values go up by one, so firstX 3 with three samples gives X 3, 4 and 5, which land on
        // rows 3 to 5.
        for (int i = 0; i < ys.size(); ++i)
            xs[i] = firstX + i;
        store.GetBranch(key)->AddSamples(xs.constData(), ys.constData(), ys.size());
        auto* c = new CTableColumn;
        c->m_DataKey = key;
        columns.append(c);
        // Set here, so a Cells without a series leaves the delegate's column list as it was
        // constructed.
        delegate.m_pColumns = &columns;
        return key;
    }
    // The delegate is declared last and so destroyed first, while the store and list it points to
    // still exist.
    CDataManager store;
    QList<CTableColumn*> columns;
    CTableDelegate delegate;
};

// The cells as they were painted when the style drew under them: the
// style's item, the erase, then the delegate's own cell.
struct StyledCells : CTableDelegate {
    // The erase wipes the style's item inside the cell, so a pixel can differ from the plain path
    // only where the style's drawing leaves a trace that the delegate does not cover.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->eraseRect(QRectF(option.rect));
        CTableDelegate::paint(painter, option, index);
    }
};

}  // namespace

class TestTableCells : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rows are shifted by the first X; texts have six significant digits;
    // the frame read gives what the direct read gives.
    void cellTexts()
    {
        Cells cells;
        cells.AddSeries({0.000123456789, 1500000.0, -2.5}, 3.0);
        cells.AddSeries({7, 8}, 0.0);
        CTableDelegate& d = cells.delegate;
        // The longest reach decides: the first series ends on row 5, so six rows are needed,
        // although the second one ends on row 1.
        QCOMPARE(d.RowCountNeeded(), 6);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(d.LockedCellText(row, 0), QString());
        QCOMPARE(d.LockedCellText(3, 0), QStringLiteral("0.000123457"));
        // 1500000 has seven digits before the point, more than the six allowed, so it turns to
        // exponent form.
        QCOMPARE(d.LockedCellText(4, 0), QStringLiteral("1.5e+06"));
        QCOMPARE(d.LockedCellText(5, 0), QStringLiteral("-2.5"));
        QCOMPARE(d.LockedCellText(6, 0), QString());
        QCOMPARE(d.LockedCellText(1, 1), QStringLiteral("8"));
        QCOMPARE(d.LockedCellText(0, 2), QString());  // no such column
        // Time is row times the sample interval, 4 x 0.5 = 2, while the row number below counts
        // from one.
        QCOMPARE(d.RowTimeText(4), QStringLiteral("2"));
        QCOMPARE(d.RowNumberText(4), QStringLiteral("5"));
        // The frame spans rows 2 to 4, but the loop reads rows 0 to 6, so reads before, inside and
        // after the frame must all agree with the direct ones.
        d.BeginFrame(2, 4);
        QCOMPARE(d.RowCountNeeded(), 6);
        for (int row = 0; row < 7; ++row)
            for (int c = 0; c < 2; ++c) {
                // The frame is closed before the direct read and opened again afterwards;
                // otherwise both reads would come from the frame and the comparison would prove
                // nothing.
                d.EndFrame();
                const QString direct = d.LockedCellText(row, c);
                d.BeginFrame(2, 4);
                QCOMPARE(d.LockedCellText(row, c), direct);
            }
        d.EndFrame();
        // A delegate with neither store nor columns must still answer, with -1 as the time and no
        // rows.
        CTableDelegate empty;
        QCOMPARE(empty.RowTimeText(3), QStringLiteral("-1"));
        QCOMPARE(empty.RowCountNeeded(), 0);
    }

    // Cells painted without the style look exactly as they did with it
    // under them, selected, current or plain, in the fusion style: every
    // kind of cell of a view, compared pixel by pixel.
    void plainPathLooksAsStyled_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("current");
        QTest::newRow("plain") << false << false;
        QTest::newRow("selected") << true << false;
        QTest::newRow("selected and current") << true << true;
    }
    void plainPathLooksAsStyled()
    {
        QFETCH(bool, selected);
        QFETCH(bool, current);
        Cells cells;
        cells.AddSeries({1.5, -2.25e-7, 123456789.0, 0.0, 42.0}, 1.0);
        cells.AddSeries({7, 8, 9}, 0.0);
        cells.delegate.m_GridColor = QColor(192, 192, 192);
        StyledCells styled;
        // Columns, store and grid colour are shared, which leaves the style's drawing as the one
        // difference between the two delegates.
        styled.ShareColumns(cells.delegate);
        styled.m_pDataManager = &cells.store;
        styled.m_GridColor = cells.delegate.m_GridColor;
        CTableModel model;
        model.SetSize(6, 8);
        QTableView view;
        // setStyle does not take ownership, so the pointer keeps the style alive while the view
        // paints. Naming Fusion keeps the result independent of the desktop's own style.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion);
        view.setStyle(fusion.get());
        view.setModel(&model);
        view.resize(640, 400);
        view.horizontalHeader()->hide();
        view.verticalHeader()->hide();
        view.setShowGrid(false);
        // Rows 1 to 4 and columns 0 to 5 take in the row number, the index, both series and two
        // columns without data. The second series ends on row 2, so blank cells of a filled column
        // are selected too.
        if (selected)
            view.selectionModel()->select(QItemSelection(model.index(1, 0), model.index(4, 5)),
                                          QItemSelectionModel::Select);
        // NoUpdate moves the current cell without touching the selection, so cell (2, 2) is both
        // selected and current.
        if (current)
            view.selectionModel()->setCurrentIndex(model.index(2, 2), QItemSelectionModel::NoUpdate);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The same view is grabbed twice with only the delegate exchanged, so size, selection and
        // focus are equal in both images.
        view.setItemDelegate(&styled);
        const QImage reference = view.viewport()->grab().toImage();
        view.setItemDelegate(&cells.delegate);
        const QImage plain = view.viewport()->grab().toImage();
        // Qt Test names the first pixel that differs.
        QCOMPARE(plain, reference);
        // The comparison saw text (antialiased: many shades), not only fills.
        QSet<QRgb> shades;
        // Two blank images would also be equal; more than eight colours shows that glyphs were
        // really drawn.
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                shades.insert(plain.pixel(x, y));
        QVERIFY2(shades.size() > 8, qPrintable(QStringLiteral("%1 shades").arg(shades.size())));
    }

    // Row arithmetic from hostile first X values stays bounded.
    void rowArithmeticBounded_data()
    {
        QTest::addColumn<double>("firstX");
        QTest::addColumn<int>("needed");
        // The row need is the truncated first X plus the two samples, kept within 0 and MaxRows.
        // So 2.9 gives 2 + 2 = 4, NaN and infinity count as a start of 0 and give 2, and a huge
        // negative start gives 0.
        QTest::newRow("2e9") << 2e9 << int(CTableModel::MaxRows);
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 2;
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << 2;
        QTest::newRow("-1e300") << -1e300 << 0;
        QTest::newRow("2.9") << 2.9 << 4;
    }
    void rowArithmeticBounded()
    {
        QFETCH(double, firstX);
        QFETCH(int, needed);
        Cells cells;
        cells.AddSeries({1, 2}, 0.0);
        // The first X is overwritten inside the store, so the value reaches the delegate just as a
        // damaged series would hold it.
        cells.store.GetBranch(cells.columns.first()->m_DataKey)->m_XValues.LockedList()[0] = firstX;
        QCOMPARE(cells.delegate.RowCountNeeded(), needed);
        CTableModel model;
        model.SetRowCount(cells.delegate.RowCountNeeded());
        QVERIFY(model.rowCount() <= CTableModel::MaxRows);
        // Only the return matters here: converting such an X to a row must not fault, whatever
        // text comes back.
        cells.delegate.BeginFrame(0, 100);
        cells.delegate.LockedCellText(0, 0);
        cells.delegate.EndFrame();
    }

    // Editing in place: numbers are stored where the series has a sample,
    // anything else is refused with the message and stores nothing.
    void editing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<double>("value");
        QTest::newRow("abc") << "abc" << false << 0.0;
        QTest::newRow("1e3") << "1e3" << true << 1000.0;
        // QString's number conversion accepts "inf" and "nan", so these two cases catch an edit
        // that relies on the conversion alone. The last case shows that blanks around a number are
        // tolerated.
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("-2.5") << " -2.5 " << true << -2.5;
    }
    void editing()
    {
        QFETCH(QString, text);
        QFETCH(bool, stored);
        QFETCH(double, value);
        TableTestWorkspace ws;
        CTableWindow* t = ws.CreateTableWindow();
        CDataFolder* run = ws.store.CreateFolder();
        // Starting at X 3, the three samples sit on rows 3 to 5, so row 3 is sample 0.
        const int key = ws.AddSeries(run, 2, {10, 20, 30}, "S", "V", 3.0);
        ws.AddSeries(run, 2, Ramp(10));
        t->AddColumn(key, nullptr);
        t->AddColumn(ws.store.GetFolder(run->m_Id)->m_Keys.at(1), nullptr);
        CTableDelegate* d = t->m_pDataDelegate;
        QWidget parent;
        QStyleOptionViewItem option;
        // Row 1 has a sample of the second series only: no editor there.
        QVERIFY(!d->createEditor(&parent, option, t->m_pDataModel->index(1, 2)));
        // Row 20 lies past the ten samples of the second series, and column 1 in the next check is
        // the index, which cannot be edited.
        QVERIFY(!d->createEditor(&parent, option, t->m_pDataModel->index(20, 3)));
        QVERIFY(!d->createEditor(&parent, option, t->m_pDataModel->index(3, 1)));
        QWidget* editor = d->createEditor(&parent, option, t->m_pDataModel->index(3, 2));
        auto* edit = qobject_cast<QLineEdit*>(editor);
        QVERIFY(edit);
        d->setEditorData(edit, t->m_pDataModel->index(3, 2));
        QCOMPARE(edit->text(), QStringLiteral("10"));
        // Installed before the edit, because a refusal opens a message box that would otherwise
        // wait for a user. The counter also starts here, so adding the columns above does not
        // count as a modification.
        Answers messages;
        ModifiedCounter modified(&ws.hub);
        edit->setText(text);
        d->setModelData(edit, t->m_pDataModel, t->m_pDataModel->index(3, 2));
        const double now = ws.store.GetBranch(key)->GetValue(0);
        if (stored) {
            QCOMPARE(now, value);
            QVERIFY(messages.asked.isEmpty());
            QCOMPARE(modified.count, 1);
        } else {
            QCOMPARE(now, 10.0);
            QCOMPARE(messages.asked, QStringList{"Only real numbers can be inserted to table"});
            QCOMPARE(modified.count, 0);
        }
        // An edit replaces a sample and never adds or removes one.
        QCOMPARE(ws.store.GetBranch(key)->Count(), 3);
    }

    // Column records: the golden bytes of a default record, italic as 129,
    // and 1209 read as a bare tag.
    void columnRecordBytes()
    {
        CTableColumn c;
        const QByteArray bytes = Bytes([&](QDataStream& s) { c.Save(s); });
        // Each field is a 16-bit tag followed by its value, and tag 17 (0011) closes the record.
        // QDataStream writes a null string as the length ffffffff, and the family name takes 18
        // characters of two bytes, hence the length 36.
        const QByteArray golden = QByteArray::fromHex(
            "04b0000000a0000000a0000000a4"       // 1200 colour
            "04b2ffffffff"                       // 1202 key -1
            "04b300000004"                       // 1203 4 decimals
            "04b4ffffffff" "04bdffffffff" "04b5ffffffff"  // empty name, run name, unit
            "04b600000024"                       // 1206 family, 36 bytes
            "00480065006c007600650074006900630061002000" "5b00430072006f006e00790078005d"
            "04b70000000a"                       // 1207 10 points
            "04b800" "008100" "04ba00" "04bb00" "04bc00"  // bold, italic (129), underline, overline, strike
            "0011");
        QCOMPARE(bytes.toHex(), golden.toHex());
        CTableColumn back;
        // A value other than the default, so the 4 checked below can only come from the record.
        back.m_Decimals = 9;
        QDataStream in(bytes);
        // The second argument shifts the keys read, but -1 means no series and stays -1 despite
        // the shift of 5. Further down, key 7 with a shift of 100 becomes 107.
        QCOMPARE(back.Load(in, 5), 0);
        QCOMPARE(back.m_Color, QColor(160, 160, 164));
        QCOMPARE(back.m_DataKey, -1);
        QCOMPARE(back.m_Decimals, 4);
        QCOMPARE(back.Font().family(), QStringLiteral("Helvetica [Cronyx]"));
        QCOMPARE(back.Font().pointSize(), 10);

        QFont f(QStringLiteral("Helvetica [Cronyx]"), 12);
        f.setItalic(true);
        f.setUnderline(true);
        // The record keeps one byte for bold, so a weight that is not QFont::Bold has to settle on
        // a value that survives saving; SetFont already turns this one into Bold.
        f.setWeight(63);
        c.SetFont(f);
        QCOMPARE(c.Font().weight(), int(QFont::Bold));
        const QByteArray styled = Bytes([&](QDataStream& s) { c.Save(s); });
        QVERIFY(styled.contains(QByteArray::fromHex("008101")));
        CTableColumn again;
        QDataStream in2(styled);
        QCOMPARE(again.Load(in2, 0), 0);
        QVERIFY(again.Font().italic() && again.Font().underline());
        QCOMPARE(again.Font().weight(), int(QFont::Bold));

        // 1209, then two bytes that form the tag 1204 and a name.
        const QByteArray bare = Bytes([](QDataStream& s) {
            s << qint16(1209) << qint16(1204) << QStringLiteral("N") << qint16(1202) << qint32(7) << qint16(17);
        });
        CTableColumn b;
        QDataStream in3(bare);
        QCOMPARE(b.Load(in3, 100), 0);
        QCOMPARE(b.m_Name, QStringLiteral("N"));
        QCOMPARE(b.m_DataKey, 107);
        // Nine bytes hold two tags, the string length and half of the one character, so the name
        // breaks off in the middle and Load reports -4.
        QDataStream cut(bare.left(9));
        QCOMPARE(CTableColumn().Load(cut, 0), -4);
    }

    // Values from a file are bounded.
    void hostileRecordValues()
    {
        const QByteArray bytes = Bytes([](QDataStream& s) {
            // Decimals come before the colour here, unlike in a saved record: fields are found by
            // tag, not by position. The colour parts 999, -5 and 128 are clamped to 255, 0 and
            // 128.
            s << qint16(1203) << qint32(0x7fffffff) << qint16(1200) << qint32(999) << qint32(-5) << qint32(128)
              << qint16(1207) << qint32(100000) << qint16(17);
        });
        CTableColumn c;
        QDataStream in(bytes);
        QCOMPARE(c.Load(in, 0), 0);
        QCOMPARE(c.m_Decimals, CTableColumn::MaxDecimals);
        QCOMPARE(c.m_Color, QColor(255, 0, 128));
        QCOMPARE(c.Font().pointSize(), CTableColumn::MaxPointSize);
        // The lower end of the same bound: a size of 0 points is raised to the minimum.
        const QByteArray tiny = Bytes([](QDataStream& s) { s << qint16(1207) << qint32(0) << qint16(17); });
        QDataStream in2(tiny);
        c.Load(in2, 0);
        QCOMPARE(c.Font().pointSize(), CTableColumn::MinPointSize);
    }

    // Through the project files: three columns come back as saved, with the
    // index caption and the geometry; loading marks nothing modified.
    void projectRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.svb"));
        QByteArray firstBlock;
        QRect geometry;
        {
            // This workspace is gone before the file is opened, so everything checked afterwards
            // came from the file.
            TableTestWorkspace ws;
            CDataFolder* run = ws.store.CreateFolder();
            CTableWindow* t = ws.CreateTableWindow();
            for (int i = 0; i < 3; ++i) {
                const QColor colour(10 * i, 100, 200);
                t->AddColumn(ws.AddSeries(run, 2 + i, Ramp(20 + i), QStringLiteral("S%1").arg(i), "V"), &colour);
            }
            t->AddColumn(ws.AddSeries(run, 2, Ramp(3)), nullptr);
            // The fourth column leaves the table through the deletion signal, so three columns are
            // saved; a removed one must not return on loading.
            emit ws.hub.dataKeyIsDeleted(t->Columns().last()->m_DataKey);
            t->Columns().at(1)->SetFont(QFont(QStringLiteral("Courier"), 15, QFont::Bold, true));
            t->m_pDataDelegate->m_pIndexColumn->m_Name = QStringLiteral("Samples");
            t->setGeometry(40, 60, 500, 400);
            // Read back rather than assumed, so the comparison uses the geometry the window really
            // took.
            geometry = t->geometry();
            QCOMPARE(CProjectSaver::Instance().Save(&ws, path), 0);
            firstBlock = Bytes([&](QDataStream& s) { t->SaveToStream(s); });
        }
        TableTestWorkspace ws;
        // Connected before Open, so a report sent while loading would be counted.
        ModifiedCounter modified(&ws.hub);
        QCOMPARE(CProjectLoader::Instance().Open(&ws, path), 0);
        QCOMPARE(ws.Tables().size(), 1);
        CTableWindow* t = ws.Tables().first();
        QCOMPARE(t->Columns().size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(t->Columns().at(i)->m_Name, QStringLiteral("S%1").arg(i));
            QCOMPARE(t->Columns().at(i)->m_Color, QColor(10 * i, 100, 200));
            QCOMPARE(t->Columns().at(i)->m_Unit, QStringLiteral("V"));
        }
        QCOMPARE(t->Columns().at(1)->Font().family(), QFont(QStringLiteral("Courier")).family());
        QVERIFY(t->Columns().at(1)->Font().italic() && t->Columns().at(1)->Font().bold());
        QCOMPARE(t->m_pDataDelegate->m_pIndexColumn->m_Name, QStringLiteral("Samples"));
        QCOMPARE(t->geometry(), geometry);
        // The longest of the three series has 20 + 2 = 22 samples starting at X 0.
        QCOMPARE(t->m_pDataModel->rowCount(), 22);
        QCOMPARE(modified.count, 0);
        // Saving the loaded table again must give identical bytes, which also covers fields not
        // checked one by one, such as the keys.
        QCOMPARE(Bytes([&](QDataStream& s) { t->SaveToStream(s); }), firstBlock);
    }

    // The width of a column comes from the catalogue range of a sensor kind,
    // and from "0" for kinds the catalogue does not hold.
    void columnWidths_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sample");
        QTest::newRow("sensor -40 to 125") << 4 << "-40.0000";
        QTest::newRow("none") << int(GenericSensorKind) << "0.0000";
        QTest::newRow("function") << int(MathFunctionKind) << "0.0000";
        QTest::newRow("timer") << int(TimerKind) << "0.0000";
    }
    void columnWidths()
    {
        QFETCH(int, kind);
        QFETCH(QString, sample);
        TableTestWorkspace ws;
        // The fractions show that the limits are cut to whole numbers, -40 and 125, before the
        // column's four default decimals are added.
        ws.catalogue.m_Sensors[4].m_Measurements[0].m_Min = -40.7;
        ws.catalogue.m_Sensors[4].m_Measurements[0].m_Max = 125.2;
        CTableWindow* t = ws.CreateTableWindow();
        CDataFolder* run = ws.store.CreateFolder();
        run->m_Name = QStringLiteral("R");
        QVERIFY(t->AddColumn(ws.AddSeries(run, kind, Ramp(3), QStringLiteral("N")), nullptr));
        const QFontMetrics fm(t->Columns().first()->Font());
        QString expected = sample;
        // Which end of the range is wider depends on the font's digit and minus widths, so the
        // expected text is measured here instead of being fixed.
        if (kind == 4 && fm.horizontalAdvance("-40") < fm.horizontalAdvance("125"))
            expected = QStringLiteral("125.0000");
        // Column 2 is the first data column; its height allows for two lines of text. Column 3,
        // past the last one, gives an empty size.
        const QSize size = t->ComputeColumnWidths(fm, 2);
        QCOMPARE(size.width(), fm.horizontalAdvance(expected));
        QCOMPARE(size.height(), 2 * fm.height());
        QCOMPARE(t->ComputeColumnWidths(fm, 3), QSize(0, 0));
        // The views paint every kind of cell without a fault.
        t->m_pDataDelegate->m_PlaybackRow = 1;
        QVERIFY(!t->m_pUi->tableView_data->grab().isNull());
        QVERIFY(!t->m_pUi->tableView_header->grab().isNull());
    }

    // Blocks cut short, without columns, or with far too many columns.
    void hostileBlocks()
    {
        TableTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        CTableWindow* source = ws.CreateTableWindow();
        const QByteArray empty = Bytes([&](QDataStream& s) { source->SaveToStream(s); });
        CTableWindow* t = ws.CreateTableWindow();
        {
            QDataStream in(empty);
            QCOMPARE(t->LoadFromStream(in), 0);
            QVERIFY(t->Columns().isEmpty());
        }
        source->AddColumn(ws.AddSeries(run, 2, Ramp(4)), nullptr);
        const QByteArray one = Bytes([&](QDataStream& s) { source->SaveToStream(s); });
        {
            // Cut after the index record: -4 and no data column.
            const int cut = one.indexOf(QByteArray::fromHex("000e04b0"));
            QVERIFY(cut > 0);
            QDataStream in(one.left(cut));
            CTableWindow* u = ws.CreateTableWindow();
            QCOMPARE(u->LoadFromStream(in), -4);
            QVERIFY(u->Columns().isEmpty());
        }
        {
            // A column whose series is gone comes back empty, without icon.
            QByteArray block = Bytes([](QDataStream& s) {
                s << qint16(14) << qint16(1202) << qint32(999999) << qint16(17);
                // With the column before the loop, the block holds 21 more than the limit. The
                // extra ones are dropped, yet loading returns 0, so they do not make the block
                // fail.
                for (int i = 0; i < CTableWindow::MaxLoadedColumns + 20; ++i)
                    s << qint16(14) << qint16(17);
                s << qint16(1108);
            });
            QDataStream in(block);
            CTableWindow* u = ws.CreateTableWindow();
            QCOMPARE(u->LoadFromStream(in), 0);
            QCOMPARE(u->Columns().size(), int(CTableWindow::MaxLoadedColumns));
            QVERIFY(u->Columns().first()->m_Icon.isNull());
            QCOMPARE(u->m_pDataDelegate->LockedCellText(0, 0), QString());
            QCOMPARE(u->m_pDataDelegate->RowTimeText(0), QString());  // index column empty too
            // The two extra columns are the row number and the index.
            QCOMPARE(u->m_pDataModel->columnCount(), CTableWindow::MaxLoadedColumns + 2);
            // Drag enter then behaves as for an empty table.
            std::unique_ptr<QMimeData> mime(DataKeyDrag::MakeMimeData("R", {source->Columns().first()->m_DataKey}));
            // The event is sent directly, without a real drag, so its accepted flag can be read at
            // once; the payload must outlive it.
            QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(u, &e);
            QVERIFY(e.isAccepted());
        }
    }
};

// QTEST_MAIN creates the QApplication that the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestTableCells)
#include "tst_tablecells.moc"
