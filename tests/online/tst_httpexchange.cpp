/*
 * Runs one GET per data row against a QTcpServer on the loopback address and checks the error, the
 * size flag, the body length and the status that CHttpExchange reports. answers_data builds whole
 * raw answers, headers included, and answers sends them unchanged, so broken framing reaches the
 * exchange as written. kCap is also the limit passed to the exchange, so bodies of kCap and kCap +
 * 1 bytes test both sides of it.
 */
#include "Online/HttpExchange.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// One HTTP exchange against a loopback server that sends a fixed answer,
// byte for byte, once the request has come.
class TestHttpExchange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answers_data();
    void answers();
};

namespace {
constexpr int kCap = 100;

// Sizes are written in hexadecimal, as chunked coding needs: a chunk of 60 bytes gets the size
// line "3c". afterData follows each chunk's data, so a value other than a line end breaks the
// framing.
QByteArray Chunked(const QList<QByteArray>& chunks, const QByteArray& afterData = "\r\n")
{
    QByteArray out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (const QByteArray& c : chunks)
        out += QByteArray::number(c.size(), 16) + "\r\n" + c + afterData;
    return out + "0\r\n\r\n";
}

QByteArray WithLength(const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}
}  // namespace

void TestHttpExchange::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("closeAfter");  // the server closes after sending
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<int>("bodySize");
    const QByteArray atCap(kCap, 'a');
    const QByteArray overCap(kCap + 1, 'a');
    const int ok = QNetworkReply::NoError;
    const int cut = QNetworkReply::UnknownContentError;
    const int broken = QNetworkReply::ProtocolFailure;
    QTest::newRow("length, at the cap") << WithLength(atCap) << false << ok << false << kCap;
    // A declared length of 101 is over the cap before any body has come, so the body is expected
    // empty. The chunked and until-close rows pass the cap only as data arrives and keep the first
    // 100 bytes.
    QTest::newRow("length, one byte over") << WithLength(overCap) << false << cut << true << 0;
    QTest::newRow("chunked, at the cap") << Chunked({atCap.left(60), atCap.mid(60)}) << false << ok << false << kCap;
    QTest::newRow("chunked, one byte over")
        << Chunked({overCap.left(60), overCap.mid(60)}) << false << cut << true << kCap;
    QTest::newRow("until close, at the cap")
        << QByteArray("HTTP/1.1 200 OK\r\n\r\n" + atCap) << true << ok << false << kCap;
    QTest::newRow("until close, one byte over")
        << QByteArray("HTTP/1.1 200 OK\r\n\r\n" + overCap) << true << cut << true << kCap;
    // The line after a chunk's data must be empty; bare line feeds are a
    // form servers use too.
    QTest::newRow("chunked, bare line feeds")
        << QByteArray("HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n3\nabc\n2\nde\n0\n\n") << false << ok << false
        << 5;
    QTest::newRow("chunked, data longer than its size")
        << Chunked({"abc"}, "XY\r\n") << false << broken << false << 3;
    QTest::newRow("chunked, size line where the end should be")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc2\r\nde\r\n0\r\n\r\n") << false
        << broken << false << 3;
}

void TestHttpExchange::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, closeAfter);
    QFETCH(int, error);
    QFETCH(bool, tooLarge);
    QFETCH(int, bodySize);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    connect(&server, &QTcpServer::newConnection, this, [&] {
        QTcpSocket* peer = server.nextPendingConnection();
        // readyRead can come with only part of the request, so peek leaves the bytes buffered
        // until the empty line is there.
        connect(peer, &QTcpSocket::readyRead, peer, [peer, answer, closeAfter] {
            // The request ends with its empty line (a GET has no body).
            if (!peer->peek(1 << 16).contains("\r\n\r\n"))
                return;
            peer->readAll();
            peer->write(answer);
            if (closeAfter)
                peer->disconnectFromHost();
        });
    });
    CHttpExchange exchange(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort())), "GET", QByteArray(),
                           QByteArray(), kCap);
    QSignalSpy finished(&exchange, &CHttpExchange::finished);
    exchange.Start();
    SV_WAIT_FOR(finished.size() == 1, 10000, "the exchange to finish");
    QCOMPARE(exchange.Error(), error);
    QCOMPARE(exchange.TooLarge(), tooLarge);
    QCOMPARE(exchange.Body().size(), bodySize);
    // The status line is valid in each row, so 200 is expected even where the body fails.
    QCOMPARE(exchange.Status(), 200);
}

QTEST_MAIN(TestHttpExchange)
#include "tst_httpexchange.moc"
