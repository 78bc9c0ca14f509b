#pragma once
#include "Core/Data/SetupInfo.h"

// Puts a selected sensor of `kind` with `measurements` entries into `row`
// of the set-up; the digits of `enabled` name the measurements switched on
// ("02": 0 and 2). Rows below it that do not exist yet are added empty.
// Header only: users link the data store themselves.
inline CSelectedSensor* PutSelectedSensor(CSetupInfo& setup, int row, int kind, int measurements,
                                          const QString& enabled)
{
    while (setup.m_SelectedSensorList.size() <= row) {
        auto* empty = new CSelectedSensor;
        empty->m_nRow = setup.m_SelectedSensorList.size();
        empty->m_Measurements.append(new CSelectedMeasurement);
        setup.m_SelectedSensorList.append(empty);
    }
    CSelectedSensor* s = setup.m_SelectedSensorList[row];
    s->m_nSensorKind = kind;
    qDeleteAll(s->m_Measurements);
    s->m_Measurements.clear();
    for (int m = 0; m < measurements; ++m) {
        auto* e = new CSelectedMeasurement;
        e->m_bEnabled = enabled.contains(QChar('0' + m));
        s->m_Measurements.append(e);
    }
    return s;
}
