/*
 * Checks an XML-RPC value writer and answer reader against fixed XML text, then feeds the reader
 * damaged input. Writer rows pass a QVariant through WriteCall and compare the XML of its single
 * parameter, while reader rows wrap a value in a response envelope and compare what ReadAnswer
 * makes of it. One test joins both directions by turning a written call into a response. The size
 * and nesting rows build their bodies from the limit constants, one on the limit and one just past
 * it. Tests share no state, so they can run in any order.
 */
#include "Online/XmlRpcValue.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace XmlRpc;

// QtTest runs each private slot as a test, except that a slot ending in _data is called first to
// fill the table for the slot of the same name. The test slot then runs once per row, so the two
// names must stay in step.
class TestXmlRpcValue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writer_data();
    void writer();
    void specialCharactersRoundTrip();
    void dateSuffix_data();
    void dateSuffix();
    void reader_data();
    void reader();
    void limits_data();
    void limits();
    void mutatedAnswers();
};

// Gives the XML of one value by writing a call with a single parameter and cutting out what lies
// between the param tags. The 7 is the length of "<param>". The search does not stop at
// "<params>", because there an "s" stands where the ">" is expected.
static QByteArray ValueXml(const QVariant& v)
{
    const QByteArray call = WriteCall(QStringLiteral("m"), {v});
    const int from = call.indexOf("<param>") + 7;
    return call.mid(from, call.indexOf("</param>") - from);
}

void TestXmlRpcValue::writer_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("string") << QVariant(QStringLiteral("a<b&c")) << QByteArray("<value><string>a&lt;b&amp;c</string></value>");
    QTest::newRow("int") << QVariant(-42) << QByteArray("<value><int>-42</int></value>");
    QTest::newRow("double") << QVariant(1.5) << QByteArray("<value><double>1.5</double></value>");
    QTest::newRow("boolean") << QVariant(true) << QByteArray("<value><boolean>1</boolean></value>");
    QTest::newRow("base64") << QVariant(QByteArray("hi")) << QByteArray("<value><base64>aGk=</base64></value>");
    // Elements keep their own types inside a list: the 1 must come out as int and the "x" as
    // string.
    QTest::newRow("array") << QVariant(QVariantList{1, QStringLiteral("x")})
                           << QByteArray("<value><array><data><value><int>1</int></value>"
                                         "<value><string>x</string></value></data></array></value>");
    // An empty list still needs its data element, here in the self-closing form.
    QTest::newRow("empty array") << QVariant(QVariantList{}) << QByteArray("<value><array><data/></array></value>");
    QTest::newRow("struct") << QVariant(QVariantMap{{QStringLiteral("k"), 2}})
                            << QByteArray("<value><struct><member><name>k</name><value><int>2</int></value>"
                                          "</member></struct></value>");
    // The two values are the same moment as local and as UTC wall-clock time. Local is three hours
    // ahead, and the expected suffix is UTC minus local: 12:30 - 15:30 = -3.
    const QDateTime local(QDate(2014, 5, 6), QTime(15, 30, 0));
    const QDateTime utc(QDate(2014, 5, 6), QTime(12, 30, 0));
    QTest::newRow("service date") << QVariant::fromValue(LocalDateTime{local, utc})
                                  << QByteArray("<value><dateTime.iso8601>2014-05-06T15:30:00-3</dateTime.iso8601></value>");
    // A QVariant type with no XML-RPC counterpart is written as an empty value element, so the
    // parameter keeps its place in the call.
    QTest::newRow("other kind") << QVariant(QPoint(1, 2)) << QByteArray("<value/>");
}

void TestXmlRpcValue::writer()
{
    // QFETCH finds a column by name, so the variable's name and type must match the addColumn call
    // in the _data slot.
    QFETCH(QVariant, value);
    QFETCH(QByteArray, xml);
    QCOMPARE(ValueXml(value), xml);
}

void TestXmlRpcValue::specialCharactersRoundTrip()
{
    // What the writer writes, the reader reads back unchanged.
    const QString tricky = QStringLiteral("<&]]>\"' é");
    // The text holds markup characters, "]]>", both kinds of quote and a non-ASCII letter, so it
    // covers escaping and encoding together.
    QByteArray call = WriteCall(QStringLiteral("ValidateUser"), {tricky});
    // Replacing the bare word changes the opening and the closing tag at once. The method name
    // element must then go, as a response has none; the match is on exact text, so it relies on
    // the writer putting no whitespace inside that element.
    call.replace("methodCall", "methodResponse");
    call.replace("<methodName>ValidateUser</methodName>", "");
    const Answer a = ReadAnswer(call);
    QCOMPARE(int(a.m_Kind), int(Answer::Value));
    QCOMPARE(a.m_Value.toString(), tricky);
}

void TestXmlRpcValue::dateSuffix_data()
{
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<QDateTime>("utc");
    // The column is a QString although the rows stream plain literals; QtTest stores a const char*
    // as a QString.
    QTest::addColumn<QString>("text");
    const QDate d(2014, 5, 6);
    QTest::newRow("3 h ahead") << QDateTime(d, QTime(15, 30)) << QDateTime(d, QTime(12, 30)) << "2014-05-06T15:30:00-3";
    QTest::newRow("5 h behind") << QDateTime(d, QTime(7, 0)) << QDateTime(d, QTime(12, 0)) << "2014-05-06T07:00:00+5";
    // With no offset the suffix is still written, as "-0". This row also has non-zero seconds and
    // single-digit parts, which must be padded to two digits.
    QTest::newRow("utc") << QDateTime(d, QTime(9, 5, 7)) << QDateTime(d, QTime(9, 5, 7)) << "2014-05-06T09:05:07-0";
    // UTC falls on the previous day, so the offset has to come from full date-times: 01:20 on the
    // 6th minus 22:20 on the 5th is 3 hours. Comparing the times alone would give -21.
    QTest::newRow("across midnight") << QDateTime(d, QTime(1, 20)) << QDateTime(d.addDays(-1), QTime(22, 20))
                                     << "2014-05-06T01:20:00-3";
    // The suffix holds whole hours only. The difference here is 5 h 30 min, and the expected text
    // has 6, not 5.
    QTest::newRow("half-hour zone") << QDateTime(d, QTime(18, 10)) << QDateTime(d, QTime(12, 40))
                                    << "2014-05-06T18:10:00-6";
}

void TestXmlRpcValue::dateSuffix()
{
    QFETCH(QDateTime, local);
    QFETCH(QDateTime, utc);
    QFETCH(QString, text);
    QCOMPARE(ServiceDateTime(local, utc), text);
}

// Puts the value into a complete response unchanged, so callers may pass malformed XML or add
// markup after the value. The line breaks and the space between elements make the reader cope with
// whitespace there.
static QByteArray Response(const QByteArray& value)
{
    return "<?xml version=\"1.0\"?>\n<methodResponse>\n <params><param>" + value + "</param></params>\n</methodResponse>\n";
}

void TestXmlRpcValue::reader_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("int") << Response("<value><int>0</int></value>") << int(Answer::Value) << QVariant(0);
    // i4 is another name for int, and the spaces around the number must not spoil the conversion.
    QTest::newRow("i4") << Response("<value><i4> 7 </i4></value>") << int(Answer::Value) << QVariant(7);
    QTest::newRow("untyped is string") << Response("<value>EXP-1</value>") << int(Answer::Value)
                                       << QVariant(QStringLiteral("EXP-1"));
    QTest::newRow("string 0") << Response("<value><string>0</string></value>") << int(Answer::Value)
                              << QVariant(QStringLiteral("0"));
    QTest::newRow("boolean") << Response("<value><boolean>1</boolean></value>") << int(Answer::Value) << QVariant(true);
    QTest::newRow("double") << Response("<value><double>-2.5</double></value>") << int(Answer::Value) << QVariant(-2.5);
    QTest::newRow("base64") << Response("<value><base64>aGk=</base64></value>") << int(Answer::Value)
                            << QVariant(QByteArray("hi"));
    QTest::newRow("struct") << Response("<value><struct><member><name>name</name><value><string>A</string></value>"
                                        "</member><member><name>n</name><value><int>1</int></value></member>"
                                        "</struct></value>")
                            << int(Answer::Value)
                            << QVariant(QVariantMap{{QStringLiteral("name"), QStringLiteral("A")},
                                                    {QStringLiteral("n"), 1}});
    QTest::newRow("array") << Response("<value><array><data><value><int>1</int></value><value>b</value>"
                                       "</data></array></value>")
                           << int(Answer::Value) << QVariant(QVariantList{1, QStringLiteral("b")});
    // The code 2 and the text "no" are repeated as constants in reader(), so a further fault row
    // would have to use the same pair.
    QTest::newRow("fault") << QByteArray("<methodResponse><fault><value><struct><member><name>faultCode</name>"
                                         "<value><int>2</int></value></member><member><name>faultString</name>"
                                         "<value><string>no</string></value></member></struct></value></fault>"
                                         "</methodResponse>")
                           << int(Answer::Fault) << QVariant();
    QTest::newRow("bad int") << Response("<value><int>x</int></value>") << int(Answer::Invalid) << QVariant();
    QTest::newRow("unknown type") << Response("<value><float>1</float></value>") << int(Answer::Invalid) << QVariant();
    // The int itself is complete, but the document ends before its enclosing elements close. A
    // value already parsed must not be returned from such a body.
    QTest::newRow("cut off") << QByteArray("<?xml version='1.0'?><methodResponse><params><param><value><int>0</int>")
                             << int(Answer::Invalid) << QVariant();
    QTest::newRow("not xml") << QByteArray("internal error") << int(Answer::Invalid) << QVariant();
    QTest::newRow("empty") << QByteArray() << int(Answer::Invalid) << QVariant();
    // This body is well-formed XML, yet a declared entity must lead to refusal and not to the
    // expanded text "aaaa".
    QTest::newRow("entity declaration")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaa\">]><methodResponse><params><param>"
                      "<value>&a;</value></param></params></methodResponse>")
        << int(Answer::Invalid) << QVariant();
    QTest::newRow("fault without code")
        << QByteArray("<methodResponse><fault><value><struct></struct></value></fault></methodResponse>")
        << int(Answer::Invalid) << QVariant();
}

void TestXmlRpcValue::reader()
{
    QFETCH(QByteArray, body);
    QFETCH(int, kind);
    QFETCH(QVariant, value);
    const Answer a = ReadAnswer(body);
    QCOMPARE(int(a.m_Kind), kind);
    // Only the part of the answer that belongs to its kind is checked, which is why fault and
    // invalid rows can leave the value column as an empty QVariant.
    if (kind == Answer::Value)
        QCOMPARE(a.m_Value, value);
    if (kind == Answer::Fault) {
        QCOMPARE(a.m_nFaultCode, 2);
        QCOMPARE(a.m_Text, QStringLiteral("no"));
    }
    // A refusal has to carry some text; its wording is left open.
    if (kind == Answer::Invalid)
        QVERIFY(!a.m_Text.isEmpty());
}

void TestXmlRpcValue::limits_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("accepted");
    // Depth counts value elements. Depth 1 is the bare int and each pass wraps one more array
    // around it, so nested(3) is an int inside two arrays.
    auto nested = [](int depth) {
        QByteArray v = "<value><int>0</int></value>";
        for (int i = 1; i < depth; ++i)
            v = "<value><array><data>" + v + "</data></array></value>";
        return Response(v);
    };
    QTest::newRow("nesting 32") << nested(MaxNesting) << true;
    QTest::newRow("nesting 33") << nested(MaxNesting + 1) << false;
    QTest::newRow("string 64 KiB") << Response("<value><string>" + QByteArray(MaxStringChars, 'a') + "</string></value>")
                                   << true;
    QTest::newRow("string 64 KiB + 1")
        << Response("<value><string>" + QByteArray(MaxStringChars + 1, 'a') + "</string></value>") << false;
    // Text without a type element is also a string, so the same length limit has to hold on that
    // path.
    QTest::newRow("untyped 64 KiB + 1") << Response("<value>" + QByteArray(MaxStringChars + 1, 'a') + "</value>")
                                        << false;
    // The value is one character long and the padding sits in an XML comment, so only the total
    // size of the body can cause the refusal. The comment's content alone reaches MaxAnswerBytes,
    // and the rest takes it over.
    QTest::newRow("over 1 MB") << Response("<value>a</value><!--" + QByteArray(MaxAnswerBytes, 'x') + "-->") << false;
}

void TestXmlRpcValue::limits()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, accepted);
    const Answer a = ReadAnswer(body);
    // Rows marked false only require that no value comes back; the kind of refusal is not
    // compared.
    QCOMPARE(a.m_Kind == Answer::Value, accepted);
}

void TestXmlRpcValue::mutatedAnswers()
{
    // Damaged answers (bytes flipped, cut, repeated) never crash the reader;
    // whatever it makes of them is an answer, a fault or a clear refusal.
    const QList<QByteArray> seeds{
        Response("<value><struct><member><name>name</name><value><string>A &amp; B</string></value></member>"
                 "<member><name>avatar</name><value>http://x/a.png</value></member></struct></value>"),
        Response("<value><array><data><value><int>1</int></value><value><double>2.5</double></value>"
                 "<value><base64>aGk=</base64></value><value><boolean>0</boolean></value></data></array></value>"),
        QByteArray("<methodResponse><fault><value><struct><member><name>faultCode</name><value><int>2</int>"
                   "</value></member><member><name>faultString</name><value>no</value></member></struct>"
                   "</value></fault></methodResponse>")};
    // The fixed seed gives the same sequence of edits on every run, so a failing round can be
    // reproduced.
    QRandomGenerator random(4711);
    // Counts results by kind, with the enum value as index, so the kinds must stay within 0 to 2.
    int kinds[3] = {0, 0, 0};
    for (int round = 0; round < 3000; ++round) {
        QByteArray body = seeds.at(round % seeds.size());
        const int edits = 1 + random.bounded(4);
        // An earlier cut at position 0 can leave the body empty. The loop then stops, since there
        // is no position left to pick.
        for (int e = 0; e < edits && !body.isEmpty(); ++e) {
            const int at = random.bounded(body.size());
            switch (random.bounded(4)) {
            case 0: body[at] = char(random.bounded(256)); break;
            case 1: body.truncate(at); break;
            // Repeats up to 39 bytes in place; mid() stops at the end of the body, so a position
            // near the end copies less.
            case 2: body.insert(at, body.mid(at, random.bounded(40))); break;
            default: body.remove(at, random.bounded(8)); break;
            }
        }
        const Answer a = ReadAnswer(body);
        ++kinds[a.m_Kind];
        if (a.m_Kind == Answer::Invalid)
            QVERIFY(!a.m_Text.isEmpty());
    }
    // Guards the loop against proving nothing: a reader that refused every body, or accepted every
    // one, would pass the checks above but fail here.
    QVERIFY(kinds[Answer::Invalid] > 0);
    QVERIFY(kinds[Answer::Value] + kinds[Answer::Fault] > 0);
}

// Runs without a GUI application object, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestXmlRpcValue)
#include "tst_xmlrpcvalue.moc"
