#pragma once
#include "App/Base/ThreadWorker.h"

#include <QObject>
#include <atomic>

// TODO(stand-in): the upload client. Only its worker thread and the flags the
// shell reads exist yet; the online-upload issue brings the real client.
class XMLRPC : public QObject
{
    Q_OBJECT
public:
    explicit XMLRPC(QObject* parent = nullptr);
    ~XMLRPC() override;

    bool IsUploading() const { return m_bUploading; }
    // Wakes the worker, stops its thread and waits for it to end.
    void StopThread();
    bool IsThreadFinished() const { return m_Worker.isFinished(); }

    bool m_bLoggedIn = false;
    bool m_bLiveUpload = false;

private:
    static void WorkerThreadProc(void* self);

    CThreadWorker m_Worker;
    std::atomic<bool> m_bQuit{false};
    std::atomic<bool> m_bUploading{false};
};
