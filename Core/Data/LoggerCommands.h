#pragma once
#include "Core/Data/ILogger.h"

#include <QString>

// The commands a logger is sent, each built as one record on the logger's
// face. Each traces its name, does nothing more for a null logger, and
// otherwise hands the logger one command record whose unused fields are
// zero; `wake` goes to SendCmd unchanged. They run on the GUI thread and on
// the link device's worker threads alike. The logic manager derives from
// this, so CLogicManager::RunCmd names the same command.
class CLoggerCommands
{
public:
    static void StatusCmd(ILogger* logger, bool wake);
    static void RunCmd(ILogger* logger, bool wake);
    static void GetNotesCmd(ILogger* logger, bool wake);
    // The set-up record's sensors, rate, samples and trigger, and the run mode.
    static void SetupCmd(ILogger* logger, bool wake);
    static void SendDownloadCmd(ILogger* logger, bool wake);
    static void StopCmd(ILogger* logger, bool wake);
    static void LogClearCmd(ILogger* logger, bool wake);
    static void GetLastExperimentNumberToQueu(ILogger* logger, bool wake);
    // Sends the 35 note blocks in order.
    static void UpdateNotesCmd(ILogger* logger, bool wake);
    static void GetStatusByteToQueu(ILogger* logger, bool wake);
    static void GetTimingParametersCmd(ILogger* logger, bool wake);
    // `params` holds 4 bytes (null sends zeros).
    static void SetTimingParametersCmd(ILogger* logger, const quint8* params, bool wake);
    static void TimingRunCmd(ILogger* logger, bool wake);
    static void SendLoggerRenameCmd(ILogger* logger, const QString& unused, bool wake);
    static void ManualSampleToQueu(ILogger* logger, bool wake);
    static void SnapshotCmd(ILogger* logger, bool wake);
    static void SetInputModeCmd(ILogger* logger, quint8 mode, bool wake);
    static void SendSetAutoDetectCmd(ILogger* logger, quint8 mode, bool wake);
    static void SendLoggerSetAverageWindowCmd(ILogger* logger, quint8 window, bool wake);
    // Only to a connected logger.
    static void SendLoggerUploadFirmwareCmd(ILogger* logger, bool wake);
    static void SendSetSensorRange(ILogger* logger, bool wake);
    static void SendSetCalibration(ILogger* logger, bool wake);
    // Only to firmware 1.8 and later; older firmware does not know the request.
    static void SendWriteSensorId(ILogger* logger, bool wake);

protected:
    static bool BeginCommand(ILogger* logger, const char* trace);
    static LoggerCommand Record(LoggerCommandCode code);
    // A command that carries nothing but its code.
    static void SendPlain(ILogger* logger, const char* trace, LoggerCommandCode code, bool wake);
    // A command that carries one byte field.
    static void SendByte(ILogger* logger, const char* trace, LoggerCommandCode code, quint8 LoggerCommand::*field,
                         quint8 value, bool wake);
};
