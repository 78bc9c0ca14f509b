/*
 * Checks how a run name and its data keys become one line of text and back, and which dragged data
 * is accepted. Each table of rows feeds the test function it is named after. The text rows run in
 * both directions, so building and parsing must agree on the escapes.
 */
#include "App/Window/DataKeyDrag.h"

#include <QMimeData>
#include <QtTest>

#include <memory>

class TestDataKeyDrag : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void text_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("a run row") << "Run 1" << QList<int>{3, 7, 8, 9, 4} << "Run 1,3,7,8,9,4";
        QTest::newRow("a series row") << "Run 1" << QList<int>{8} << "Run 1,8";
        QTest::newRow("a run without series") << "Run 2" << QList<int>{} << "Run 2";
        QTest::newRow("a comma in the name") << "a,b" << QList<int>{5} << "a\\,b,5";
        // The backslash is doubled; left single, a\,5 would read as an escaped comma and the key
        // would be lost in the name.
        QTest::newRow("a backslash in the name") << "a\\" << QList<int>{5} << "a\\\\,5";
    }
    void text()
    {
        QFETCH(QString, run);
        QFETCH(QList<int>, keys);
        QFETCH(QString, text);
        QCOMPARE(DataKeyDrag::BuildText(run, keys), text);
        const DataKeyDrag::Payload p = DataKeyDrag::ParseText(text);
        QCOMPARE(p.m_RunName, run);
        QCOMPARE(p.m_Keys, keys);
    }

    // Fields that are not keys are passed over.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("words, -1, empty fields") << "R,5,x,-1,,7," << QList<int>{5, 7};
        // A plus sign or a leading blank rules a field out and 99999999999 overflows an int, while
        // the largest int is kept.
        QTest::newRow("signs, blanks, overflow") << "R,+5, 6,99999999999,2147483647,-7" << QList<int>{2147483647};
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("R,\u0663,4") << QList<int>{4};
        QTest::newRow("empty") << "" << QList<int>{};
    }
    void parse()
    {
        QFETCH(QString, text);
        QTEST(DataKeyDrag::ParseText(text).m_Keys, "keys");
    }

    // Only drags of this process are read.
    void origin()
    {
        std::unique_ptr<QMimeData> ours(DataKeyDrag::MakeMimeData(QStringLiteral("R"), {1, 2}));
        QCOMPARE(ours->text(), QStringLiteral("R,1,2"));
        DataKeyDrag::Payload p;
        QVERIFY(DataKeyDrag::Read(ours.get(), nullptr, &p));
        QCOMPARE(p.m_Keys, (QList<int>{1, 2}));

        QMimeData plain;
        plain.setText(QStringLiteral("R,1,2"));
        QVERIFY(!DataKeyDrag::IsOurs(&plain, nullptr));
        QVERIFY(!DataKeyDrag::IsOurs(&plain, this));

        QMimeData forged;
        // This token has 8 characters and the real one at least 16, so the two cannot match.
        forged.setData(DataKeyDrag::MimeType(), "deadbeef\nR,1");
        QVERIFY(!DataKeyDrag::Read(&forged, nullptr, &p));
        QCOMPARE(p.m_Keys, (QList<int>{1, 2}));  // untouched
        // With a source object the format alone is enough; the plain text above has no such format
        // and fails even with a source.
        QVERIFY(DataKeyDrag::IsOurs(&forged, this));  // a drag started in this process
        QVERIFY(!DataKeyDrag::IsOurs(nullptr, this));
        QVERIFY(DataKeyDrag::ProcessToken().size() >= 16);
    }
};

QTEST_GUILESS_MAIN(TestDataKeyDrag)
#include "tst_datakeydrag.moc"
