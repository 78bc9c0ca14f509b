/*
 * Holds the process-wide context pointer, a wait that keeps events running, and locked access to
 * the run's sample period.
 */
#include "Core/Data/RunContext.h"

#include "Base/Lock.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>

namespace {
std::atomic<CRunContext*> g_context{nullptr};
}  // namespace

CRunContext* CRunContext::Current() { return g_context.load(std::memory_order_acquire); }

void CRunContext::SetCurrent(CRunContext* context) { g_context.store(context, std::memory_order_release); }

void CRunContext::Wait(int ms)
{
    // Other events are handled meanwhile, so slots can run before this returns.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

SamplePeriodRecord CRunContext::RunSamplePeriod() const
{
    // Copying under the lock keeps the record's three fields from one run.
    CLock lock(&m_RunSamplePeriodMutex);
    return m_RunSamplePeriod;
}

void CRunContext::SetRunSamplePeriod(const SamplePeriodRecord& period)
{
    CLock lock(&m_RunSamplePeriodMutex);
    m_RunSamplePeriod = period;
}
