#pragma once
#include "Core/Data/DataManager.h"
#include "Core/Data/ILogger.h"
#include "Core/Data/LoggerCommands.h"
#include "Core/Data/OnLineFunctionRecord.h"
#include "Core/Data/Settings.h"
#include "Core/Sensors/SensorInfo.h"
#include "Core/Sensors/SensorsCalibration.h"

#include <QFile>
#include <QMutex>

class QObject;

// What the data store, its converter and the logger stacks share with the
// run control above them: settings, store, catalogue and calibrations, the
// active logger, the run's sample period and the live functions' table, and
// the few calls that only the run control can answer. The logic manager is
// the one implementation; the rooms below it hold this face, so they never
// include the run control. Members in construction order; destruction runs
// in reverse, after the logic manager's own members.
class CRunContext : public CLoggerCommands
{
public:
    CRunContext() = default;
    virtual ~CRunContext() = default;
    CRunContext(const CRunContext&) = delete;
    CRunContext& operator=(const CRunContext&) = delete;

    // The logic manager of the process (published by its constructor), for
    // the parts made without one.
    static CRunContext* Current();
    static void SetCurrent(CRunContext* context);

    // Runs a local event loop for `ms` milliseconds.
    static void Wait(int ms);

    // Called by the protocol stacks: once a logger has identified itself, and
    // after each status report (on the reporting manager's parser thread).
    virtual void UpdateConversionLogger(ILogger* logger) = 0;
    virtual void UpdateSetupInfoFromCore(ILogger* logger) = 0;
    // Every calibration back to its default (a logger was found).
    virtual void ResetCalibrations(ILogger* logger) = 0;
    // Runs the live functions over the samples stored since the last call:
    // once per stored batch, on the parser thread, under the store's run
    // lock (so the series its records point to stay alive); it must not
    // call back into store operations that take that lock.
    virtual void CalculateOnLineFunctions() = 0;
    // The object whose lifetime guards work posted to the GUI thread.
    virtual QObject* Guard() = 0;

    // The sample period of the run being recorded: set by the logger's worker
    // as a run starts while the windows convert readings with it.
    SamplePeriodRecord RunSamplePeriod() const;
    void SetRunSamplePeriod(const SamplePeriodRecord& period);

    CSettings m_Settings;
    CDataManager m_DataManager;
    CSensorInfo m_SensorInfo;
    CSensorsCalibration m_SensorsCalibration;
    // Written by the enumeration on a pool thread; the GUI thread acts on it
    // only after the enumeration has finished.
    ILogger* m_pActiveLogger = nullptr;
    bool m_bRelayOn = false;
    qint32 m_nConverterFullScale = 0;
    COnLineFunctionTable m_OnLineFunctionTable;
    QFile m_FirmwareFile;

private:
    mutable QMutex m_RunSamplePeriodMutex;
    SamplePeriodRecord m_RunSamplePeriod;
};
