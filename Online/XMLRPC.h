#pragma once
#include "Base/ThreadWorker.h"
#include "Core/Logic/UploadService.h"
#include "Online/DataQueue.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWaitCondition>
#include <atomic>
#include <functional>

class CDataManager;
class CLogicManager;
class CFileDownLoader;
class CXmlRpcClient;

// The client of the online lab service Cosmarion: the login state, the
// packet queue and the worker thread that drains it. Lives on the GUI
// thread; calls are made and replies handled there, only the queue's
// dispatcher runs on the worker.
class XMLRPC : public QObject, public IUploadService
{
    Q_OBJECT
public:
    explicit XMLRPC(QObject* parent = nullptr);
    ~XMLRPC() override;
    // The client the logic manager keeps (null when it keeps none); the
    // program hands it MakeFor as the maker.
    static XMLRPC* Of(const CLogicManager* logic);
    static IUploadService* MakeFor() { return new XMLRPC(nullptr); }

    // The service endpoint: SV_ONLINE_ENDPOINT, else the key "Endpoint" of
    // "SciventaOnline.ini" (written with the default when missing).
    static QUrl ConfiguredEndpoint();
    static constexpr const char* DefaultEndpoint = "http://127.0.0.1:8080/";
    QUrl Endpoint() const;
    // Time limit of each call (30 s unless a test shortens it).
    void SetCallTimeLimit(int ms);
    // The data store read by the worker (the logic manager's unless set).
    void SetDataStore(CDataManager* store) { m_pStore = store; }
    CDataManager* DataStore() const;

    // Lifecycle.
    bool StopThread() override;
    bool IsThreadFinished() const { return m_Worker.isFinished(); }

    // Login state.
    // A validation request (type 0) starts a login check that an answer
    // completes unless AbandonLogin came first.
    void AddPacket(XMLPacket* packet);
    // The user left the login check: its answer, whenever it comes, changes
    // nothing, and a request not yet sent is never sent.
    void AbandonLogin() { m_nLoginWanted = 0; }
    bool IsLoginPending() const { return m_nLoginWanted != 0; }
    // Ends the login: flags, display name, avatar and experiment id cleared,
    // the password overwritten. Uploads in progress go on.
    void Logout();
    void SetPassword(const QString& password);
    // Why the last login failed, given with ValidationReplied(false, ...):
    // the service's fault code (0 when it sent no fault) and the fault's text
    // as sent, or the reason of a network failure.
    int LoginFault() const { return m_nLoginFault; }
    const QString& LoginFailure() const { return m_LoginFailure; }
    bool HasPassword() const { return !m_Password.isEmpty(); }

    // Uploads.
    void UploadRecordedRun(const QList<int>& keys);
    void StartLiveUpload(const QList<int>& keys);
    void EndExperiment();
    void StopUpload();
    // An upload is running or waiting.
    bool IsUploading() const { return !m_Uploads.isEmpty(); }
    // Packets waiting in the queue, and whether a data packet is being cut.
    int WaitingPackets() const { return m_Queue.WaitingCount(); }
    bool IsCutting() const { return m_Queue.m_bInProgress; }
    bool IsDownloadingAvatar() const { return !m_pDownLoader.isNull(); }
    // Calls posted whose answer has not come yet, and calls waiting for
    // their turn.
    int CallsInFlight() const;

    // Mappings; an unsupported value shows a message and gives "" / -1.
    static QString RateCode(int rateIndex);
    static int SensorCode(qint16 seriesKind);

    void DownloadAvatar(const QUrl& url);

    // Worker side.
    bool Quitting() const { return m_bQuit.load(); }
    // Sleeps up to `ms` unless woken (new data, queue change, quit).
    void WaitForData(int ms);
    // Wakes the worker; safe from any thread, the sample path included.
    void WakeWorker();

    QString m_LoginName;
    QString m_DisplayName;
    QString m_AvatarAddress;
    // The avatar picture, decoded after a checked download; null when none.
    QImage m_Avatar;
    bool m_bLoggedIn = false;
    bool m_bLiveUpload = false;
    QString m_ExperimentId;

Q_SIGNALS:
    void ValidationReplied(bool accepted, bool networkFailure);
    // An upload ended: `ok` false after a failure or a stop; the text is the
    // message shown (empty when it ended well).
    void UploadEnded(bool ok, const QString& text);
    // A run whose live upload ended early has ended too: `notSent` of its
    // samples did not reach the service; the text is the message shown.
    void RunCounted(int notSent, const QString& text);

public Q_SLOTS:
    void onValidateUser();
    void onSendReading(XMLDataPacket* packet);
    void onStart(XMLStartPacket* packet);
    void onEnd(XMLPacket* packet);
    void ValidationResponse(const QVariant& answer);
    void StartExpResponse(const QVariant& answer);
    void EndExpResponse(const QVariant& answer);
    void ExpDataReponse(const QVariant& answer);
    void FaultReponse(int code, const QString& text, bool network);
    void AvatarDownLoaded();

private:
    struct Upload {
        int m_nId = 0;
        bool m_bLive = false;
        QList<int> m_Keys;
        int m_nDeclared = 0;
        int m_nAcked = 0;
        int m_nUncertain = 0;
        bool m_bEndQueued = false;
    };

    static void ThreadProc(void* self);
    void LoginFailed(int code, const QString& text, bool network);
    void Run();
    bool MayProceed() const;
    bool CheckUploadKeys(const QList<int>& keys, int channels);
    XMLStartPacket* MakeStartPacket(const QList<int>& keys, int count);
    // Ends every upload: a failure (`reason`) or a stop (`reason` empty).
    // `uncertain`: samples of the chunk in flight that the service may have
    // taken though the call failed. A stop while a chunk is in flight is told
    // once that chunk has its answer.
    void EndUploads(const QString& reason, int uncertain = 0);
    void TellEnded(const QString& reason, int notSent, bool runGoesOn, int uncertain);
    // The chunk in flight at a stop has its outcome: `accepted` by the
    // service, or failed (`maybeTaken`: after it was sent whole).
    void SettleStop(bool accepted, bool maybeTaken);
    static QString UncertainNote(int uncertain);
    int SamplesNotSent(const QList<Upload>& uploads) const;
    void CountCutShortRuns();
    void ShowMessage(const QString& text) const;
    void WipePassword();
    // Frees a packet of an ended session (or null) and says so.
    template <typename Packet>
    bool DropStale(Packet* packet) const;
    // The reply came: the worker takes its next step.
    void Resume();
    // Posts a call of the current session; its reply is dropped when the
    // session has ended meanwhile, or given to `late` when there is one.
    void CallInSession(const QString& method, const QByteArray& body, void (XMLRPC::*answer)(const QVariant&),
                       std::function<void(const QVariant&)> late = nullptr);
    static bool ReadingsAccepted(const QVariant& answer);
    // The upload's calls go out one at a time, in the order they are made:
    // each after the one before has been answered or has failed, so the
    // service never gets a call beside one it has not answered yet (a stop
    // beside the chunk in flight, a new experiment beside the stop).
    void PostInTurn(const QByteArray& method, const QByteArray& body, std::function<void(const QVariant&)> answer,
                    std::function<void(int, const QString&, bool)> failure);
    void PostNextCall();

    QMutex m_WorkerMutex;
    QWaitCondition m_WorkerWake;
    CThreadWorker m_Worker;
    std::atomic<bool> m_bQuit{false};
    QString m_Password;
    CDataQueue m_Queue;
    CXmlRpcClient* m_pClient = nullptr;
    QPointer<CFileDownLoader> m_pDownLoader;
    CDataManager* m_pStore = nullptr;
    QList<Upload> m_Uploads;
    // Live uploads ended (failed or stopped) while their run still records.
    QList<Upload> m_CutShort;
    QMetaObject::Connection m_NewDataWake;
    struct WaitingCall {
        QByteArray m_Method;
        QByteArray m_Body;
        std::function<void(const QVariant&)> m_Answer;
        std::function<void(int, const QString&, bool)> m_Failure;
    };
    QList<WaitingCall> m_WaitingCalls;
    bool m_bCallOut = false;
    // Samples of the "SendReading" call in flight.
    int m_nChunkInFlight = 0;
    int m_nLastUploadId = 0;
    // The upload whose "SendReading" is in flight (0: none).
    int m_nChunkUploadId = 0;
    // A stop made while a chunk was in flight, told when the chunk's answer
    // comes: what was not sent counting that chunk, and whether the run's
    // own count waits for it too.
    struct PendingStop {
        bool m_bPending = false;
        int m_nNotSent = 0;
        int m_nChunk = 0;
        int m_nUploadId = 0;
        bool m_bRunGoesOn = false;
        bool m_bCountRun = false;
    };
    PendingStop m_Stop;
    // The login check the user still waits for (0: none).
    int m_nLoginWanted = 0;
    int m_nLoginTicket = 0;
    int m_nLoginFault = 0;
    QString m_LoginFailure;
};
