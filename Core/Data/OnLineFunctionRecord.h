#pragma once
#include <QString>

class CDataBranch;

// One input of a live function: which set-up row and measurement it reads
// and the series it is bound to for the current run.
struct OnLineFunctionInput {
    int m_nRow = -1;  // -1: no input
    int m_nMeasurement = -1;
    int m_nKey = -1;
    CDataBranch* m_pBranch = nullptr;
    quint8 m_SampleFormat = 0;
};

// TODO(stand-in): the live-function record as far as the data store binds
// it to a run; the analysis issue owns its calculation fields.
struct OnLineFunctionRecord {
    static constexpr int Inputs = 2;

    void Clear() { *this = OnLineFunctionRecord(); }

    int m_nId = -1;  // -1: empty record
    QString m_Name;
    QString m_Unit;
    qint16 m_UnitPrefix = 0;
    OnLineFunctionInput m_Inputs[Inputs];
    CDataBranch* m_pResult = nullptr;
    int m_nCounters[2] = {0, 0};
};

constexpr int MaxOnLineFunctions = 10;
