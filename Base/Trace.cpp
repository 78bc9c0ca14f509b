#include "Base/Trace.h"

#include <QMutex>
#include <QThread>
#include <atomic>
#include <memory>

namespace {
struct PrefixRow {
    int level;
    const char* prefix;
};

constexpr PrefixRow kPrefixes[] = {
    {1, "Logic           >> "},  {2, "Gui             >> "},  {3, "Serial          >> "},
    {4, "Cyclic          >> "},  {5, "Data Manager    >> "},  {10, "Zephrel(Pro)    >> "},
    {11, "Zephrel(Han)    >> "}, {12, "Zephrel(Man)    >> "}, {13, "Zephrel(Bt )    >> "},
    {21, "Qordane(Pro)    >> "}, {22, "Qordane(Han)    >> "}, {23, "Qordane(Man)    >> "},
    {30, "Veskar (Pro)    >> "}, {31, "Veskar (Han)    >> "}, {32, "Veskar (Man)    >> "},
    {33, "Veskar (Hid)    >> "}, {40, "Tallyon  (Pro)  >> "}, {41, "Tallyon  (Man)  >> "},
    {42, "Tallyon  (Han)  >> "}, {43, "Cosmarion       >> "}, {44, "Graph           >> "},
};

// The sink is swapped rarely and read on every trace: a shared pointer copied
// under a mutex only when one is installed keeps the common path to one load.
std::atomic<bool> g_hasSink{false};
QMutex g_sinkMutex;
std::shared_ptr<TraceSink> g_sink;
}  // namespace

const char* TracePrefix(int level)
{
    for (const PrefixRow& row : kPrefixes)
        if (row.level == level)
            return row.prefix;
    return "";
}

QString TraceLine(const char* text, int level)
{
    return QString::fromLatin1(TracePrefix(level)) + QString::fromUtf8(text ? text : "");
}

void SetTraceSink(TraceSink sink)
{
    QMutexLocker lock(&g_sinkMutex);
    g_sink = sink ? std::make_shared<TraceSink>(std::move(sink)) : nullptr;
    g_hasSink.store(static_cast<bool>(g_sink), std::memory_order_release);
}

void Trace(const char* text, int level)
{
    // Without a sink the line would be written nowhere, so it is not built.
    if (!g_hasSink.load(std::memory_order_acquire))
        return;
    std::shared_ptr<TraceSink> sink;
    {
        QMutexLocker lock(&g_sinkMutex);
        sink = g_sink;
    }
    if (!sink)
        return;
    const QString id = QString::asprintf("(%4llx)",
        static_cast<unsigned long long>(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    (*sink)(TraceLine(text, level), id);
}
