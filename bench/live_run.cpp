// The whole program streaming at the top rate: the main window as main.cpp
// builds it, a Tallyon simulator in its own process on a pseudo-terminal,
// a graph, a table and a meters window open, and a run at the logger's
// highest rate started with the Run button's command. Prints one result line
// (scripts/bench-live.sh repeats it and summarises):
//   cpu=<% of one core> gui=<% of one core> stored=<values/s>
//   gap_min= gap_p50= gap_p99= gap_max=<ms between graph paints> paints=<n>
//   meter_paints_s= table_paints_s=<paints a second> graph=<W>x<H>
//   rx= parse=<% of one core: the logger link's receive poller and parser>
//   [values=<stored values> series=<n> bytes_per_value=<RSS growth per
//    stored value> start_mb=<RSS growth from
//    the Run command to the first stored samples, MB>
//    growth_per_value=<RSS growth per value stored after those>]
// Usage: live_run --sim PATH [--seconds N] [--warmup N] [--samples N] [--memory]
//                 [--windows graph,table,meters] [--shot FILE.png]
// --shot saves what the screen shows of the main window at the end of the
// measured stretch, while the run is still going.
// --windows names the data windows opened beside the graph (default all
// three; the graph always stays, its gaps are the measure).
// --samples is the run's announced length (default 16,000,000): the table
// has that many rows from the run's start, the store takes room only as
// samples arrive.
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "App/CustomRunButton.h"
#include "App/MainWindow.h"
#include "App/Window/Modal.h"
#include "App/Startup.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/PortEnumerator.h"
#include "Gui/Graph/GraphWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QProcess>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

// utime + stime in seconds from a /proc stat file.
double CpuSeconds(const QString& statPath)
{
    QFile f(statPath);
    if (!f.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray line = f.readAll();
    // The command name may hold blanks; the fields after it are fixed.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0.0;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields[11].toDouble() + fields[12].toDouble()) / ticks;
}

// CPU seconds of each of the process's threads by its name (threads of one
// name summed). From the scheduler's own count of time on a core: the
// tick-sampled times of /proc stat charge a thread that wakes on the timer
// tick far more than it runs.
std::map<QString, double> ThreadCpuSeconds()
{
    std::map<QString, double> byName;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        QFile sched(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (!comm.open(QIODevice::ReadOnly) || !sched.open(QIODevice::ReadOnly))
            continue;
        const double ns = sched.readAll().split(' ').value(0).toDouble();
        byName[QString::fromLocal8Bit(comm.readAll()).trimmed()] += ns * 1e-9;
    }
    return byName;
}

// Resident memory, after handing freed heap pages back: what the stored
// data and the windows hold, not what the allocator keeps in reserve.
qint64 RssBytes()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

// Times the paint events of a graph window and counts the meters' and
// tables' paints.
class PaintClock : public QObject
{
public:
    QElapsedTimer clock;
    std::vector<qint64> stamps;  // ns since `clock` started
    int meterPaints = 0;
    int tablePaints = 0;
    bool recording = false;
    QObject* graph = nullptr;  // the one whose paints are timed

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!recording || event->type() != QEvent::Paint)
            return false;
        if (watched == graph)
            stamps.push_back(clock.nsecsElapsed());
        else if (watched->inherits("CMetersView"))
            ++meterPaints;
        else if (watched->inherits("QTableView"))
            ++tablePaints;
        return false;
    }
};

// Runs the event loop for `ms` as the program's own loop runs it, waking
// on events and timers. QTest::qWait polls instead, sleeping 10 ms between
// rounds, which would delay every frame by up to that much.
void RunLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Fail(const char* what)
{
    std::fprintf(stderr, "live_run: %s\n", what);
    return false;
}

qint64 StoredValues(CLogicManager* logic, int series)
{
    CDataManager& store = logic->m_DataManager;
    qint64 n = 0;
    for (int row = 0; row < series; ++row)
        if (CDataBranch* b = store.GetBranch(store.RunSeriesKey(row, 0)))
            n += b->Count();
    return n;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&](const char* name, const QString& fallback) {
        const int i = args.indexOf(QLatin1String(name));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
    };
    const QString simPath = option("--sim", QString());
    const double seconds = option("--seconds", QStringLiteral("20")).toDouble();
    const double warmup = option("--warmup", QStringLiteral("2")).toDouble();
    const int samples = option("--samples", QStringLiteral("16000000")).toInt();
    const bool memory = args.contains(QStringLiteral("--memory"));
    const QStringList windows = option("--windows", QStringLiteral("graph,table,meters")).split(QLatin1Char(','));
    const QString shot = option("--shot", QString());
    if (simPath.isEmpty())
        return Fail("--sim PATH to the tallyon-sim program is needed"), 2;

    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(simPath, QStringList());
    if (!sim.waitForStarted(10000) || !QTest::qWaitFor([&] { return sim.canReadLine(); }, 10000))
        return Fail("the simulator printed no pseudo-terminal"), 1;
    const QString pty = QString::fromLocal8Bit(sim.readLine()).trimmed();
    auto stopSim = [&] {
        sim.terminate();
        if (!sim.waitForFinished(5000))
            sim.kill();
    };
    qputenv("SV_EXTRA_PORTS", QStringLiteral("%1=%2:%3")
                                  .arg(pty)
                                  .arg(PortIds::TallyonVendorId, 4, 16, QLatin1Char('0'))
                                  .arg(PortIds::TallyonProductId, 4, 16, QLatin1Char('0'))
                                  .toLocal8Bit());

    // Boxes are answered No (the recorded data is not saved at the end) and
    // told on stderr: one during the run is a fault to look at.
    Modal::SetResponder([](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        std::fprintf(stderr, "live_run: box: %s\n",
                     qPrintable(box ? box->text() : dialog->windowTitle()));
        return int(QMessageBox::No);
    });

    PaintClock paints;
    app.installEventFilter(&paints);

    int status = 1;
    {
        // As main.cpp builds and shows it.
        MainWindow window;
        QTranslator qtTranslator;
        QTranslator appTranslator;
        Startup::ShowMainWindow(app, window, qtTranslator, appTranslator);

        CWindowsManager& wm = window.m_WindowsManager;
        CLogicManager* logic = window.m_pLogicManager;
        CSetupInfo* setup = CoreAccess::SetupInfo();
        int series = 0;
        auto run = [&]() -> bool {
            if (!logic || !setup)
                return Fail("no logic manager or set-up record");
            if (!QTest::qWaitFor([&] { return logic->IsLoggerConnected(); }, 20000))
                return Fail("the simulated logger was not detected");
            // The set-up the logger reported: its sensors, all measured.
            if (!QTest::qWaitFor([&] { return !setup->LoggerSetup().m_PortEntries.isEmpty(); }, 10000))
                return Fail("the logger reported no sensors");
            if (!QTest::qWaitFor([&] { return !setup->m_SelectedSensorList.isEmpty(); }, 10000))
                return Fail("the set-up took none of the logger's sensors");
            series = setup->m_SelectedSensorList.size();
            // The logger's highest rate, until stopped.
            setup->m_nRateIndex = 13;
            setup->m_nSampleCount = samples;
            setup->m_nTriggerType = 0;

            // The program opens a graph at start-up; one more only where it did not.
            if (!wm.CurrentGraphWindow())
                wm.onOpenGraphWindow();
            paints.graph = wm.CurrentGraphWindow();
            if (windows.contains(QLatin1String("table")))
                wm.onOpenTableWindow();
            if (windows.contains(QLatin1String("meters")))
                wm.onOpenMeterWindow();
            RunLoopFor(500);

            const qint64 rssBefore = RssBytes();
            wm.OnRun();
            if (!QTest::qWaitFor([&] { return window.m_pRunButton->m_State == RunRunning; }, 10000))
                return Fail("the run did not start");
            if (!QTest::qWaitFor([&] { return StoredValues(logic, series) > 0; }, 10000))
                return Fail("no samples were stored");
            // What the run takes at its start (the first mapped room), apart
            // from what each stored value adds.
            const qint64 rssStarted = memory ? RssBytes() : 0;
            const qint64 storedStarted = StoredValues(logic, series);
            RunLoopFor(int(warmup * 1000));

            const QString threadStat = QStringLiteral("/proc/self/task/%1/stat").arg(long(syscall(SYS_gettid)));
            const double cpu0 = CpuSeconds(QStringLiteral("/proc/self/stat"));
            const double gui0 = CpuSeconds(threadStat);
            const std::map<QString, double> threads0 = ThreadCpuSeconds();
            const qint64 stored0 = StoredValues(logic, series);
            paints.clock.start();
            paints.recording = true;
            RunLoopFor(int(seconds * 1000));
            paints.recording = false;
            const double wall = double(paints.clock.nsecsElapsed()) * 1e-9;
            const double cpu = CpuSeconds(QStringLiteral("/proc/self/stat")) - cpu0;
            const double gui = CpuSeconds(threadStat) - gui0;
            // The logger link's receive poller and parser (named "<family>-rx",
            // "<family>-parse"), summed over both families.
            double rx = 0.0;
            double parse = 0.0;
            for (const auto& t : ThreadCpuSeconds()) {
                const auto before = threads0.find(t.first);
                const double used = t.second - (before == threads0.end() ? 0.0 : before->second);
                if (t.first.endsWith(QLatin1String("-rx")))
                    rx += used;
                else if (t.first.endsWith(QLatin1String("-parse")))
                    parse += used;
            }
            const qint64 stored = StoredValues(logic, series);
            if (!shot.isEmpty() && !QGuiApplication::primaryScreen()->grabWindow(window.winId()).save(shot))
                Fail("the screenshot could not be saved");
            const qint64 rssAfter = RssBytes();

            std::vector<double> gaps;
            for (size_t i = 1; i < paints.stamps.size(); ++i)
                gaps.push_back(double(paints.stamps[i] - paints.stamps[i - 1]) * 1e-6);
            std::sort(gaps.begin(), gaps.end());
            auto at = [&](double q) {
                return gaps.empty() ? -1.0 : gaps[std::min(gaps.size() - 1, size_t(q * double(gaps.size() - 1) + 0.5))];
            };
            std::printf("cpu=%.1f gui=%.1f stored=%.0f gap_min=%.1f gap_p50=%.1f gap_p99=%.1f gap_max=%.1f paints=%zu",
                        100.0 * cpu / wall, 100.0 * gui / wall, double(stored - stored0) / wall, at(0.0), at(0.5),
                        at(0.99), gaps.empty() ? -1.0 : gaps.back(), paints.stamps.size());
            std::printf(" meter_paints_s=%.1f table_paints_s=%.1f", paints.meterPaints / wall, paints.tablePaints / wall);
            std::printf(" rx=%.2f parse=%.2f", 100.0 * rx / wall, 100.0 * parse / wall);
            if (auto* graph = qobject_cast<QWidget*>(paints.graph))
                std::printf(" graph=%dx%d", graph->width(), graph->height());
            if (memory)
                std::printf(" values=%lld series=%d bytes_per_value=%.1f start_mb=%.1f growth_per_value=%.1f",
                            static_cast<long long>(stored), series,
                            double(rssAfter - rssBefore) / double(std::max<qint64>(1, stored)),
                            double(rssStarted - rssBefore) * 1e-6,
                            double(rssAfter - rssStarted) / double(std::max<qint64>(1, stored - storedStarted)));
            std::printf("\n");
            std::fflush(stdout);

            wm.OnRun();  // Stop
            if (!QTest::qWaitFor([&] { return window.m_pRunButton->m_State == RunIdle; }, 10000))
                Fail("the run did not stop");
            return true;
        };
        status = run() ? 0 : 1;
        QCloseEvent close;
        window.onExit(&close);
    }
    stopSim();
    return status;
}
