#pragma once
#include "Base/Lock.h"

#include <QMutex>
#include <QString>

class CDataBranch;

constexpr int MaxOnLineFunctions = 10;

// One live function: what the math function dialog registered, the series
// the store bound it to for the current run and how far the calculation got.
struct OnLineFunctionRecord {
    static constexpr int NoExtremum = -1000;

    // Binding: the run's series are new, so the calculation starts afresh.
    void StartRun()
    {
        m_G1Last = 0;
        m_G2Last = 0;
        m_bMatched = false;
        m_Extremum = NoExtremum;
        m_Scan = 0;
        m_ScanPhase = 0;
        m_bHasLast = false;
        m_LastValue = 0.0;
    }

    qint16 m_FunctionId = -1;
    qint32 m_G1SensorIndex = -1;  // position in the set-up's selected sensors; -1: no live input
    qint32 m_G2SensorIndex = -1;
    qint32 m_G1SensorKind = -1;
    qint32 m_G2SensorKind = -1;
    qint32 m_G1Measurement = -1;
    qint32 m_G2Measurement = -1;
    quint8 m_G1Format = 0xFF;
    quint8 m_G2Format = 0xFF;
    bool m_bG1Time = false;
    bool m_bG2Time = false;
    double m_A = 0.0;
    double m_B = 0.0;
    double m_C = 0.0;
    QString m_Name;
    QString m_Unit;
    qint16 m_UnitPrefix = 0;
    qint32 m_G1Key = -1;
    qint32 m_G2Key = -1;
    CDataBranch* m_pG1 = nullptr;
    CDataBranch* m_pG2 = nullptr;
    CDataBranch* m_pResult = nullptr;
    qint32 m_G1Last = -1;
    qint32 m_G2Last = -1;
    qint32 m_Extremum = NoExtremum;
    bool m_bMatched = false;
    // The extremum scan resumes where the last pass stopped (position and
    // which half of the walk it was in), so a flat or monotonic input costs
    // only its new samples.
    qint32 m_Scan = 0;
    qint8 m_ScanPhase = 0;
    // The result's last value (integral and envelopes build on it).
    bool m_bHasLast = false;
    double m_LastValue = 0.0;
    // X and value of the last accepted extremum.
    double m_ExtremumX = 0.0;
    double m_ExtremumValue = 0.0;
};

// The ten records and their count. One mutex guards both: registration and
// clearing on the GUI thread, binding and each pass on the storing thread,
// and the store forgetting a deleted series.
class COnLineFunctionTable
{
public:
    int Count() const
    {
        CLock lock(&m_Mutex);
        return m_nCount;
    }
    // Drops every live function at once; the records keep their contents
    // until a registration overwrites them.
    void Clear()
    {
        CLock lock(&m_Mutex);
        m_nCount = 0;
    }
    // No record may keep pointing at a series that is being freed.
    void ForgetSeries(const CDataBranch* series)
    {
        CLock lock(&m_Mutex);
        for (OnLineFunctionRecord& r : m_Records) {
            if (r.m_pG1 == series) {
                r.m_pG1 = nullptr;
                r.m_G1Key = -1;
            }
            if (r.m_pG2 == series) {
                r.m_pG2 = nullptr;
                r.m_G2Key = -1;
            }
            if (r.m_pResult == series)
                r.m_pResult = nullptr;
        }
    }

    mutable QMutex m_Mutex;
    OnLineFunctionRecord m_Records[MaxOnLineFunctions];
    qint16 m_nCount = 0;
};
