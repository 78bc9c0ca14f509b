#include "Online/XMLRPC.h"

#include "Base/CoreAccess.h"
#include "Base/HandOver.h"
#include "Base/Lock.h"
#include "Base/Paths.h"
#include "Base/SciventaSignals.h"
#include "Base/Trace.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Online/FileDownLoader.h"
#include "Online/XmlRpcClient.h"
#include "Online/XmlRpcValue.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QImageReader>
#include <QMutexLocker>
#include <QSettings>
#include <climits>
#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace {
constexpr int kOnlineTrace = 43;
constexpr int kMaxNameChars = 256;
constexpr int kMaxIdChars = 256;
constexpr int kMaxAvatarSide = 4096;

bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// Series kind and rate index of a stored series, read under the store's lock.
bool SeriesInfo(const CDataManager& store, int key, int* kind, int* rateIndex)
{
    CLock lock(store.m_Branches.Mutex());
    for (CDataBranch* b : store.m_Branches.LockedList()) {
        if (b && b->m_Key == key) {
            *kind = b->m_SeriesKind;
            *rateIndex = b->m_RateIndex;
            return true;
        }
    }
    return false;
}
}  // namespace

XMLRPC::XMLRPC(QObject* parent) : QObject(parent), m_Queue(this, this)
{
    qRegisterMetaType<XMLStartPacket*>("XMLStartPacket*");
    qRegisterMetaType<XMLDataPacket*>("XMLDataPacket*");
    qRegisterMetaType<XMLPacket*>("XMLPacket*");
    m_pClient = new CXmlRpcClient(ConfiguredEndpoint(), this);
    // New samples end the cutter's short wait at once. Only a wake, so the
    // sample path pays nothing more.
    if (CSciventaSignals* hub = CoreAccess::Signals())
        m_NewDataWake = connect(hub, &CSciventaSignals::LoggerNewDataArrived, this,
                                [this] { m_WorkerWake.wakeAll(); }, Qt::DirectConnection);
    m_Worker.m_bOneShot = true;
    m_Worker.SetWorkFunction(&XMLRPC::ThreadProc, this);
    m_Worker.StartWorking(0);
}

XMLRPC::~XMLRPC()
{
    // No sample thread may reach the wait condition once it is gone.
    disconnect(m_NewDataWake);
    StopThread();
    // Never abandon a running worker: it would touch a destroyed client.
    m_Worker.wait();
    // Packets handed over but not yet taken by their slots belong to an
    // ended session now: delivered, they are only freed.
    ++m_Queue.m_nSession;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_pClient->AbortAll();
    WipePassword();
}

QUrl XMLRPC::ConfiguredEndpoint()
{
    const QString fromEnv = qEnvironmentVariable("SV_ONLINE_ENDPOINT");
    if (!fromEnv.isEmpty())
        return QUrl(fromEnv);
    const QString path = Paths::ConfigFile(QStringLiteral("SciventaOnline.ini"));
    QString value;
    Paths::ReadSettingsFile(path, [&](QSettings& settings) { value = settings.value(QStringLiteral("Endpoint")).toString(); });
    if (value.isEmpty()) {
        // Written out so the address can be changed where it is kept.
        value = QString::fromLatin1(DefaultEndpoint);
        Paths::EditSettingsFile(path,
                                [&](QSettings& settings) { settings.setValue(QStringLiteral("Endpoint"), value); });
    }
    return QUrl(value);
}

QUrl XMLRPC::Endpoint() const { return m_pClient->Endpoint(); }

void XMLRPC::SetCallTimeLimit(int ms) { m_pClient->SetTimeLimit(ms); }

int XMLRPC::CallsInFlight() const { return m_pClient->CallsInFlight() + m_WaitingCalls.size(); }

CDataManager* XMLRPC::DataStore() const
{
    if (m_pStore)
        return m_pStore;
    CLogicManager* logic = CoreAccess::LogicManager();
    return logic ? &logic->m_DataManager : nullptr;
}

// ---- worker -----------------------------------------------------------------

void XMLRPC::ThreadProc(void* self)
{
    auto* client = static_cast<XMLRPC*>(self);
    client->Run();
}

bool XMLRPC::MayProceed() const { return m_bQuit || m_Queue.HasWork(); }

void XMLRPC::Run()
{
#ifdef Q_OS_LINUX
    // Cutting and formatting chunks gives way to the sample path when the
    // cores are busy: an upload may lag, a recording may not. (On Linux this
    // sets the calling thread's nice value only.)
    setpriority(PRIO_PROCESS, 0, 10);
#endif
    for (;;) {
        if (m_bQuit)
            return;
        {
            // Checked under the mutex the wakers take: a wake given while the
            // worker was busy is not lost.
            QMutexLocker lock(&m_WorkerMutex);
            while (!MayProceed())
                m_WorkerWake.wait(&m_WorkerMutex);
        }
        if (m_bQuit)
            return;
        m_Queue.Process();
    }
}

void XMLRPC::WaitForData(int ms)
{
    QMutexLocker lock(&m_WorkerMutex);
    if (!m_bQuit)
        m_WorkerWake.wait(&m_WorkerMutex, ms);
}

void XMLRPC::WakeWorker()
{
    QMutexLocker lock(&m_WorkerMutex);
    m_WorkerWake.wakeAll();
}

XMLRPC* XMLRPC::Of(const CLogicManager* logic)
{
    return logic ? dynamic_cast<XMLRPC*>(logic->m_pUpload) : nullptr;
}

bool XMLRPC::StopThread()
{
    m_Queue.m_bActive = false;
    m_bQuit = true;
    WakeWorker();
    m_Worker.Stop();
    return m_Worker.wait(1000);
}

// ---- login ------------------------------------------------------------------

void XMLRPC::AddPacket(XMLPacket* packet)
{
    // Each request is a new check: an answer to an earlier one is stale.
    if (packet && packet->m_nType == 0)
        m_nLoginWanted = ++m_nLoginTicket;
    m_Queue.Add(packet);
}

void XMLRPC::SetPassword(const QString& password)
{
    WipePassword();
    m_Password = password;
}

void XMLRPC::WipePassword()
{
    // Overwritten in place, then dropped.
    m_Password.fill(QChar(0));
    m_Password.clear();
}

void XMLRPC::Logout()
{
    m_bLoggedIn = false;
    m_Avatar = QImage();
    m_AvatarAddress.clear();
    m_DisplayName.clear();
    m_ExperimentId.clear();
    WipePassword();
    if (m_pDownLoader) {
        m_pDownLoader->disconnect(this);
        m_pDownLoader->deleteLater();
        m_pDownLoader = nullptr;
    }
}

void XMLRPC::onValidateUser()
{
    // Abandoned before it went out: the password is not sent at all.
    if (m_nLoginWanted == 0)
        return;
    const int ticket = m_nLoginWanted;
    // A login check belongs to no upload session; only the check the user
    // still waits for is answered.
    m_pClient->Call(
        QStringLiteral("ValidateUser"), {m_LoginName, m_Password},
        [this, ticket](const QVariant& v) {
            if (ticket != m_nLoginWanted)
                return;
            m_nLoginWanted = 0;
            ValidationResponse(v);
        },
        [this, ticket](int code, const QString& text, bool network) {
            if (ticket != m_nLoginWanted)
                return;
            m_nLoginWanted = 0;
            LoginFailed(code, text, network);
        });
}

void XMLRPC::LoginFailed(int code, const QString& text, bool network)
{
    // Every failed login is answered, whatever the service's fault code: a
    // login left waiting would keep the dialog's inputs disabled for good.
    m_nLoginFault = network ? 0 : code;
    m_LoginFailure = text;
    emit ValidationReplied(false, network);
}

void XMLRPC::ValidationResponse(const QVariant& answer)
{
    if (answer.userType() != QMetaType::QVariantMap) {
        // Counted as a refused login, with the reason beside it.
        m_nLoginFault = 0;
        m_LoginFailure = tr("the service's answer to the login is not valid");
        emit ValidationReplied(false, false);
        return;
    }
    const QVariantMap map = answer.toMap();
    const QVariant name = map.value(QStringLiteral("name"));
    const QVariant avatar = map.value(QStringLiteral("avatar"));
    bool sound = true;
    if (name.isValid() && (name.userType() != QMetaType::QString || name.toString().size() > kMaxNameChars))
        sound = false;
    QUrl avatarUrl;
    if (avatar.isValid()) {
        if (avatar.userType() != QMetaType::QString) {
            sound = false;
        } else if (!avatar.toString().isEmpty()) {
            avatarUrl = QUrl(avatar.toString(), QUrl::StrictMode);
            sound = sound && IsWebAddress(avatarUrl);
        }
    }
    if (!sound) {
        // A broken answer is no login; told like any answer that is no
        // structure, under the same headline.
        Trace("ValidateUser: answer refused", kOnlineTrace);
        m_nLoginFault = 0;
        m_LoginFailure = tr("the service's answer to the login is not valid");
        emit ValidationReplied(false, false);
        return;
    }
    m_DisplayName = name.toString();
    m_AvatarAddress = avatarUrl.toDisplayString();
    m_bLoggedIn = true;
    if (!avatarUrl.isEmpty())
        DownloadAvatar(avatarUrl);
    emit ValidationReplied(true, false);
}

void XMLRPC::FaultReponse(int code, const QString& text, bool network)
{
    // A failure of an upload's call reaches a login dialog that is open too.
    if (network) {
        m_nLoginFault = 0;
        m_LoginFailure = text;
        emit ValidationReplied(false, true);
    }
    if (!network && code == 2) {
        m_nLoginFault = code;
        m_LoginFailure = text;
        emit ValidationReplied(false, false);
    }
}

// ---- avatar -----------------------------------------------------------------

void XMLRPC::DownloadAvatar(const QUrl& url)
{
    if (m_pDownLoader) {
        m_pDownLoader->disconnect(this);
        m_pDownLoader->deleteLater();
    }
    m_pDownLoader = new CFileDownLoader(url, this);
    connect(m_pDownLoader, SIGNAL(downloaded()), this, SLOT(AvatarDownLoaded()));
}

void XMLRPC::AvatarDownLoaded()
{
    auto* loader = qobject_cast<CFileDownLoader*>(sender());
    if (!loader || loader != m_pDownLoader)
        return;
    QByteArray bytes = loader->downloadedData();
    m_pDownLoader = nullptr;
    loader->deleteLater();
    QImage picture;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size comes from the header: a picture that would need huge memory
    // is refused before it is decoded.
    const QSize size = reader.size();
    if (size.isValid() && size.width() <= kMaxAvatarSide && size.height() <= kMaxAvatarSide)
        picture = reader.read();
    if (m_bLoggedIn)
        m_Avatar = picture;
}

// ---- mappings ---------------------------------------------------------------

QString XMLRPC::RateCode(int rateIndex)
{
    static const char* const codes[] = {"1", "B", "C", "2", "3", "4", "5", "6", "D", "7", "8", "9", nullptr, nullptr, "A"};
    if (rateIndex == -1)
        return QStringLiteral("0");
    if (rateIndex >= 0 && rateIndex <= 14 && codes[rateIndex])
        return QString::fromLatin1(codes[rateIndex]);
    if (CSciventaSignals* hub = CoreAccess::Signals())
        hub->SignalGuiModallessMsg(tr("Cosmarion"), tr("Unsupported rate"), true);
    return QString();
}

int XMLRPC::SensorCode(qint16 seriesKind)
{
    if (seriesKind <= 50 || (seriesKind >= 54 && seriesKind <= 56))
        return seriesKind;
    if (seriesKind > 70)
        return seriesKind + 300;
    if (CSciventaSignals* hub = CoreAccess::Signals())
        hub->SignalGuiModallessMsg(tr("Cosmarion"), tr("Unsupported sensor"), true);
    return -1;
}

// ---- uploads ----------------------------------------------------------------

template <typename Packet>
bool XMLRPC::DropStale(Packet* packet) const
{
    // The packet was filled on the queue's thread and handed over through the
    // queued connection (released there, before the emit).
    HandOver::Acquired(packet);
    if (packet && packet->m_nSession == m_Queue.m_nSession)
        return false;
    delete packet;
    return true;
}

void XMLRPC::Resume()
{
    m_Queue.m_bActive = true;
    WakeWorker();
}

void XMLRPC::ShowMessage(const QString& text) const
{
    if (CSciventaSignals* hub = CoreAccess::Signals())
        hub->SignalGuiModallessMsg(tr("Cosmarion"), text, true);
}

bool XMLRPC::CheckUploadKeys(const QList<int>& keys, int channels)
{
    if (m_Uploads.size() >= 2) {
        ShowMessage(tr("An upload is running and another one is waiting. Please try again later."));
        return false;
    }
    if (channels <= 0 || keys.isEmpty()) {
        ShowMessage(tr("There is no data series to upload."));
        return false;
    }
    if (channels > XMLStartPacket::MaxSeries) {
        ShowMessage(tr("At most %n data series can be uploaded at once.", nullptr, XMLStartPacket::MaxSeries));
        return false;
    }
    if (keys.size() < channels) {
        ShowMessage(tr("The run has fewer data series than the set-up has channels."));
        return false;
    }
    CDataManager* store = DataStore();
    for (int i = 0; i < channels; ++i) {
        if (!store || SeriesValueCount(*store, keys.at(i)) < 0) {
            ShowMessage(tr("A data series of the upload no longer exists."));
            return false;
        }
    }
    return true;
}

XMLStartPacket* XMLRPC::MakeStartPacket(const QList<int>& keys, int count)
{
    auto* start = new XMLStartPacket;
    CDataManager* store = DataStore();
    for (int i = 0; i < count; ++i) {
        int kind = -1, rate = -1;
        SeriesInfo(*store, keys.at(i), &kind, &rate);
        start->m_SeriesKinds[i] = qint16(kind);
        if (i == 0)
            start->m_nRateIndex = rate;
    }
    start->m_nSensorCount = qint16(count);
    start->m_LoginName = m_LoginName;
    start->m_Password = m_Password;
    return start;
}

void XMLRPC::UploadRecordedRun(const QList<int>& keys)
{
    if (!m_bLoggedIn || !CheckUploadKeys(keys, keys.size()))
        return;
    const int n = keys.size();
    CDataManager* store = DataStore();
    // Only whole samples go out: the shortest series sets the length.
    int declared = INT_MAX;
    for (int key : keys)
        declared = qMin(declared, SeriesValueCount(*store, key));

    XMLStartPacket* start = MakeStartPacket(keys, n);
    start->m_nSamples = declared;
    auto* data = new XMLDataPacket;
    data->m_nChannelCount = qint16(n);
    data->m_DataKeys = keys;
    auto* end = new XMLPacket;
    end->m_nType = 5;

    Upload upload;
    upload.m_nId = ++m_nLastUploadId;
    upload.m_Keys = keys;
    upload.m_nDeclared = declared;
    upload.m_bEndQueued = true;
    m_Uploads.append(upload);
    Trace("UploadRecordedRun", kOnlineTrace);
    m_Queue.Add(start);
    m_Queue.Add(data);
    m_Queue.Add(end);
}

void XMLRPC::StartLiveUpload(const QList<int>& keys)
{
    // A new run means the earlier one is over, whether or not its end was
    // reported.
    CountCutShortRuns();
    if (!m_bLoggedIn || !m_bLiveUpload)
        return;
    CSetupInfo* setup = CoreAccess::SetupInfo();
    if (!setup) {
        ShowMessage(tr("There is no experiment set-up to upload."));
        return;
    }
    const int channels = setup->CountChannels();
    if (!CheckUploadKeys(keys, channels))
        return;
    XMLStartPacket* start = MakeStartPacket(keys, channels);
    start->m_nSamples = setup->m_nSampleCount;
    start->m_nRateIndex = setup->m_nRateIndex;
    auto* data = new XMLDataPacket;
    data->m_nChannelCount = qint16(channels);
    data->m_DataKeys = keys.mid(0, channels);
    data->m_bLive = true;

    Upload upload;
    upload.m_nId = ++m_nLastUploadId;
    upload.m_bLive = true;
    upload.m_Keys = data->m_DataKeys;
    upload.m_nDeclared = setup->m_nSampleCount;
    m_Uploads.append(upload);
    Trace("StartLiveUpload", kOnlineTrace);
    m_Queue.Add(start);
    m_Queue.Add(data);
}

void XMLRPC::EndExperiment()
{
    // The run is over: an upload that ended before it gets its final count.
    CountCutShortRuns();
    // Every live upload ends with its run, logged in or not: the samples the
    // run recorded go out first, then the end.
    for (Upload& upload : m_Uploads) {
        if (!upload.m_bLive || upload.m_bEndQueued)
            continue;
        upload.m_bEndQueued = true;
        m_Queue.m_bFinishLive = true;
        auto* end = new XMLPacket;
        end->m_nType = 5;
        end->m_bLive = true;
        m_Queue.Add(end);
        WakeWorker();
    }
}

void XMLRPC::StopUpload()
{
    if (m_Uploads.isEmpty())
        return;
    Trace("StopUpload", kOnlineTrace);
    EndUploads(QString());
}

int XMLRPC::SamplesNotSent(const QList<Upload>& uploads) const
{
    CDataManager* store = DataStore();
    int total = 0;
    for (const Upload& upload : uploads) {
        int target = upload.m_nDeclared;
        if (upload.m_bLive || target < 0) {
            target = INT_MAX;
            for (int key : upload.m_Keys)
                target = qMin(target, store ? qMax(0, SeriesValueCount(*store, key)) : 0);
            if (upload.m_Keys.isEmpty())
                target = 0;
            if (upload.m_nDeclared > 0)
                target = qMin(target, upload.m_nDeclared);
        }
        total += qMax(0, target - upload.m_nAcked);
    }
    return total;
}

void XMLRPC::EndUploads(const QString& reason, int uncertain)
{
    const int notSent = SamplesNotSent(m_Uploads);
    const QString openId = m_Queue.ExperimentId();
    m_Queue.Stop();
    // The chunk in flight belongs to the first upload.
    if (!m_Uploads.isEmpty())
        m_Uploads.first().m_nUncertain = uncertain;
    // A stop beside a chunk in flight: whether the service takes that chunk
    // is known only from its answer, so the count waits for it.
    const bool chunkOut = reason.isEmpty() && m_nChunkUploadId != 0 && !m_Uploads.isEmpty()
                          && m_Uploads.first().m_nId == m_nChunkUploadId;
    // A live upload cut short while its run goes on: what the run records
    // from now on is not sent either, and counted when the run ends.
    bool runGoesOn = false;
    for (const Upload& upload : qAsConst(m_Uploads)) {
        if (upload.m_bLive && !upload.m_bEndQueued) {
            m_CutShort.append(upload);
            runGoesOn = true;
        }
    }
    m_Uploads.clear();
    // No experiment is left open on the service; its answer is not awaited.
    // It goes out after the chunk in flight, if there is one.
    if (reason.isEmpty() && !openId.isEmpty())
        PostInTurn("StopExperiment", XmlRpc::WriteCall(QStringLiteral("StopExperiment"), {openId}), nullptr, nullptr);
    if (chunkOut) {
        m_Stop.m_bPending = true;
        m_Stop.m_nNotSent = notSent;
        m_Stop.m_nChunk = m_nChunkInFlight;
        m_Stop.m_nUploadId = m_nChunkUploadId;
        m_Stop.m_bRunGoesOn = runGoesOn;
        m_Stop.m_bCountRun = false;
        return;
    }
    TellEnded(reason, notSent, runGoesOn, uncertain);
}

void XMLRPC::SettleStop(bool accepted, bool maybeTaken)
{
    if (!m_Stop.m_bPending)
        return;
    const PendingStop stop = m_Stop;
    m_Stop = PendingStop();
    const int uncertain = !accepted && maybeTaken ? stop.m_nChunk : 0;
    for (Upload& upload : m_CutShort) {
        if (upload.m_nId != stop.m_nUploadId)
            continue;
        if (accepted)
            upload.m_nAcked += stop.m_nChunk;
        upload.m_nUncertain = uncertain;
    }
    TellEnded(QString(), qMax(0, stop.m_nNotSent - (accepted ? stop.m_nChunk : 0)), stop.m_bRunGoesOn, uncertain);
    // The run ended while the chunk was out: its count follows now.
    if (stop.m_bCountRun)
        CountCutShortRuns();
}

void XMLRPC::TellEnded(const QString& reason, int notSent, bool runGoesOn, int uncertain)
{
    QString text;
    if (reason.isEmpty()) {
        text = runGoesOn ? tr("The upload to Cosmarion was stopped. %n samples were not sent so far; the count for "
                              "the whole run follows when the run ends.",
                              nullptr, notSent)
                         : tr("The upload to Cosmarion was stopped. %n samples were not sent.", nullptr, notSent);
    } else {
        text = runGoesOn ? tr("The upload to Cosmarion failed: %1. %n samples were not sent so far; the count for "
                              "the whole run follows when the run ends.",
                              nullptr, notSent)
                               .arg(reason)
                         : tr("The upload to Cosmarion failed: %1. %n samples were not sent.", nullptr, notSent)
                               .arg(reason);
    }
    text += UncertainNote(uncertain);
    ShowMessage(text);
    emit UploadEnded(false, text);
}

QString XMLRPC::UncertainNote(int uncertain)
{
    if (uncertain <= 0)
        return QString();
    return QLatin1Char(' ')
           + tr("The service may have received the last %n of them: the call that carried them failed after it "
                "was sent.",
                nullptr, uncertain);
}

void XMLRPC::CountCutShortRuns()
{
    if (m_CutShort.isEmpty())
        return;
    if (m_Stop.m_bPending) {
        m_Stop.m_bCountRun = true;
        return;
    }
    const int notSent = SamplesNotSent(m_CutShort);
    int uncertain = 0;
    for (const Upload& upload : qAsConst(m_CutShort))
        uncertain += upload.m_nUncertain;
    m_CutShort.clear();
    const QString text = tr("The run has ended: %n of its samples did not reach Cosmarion.", nullptr, notSent)
                         + UncertainNote(uncertain);
    ShowMessage(text);
    emit RunCounted(notSent, text);
}

void XMLRPC::CallInSession(const QString& method, const QByteArray& body, void (XMLRPC::*answer)(const QVariant&),
                           std::function<void(const QVariant&)> late)
{
    const quint32 session = m_Queue.m_nSession;
    PostInTurn(
        method.toUtf8(), body,
        [this, session, answer, late](const QVariant& v) {
            if (session == m_Queue.m_nSession)
                (this->*answer)(v);
            else if (late)
                late(v);
        },
        [this, session, method](int code, const QString& text, bool network) {
            // A chunk whose call went out whole may have been taken although
            // no sound answer came back; a fault or an error before sending
            // says it was not.
            const bool maybeTaken = network && code != CXmlRpcClient::TransportFailure;
            const bool reading = method == QLatin1String("SendReading");
            if (reading)
                m_nChunkUploadId = 0;
            if (session != m_Queue.m_nSession) {
                // The upload was stopped while this chunk was out.
                if (reading)
                    SettleStop(false, maybeTaken);
                return;
            }
            FaultReponse(code, text, network);
            const int uncertain = reading && maybeTaken ? m_nChunkInFlight : 0;
            EndUploads(network ? tr("%1 (%2)").arg(text, method)
                               : tr("the service answered %1 with fault %2 (%3)").arg(method).arg(code).arg(text),
                       uncertain);
        });
}

void XMLRPC::PostInTurn(const QByteArray& method, const QByteArray& body, std::function<void(const QVariant&)> answer,
                        std::function<void(int, const QString&, bool)> failure)
{
    m_WaitingCalls.append({method, body, std::move(answer), std::move(failure)});
    if (!m_bCallOut)
        PostNextCall();
}

void XMLRPC::PostNextCall()
{
    if (m_WaitingCalls.isEmpty())
        return;
    WaitingCall call = m_WaitingCalls.takeFirst();
    m_bCallOut = true;
    // The outcome is handled first: calls it makes wait behind those made
    // before it.
    m_pClient->Post(
        call.m_Method, call.m_Body,
        [this, answer = std::move(call.m_Answer)](const QVariant& v) {
            if (answer)
                answer(v);
            m_bCallOut = false;
            PostNextCall();
        },
        [this, failure = std::move(call.m_Failure)](int code, const QString& text, bool network) {
            if (failure)
                failure(code, text, network);
            m_bCallOut = false;
            PostNextCall();
        });
}

void XMLRPC::onStart(XMLStartPacket* packet)
{
    if (DropStale(packet))
        return;
    const QString rate = RateCode(packet->m_nRateIndex);
    if (rate.isEmpty()) {
        delete packet;
        EndUploads(tr("the sampling rate is not supported by the service"));
        return;
    }
    const QDateTime local = QDateTime::currentDateTime();
    const QDateTime utc = local.toUTC();
    QVariantList sensors;
    for (int i = 0; i < packet->m_nSensorCount && i < XMLStartPacket::MaxSeries; ++i) {
        const int code = SensorCode(packet->m_SeriesKinds[i]);
        if (code == -1) {
            delete packet;
            EndUploads(tr("a sensor is not supported by the service"));
            return;
        }
        sensors.append(code);
    }
    const QVariantList params{packet->m_LoginName, packet->m_Password, rate, sensors,
                              QVariant::fromValue(XmlRpc::LocalDateTime{local, utc})};
    delete packet;
    CallInSession(QStringLiteral("StartExperiment"), XmlRpc::WriteCall(QStringLiteral("StartExperiment"), params),
                  &XMLRPC::StartExpResponse);
}

void XMLRPC::StartExpResponse(const QVariant& answer)
{
    const QString id = answer.userType() == QMetaType::QString ? answer.toString() : QString();
    bool printable = !id.isEmpty() && id.size() <= kMaxIdChars;
    for (const QChar c : id)
        printable = printable && c.isPrint();
    if (!printable) {
        EndUploads(tr("the service's answer to StartExperiment is not a valid experiment id"));
        return;
    }
    m_ExperimentId = id;
    m_Queue.SetExperimentId(id);
    Resume();
}

void XMLRPC::onSendReading(XMLDataPacket* packet)
{
    if (DropStale(packet))
        return;
    if (!packet->m_Failure.isEmpty()) {
        const QString why = packet->m_Failure;
        delete packet;
        EndUploads(why);
        return;
    }
    m_nChunkInFlight = packet->m_nSampleCount;
    const QByteArray body = packet->m_Body;
    delete packet;
    m_nChunkUploadId = m_Uploads.isEmpty() ? 0 : m_Uploads.first().m_nId;
    // Readings that the service took after the upload was stopped count for
    // the stop's message and the run's final tally.
    auto late = [this](const QVariant& v) {
        m_nChunkUploadId = 0;
        SettleStop(ReadingsAccepted(v), false);
    };
    CallInSession(QStringLiteral("SendReading"), body, &XMLRPC::ExpDataReponse, late);
}

bool XMLRPC::ReadingsAccepted(const QVariant& answer)
{
    return (answer.userType() == QMetaType::Int && answer.toInt() == 0)
           || (answer.userType() == QMetaType::LongLong && answer.toLongLong() == 0)
           || (answer.userType() == QMetaType::QString && answer.toString() == QLatin1String("0"));
}

void XMLRPC::ExpDataReponse(const QVariant& answer)
{
    m_nChunkUploadId = 0;
    if (!ReadingsAccepted(answer)) {
        EndUploads(tr("the service refused the readings (answer %1)")
                       .arg(answer.toString().left(32)));
        return;
    }
    if (!m_Uploads.isEmpty())
        m_Uploads.first().m_nAcked += m_nChunkInFlight;
    m_nChunkInFlight = 0;
    Resume();
}

void XMLRPC::onEnd(XMLPacket* packet)
{
    if (DropStale(packet))
        return;
    delete packet;
    CallInSession(QStringLiteral("StopExperiment"),
                  XmlRpc::WriteCall(QStringLiteral("StopExperiment"), {m_Queue.ExperimentId()}),
                  &XMLRPC::EndExpResponse);
}

void XMLRPC::EndExpResponse(const QVariant& answer)
{
    Q_UNUSED(answer);
    // The upload is complete; the next one, if waiting, goes on.
    if (!m_Uploads.isEmpty())
        m_Uploads.removeFirst();
    m_ExperimentId.clear();
    m_Queue.SetExperimentId(QString());
    emit UploadEnded(true, QString());
    Resume();
}
