/*
 * Drives XMLRPC, the client for the online service, against CPeer, a test service that misbehaves
 * as its knobs say and logs the calls it gets. A typical test makes a peer, logs a client in,
 * uploads series held in the data store, waits for a signal and compares the client's report with
 * the peer's log. Qt Test runs init and cleanup around each data row, so store, signal hub,
 * message spy and set-up are new each time. Waits run the event loop, which the replies need.
 */
#include "Base/CoreAccess.h"
#include "Base/Paths.h"
#include "Base/SciventaSignals.h"
#include "Base/Trace.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "fakes/FakeSetup.h"
#include "Online/XMLRPC.h"
#include "PeerFixture.h"
#include "PeakMemory.h"

#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <ctime>

class TestOnline : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void login_data();
    void login();
    void avatar_data();
    void avatar();
    void recordedUpload();
    void recordedUploadShortestSeries();
    void rateAndSensorTables_data();
    void rateAndSensorTables();
    void unsupportedStart();
    void failures_data();
    void failures();
    void answerCappedAsItArrives();
    void refusals();
    void liveUpload();
    void stopInEveryState_data();
    void stopInEveryState();
    void stopAfterTheChunkInFlight();
    void recordedStopCountsTheChunkInFlight_data();
    void recordedStopCountsTheChunkInFlight();
    void logoutMidRun();
    void runLossCountedToTheEnd_data();
    void runLossCountedToTheEnd();
    void liveUploadEndsAtDeclaredCount();
    void passwordNeverTracedOrStored();
    void stopThreadInOneSecond();
    void seriesDeletedDuringUpload();
    void endpointSetting();
    void tls();
    void certificateReasons_data();
    void certificateReasons();

private:
    // A client on the peer's endpoint with `knobs` (on `host` when given),
    // reading `m_Store`.
    XMLRPC* NewClient(const CPeer& peer, const QString& knobs = QString(), const QString& host = QString());
    bool Login(XMLRPC* client);
    // A logged-in client with live upload on and a set-up of `channels`
    // channels at rate index 5.
    XMLRPC* LiveClient(const CPeer& peer, int channels, const QString& knobs = QString());
    // A series of `count` values value(i), kind `kind`, rate index 5.
    int AddSeries(int kind, int count, const std::function<double(int)>& value);
    QStringList Messages() const;
    static int WaitingPackets(XMLRPC* client) { return client->WaitingPackets(); }
    static bool Downloading(XMLRPC* client) { return client->IsDownloadingAvatar(); }
    static bool InProgress(XMLRPC* client) { return client->IsCutting(); }

    CDataManager* m_pStore = nullptr;
    CSciventaSignals* m_pHub = nullptr;
    QSignalSpy* m_pMessages = nullptr;
    CSetupInfo* m_pSetup = nullptr;
    QList<XMLRPC*> m_Clients;
};

// Hands the endpoint over in SV_ONLINE_ENDPOINT, which is set before the client is made so that
// the client finds it whenever it reads it. The variable belongs to the whole process: a second
// call changes it for later readers. m_Clients owns the client, which lives on after the test's
// peer is gone, until cleanup deletes it.
XMLRPC* TestOnline::NewClient(const CPeer& peer, const QString& knobs, const QString& host)
{
    QUrl url = peer.Url(knobs);
    if (!host.isEmpty())
        url.setHost(host);
    qputenv("SV_ONLINE_ENDPOINT", url.toString().toUtf8());
    auto* client = new XMLRPC;
    client->SetDataStore(m_pStore);
    m_Clients << client;
    return client;
}

// Queues a login and runs the event loop until the reply comes. False means a timeout, a refusal,
// or a reply that left m_bLoggedIn unset; the signal and the flag must both say yes.
bool TestOnline::Login(XMLRPC* client)
{
    QSignalSpy replied(client, &XMLRPC::ValidationReplied);
    client->m_LoginName = QStringLiteral("user");
    client->SetPassword(QStringLiteral("secret"));
    // A packet left as constructed is the login call: the peer logs it as ValidateUser with the
    // name and password set above.
    auto* packet = new XMLPacket;
    client->AddPacket(packet);
    if (!replied.wait(Deadline::Ms(10000)))
        return false;
    return replied.first().at(0).toBool() && client->m_bLoggedIn;
}

// Returns nullptr when the login fails, so callers check the pointer before using it. Rate index 5
// is the one StartExperiment sends as "4". The declared sample count is not touched; a test that
// depends on it sets it afterwards.
XMLRPC* TestOnline::LiveClient(const CPeer& peer, int channels, const QString& knobs)
{
    XMLRPC* client = NewClient(peer, knobs);
    if (!Login(client))
        return nullptr;
    client->m_bLiveUpload = true;
    m_pSetup->m_nRateIndex = 5;
    for (int c = 0; c < channels; ++c)
        PutSelectedSensor(*m_pSetup, c, c + 1, 1, QStringLiteral("0"));
    return client;
}

// The x values are just the row numbers 0, 1, 2 and so on; value(i) gives the y values, which are
// what the service receives. A count of 0 makes an empty series, as a live run has at its start.
// The returned key is what the upload calls take.
int TestOnline::AddSeries(int kind, int count, const std::function<double(int)>& value)
{
    const int key = m_pStore->CreateBranch(-1, 1.0, 0, 0, -1);
    CDataBranch* b = m_pStore->GetBranch(key);
    b->m_SeriesKind = kind;
    b->m_RateIndex = 5;
    QVector<double> x(count), y(count);
    for (int i = 0; i < count; ++i) {
        x[i] = i;
        y[i] = value(i);
    }
    b->AddSamples(x.constData(), y.constData(), count);
    return key;
}

// The text is the signal's second argument. The spy records from init on, so messages of an
// earlier upload in the same test are included.
QStringList TestOnline::Messages() const
{
    QStringList out;
    for (const QList<QVariant>& m : *m_pMessages)
        out << m.at(1).toString();
    return out;
}

// The hub is registered before any client exists, so nothing a client reports is missed, and each
// row starts with an empty message list.
void TestOnline::init()
{
    m_pStore = new CDataManager;
    m_pHub = new CSciventaSignals;
    CoreAccess::SetSignals(m_pHub);
    m_pMessages = new QSignalSpy(m_pHub, &CSciventaSignals::GuiModallessMsg);
    m_pSetup = new CSetupInfo;
    CoreAccess::SetSetupInfo(m_pSetup);
}

// Clients go first because they read the store and report through the hub, so they never outlive
// either. The global pointers are cleared before the objects behind them are deleted, so nothing
// can reach a deleted one through CoreAccess.
void TestOnline::cleanup()
{
    qDeleteAll(m_Clients);
    m_Clients.clear();
    CoreAccess::SetSetupInfo(nullptr);
    delete m_pSetup;
    delete m_pMessages;
    CoreAccess::SetSignals(nullptr);
    delete m_pHub;
    delete m_pStore;
    qunsetenv("SV_ONLINE_ENDPOINT");
}

// The network column is true when no usable answer came back (HTTP error, bad XML, redirect, lost
// connection) and false when the service itself answered, even with a fault or a malformed
// structure. fault is 0 wherever the service sent no fault code.
void TestOnline::login_data()
{
    QTest::addColumn<QString>("knobs");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("name");
    // What the client gives as the reason: the service's fault code and
    // text as sent, or the network's reason.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("failure");
    QTest::newRow("accepted") << "" << "secret" << true << false << "Test User" << 0 << "";
    QTest::newRow("no avatar member") << "noavatar" << "secret" << true << false << "Test User" << 0 << "";
    QTest::newRow("wrong password") << "" << "guess" << false << false << "" << 2 << "Authentication failed";
    QTest::newRow("fault 2") << "refuse" << "secret" << false << false << "" << 2 << "Authentication failed";
    QTest::newRow("no structure") << "nonstruct" << "secret" << false << false << "" << 0
                                  << "the service's answer to the login is not valid";
    // One reason, one headline: a structure with unusable members is told
    // as an answer that is no structure is.
    QTest::newRow("name too long") << "longname" << "secret" << false << false << "" << 0
                                   << "the service's answer to the login is not valid";
    QTest::newRow("avatar not on the web") << "badavatar" << "secret" << false << false << "" << 0
                                           << "the service's answer to the login is not valid";
    QTest::newRow("HTTP 500") << "http500" << "secret" << false << true << "" << 0 << "HTTP status 500";
    QTest::newRow("bad XML") << "badxml" << "secret" << false << true << "" << 0 << "not valid XML-RPC";
    QTest::newRow("redirect") << "redirect" << "secret" << false << true << "" << 0
                              << "the service has moved (HTTP status 302); the call was not sent";
    QTest::newRow("redirect 307") << "moved" << "secret" << false << true << "" << 0
                                  << "the service has moved (HTTP status 307)";
    QTest::newRow("deep nesting") << "deep" << "secret" << false << true << "" << 0 << "nested deeper";
    QTest::newRow("other fault") << "fault" << "secret" << false << false << "" << 7 << "Service unavailable";
    // A fault in the body counts more than the HTTP status: this row expects the service's code 5
    // and no network error, where the plain HTTP 500 row expects a network error and code 0.
    QTest::newRow("fault with HTTP 500") << "locked" << "secret" << false << false << "" << 5 << "Account locked";
    QTest::newRow("closed before the answer") << "hangup" << "secret" << false << true << "" << 0
                                              << "The server closed the connection before it answered";
    QTest::newRow("dropped") << "drop" << "secret" << false << true << "" << 0 << "closed the connection";
}

void TestOnline::login()
{
    QFETCH(QString, knobs);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QFETCH(bool, network);
    QFETCH(QString, name);
    QFETCH(int, fault);
    QFETCH(QString, failure);
    CPeer peer;
    QVERIFY(peer.IsRunning());
    XMLRPC* client = NewClient(peer, knobs);
    QSignalSpy replied(client, &XMLRPC::ValidationReplied);
    // Characters that mean something in XML reach the service as typed.
    const QString login = QStringLiteral("a<b&c]]>d");
    client->m_LoginName = login;
    client->SetPassword(password);
    client->AddPacket(new XMLPacket);
    QVERIFY(replied.wait(Deadline::Ms(10000)));
    QCOMPARE(replied.size(), 1);
    QCOMPARE(replied.first().at(0).toBool(), accepted);
    QCOMPARE(replied.first().at(1).toBool(), network);
    QCOMPARE(client->m_bLoggedIn, accepted);
    QCOMPARE(client->m_DisplayName, name);
    if (!accepted) {
        QCOMPARE(client->LoginFault(), fault);
        QVERIFY2(failure.isEmpty() ? client->LoginFailure().isEmpty() : client->LoginFailure().contains(failure),
                 qPrintable(client->LoginFailure()));
    }
    const QList<QJsonArray> calls = peer.Calls(QStringLiteral("ValidateUser"));
    // One logged call in each row means that a redirect was not followed with a second post and
    // that a dropped call was not repeated.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().at(0).toString(), login);
    QCOMPARE(calls.first().at(1).toString(), password);
}

void TestOnline::avatar_data()
{
    QTest::addColumn<QString>("knobs");
    QTest::addColumn<QSize>("size");
    QTest::newRow("picture") << "" << QSize(80, 40);
    QTest::newRow("claims 100000 x 100000") << "bigavatar" << QSize();
    QTest::newRow("2 MB") << "hugeavatar" << QSize();
}

void TestOnline::avatar()
{
    QFETCH(QString, knobs);
    QFETCH(QSize, size);
    CPeer peer;
    XMLRPC* client = NewClient(peer, knobs);
    QVERIFY(Login(client));
    QVERIFY(client->m_AvatarAddress.startsWith(peer.Url().toString()));
    QTRY_VERIFY_WITH_TIMEOUT(!Downloading(client), 10000);
    // A null image has the size 0 x 0 while a default QSize is -1 x -1, so the expected value has
    // to be converted before it is compared.
    QCOMPARE(client->m_Avatar.size(), size.isValid() ? size : QSize(0, 0));
    client->Logout();
    QVERIFY(client->m_Avatar.isNull());
    QVERIFY(client->m_AvatarAddress.isEmpty());
    QVERIFY(client->m_DisplayName.isEmpty());
    QVERIFY(!client->HasPassword());
    // The name stays for the next login.
    QCOMPARE(client->m_LoginName, QStringLiteral("user"));
}

void TestOnline::recordedUpload()
{
    // The written date carries the zone suffix of the process's zone.
    const QByteArray oldTz = qgetenv("TZ");
    // In the POSIX form the sign is reversed: this zone is named +03 and lies three hours east of
    // UTC. The date is expected to end in the same -3. tzset makes the C library take up the
    // change.
    qputenv("TZ", "<+03>-3");
    tzset();
    CPeer peer;
    XMLRPC* client = NewClient(peer);
    QVERIFY(Login(client));
    // The first four values probe six-digit formatting: 23.456789 becomes 23.4568 and 1234567
    // becomes 1.23457e+06. From index 4 on the value is i * 0.5, so the fifth one is 2.
    const int a = AddSeries(1, 25000, [](int i) {
        static const double first[] = {23.456789, 0.0001, 1234567.0, -2.5};
        return i < 4 ? first[i] : i * 0.5;
    });
    const int b = AddSeries(71, 25000, [](int i) { return 1000.0 + i; });
    QSignalSpy ended(client, &XMLRPC::UploadEnded);
    client->UploadRecordedRun({a, b});
    QVERIFY(client->IsUploading());
    QVERIFY(ended.wait(Deadline::Ms(30000)));
    QCOMPARE(ended.first().at(0).toBool(), true);
    QVERIFY(!client->IsUploading());
    QVERIFY(Messages().isEmpty());

    const QList<QJsonArray> starts = peer.Calls(QStringLiteral("StartExperiment"));
    QCOMPARE(starts.size(), 1);
    const QJsonArray start = starts.first();
    QCOMPARE(start.at(0).toString(), QStringLiteral("user"));
    QCOMPARE(start.at(1).toString(), QStringLiteral("secret"));
    QCOMPARE(start.at(2).toString(), QStringLiteral("4"));
    // Kind 1 goes out as 1 and kind 71 as 371, in the order the keys were given.
    QCOMPARE(start.at(3).toArray(), (QJsonArray{1, 371}));
    const QString date = start.at(4).toString();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d-3$")).match(date).hasMatch(),
             qPrintable(date));
    // The first 19 characters are the date and time without the zone suffix; they are read as
    // local time and must lie within a minute of now.
    QVERIFY(qAbs(QDateTime::fromString(date.left(19), Qt::ISODate).secsTo(QDateTime::currentDateTime())) < 60);

    const QList<QJsonArray> readings = peer.Calls(QStringLiteral("SendReading"));
    QCOMPARE(readings.size(), 3);
    QList<int> counts;
    for (const QJsonArray& r : readings) {
        QCOMPARE(r.at(0).toString(), QStringLiteral("EXP-1"));
        counts << r.at(1).toInt();
        QCOMPARE(r.at(2).toArray().size(), 2);
    }
    // 10001 + 10001 + 4998 = 25000: the chunks cover the series with nothing lost or sent twice.
    QCOMPARE(counts, (QList<int>{10001, 10001, 4998}));
    const QStringList first = readings.first().at(2).toArray().at(0).toString().split(',');
    QCOMPARE(first.mid(0, 5), (QStringList{"23.4568", "0.0001", "1.23457e+06", "-2.5", "2"}));
    const QStringList last = readings.last().at(2).toArray().at(1).toString().split(',');
    QCOMPARE(last.size(), 4998);
    QCOMPARE(last.last(), QStringLiteral("25999"));
    const QList<QJsonArray> stops = peer.Calls(QStringLiteral("StopExperiment"));
    QCOMPARE(stops.size(), 1);
    QCOMPARE(stops.first().at(0).toString(), QStringLiteral("EXP-1"));
    // qgetenv gives a null array for an unset variable, which differs from one set to an empty
    // text, so the null test decides between removing the variable and restoring it.
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

// Series of 5 and 3 samples give one reading of 3 rows; the two extra samples of the longer one
// are left out. An empty series still makes a whole experiment: a reading with count 0 and one
// empty text, then a stop.
void TestOnline::recordedUploadShortestSeries()
{
    // Only whole samples go out: a channel never gets an invented value.
    CPeer peer;
    XMLRPC* client = NewClient(peer);
    QVERIFY(Login(client));
    const int a = AddSeries(1, 5, [](int i) { return 1.5 + i * 0.1; });
    const int b = AddSeries(2, 3, [](int i) { return 20.0 + i * 0.1; });
    const int empty = AddSeries(3, 0, [](int) { return 0.0; });
    QSignalSpy ended(client, &XMLRPC::UploadEnded);
    client->UploadRecordedRun({a, b});
    QVERIFY(ended.wait(Deadline::Ms(10000)));
    client->UploadRecordedRun({empty});
    QVERIFY(ended.wait(Deadline::Ms(10000)));
    const QList<QJsonArray> readings = peer.Calls(QStringLiteral("SendReading"));
    QVERIFY2(readings.size() == 2, peer.RawLog().constData());
    QCOMPARE(readings.at(0).at(1).toInt(), 3);
    QCOMPARE(readings.at(0).at(2).toArray(), (QJsonArray{"1.5,1.6,1.7", "20,20.1,20.2"}));
    QCOMPARE(readings.at(1).at(1).toInt(), 0);
    QCOMPARE(readings.at(1).at(2).toArray(), (QJsonArray{""}));
    QCOMPARE(peer.Calls(QStringLiteral("StopExperiment")).size(), 2);
}

// Both tables share three columns. Rate rows carry the sensor value -2, which no sensor row
// expects, and the test tells the two kinds apart by it.
void TestOnline::rateAndSensorTables_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("sensor");
    // Shifted by one, because the first entry is for index -1: index 5 reads rates[6], which is
    // "4", and index 8 reads "D". An empty text marks an index without a code.
    const char* rates[] = {"0", "1", "B", "C", "2", "3", "4", "5", "6", "D", "7", "8", "9", "", "", "A", ""};
    for (int i = -1; i <= 15; ++i)
        QTest::newRow(qPrintable(QStringLiteral("rate %1").arg(i))) << i << QString::fromLatin1(rates[i + 1]) << -2;
    // Pairs of series kind and expected code, where -1 means unsupported. In these samples the
    // kinds up to 50 keep their number and those from 71 on get 300 added (71 gives 371, 128 gives
    // 428); the values between them check both sides of the gaps.
    const QList<QPair<int, int>> sensors{{-5, -5}, {0, 0}, {50, 50}, {51, -1}, {53, -1}, {54, 54},
                                         {56, 56}, {57, -1}, {70, -1}, {71, 371}, {128, 428}};
    for (const auto& s : sensors)
        QTest::newRow(qPrintable(QStringLiteral("sensor %1").arg(s.first))) << s.first << QStringLiteral("-") << s.second;
}

// RateCode and SensorCode are static and need no client, but they report an unsupported value
// through the hub that init registered. The conversion must come first, since Messages() reads
// what it has just reported; a supported value must report nothing.
void TestOnline::rateAndSensorTables()
{
    QFETCH(int, value);
    QFETCH(QString, rate);
    QFETCH(int, sensor);
    if (sensor == -2) {
        QCOMPARE(XMLRPC::RateCode(value), rate);
        QCOMPARE(Messages(), rate.isEmpty() ? QStringList{"Unsupported rate"} : QStringList());
    } else {
        QCOMPARE(XMLRPC::SensorCode(qint16(value)), sensor);
        QCOMPARE(Messages(), sensor == -1 ? QStringList{"Unsupported sensor"} : QStringList());
    }
}

void TestOnline::unsupportedStart()
{
    // No "StartExperiment" goes out; the upload ends visibly and the next
    // one is clean.
    CPeer peer;
    XMLRPC* client = NewClient(peer);
    QVERIFY(Login(client));
    const int good = AddSeries(1, 10, [](int i) { return i; });
    // Kind 52 is one the client has no code for, and one such series ends the whole upload, the
    // good one included.
    const int bad = AddSeries(52, 10, [](int i) { return i; });
    QSignalSpy ended(client, &XMLRPC::UploadEnded);
    client->UploadRecordedRun({good, bad});
    QVERIFY(ended.wait(Deadline::Ms(10000)));
    QCOMPARE(ended.first().at(0).toBool(), false);
    QVERIFY(Messages().contains(QStringLiteral("Unsupported sensor")));
    // Samples are counted per row: ten rows of two series are 10 samples, not 20.
    QVERIFY(ended.first().at(1).toString().contains(QStringLiteral("10 samples were not sent")));
    QVERIFY(!client->IsUploading());
    QCOMPARE(WaitingPackets(client), 0);
    client->UploadRecordedRun({good});
    QVERIFY(ended.wait(Deadline::Ms(10000)));
    QCOMPARE(ended.last().at(0).toBool(), true);
    QCOMPARE(peer.Calls(QStringLiteral("StartExperiment")).size(), 1);
    QCOMPARE(peer.Calls(QStringLiteral("SendReading")).size(), 1);
}

// A knob names a call, what the peer does with it and, after the @, which call of that kind it
// hits, so SendReading=fault@2 spares the first chunk. notSent counts rows the service did not
// confirm: with the first chunk of 10001 taken, 25000 - 10001 = 14999 remain. uncertain is 0 where
// a refusal was read and 10001 where a chunk got no answer or an unusable one.
void TestOnline::failures_data()
{
    QTest::addColumn<QString>("knobs");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("notSent");
    // Of those, the samples of a chunk whose call failed after it went out
    // whole: the service may have them.
    QTest::addColumn<int>("uncertain");
    QTest::newRow("start fault") << "StartExperiment=fault@1" << "StartExperiment with fault 7" << 25000 << 0;
    QTest::newRow("start empty id") << "StartExperiment=badid@1" << "not a valid experiment id" << 25000 << 0;
    QTest::newRow("start HTTP 500") << "StartExperiment=http500@1" << "HTTP status 500" << 25000 << 0;
    QTest::newRow("reading 1") << "SendReading=send1@1" << "refused the readings (answer 1)" << 25000 << 0;
    QTest::newRow("reading x") << "SendReading=sendx@1" << "refused the readings (answer x)" << 25000 << 0;
    QTest::newRow("second reading fault") << "SendReading=fault@2" << "SendReading with fault 7" << 14999 << 0;
    QTest::newRow("slow") << "SendReading=slow@1" << "no answer within 1 s" << 25000 << 10001;
    QTest::newRow("dropped") << "SendReading=drop@1" << "(SendReading)" << 25000 << 10001;
    QTest::newRow("bad XML") << "SendReading=badxml@1" << "not valid XML-RPC" << 25000 << 10001;
    QTest::newRow("100 MB") << "SendReading=huge@1" << "larger than 1048576 bytes" << 25000 << 10001;
    QTest::newRow("1 GB in chunks") << "SendReading=chunked@1" << "larger than 1048576 bytes" << 25000 << 10001;
    QTest::newRow("deep nesting") << "SendReading=deep@1" << "nested deeper than 32" << 25000 << 10001;
    QTest::newRow("redirect") << "SendReading=redirect@1" << "has moved (HTTP status 302)" << 25000 << 10001;
    // All samples were accepted by then, so none is missing, yet the upload as a whole still
    // counts as failed.
    QTest::newRow("end fault") << "StopExperiment=fault@1" << "StopExperiment with fault 7" << 0 << 0;
    // The service reads the call and hangs up before any answer: the call
    // fails and is never posted again (which would open a second experiment
    // or record a chunk twice).
    const QString closed = QStringLiteral("The server closed the connection before it answered (%1)");
    QTest::newRow("start closed") << "StartExperiment=hangup@1" << closed.arg("StartExperiment") << 25000 << 0;
    QTest::newRow("first reading closed") << "SendReading=hangup@1" << closed.arg("SendReading") << 25000 << 10001;
    QTest::newRow("second reading closed") << "SendReading=hangup@2" << closed.arg("SendReading") << 14999 << 10001;
    QTest::newRow("end closed") << "StopExperiment=hangup@1" << closed.arg("StopExperiment") << 0 << 0;
}

// Uploads the same two series twice: the first upload must fail with the row's reason and counts,
// the second must succeed because the knobs strike only the call they number. Between the two, the
// client must hold no waiting packet and no cutting in progress, or leftovers would mix into the
// second experiment.
void TestOnline::failures()
{
    QFETCH(QString, knobs);
    QFETCH(QString, reason);
    QFETCH(int, notSent);
    QFETCH(int, uncertain);
    CPeer peer;
    XMLRPC* client = NewClient(peer, knobs);
    QVERIFY(Login(client));
    // The short limit is for the upload's calls; the log-in before them keeps
    // the default one, which a slow machine needs.
    client->SetCallTimeLimit(1000);
    // The values equal the row number in the first series and its negative in the second, which
    // lets the log show where each chunk starts.
    const int a = AddSeries(1, 25000, [](int i) { return i; });
    const int b = AddSeries(2, 25000, [](int i) { return -i; });
    QSignalSpy ended(client, &XMLRPC::UploadEnded);
    client->UploadRecordedRun({a, b});
    QVERIFY(ended.wait(Deadline::Ms(20000)));
    QCOMPARE(ended.first().at(0).toBool(), false);
    const QString text = ended.first().at(1).toString();
    QVERIFY2(text.contains(reason), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("%1 samples were not sent").arg(notSent)), qPrintable(text));
    QVERIFY2(uncertain ? text.contains(QStringLiteral("may have received the last %1 of them").arg(uncertain))
                       : !text.contains(QStringLiteral("may have received")),
             qPrintable(text));
    QCOMPARE(Messages().last(), text);
    QVERIFY(!client->IsUploading());
    QVERIFY(!InProgress(client));
    QCOMPARE(WaitingPackets(client), 0);

    // The next upload starts clean: a new experiment, every sample once.
    const int startsBefore = peer.Calls(QStringLiteral("StartExperiment")).size();
    const int readingsBefore = peer.Calls(QStringLiteral("SendReading")).size();
    const int stopsBefore = peer.Calls(QStringLiteral("StopExperiment")).size();
    client->UploadRecordedRun({a, b});
    QVERIFY(ended.wait(Deadline::Ms(20000)));
    QCOMPARE(ended.last().at(0).toBool(), true);
    // By now a replay of a failed call would have reached the service too:
    // the failed upload posted each call once, its chunks one after another.
    QCOMPARE(startsBefore, 1);
    QVERIFY(stopsBefore <= 1);
    // next is the row at which the next chunk must begin. The first chunk starts at value 0 with
    // 10001 rows, so the second must start at value 10001; a chunk sent twice or skipped breaks
    // the chain.
    int next = 0;
    for (const QJsonArray& r : peer.Calls(QStringLiteral("SendReading")).mid(0, readingsBefore)) {
        QCOMPARE(r.at(2).toArray().at(0).toString().section(',', 0, 0), QString::number(next));
        next += r.at(1).toInt();
    }
    QCOMPARE(peer.Calls(QStringLiteral("StartExperiment")).size(), startsBefore + 1);
    const QList<QJsonArray> readings = peer.Calls(QStringLiteral("SendReading")).mid(readingsBefore);
    int total = 0;
    const QString id = readings.first().at(0).toString();
    for (const QJsonArray& r : readings) {
        QCOMPARE(r.at(0).toString(), id);
        total += r.at(1).toInt();
    }
    QCOMPARE(total, 25000);
    QCOMPARE(peer.Calls(QStringLiteral("StopExperiment")).last().at(0).toString(), id);
}

void TestOnline::answerCappedAsItArrives()
{
    // An answer that gives no length (chunked, 1 GB) is cut off as soon as
    // it passes the cap: the memory stays small and the failure comes within
    // a second, not after the whole answer.
    CPeer peer;
    QVERIFY(peer.IsRunning());
    XMLRPC* client = NewClient(peer, QStringLiteral("chunked"));
    QSignalSpy replied(client, &XMLRPC::ValidationReplied);
    // Started before the login is queued, so that the growth covers the whole answer. The bound of
    // 100 * 1024 KB is 100 MB, about a tenth of what the peer is set to send.
    CPeakMemory peak;
    QVERIFY(peak.Start());
    client->SetPassword(QStringLiteral("secret"));
    client->AddPacket(new XMLPacket);
    SV_WAIT_FOR(!replied.isEmpty(), 1000, "the login to fail on the answer's size");
    QVERIFY2(peak.GrowthKB() < 100 * 1024,
             qPrintable(QStringLiteral("peak memory grew by %1 KB").arg(peak.GrowthKB())));
    QCOMPARE(replied.first().at(0).toBool(), false);
    QCOMPARE(replied.first().at(1).toBool(), true);
    QVERIFY2(client->LoginFailure().contains(QStringLiteral("larger than 1048576 bytes")),
             qPrintable(client->LoginFailure()));
}

// Goes through the conditions under which an upload does not start, each but the logged-out one
// with its own message, and then through the limit of one running and one waiting upload. A
// refused call must leave no packet behind.
void TestOnline::refusals()
{
    CPeer peer;
    // The slow StartExperiment holds the first upload in its start phase, so none of its samples
    // has gone out when it is stopped at the end.
    XMLRPC* client = NewClient(peer, QStringLiteral("StartExperiment=slow"));
    // Logged out: nothing happens, nothing is shown.
    client->UploadRecordedRun({1});
    client->StopUpload();
    QVERIFY(!client->IsUploading());
    QVERIFY(Messages().isEmpty());
    QVERIFY(Login(client));

    QList<int> keys;
    for (int i = 0; i < 17; ++i)
        keys << AddSeries(1, 3, [](int i) { return i; });
    client->UploadRecordedRun(keys);
    QVERIFY(Messages().last().contains(QStringLiteral("At most 16")));
    client->UploadRecordedRun({keys.first(), 9999});
    QVERIFY(Messages().last().contains(QStringLiteral("no longer exists")));
    client->UploadRecordedRun({});
    QVERIFY(Messages().last().contains(QStringLiteral("no data series")));
    // A live upload needs one series per channel of the set-up.
    client->m_bLiveUpload = true;
    for (int row = 0; row < 3; ++row)
        PutSelectedSensor(*m_pSetup, row, 1, 1, QStringLiteral("0"));
    client->StartLiveUpload(keys.mid(0, 2));
    QVERIFY(Messages().last().contains(QStringLiteral("fewer data series")));
    QVERIFY(!client->IsUploading());
    QCOMPARE(WaitingPackets(client), 0);

    // One upload running and one waiting; a third is refused.
    client->UploadRecordedRun(keys.mid(0, 1));
    client->UploadRecordedRun(keys.mid(1, 1));
    const int shown = Messages().size();
    client->UploadRecordedRun(keys.mid(2, 1));
    QCOMPARE(Messages().size(), shown + 1);
    QVERIFY(Messages().last().contains(QStringLiteral("another one is waiting")));
    QVERIFY(client->IsUploading());
    // Stopping ends the waiting upload together with the running one: 3 rows of each are unsent,
    // which makes 6. The refused third one is not counted.
    client->StopUpload();
    QVERIFY(!client->IsUploading());
    QVERIFY(Messages().last().contains(QStringLiteral("6 samples were not sent")));
}

namespace {
// Appends rows to `keys` at about `rate` rows per second, channel by
// channel, as the sample path does.
class CProducer : public QThread
{
public:
    // The store and the client are not owned and must outlive the thread, which is why the tests
    // join it before going on. The thread works on its own copy of the keys.
    CProducer(CDataManager* store, QList<int> keys, int rows, XMLRPC* wake)
        : m_pStore(store), m_Keys(std::move(keys)), m_nRows(rows), m_pWake(wake)
    {
    }
    // Each value tells its channel and row: channel 7, row 1499 gives 701499.25. In six
    // significant digits that is 701499, so the row can still be read after the client's
    // formatting.
    static double Value(int channel, int row) { return channel * 100000.0 + row + 0.25; }
    // Written by the producer's thread and read by the test's, hence atomic. It rises only after
    // the rows of a batch are stored in all channels.
    std::atomic<int> m_nDone{0};

protected:
    void run() override
    {
        QElapsedTimer clock;
        clock.start();
        int row = 0;
        // The rows due follow the clock, not the number of passes: after 20 ms, 25 rows are due,
        // so a late wake-up is made good in the next pass. The minimum keeps the last batch from
        // going past m_nRows.
        while (row < m_nRows) {
            // 1000 rows per second, in steps of 5 ms.
            const int due = qMin(m_nRows, int(clock.elapsed()) + 5);
            for (; row < due; ++row) {
                // Channels are filled one after another, so a reader on another thread can find
                // some of them one row longer than the rest.
                for (int c = 0; c < m_Keys.size(); ++c)
                    m_pStore->GetBranch(m_Keys.at(c))->AddSample(row * 0.001, Value(c, row));
            }
            m_nDone = row;
            m_pWake->WakeWorker();
            QThread::msleep(5);
        }
    }

private:
    CDataManager* m_pStore;
    QList<int> m_Keys;
    int m_nRows;
    XMLRPC* m_pWake;
};

// Joins the values of one channel across the readings into one list, in the order given. A reading
// with count 0 must be passed over: splitting its empty text would give one empty entry and so a
// false extra sample.
QStringList Sent(const QList<QJsonArray>& readings, int channel)
{
    QStringList out;
    for (const QJsonArray& r : readings) {
        const QString text = r.at(2).toArray().at(channel).toString();
        if (r.at(1).toInt() > 0)
            out << text.split(',');
    }
    return out;
}
}  // namespace

// Records eight channels on a second thread while the upload runs, then checks that the service
// got the rows complete and in order. The declared count of 100000 is far above the 1500 rows
// produced, so only EndExperiment can end the data.
void TestOnline::liveUpload()
{
    CPeer peer;
    XMLRPC* client = NewClient(peer);
    QVERIFY(Login(client));
    client->m_bLiveUpload = true;
    m_pSetup->m_nRateIndex = 8;
    m_pSetup->m_nSampleCount = 100000;
    QList<int> keys;
    for (int c = 0; c < 8; ++c) {
        PutSelectedSensor(*m_pSetup, c, c + 1, 1, QStringLiteral("0"));
        keys << AddSeries(c + 1, 0, [](int) { return 0.0; });
    }
    // The ninth series is passed to the upload but not to the producer; StartExperiment and the
    // readings must still list eight channels.
    keys << AddSeries(9, 0, [](int) { return 0.0; });  // beyond the set-up's channels
    QSignalSpy ended(client, &XMLRPC::UploadEnded);
    client->StartLiveUpload(keys);
    QVERIFY(client->IsUploading());
    const int rows = 1500;
    CProducer producer(m_pStore, keys.mid(0, 8), rows, client);
    producer.start();
    // The event loop runs meanwhile: replies come in while the run records.
    QTRY_VERIFY_WITH_TIMEOUT(producer.isFinished(), 20000);
    QVERIFY(producer.wait(Deadline::Ms(5000)));  // joined before it goes
    // The run's end: what it recorded goes out, then the end.
    client->EndExperiment();
    QVERIFY(ended.wait(Deadline::Ms(20000)));
    QCOMPARE(ended.first().at(0).toBool(), true);

    const QJsonArray start = peer.Calls(QStringLiteral("StartExperiment")).first();
    QCOMPARE(start.at(2).toString(), QStringLiteral("D"));
    QCOMPARE(start.at(3).toArray().size(), 8);
    const QList<QJsonArray> readings = peer.Calls(QStringLiteral("SendReading"));
    QVERIFY2(readings.size() >= 2, QByteArray::number(readings.size()).constData());
    for (int c = 0; c < 8; ++c) {
        const QStringList sent = Sent(readings, c);
        QCOMPARE(sent.size(), rows);
        // Each 97th row is compared, and the last one by itself because 1499 is not a multiple of
        // 97.
        for (int i = 0; i < rows; i += 97)
            QCOMPARE(sent.at(i), QString::number(CProducer::Value(c, i), 'g', 6));
        QCOMPARE(sent.last(), QString::number(CProducer::Value(c, rows - 1), 'g', 6));
    }
    for (const QJsonArray& r : readings)
        QCOMPARE(r.at(2).toArray().size(), 8);
    QCOMPARE(peer.Calls(QStringLiteral("StopExperiment")).size(), 1);
    // A second end of the same run adds nothing.
    client->EndExperiment();
    QVERIFY(!client->IsUploading());
}

// The state column picks how far the upload gets before it is stopped. stopCalls is the number of
// StopExperiment calls expected: 0 where the client has no experiment id yet, 1 where the service
// has opened an experiment.
void TestOnline::stopInEveryState_data()
{
    QTest::addColumn<QString>("knobs");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("stopCalls");
    QTest::newRow("idle") << "" << "idle" << 0;
    QTest::newRow("waiting for the start reply") << "StartExperiment=slow@1" << "start" << 0;
    QTest::newRow("waiting for samples") << "" << "cutting" << 1;
    QTest::newRow("waiting for a reading reply") << "SendReading=gate@1" << "reading" << 1;
    QTest::newRow("after a logout") << "" << "logout" << 1;
}

void TestOnline::stopInEveryState()
{
    QFETCH(QString, knobs);
    QFETCH(QString, state);
    QFETCH(int, stopCalls);
    CPeer peer;
    XMLRPC* client = LiveClient(peer, 1, knobs);
    QVERIFY(client);
    const int key = AddSeries(1, 10, [](int i) { return i; });
    QSignalSpy ended(client, &XMLRPC::UploadEnded);
    if (state != QLatin1String("idle")) {
        client->StartLiveUpload({key});
        if (state == QLatin1String("start")) {
            QTRY_COMPARE_WITH_TIMEOUT(peer.Calls(QStringLiteral("StartExperiment")).size(), 1, 10000);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(peer.Calls(QStringLiteral("SendReading")).size(), 1, 10000);
        }
        if (state == QLatin1String("logout")) {
            client->Logout();
            QVERIFY(client->IsUploading());
        }
    }
    client->StopUpload();
    QVERIFY(!client->IsUploading());
    if (state == QLatin1String("reading")) {
        // Told once the chunk in flight has its answer: it was taken.
        QVERIFY(ended.isEmpty());
        peer.OpenGate();
        SV_WAIT_FOR(!ended.isEmpty(), 10000, "the stop's count after the held chunk's answer");
    }
    if (state == QLatin1String("idle")) {
        QVERIFY(ended.isEmpty());
        QVERIFY(Messages().isEmpty());
    } else {
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(0).toBool(), false);
        QVERIFY2(ended.first().at(1).toString().contains(QStringLiteral("stopped")),
                 qPrintable(ended.first().at(1).toString()));
        // Before the start reply no chunk has gone out, so all 10 rows are missing; in the other
        // states the single chunk held them all and was taken.
        const int notSent = state == QLatin1String("start") ? 10 : 0;
        QVERIFY2(ended.first().at(1).toString().contains(QStringLiteral("%1 samples were not sent").arg(notSent)),
                 qPrintable(ended.first().at(1).toString()));
    }
    QTRY_COMPARE_WITH_TIMEOUT(peer.Calls(QStringLiteral("StopExperiment")).size(), stopCalls, 5000);
    // A logged-out client starts no upload, so the check of the next one cannot run in this state.
    if (state == QLatin1String("logout"))
        return;
    // A late reply of the stopped upload changes nothing; the next upload
    // is complete.
    client->m_bLiveUpload = false;
    client->UploadRecordedRun({key});
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty() && ended.last().at(0).toBool(), 15000);
    const QList<QJsonArray> readings = peer.Calls(QStringLiteral("SendReading"));
    QCOMPARE(readings.last().at(1).toInt(), 10);
    QCOMPARE(readings.last().at(0).toString(), peer.Calls(QStringLiteral("StopExperiment")).last().at(0).toString());
}

void TestOnline::stopAfterTheChunkInFlight()
{
    // The service holds the first chunk far longer than the stop takes: the
    // experiment is stopped only once the chunk is answered, the next upload
    // starts after the stop, and the chunk taken late counts for the run.
    CPeer peer;
    XMLRPC* client = LiveClient(peer, 1, QStringLiteral("SendReading=gate@1"));
    QVERIFY(client);
    m_pSetup->m_nSampleCount = 0;
    const int key = AddSeries(1, 10, [](int i) { return i; });
    QSignalSpy ended(client, &XMLRPC::UploadEnded);
    QSignalSpy counted(client, &XMLRPC::RunCounted);
    client->StartLiveUpload({key});
    QTRY_COMPARE_WITH_TIMEOUT(peer.Calls(QStringLiteral("SendReading")).size(), 1, 10000);
    client->StopUpload();
    QVERIFY(ended.isEmpty());
    client->m_bLiveUpload = false;
    // Requested while the gate is still closed, so this upload has to wait until the first
    // experiment is stopped.
    client->UploadRecordedRun({key});
    peer.OpenGate();
    // Two end signals are due, one for the stopped upload and one for the next; no call in flight
    // means that the last StopExperiment is settled too.
    SV_WAIT_FOR(ended.size() == 2 && client->CallsInFlight() == 0, 15000,
                "the held chunk's answer, the stop, then the next upload to its end");
    // The stop is told once the held chunk was taken: nothing is missing.
    const QString text = ended.first().at(1).toString();
    QVERIFY2(text.contains(QStringLiteral("stopped. 0 samples were not sent so far")), qPrintable(text));
    QCOMPARE(ended.last().at(0).toBool(), true);
    QStringList order;
    for (const QJsonObject& o : peer.Log()) {
        const QString method = o.value(QStringLiteral("method")).toString();
        if (method != QLatin1String("ValidateUser"))
            order << method;
    }
    // The "answered" entry stands for the held chunk's answer; the first StopExperiment must come
    // after it, and the second StartExperiment after that stop.
    QCOMPARE(order, (QStringList{"StartExperiment", "SendReading", "answered", "StopExperiment", "StartExperiment",
                                 "SendReading", "StopExperiment"}));
    QCOMPARE(peer.Calls(QStringLiteral("StopExperiment")).first().at(0).toString(), QStringLiteral("EXP-1"));
    // The run ends: the service took every sample of it, late.
    client->EndExperiment();
    // EndExperiment still counts a run whose upload was stopped: 10 rows recorded, 10 taken, so 0
    // are missing.
    QCOMPARE(counted.size(), 1);
    QCOMPARE(counted.first().at(0).toInt(), 0);
}

void TestOnline::recordedStopCountsTheChunkInFlight_data()
{
    // A recorded upload stopped while the service holds its first chunk:
    // the count told is settled by that chunk's answer.
    QTest::addColumn<QString>("knobs");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("uncertain");
    QTest::newRow("then accepted") << "SendReading=gate@1" << true << false;
    QTest::newRow("then refused") << "SendReading=gate-fault@1" << false << false;
    QTest::newRow("then unanswered") << "SendReading=gate-hangup@1" << false << true;
}

// Holds the first chunk at the gate, stops the upload, and checks that neither a signal nor a
// message comes before the gate opens. Then the text has to agree with what became of the chunk.
void TestOnline::recordedStopCountsTheChunkInFlight()
{
    QFETCH(QString, knobs);
    QFETCH(bool, taken);
    QFETCH(bool, uncertain);
    CPeer peer;
    XMLRPC* client = NewClient(peer, knobs);
    QVERIFY(Login(client));
    // More than one chunk holds, so samples remain unsent even when the held chunk is accepted.
    // With a chunk of 10001, 4999 are missing if it was taken and 15000 if it was not.
    const int total = 15000;
    const int key = AddSeries(1, total, [](int i) { return i; });
    QSignalSpy ended(client, &XMLRPC::UploadEnded);
    client->UploadRecordedRun({key});
    QTRY_COMPARE_WITH_TIMEOUT(peer.Calls(QStringLiteral("SendReading")).size(), 1, 10000);
    client->StopUpload();
    QVERIFY(!client->IsUploading());
    QVERIFY(ended.isEmpty());
    QVERIFY(Messages().isEmpty());
    peer.OpenGate();
    SV_WAIT_FOR(ended.size() == 1 && client->CallsInFlight() == 0, 15000,
                "the stop's count after the held chunk's answer, then the experiment's stop");
    const int chunk = peer.Calls(QStringLiteral("SendReading")).first().at(1).toInt();
    QVERIFY(chunk > 0 && chunk < total);
    const int notSent = taken ? total - chunk : total;
    const QString text = ended.first().at(1).toString();
    QVERIFY2(text.startsWith(QStringLiteral("The upload to Cosmarion was stopped. %1 samples were not sent.")
                                 .arg(notSent)),
             qPrintable(text));
    QVERIFY2(uncertain == text.contains(QStringLiteral("may have received the last %1 of them").arg(chunk)),
             qPrintable(text));
    QCOMPARE(Messages(), QStringList{text});
    // The rest of the series must not go out after the stop, but the opened experiment is still
    // closed once.
    QCOMPARE(peer.Calls(QStringLiteral("SendReading")).size(), 1);
    QCOMPARE(peer.Calls(QStringLiteral("StopExperiment")).size(), 1);
}

void TestOnline::logoutMidRun()
{
    // A logout during a run: the live upload still ends with the run, after
    // every sample the run recorded.
    CPeer peer;
    XMLRPC* client = LiveClient(peer, 2);
    QVERIFY(client);
    // A set-up without a number of samples: the run's end alone ends the data.
    m_pSetup->m_nSampleCount = 0;
    const QList<int> keys{AddSeries(1, 0, [](int) { return 0.0; }), AddSeries(2, 0, [](int) { return 0.0; })};
    QSignalSpy ended(client, &XMLRPC::UploadEnded);
    client->StartLiveUpload(keys);
    CProducer producer(m_pStore, keys, 400, client);
    producer.start();
    // Waiting for more than 100 of the 400 rows puts the logout after the recording has begun and
    // aims it at the middle.
    QTRY_VERIFY_WITH_TIMEOUT(producer.m_nDone > 100, 10000);
    // Of the upload's calls, only StartExperiment carries the name and password; the later ones
    // name the experiment id, so they can go on after the password is gone.
    client->Logout();
    QVERIFY(!client->HasPassword());
    QTRY_VERIFY_WITH_TIMEOUT(producer.isFinished(), 10000);
    QVERIFY(producer.wait(Deadline::Ms(5000)));  // joined before it goes
    client->EndExperiment();
    QVERIFY(ended.wait(Deadline::Ms(15000)));
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(Sent(peer.Calls(QStringLiteral("SendReading")), 1).size(), 400);
    QCOMPARE(peer.Calls(QStringLiteral("StopExperiment")).size(), 1);
}

// lostCall counts SendReading calls from 1; 0 means that no chunk was lost. Rate index 12 has no
// code, so that upload fails before any reading and the whole run is missing.
void TestOnline::runLossCountedToTheEnd_data()
{
    // A live upload that ends before its run: the count at the run's end
    // covers what the run recorded afterwards, and equals what the service
    // lacks.
    QTest::addColumn<QString>("knobs");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<QString>("ending");
    // The chunk the service did not take (refused) or may lack (unanswered).
    QTest::addColumn<int>("lostCall");
    QTest::addColumn<bool>("uncertain");
    QTest::newRow("refused chunk") << "SendReading=fault@2" << 5 << "failed" << 2 << false;
    QTest::newRow("unanswered chunk") << "SendReading=hangup@2" << 5 << "failed" << 2 << true;
    QTest::newRow("rate the service lacks") << "" << 12 << "failed" << 0 << false;
    QTest::newRow("stopped") << "" << 5 << "stopped" << 0 << false;
}

void TestOnline::runLossCountedToTheEnd()
{
    QFETCH(QString, knobs);
    QFETCH(int, rateIndex);
    QFETCH(QString, ending);
    QFETCH(int, lostCall);
    QFETCH(bool, uncertain);
    CPeer peer;
    QVERIFY(peer.IsRunning());
    XMLRPC* client = LiveClient(peer, 1, knobs);
    QVERIFY(client);
    m_pSetup->m_nRateIndex = rateIndex;
    m_pSetup->m_nSampleCount = 0;
    const int key = AddSeries(1, 0, [](int) { return 0.0; });
    QSignalSpy ended(client, &XMLRPC::UploadEnded);
    QSignalSpy counted(client, &XMLRPC::RunCounted);
    client->StartLiveUpload({key});
    // Three seconds of samples: the run goes on well past the first chunk.
    const int rows = 3000;
    CProducer producer(m_pStore, {key}, rows, client);
    producer.start();
    if (ending == QLatin1String("stopped")) {
        QTRY_VERIFY_WITH_TIMEOUT(!peer.Calls(QStringLiteral("SendReading")).isEmpty(), 10000);
        client->StopUpload();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 10000);
    // The text says "so far" because the run is still being recorded; the final number comes with
    // RunCounted.
    const QString early = ended.first().at(1).toString();
    QVERIFY2(early.contains(ending) && early.contains(QStringLiteral("so far")), qPrintable(early));
    QTRY_VERIFY_WITH_TIMEOUT(producer.isFinished(), 20000);
    QVERIFY(producer.wait(Deadline::Ms(5000)));  // joined before it goes
    // Answers of the stopped upload still on their way count when they come.
    QTRY_COMPARE_WITH_TIMEOUT(client->CallsInFlight(), 0, 10000);
    client->EndExperiment();
    QCOMPARE(counted.size(), 1);
    // What the service took for sure: every chunk but the lost one.
    int received = 0;
    int lost = 0;
    const QList<QJsonArray> readings = peer.Calls(QStringLiteral("SendReading"));
    // The conditional picks the sum to add to: with lostCall 2, the second reading goes to lost
    // and the others to received. If the first chunk held 5 rows and was the only one taken, 3000
    // - 5 = 2995 must be reported missing.
    for (int i = 0; i < readings.size(); ++i)
        (i + 1 == lostCall ? lost : received) += readings.at(i).at(1).toInt();
    QVERIFY(received < rows);
    QCOMPARE(counted.first().at(0).toInt(), rows - received);
    const QString text = counted.first().at(1).toString();
    QVERIFY2(text.contains(QStringLiteral(" %1 of its samples").arg(rows - received)), qPrintable(text));
    QVERIFY2(uncertain == text.contains(QStringLiteral("may have received the last %1 of them").arg(lost)),
             qPrintable(text));
    QCOMPARE(Messages().last(), counted.first().at(1).toString());
    // The run is counted once.
    client->EndExperiment();
    QCOMPARE(counted.size(), 1);
}

void TestOnline::liveUploadEndsAtDeclaredCount()
{
    CPeer peer;
    XMLRPC* client = LiveClient(peer, 1);
    QVERIFY(client);
    // 80 samples are in the store but only 50 are declared, so the cutting must end by itself at
    // 50, before EndExperiment is called.
    m_pSetup->m_nSampleCount = 50;
    const int key = AddSeries(1, 80, [](int i) { return i; });
    QSignalSpy ended(client, &XMLRPC::UploadEnded);
    client->StartLiveUpload({key});
    QTRY_VERIFY_WITH_TIMEOUT(!client->IsCutting() && !peer.Calls(QStringLiteral("SendReading")).isEmpty(), 10000);
    client->EndExperiment();
    QVERIFY(ended.wait(Deadline::Ms(10000)));
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(Sent(peer.Calls(QStringLiteral("SendReading")), 0).size(), 50);
    QCOMPARE(peer.Calls(QStringLiteral("StartExperiment")).first().at(2).toString(), QStringLiteral("4"));
}

void TestOnline::passwordNeverTracedOrStored()
{
    QStringList lines;
    QMutex linesMutex;
    // The sink can be called from the client's worker thread, so the list is guarded. It captures
    // locals by reference and so has to be removed before the function ends.
    SetTraceSink([&](const QString& line, const QString&) {
        QMutexLocker lock(&linesMutex);
        lines << line;
    });
    {
        CPeer peer;
        XMLRPC* client = NewClient(peer);
        QVERIFY(Login(client));
        const int key = AddSeries(1, 20, [](int i) { return i; });
        QSignalSpy ended(client, &XMLRPC::UploadEnded);
        client->UploadRecordedRun({key});
        QVERIFY(ended.wait(Deadline::Ms(10000)));
        client->Logout();
        QVERIFY(!client->HasPassword());
        // Failed logins are traced no differently.
        client->SetPassword(QStringLiteral("secret"));
        client->AddPacket(new XMLPacket);
        QSignalSpy replied(client, &XMLRPC::ValidationReplied);
        QVERIFY(replied.wait(Deadline::Ms(10000)));
        client->Logout();
    }
    SetTraceSink(nullptr);
    QVERIFY(!lines.isEmpty());
    // Without this check the search below could pass on a trace that never covered the login.
    QVERIFY(lines.join('\n').contains(QStringLiteral("ValidateUser")));
    for (const QString& line : lines)
        QVERIFY2(!line.contains(QStringLiteral("secret")) && !line.contains(QStringLiteral("<")), qPrintable(line));
    // The configuration holds the endpoint and nothing of the login.
    QFile settings(Paths::ConfigFile(QStringLiteral("SciventaOnline.ini")));
    if (settings.open(QIODevice::ReadOnly))
        QVERIFY(!settings.readAll().contains("secret"));
    for (const QString& message : Messages())
        QVERIFY(!message.contains(QStringLiteral("secret")));
}

void TestOnline::stopThreadInOneSecond()
{
    // The worker is waiting for samples of a live upload when asked to stop.
    CPeer peer;
    XMLRPC* client = LiveClient(peer, 1);
    QVERIFY(client);
    const int key = AddSeries(1, 3, [](int i) { return i; });
    client->StartLiveUpload({key});
    QTRY_COMPARE_WITH_TIMEOUT(peer.Calls(QStringLiteral("SendReading")).size(), 1, 10000);
    SV_WAIT_FOR(client->CallsInFlight() == 0 && client->IsCutting(), 5000,
                "the reading's reply, the worker back to cutting (waiting for samples)");
    // Read once the client is quiet, so that a reading posted during the stop shows as a
    // difference.
    const int sent = peer.Calls(QStringLiteral("SendReading")).size();
    QElapsedTimer clock;
    clock.start();
    // True: the worker ended inside the client's own one-second wait, woken
    // rather than timed out. The bound is that second, stretched for the
    // machine, so a stop that only ends by a timeout of its own still fails.
    QVERIFY(client->StopThread());
    QVERIFY2(clock.elapsed() < Deadline::Ms(1000), qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    QVERIFY(client->IsThreadFinished());
    QCOMPARE(peer.Calls(QStringLiteral("SendReading")).size(), sent);
}

void TestOnline::seriesDeletedDuringUpload()
{
    CPeer peer;
    XMLRPC* client = LiveClient(peer, 1);
    QVERIFY(client);
    const int key = AddSeries(1, 5, [](int i) { return i; });
    QSignalSpy ended(client, &XMLRPC::UploadEnded);
    client->StartLiveUpload({key});
    QTRY_COMPARE_WITH_TIMEOUT(peer.Calls(QStringLiteral("SendReading")).size(), 1, 10000);
    // The five samples have gone out and the live upload still expects more when the series goes;
    // it must notice this and end with a failure instead of waiting on.
    QVERIFY(m_pStore->DeleteBranch(key));
    QVERIFY(ended.wait(Deadline::Ms(10000)));
    QCOMPARE(ended.first().at(0).toBool(), false);
    QVERIFY2(ended.first().at(1).toString().contains(QStringLiteral("no longer exists")),
             qPrintable(ended.first().at(1).toString()));
    QVERIFY(!client->IsUploading());
}

// Shows the order of sources: SV_ONLINE_ENDPOINT wins over the configuration file, and the file
// over the built-in default. The test works on the path the client itself uses, so it removes the
// file before, between and after the steps.
void TestOnline::endpointSetting()
{
    qunsetenv("SV_ONLINE_ENDPOINT");
    const QString path = Paths::ConfigFile(QStringLiteral("SciventaOnline.ini"));
    QFile::remove(path);
    QCOMPARE(XMLRPC::ConfiguredEndpoint(), QUrl(QStringLiteral("http://127.0.0.1:8080/")));
    {
        // The default is written out where it can be changed.
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Endpoint")).toString(), QStringLiteral("http://127.0.0.1:8080/"));
        // The block around settings matters: QSettings writes its changes at the latest when it is
        // destroyed, so the read after the block finds the new value in the file.
        settings.setValue(QStringLiteral("Endpoint"), QStringLiteral("https://lab.example:8443/rpc"));
    }
    QCOMPARE(XMLRPC::ConfiguredEndpoint(), QUrl(QStringLiteral("https://lab.example:8443/rpc")));
    qputenv("SV_ONLINE_ENDPOINT", "http://127.0.0.1:9/");
    QCOMPARE(XMLRPC::ConfiguredEndpoint(), QUrl(QStringLiteral("http://127.0.0.1:9/")));
    QFile::remove(path);
    // A settings file that is a link: the default replaces the link, the
    // file it named stays as it was.
    qunsetenv("SV_ONLINE_ENDPOINT");
    QTemporaryDir dir;
    const QString mine = dir.filePath(QStringLiteral("mine.txt"));
    QFile f(mine);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("my own file\n") == 12);
    f.close();
    // The link can be made only because the file was removed above; creating one over an existing
    // name fails.
    QVERIFY(QFile::link(mine, path));
    // Reading the endpoint also writes the default out. Written through the link it would
    // overwrite mine.txt, so the twelve bytes are read back and path must have become a plain
    // file.
    QCOMPARE(XMLRPC::ConfiguredEndpoint(), QUrl(QStringLiteral("http://127.0.0.1:8080/")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("my own file\n"));
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Endpoint")).toString(),
             QStringLiteral("http://127.0.0.1:8080/"));
    QFile::remove(path);
}

// Tries the login over TLS three times: with the test's CA unknown, with it trusted but the
// connection closed on the call, and with it trusted and a normal peer. The trust is set in Qt's
// process-wide default configuration, so it must be put back for the tests that follow.
void TestOnline::tls()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS library");
    CPeer peer(true);
    QVERIFY(peer.IsRunning());
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    {
        // The test's own CA is unknown: the certificate is refused.
        XMLRPC* client = NewClient(peer);
        QSignalSpy replied(client, &XMLRPC::ValidationReplied);
        client->SetPassword(QStringLiteral("secret"));
        client->AddPacket(new XMLPacket);
        QVERIFY(replied.wait(Deadline::Ms(10000)));
        QCOMPARE(replied.first().at(0).toBool(), false);
        QCOMPARE(replied.first().at(1).toBool(), true);
        // The connection fails before the call is written, so the password has not left the
        // client.
        QVERIFY(peer.Calls(QStringLiteral("ValidateUser")).isEmpty());
    }
    QSslConfiguration trusted = saved;
    trusted.setCaCertificates(saved.caCertificates() + QSslCertificate::fromPath(CPeer::CertPath("ca.pem")));
    QSslConfiguration::setDefaultConfiguration(trusted);
    // Over TLS too, a call the service hangs up on fails and is not posted
    // again.
    XMLRPC* closed = NewClient(peer, QStringLiteral("hangup"));
    QSignalSpy closedReplied(closed, &XMLRPC::ValidationReplied);
    closed->SetPassword(QStringLiteral("secret"));
    closed->AddPacket(new XMLPacket);
    // The result is kept and checked only after the default configuration is restored, because a
    // failing QVERIFY returns from the function at once.
    const bool closedAnswered = closedReplied.wait(Deadline::Ms(10000));
    XMLRPC* client = NewClient(peer);
    const bool accepted = Login(client);
    // The picture is fetched over TLS too, so the test's CA has to stay trusted until the download
    // is done.
    QTRY_VERIFY_WITH_TIMEOUT(!Downloading(client), 10000);
    QSslConfiguration::setDefaultConfiguration(saved);
    QVERIFY(closedAnswered);
    QCOMPARE(closedReplied.first().at(0).toBool(), false);
    QCOMPARE(closed->LoginFailure(), QStringLiteral("The server closed the connection before it answered"));
    QVERIFY(accepted);
    // Two calls, from the closed and the accepted login: the refused one never got as far as a
    // call, and the closed one was not repeated.
    QCOMPARE(peer.Calls(QStringLiteral("ValidateUser")).size(), 2);
    QCOMPARE(client->m_Avatar.size(), QSize(80, 40));
}

void TestOnline::certificateReasons_data()
{
    // A refused certificate is named by its reason, and the password never
    // leaves.
    QTest::addColumn<QString>("cert");
    QTest::addColumn<QString>("trusted");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("reason");
    // trusted names the CA file added to the defaults; an empty one adds none, so the issuer stays
    // unknown.
    QTest::newRow("unknown issuer") << "server" << "" << "127.0.0.1" << "The server's certificate is not trusted";
    QTest::newRow("other host") << "server" << "ca.pem" << "localhost"
                                << "The server's certificate does not belong to localhost";
    // expired.pem: self-signed for 127.0.0.1, valid through the year 2000 only.
    QTest::newRow("expired") << "expired" << "expired.pem" << "127.0.0.1" << "The server's certificate has expired";
}

void TestOnline::certificateReasons()
{
    QFETCH(QString, cert);
    QFETCH(QString, trusted);
    QFETCH(QString, host);
    QFETCH(QString, reason);
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS library");
    CPeer peer(true, cert);
    QVERIFY(peer.IsRunning());
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    // The expired certificate is self-signed, so its row trusts it as its own CA; otherwise the
    // unknown issuer would be a second reason for the refusal.
    if (!trusted.isEmpty()) {
        QSslConfiguration config = saved;
        config.setCaCertificates(saved.caCertificates() + QSslCertificate::fromPath(CPeer::CertPath(trusted)));
        QSslConfiguration::setDefaultConfiguration(config);
    }
    // Only the name in the URL changes, not the certificate the peer shows; that name is what the
    // certificate is checked against.
    XMLRPC* client = NewClient(peer, QString(), host);
    QSignalSpy replied(client, &XMLRPC::ValidationReplied);
    client->SetPassword(QStringLiteral("secret"));
    client->AddPacket(new XMLPacket);
    // Kept for a check after the restore, since a failing QVERIFY here would return with the added
    // CA still in the process-wide configuration.
    const bool answered = replied.wait(Deadline::Ms(10000));
    QSslConfiguration::setDefaultConfiguration(saved);
    QVERIFY(answered);
    QCOMPARE(replied.first().at(0).toBool(), false);
    QCOMPARE(replied.first().at(1).toBool(), true);
    QCOMPARE(client->LoginFailure(), reason);
    QVERIFY(peer.Calls(QStringLiteral("ValidateUser")).isEmpty());
}

QTEST_MAIN(TestOnline)
#include "tst_onlineclient.moc"
