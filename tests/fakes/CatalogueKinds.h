#pragma once
#include "Base/Constants.h"
#include "Core/Sensors/SensorInfo.h"

#include <QVector>

// Two Tallyon sensor kinds of the catalogue that a simulated logger can
// report for a plain run: 12-bit samples, a one-byte id of their own, at
// least one measurement, no factory correction, and different ids.
inline QVector<int> TwoPlainRunKinds(const CSensorInfo& catalogue)
{
    QVector<int> kinds;
    for (int k = 70; k < SensorKindCount && kinds.size() < 2; ++k) {
        const CSensorRecord& r = catalogue.m_Sensors[k];
        if (r.m_SampleFormat == 0 && r.m_SensorId != 0 && (r.m_SensorId & 0xFF00) == 0 && r.m_MeasurementCount > 0
            && !r.m_UseFactoryCorrection
            && (kinds.isEmpty() || catalogue.m_Sensors[kinds[0]].m_SensorId != r.m_SensorId))
            kinds.append(k);
    }
    return kinds;
}
