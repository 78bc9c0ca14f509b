#pragma once
#include <QList>

// What the run control asks of the logic manager and the upload client. The
// default forwards to g_pLogicManager; tests put in their own to see the
// commands sent and to answer the questions.
class CRunCommands
{
public:
    virtual ~CRunCommands() = default;

    virtual bool IsLoggerAllowToRun();
    virtual bool IsLoggerConnected();
    virtual double GetConnectedLoggerType();
    virtual bool GetTallyonSearchFlag();
    virtual void StartLoggersDetection();
    // Each goes to the active logger with the wake flag set.
    virtual void StopCmd();
    virtual void ManualSampleToQueu();
    virtual void SendDownloadCmd();
    // Data keys of the newest run, in order; empty when there is none.
    virtual QList<int> LastFolderKeys();
    virtual void ClearDataStore();
    virtual void ClearOnLineFunctions();
    virtual void StartLiveUpload(const QList<int>& keys);
    virtual void StopUpload();
    virtual void EndExperiment();

    static CRunCommands* Default();
};
