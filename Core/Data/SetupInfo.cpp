/*
 * Owns the selected sensors and, through them, their measurements, and answers lookups and counts
 * over that list. Null entries in the lists are skipped. Whether editing is allowed depends on the
 * registered store, held in an atomic pointer that other threads may read, while the record
 * reported by the logger is reached under its own mutex.
 */
#include "Core/Data/SetupInfo.h"

#include "Base/Trace.h"
#include "Core/Data/DataManager.h"

#include <cstring>

CSelectedSensor::~CSelectedSensor()
{
    qDeleteAll(m_Measurements);
}

CSelectedMeasurement* CSelectedSensor::GetMeasurement(int index) const
{
    if (index < 0 || index >= m_Measurements.size())
        return nullptr;
    return m_Measurements.at(index);
}

bool CSelectedSensor::AnySet() const
{
    return CountSet() > 0;
}

int CSelectedSensor::CountSet() const
{
    int n = 0;
    for (const CSelectedMeasurement* m : m_Measurements)
        n += (m && m->m_bEnabled) ? 1 : 0;
    return n;
}

CSetupInfo::CSetupInfo(QObject* parent) : QObject(parent)
{
    m_LoggerSetupList.append(InitSetupRecord());
}

CSetupInfo::~CSetupInfo()
{
    qDeleteAll(m_SelectedSensorList);
}

bool CSetupInfo::IsRunLive() const
{
    // The acquire pairs with the release in SetRunStore: a thread that sees the pointer also sees
    // what was written to the store before it was registered.
    const CDataManager* store = m_pRunStore.load(std::memory_order_acquire);
    return store && store->IsRunLive();
}

bool CSetupInfo::BeginEdit() const
{
    const bool live = IsRunLive();
    // Release builds compile the assertion out, so callers must act on the returned false, as
    // Reset does.
    Q_ASSERT_X(!live, "CSetupInfo::BeginEdit", "the set-up is edited while a run records from it");
    return !live;
}

void CSetupInfo::SetRunStore(const CDataManager* store)
{
    m_pRunStore.store(store, std::memory_order_release);
}

void CSetupInfo::WithdrawRunStore(const CDataManager* store)
{
    const CDataManager* expected = store;
    // Clears the pointer only while it still names this store. If A registered and then B, a late
    // withdrawal by A leaves B in place.
    m_pRunStore.compare_exchange_strong(expected, nullptr);
}

CSetupListsRecord CSetupInfo::LoggerSetup() const
{
    CLock lock(&m_LoggerSetupMutex);
    return m_LoggerSetupList.isEmpty() ? InitSetupRecord() : m_LoggerSetupList.first();
}

void CSetupInfo::SetLoggerSetup(const CSetupListsRecord& record)
{
    EditLoggerSetup([&](CSetupListsRecord& r) { r = record; });
}

// Deletes the sensors, so pointers obtained from the lookups are invalid afterwards. The timing
// choices, flag width, gate distance, calibration entries and sensor factors keep their values.
void CSetupInfo::Reset()
{
    if (!BeginEdit())
        return;
    Trace("Reset() --> m_SelectedSensorList cleared", 2);
    qDeleteAll(m_SelectedSensorList);
    m_SelectedSensorList.clear();
    m_nRateIndex = -1;
    m_nSampleCount = -1;
    m_nTriggerType = 0;
    m_nTriggerRow = -1;
    m_nTriggerValue = -1;
    m_nXAxisRow = -1;
    m_nXAxisMeasurement = -1;
    m_bXAxisTime = true;
    m_bAutoDetection = true;
    m_nIdWritePort = 0;
    m_nIdWriteKind = 0;
}

CSelectedSensor* CSetupInfo::GetSelectedSensor(int index) const
{
    if (index < 0 || index >= m_SelectedSensorList.size())
        return nullptr;
    return m_SelectedSensorList.at(index);
}

CSelectedSensor* CSetupInfo::FindSelectedSensor(int kind) const
{
    for (CSelectedSensor* s : m_SelectedSensorList)
        if (s && s->m_nSensorKind == kind)
            return s;
    return nullptr;
}

// The first sensor with this row and kind decides; a measurement index outside its list gives null
// without searching further.
CSelectedMeasurement* CSetupInfo::FindMeasurement(int row, int kind, int measurement) const
{
    for (CSelectedSensor* s : m_SelectedSensorList)
        if (s && s->m_nRow == row && s->m_nSensorKind == kind)
            return s->GetMeasurement(measurement);
    return nullptr;
}

int CSetupInfo::CountEnabledMeasurements() const
{
    int n = 0;
    for (const CSelectedSensor* s : m_SelectedSensorList)
        n += s ? s->CountSet() : 0;
    return n;
}

// Unlike CountActiveSensors, this also counts a sensor of kind 0 that has a measurement on.
int CSetupInfo::CountChannels() const
{
    int n = 0;
    for (const CSelectedSensor* s : m_SelectedSensorList)
        n += (s && s->AnySet()) ? 1 : 0;
    return n;
}

bool CSetupInfo::IsActive(const CSelectedSensor* sensor)
{
    return sensor && sensor->m_nSensorKind != 0 && sensor->AnySet();
}

int CSetupInfo::CountActiveSensors() const
{
    int n = 0;
    for (const CSelectedSensor* s : m_SelectedSensorList)
        n += IsActive(s) ? 1 : 0;
    return n;
}

int CSetupInfo::GetChannelMap(quint8* map) const
{
    if (!map)
        return 0;
    std::memset(map, 0, 4);
    int n = 0;
    for (int row = 0; row < m_SelectedSensorList.size(); ++row)
        if (IsActive(m_SelectedSensorList.at(row)))
            map[n++] = quint8(row);
    return n;
}
