#pragma once
#include "Core/Data/SetupInfo.h"
#include "Core/Sensors/SensorsCalibration.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include "Gui/Setup/FullSetupWindow.h"
#include "Gui/Setup/MinimalSetupWindow.h"

class CSensorInfo;
class CWorkspaceBase;

// The set-up controller: owns the experiment set-up record and both set-up
// windows, turns the logger's status reports into the record, receives every
// set-up edit, and lets one logger request (status, snapshot or set range) be
// outstanding at a time. GUI thread only.
class CSetupWindow : public QObject
{
    Q_OBJECT
public:
    enum RequestCode { StatusRequest = 0, SnapshotRequest = 1, SetRangeRequest = 2 };
    // Rows a manual detection offers.
    static constexpr int ManualRows = 8;
    // The backlog is dropped when this many requests wait behind an unanswered one.
    static constexpr int MaxQueuedRequests = 3;

    struct XAxisEntry {
        int m_Row = -1;
        int m_Measurement = -1;
        bool m_bTime = true;
    };

    explicit CSetupWindow(CWorkspaceBase* workspace);
    ~CSetupWindow() override;

    void Open();
    virtual void Show();
    virtual void Hide();
    void SetMode(int mode);
    int Mode() const { return m_Mode; }
    CSetupInfo* GetSetupInfo() { return &m_SetupInfo; }
    void StartSetupTimer();
    void StopSetupTimer(bool stop);
    void ResetForNewLogger(bool found);
    void ResetSetup();
    void QueueRequest(int code);
    void ClearRequestBusy() { m_RequestBusy = 0; }
    int RequestBusy() const { return m_RequestBusy; }
    void AddSensor(int kind, int row, int portCode);
    void ReplaceSensor(int kind, int row);
    bool IsRateListEmpty() const { return m_RateCodes.isEmpty(); }
    void SetMeasurementActive(int kind, int port, int measurement, bool active);
    bool IsMeasurementActive(int port, int measurement) const;
    void FillSampleCountList(double loggerType);
    void FillRateList(double loggerType);
    void RetranslateLists();
    // The texts the two windows took in their constructors, again in the
    // language installed since.
    void RetranslateWindows();
    const CSensorInfo* Catalogue() const { return m_pSensorInfo; }
    // The logger's last reported set-up, copied (protocol threads write it).
    CSetupListsRecord ReportedSetup() const;

    // While a modal dialog opened from a set-up cell runs, no row is rebuilt
    // under it: a status report that arrives meanwhile is kept and applied
    // when the last guard goes.
    class DialogGuard
    {
    public:
        explicit DialogGuard(CSetupWindow* controller);
        ~DialogGuard();
        DialogGuard(const DialogGuard&) = delete;
        DialogGuard& operator=(const DialogGuard&) = delete;

    private:
        CSetupWindow* m_pController;
    };

    bool m_bShown = true;
    CWorkspaceBase* m_pWorkspace;
    CFullSetupWindow* m_pFullSetupWindow;
    CMinimalSetupWindow* m_pMinimalSetupWindow;
    const CSensorInfo* m_pSensorInfo = nullptr;
    QTimer m_SetupTimer;
    QTimer m_TriggerDelayTimer;
    bool m_bSnapshot = true;
    bool m_bOpened = false;
    QStringList m_SensorNames;
    QList<int> m_RateCodes;
    QStringList m_RateTexts;
    QList<int> m_SampleCounts;
    QStringList m_SampleCountTexts;
    QList<XAxisEntry> m_XAxisEntries;

Q_SIGNALS:
    void setupChanged(int);
    void statusRequest(int);
    void requestSnapshot();
    void requestSetRange();
    void updateXAxis();

public Q_SLOTS:
    void XAxisChanged(int index);
    void setupTimout();
    void disableSetup(bool locked);
    void enableSetup();
    void updateSetupWindow(int status);
    void setRangeFinished();
    void samplingTypeChanged(int index);
    void rateChanged(int index);
    void durationChanged(int index);
    void triggerChanged(bool on, int row, int value, int level, int type);
    void detectionTypeChanged(int index);
    void sensorChanged(int kind, int row);
    void rangeChanged(int range, int port);
    void measurementChanged(QList<bool> flags, int row);
    void calibrationChanged(CalibrationValues values, int row);
    void UseCalibrationChanged(bool on, int row);
    void colorChanged(QColor color, int row, int measurement);
    void plotStyleChanged(int style, int row, int measurement);
    void scaleTypeChanged(int type, int row, int measurement);
    void scaleChanged(double min, double max, int row, int measurement);
    void zeroChanged(bool on, double value, int row, int measurement);
    void OnSetupSummaryChanged();

private Q_SLOTS:
    void onLoggerShutDown() { StopSetupTimer(true); }

private:
    double ActiveLoggerType() const;
    bool HasActiveLogger() const;
    void SetWidgetsEnabled(bool enabled);
    void AfterMeasurementChange(bool rebuildSummary);
    void SetOnLineFunctionCount(int count);
    void ClearSelectedSensors();
    void RememberColours();

    CSetupInfo m_SetupInfo;
    QList<int> m_RequestQueue;
    int m_RequestBusy = 0;
    int m_Mode = 0;
    bool m_bLocked = false;
    bool m_bNewLogger = false;
    // Plot colours of the rows last shown, by (row, sensor kind): a sensor
    // found again on its port keeps them through a rebuild or a re-plug.
    QMap<QPair<int, int>, QList<QColor>> m_RowColours;
    int m_OpenDialogs = 0;
    bool m_bReportPending = false;
};
