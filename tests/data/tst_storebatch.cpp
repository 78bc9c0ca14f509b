/*
 * Records the same synthetic run several times through a complete core and compares the stored
 * series. Record() builds set-up, logic manager and fake logger, feeds 700 rows in packets of the
 * wanted size and returns copies of the lists. One test compares packet sizes with each other; the
 * other uses the inspect callback to try the different ways of reading a series while the store
 * still exists. The core finds hub and set-up through global CoreAccess pointers, so recordings
 * have to run one after another.
 */
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "fakes/FakeLogger.h"
#include "fakes/FakeSetup.h"

#include <QBuffer>
#include <QStandardPaths>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <functional>

// A packet of rows stored in one batch lands in the store exactly as the
// same rows stored one by one: same series, same X, same Y, bit for bit,
// for kinds that keep state between samples and with calibration and tare.
class TestStoreBatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Has to run before any CLogicManager is built, so that standard locations asked for from then
    // on are test folders and not the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void batchEqualsRowByRow_data();
    void batchEqualsRowByRow();
    void readersOfRunAgree_data();
    void readersOfRunAgree();
};

// One sensor of a test set-up. The digits in enabled name the measurements to switch on: 3
// measurements with "02" leave number 1 off.
struct Sensor {
    int row;
    int kind;
    int measurements;
    const char* enabled;
};
// QtTest carries data columns in QVariant, so QList<Sensor> needs Sensor known as a metatype. The
// macro has to stand outside any namespace and after the full type.
Q_DECLARE_METATYPE(Sensor)

namespace {

// Every list of every series of the run, X then Y, after 700 rows handed
// over `chunk` rows at a time (1: ConvertAndStore per row).
// `inspect`, when given, sees the store before the run is torn down.
QList<QList<double>> Record(const QList<Sensor>& sensors, const QVector<quint8>& map, int chunk, bool tare,
                            bool calibrated, const std::function<void(CDataManager&)>& inspect = {})
{
    CSciventaSignals hub;
    // Hub and set-up are published before the logic manager is built and withdrawn after it is
    // gone, so the core never meets a dangling pointer.
    CoreAccess::SetSignals(&hub);
    CSetupInfo setup;
    CoreAccess::SetSetupInfo(&setup);
    setup.m_nRateIndex = 9;
    for (const Sensor& s : sensors) {
        CSelectedSensor* selected = PutSelectedSensor(setup, s.row, s.kind, s.measurements, s.enabled);
        // The zero value is set in every recording; the flag alone makes the difference between
        // the runs with and without tare.
        selected->m_Measurements[0]->m_bZero = tare;
        selected->m_Measurements[0]->m_dZeroValue = 0.25;
    }
    QList<QList<double>> lists;
    {
        CLogicManager logic;
        logic.m_SensorInfo.BuildSensorsList();
        if (calibrated)
            for (const Sensor& s : sensors) {
                // Two calibration points, value 1 at raw 1000 and value 3 at raw 3000. They are
                // filed under the kind and not the row, so two sensors of one kind would share
                // them.
                CalibrationValues v;
                v.m_Type = 2;
                v.m_Value1 = 1;
                v.m_Value2 = 3;
                v.m_Raw1 = 1000;
                v.m_Raw2 = 3000;
                logic.m_SensorsCalibration.SetCalibration(v, s.kind);
                logic.m_SensorsCalibration.SetCalibrationType(s.kind, 2);
            }
        CFakeLogger logger;
        logger.m_bConnected = true;
        logger.m_bRunning = true;
        logger.m_ChannelMap = map;
        logger.ResetRun();
        CDataManager& store = logic.m_DataManager;
        store.CreateRunData(&logger, 1);
        store.m_Converter.PrepareForRun(&logger);
        const int channels = map.size();
        constexpr int kRows = 700;
        QVector<double> rows(kRows * channels);
        // Rows lie one after another, one value per map entry. The sine is shifted by the column,
        // so mixed-up channels would show, and the sawtooth makes neighbouring samples jump.
        // Values stay between 600 and 2436.
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < channels; ++c)
                rows[r * channels + c] = 1500 + 900 * std::sin(r * 0.07 + c) + (r % 13) * 3;
        for (int r = 0; r < kRows; r += chunk) {
            const double* at = rows.constData() + r * channels;
            // A chunk of 1 takes the single-row method, not a batch of one, which makes it the
            // reference for the batch method.
            if (chunk == 1)
                store.ConvertAndStore(&logger, at, channels, map.constData(), true, false);
            else
                store.ConvertAndStoreRows(&logger, at, std::min(chunk, kRows - r), channels, channels,
                                          map.constData(), false);
        }
        // The lists have to be copied here, since the store goes with the logic manager at the end
        // of this block. Series i fills lists 2i and 2i + 1, so list 5 in a failure message is the
        // Y of the third series.
        for (int key : store.GetLastFolder()->m_Keys.copy()) {
            const CDataBranch* b = store.GetBranch(key);
            lists << b->m_XValues.copy() << b->m_YValues.copy();
        }
        if (inspect)
            inspect(store);
        // The run is ended before the block destroys first the logger and then the logic manager,
        // in reverse order of declaration.
        logger.m_bRunning = false;
    }
    CoreAccess::SetSetupInfo(nullptr);
    CoreAccess::SetSignals(nullptr);
    return lists;
}
}  // namespace

void TestStoreBatch::batchEqualsRowByRow_data()
{
    QTest::addColumn<QList<Sensor>>("sensors");
    QTest::addColumn<QVector<quint8>>("map");
    QTest::newRow("pressure, measurements 0 and 2") << QList<Sensor>{{0, 82, 3, "02"}} << QVector<quint8>{0};
    QTest::newRow("rotary: derived values start late") << QList<Sensor>{{0, 48, 7, "0123456"}} << QVector<quint8>{0};
    QTest::newRow("distance") << QList<Sensor>{{0, 103, 5, "01234"}} << QVector<quint8>{0};
    QTest::newRow("pulley and voltage") << QList<Sensor>{{0, 36, 3, "012"}, {1, 1, 1, "0"}}
                                        << QVector<quint8>{0, 1};
    QTest::newRow("counter and heart rate, gap in the rows")
        << QList<Sensor>{{0, 33, 2, "01"}, {2, 29, 1, "0"}} << QVector<quint8>{0, 2};
    // The map gives the set-up row for each column: the first column belongs to row 2 (kind 83),
    // the second to row 0 and the third to row 1.
    QTest::newRow("three kinds, map out of order")
        << QList<Sensor>{{0, 1, 1, "0"}, {1, 15, 2, "01"}, {2, 83, 1, "0"}} << QVector<quint8>{2, 0, 1};
    QTest::newRow("true RMS and CO2") << QList<Sensor>{{0, 121, 2, "01"}, {1, 104, 1, "0"}}
                                      << QVector<quint8>{0, 1};
}

void TestStoreBatch::batchEqualsRowByRow()
{
    QFETCH(QList<Sensor>, sensors);
    QFETCH(QVector<quint8>, map);
    for (bool tare : {false, true})
        for (bool calibrated : {false, true}) {
            const QList<QList<double>> one = Record(sensors, map, 1, tare, calibrated);
            // Without this an empty reference would pass, as the loops below would compare
            // nothing.
            QVERIFY(!one.isEmpty());
            // Packets of 7 make state carry over between 100 calls; 2000 puts all rows in one
            // call, where it has to carry over inside the batch.
            for (int chunk : {7, 2000}) {
                const QList<QList<double>> batch = Record(sensors, map, chunk, tare, calibrated);
                QCOMPARE(batch.size(), one.size());
                for (int i = 0; i < one.size(); ++i) {
                    QCOMPARE(batch[i].size(), one[i].size());
                    // The comparison has no tolerance, and a NaN fails it even when both sides
                    // hold one.
                    for (int j = 0; j < one[i].size(); ++j)
                        QVERIFY2(batch[i][j] == one[i][j],
                                 qPrintable(QString("list %1, sample %2, chunk %3").arg(i).arg(j).arg(chunk)));
                }
            }
        }
}

// A run's X is a sample count: the store keeps it as a run rather than as
// stored values, and every reader sees the same numbers as the list's own
// copy, bit for bit: single values, range copies, chunks, copies by key and
// a series saved to a project stream and read back.
void TestStoreBatch::readersOfRunAgree_data()
{
    QTest::addColumn<QList<Sensor>>("sensors");
    QTest::addColumn<QVector<quint8>>("map");
    QTest::newRow("voltage") << QList<Sensor>{{0, 1, 1, "0"}} << QVector<quint8>{0};
    QTest::newRow("rotary: derived values start late") << QList<Sensor>{{0, 48, 7, "0123456"}} << QVector<quint8>{0};
    QTest::newRow("counter and heart rate") << QList<Sensor>{{0, 33, 2, "01"}, {2, 29, 1, "0"}}
                                            << QVector<quint8>{0, 2};
}

void TestStoreBatch::readersOfRunAgree()
{
    QFETCH(QList<Sensor>, sensors);
    QFETCH(QVector<quint8>, map);
    // Faults are collected and judged after Record() returns, because a failing QVERIFY inside the
    // lambda would leave only the lambda.
    QStringList faults;
    int runs = 0;
    int series = 0;
    Record(sensors, map, 7, false, false, [&](CDataManager& store) {
        for (int key : store.GetLastFolder()->m_Keys.copy()) {
            CDataBranch* b = store.GetBranch(key);
            const QList<double> own = b->m_XValues.copy();
            ++series;
            {
                // LockedIsImplicit() is asked with the list's mutex held; the block releases it
                // before the readers below run. Asking after copy() also shows that copying does
                // not turn the run into a stored list.
                CLock lock(b->m_XValues.Mutex());
                if (b->m_XValues.LockedIsImplicit())
                    ++runs;
            }
            QMap<QString, QList<double>> reads;
            for (int i = 0; i < b->Count(); ++i)
                reads["GetTime"] << b->GetTime(i);
            QList<double> ys;
            b->CopyRange(0, -1, &reads["CopyRange"], &ys);
            QVector<double> chunks, byKey, keyY;
            // AppendChunk() returns how many samples it added, so from moves on by n and the loop
            // ends at 0. The null pointer leaves out Y.
            for (int from = 0, n; (n = b->AppendChunk(from, -1, &chunks, nullptr)) > 0; from += n) {
            }
            store.CopyRange(key, 0, -1, &byKey, &keyY);
            reads["AppendChunk"] = QList<double>(chunks.begin(), chunks.end());
            reads["store CopyRange"] = QList<double>(byKey.begin(), byKey.end());
            QBuffer buffer;
            buffer.open(QIODevice::ReadWrite);
            QDataStream out(&buffer);
            CProjectSaver::SaveBranch(b, out);
            // Writing left the buffer at its end, so it has to go back to the start before
            // loading.
            buffer.seek(0);
            QDataStream in(&buffer);
            CDataBranch back;
            CProjectLoader::LoadBranch(&back, in, 0);
            reads["saved and read back"] = back.m_XValues.copy();
            for (auto it = reads.cbegin(); it != reads.cend(); ++it) {
                const QList<double>& got = it.value();
                // Sizes are compared first, which keeps the index valid in both lists. memcmp then
                // compares bits, so even 0.0 and -0.0 would count as different.
                bool same = got.size() == own.size();
                for (int i = 0; same && i < own.size(); ++i)
                    same = std::memcmp(&got[i], &own[i], sizeof(double)) == 0;
                if (!same)
                    faults << QStringLiteral("series %1, %2: not the list's %3 values").arg(key).arg(it.key()).arg(own.size());
            }
            // X has to rise strictly, so a repeated value is a fault too. The break keeps it to
            // one message per series.
            for (int i = 1; i < own.size(); ++i)
                if (own[i] <= own[i - 1]) {
                    faults << QStringLiteral("series %1: X falls at %2").arg(key).arg(i);
                    break;
                }
        }
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(series > 0);
    // Series whose samples all came at the run's rate keep no X list.
    QVERIFY2(runs > 0, qPrintable(QStringLiteral("%1 series, none kept as a run").arg(series)));
}

QTEST_GUILESS_MAIN(TestStoreBatch)
#include "tst_storebatch.moc"
