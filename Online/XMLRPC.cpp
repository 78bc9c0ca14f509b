#include "Online/XMLRPC.h"

XMLRPC::XMLRPC(QObject* parent) : QObject(parent)
{
    m_Worker.m_bOneShot = true;
    m_Worker.SetWorkFunction(&XMLRPC::WorkerThreadProc, this);
    m_Worker.StartWorking();
}

XMLRPC::~XMLRPC()
{
    StopThread();
}

void XMLRPC::StopThread()
{
    m_bQuit = true;
    m_Worker.Stop();
    // Waited for without a limit: abandoning a running worker would leave a
    // thread touching a destroyed client.
    m_Worker.wait();
}

void XMLRPC::WorkerThreadProc(void* self)
{
    // TODO(stand-in): drains the packet queue until m_bQuit.
    Q_UNUSED(self);
}
