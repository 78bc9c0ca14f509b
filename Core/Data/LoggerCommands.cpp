/*
 * Builds the command records that tell a data logger what to do and passes them to the logger's
 * SendCmd. The methods are static and keep no state of their own. A command without data goes
 * through SendPlain, one with a single byte through SendByte, and those that need more fill a
 * record themselves. BeginCommand stands at the front of each path. The record goes to SendCmd by
 * value, so the sender may change or drop its own copy afterwards. The set-up command also draws
 * on the set-up record and the experiment mode through CoreAccess.
 */
#include "Core/Data/LoggerCommands.h"

#include "Base/CoreAccess.h"
#include "Base/Trace.h"
#include "Core/Data/SetupInfo.h"

namespace {
constexpr int kLogicTrace = 1;
constexpr int kNotesBlocks = 35;
}  // namespace

// The trace comes before the null test, so a command asked of no logger still shows in the trace.
// Callers must test the answer before they touch the logger.
bool CLoggerCommands::BeginCommand(ILogger* logger, const char* trace)
{
    Trace(trace, kLogicTrace);
    return logger != nullptr;
}

LoggerCommand CLoggerCommands::Record(LoggerCommandCode code)
{
    LoggerCommand command;
    command.m_Command = quint8(code);
    return command;
}

void CLoggerCommands::SendPlain(ILogger* logger, const char* trace, LoggerCommandCode code, bool wake)
{
    if (BeginCommand(logger, trace))
        logger->SendCmd(Record(code), wake);
}

// The pointer to member picks the byte to fill, so one body serves commands with different fields:
// SetInputModeCmd with mode 2 gives a record with code 19 and m_Mode 2, all else zero.
void CLoggerCommands::SendByte(ILogger* logger, const char* trace, LoggerCommandCode code,
                               quint8 LoggerCommand::*field, quint8 value, bool wake)
{
    if (!BeginCommand(logger, trace))
        return;
    LoggerCommand command = Record(code);
    command.*field = value;
    logger->SendCmd(command, wake);
}

void CLoggerCommands::StatusCmd(ILogger* logger, bool wake)
{
    SendPlain(logger, "Cmd StatusCmd", LoggerCommandCode::Status, wake);
}

void CLoggerCommands::RunCmd(ILogger* logger, bool wake)
{
    SendPlain(logger, "Cmd RunCmd", LoggerCommandCode::Run, wake);
}

void CLoggerCommands::GetNotesCmd(ILogger* logger, bool wake)
{
    SendPlain(logger, "Cmd GetNotesCmd", LoggerCommandCode::GetNotes, wake);
}

void CLoggerCommands::SetupCmd(ILogger* logger, bool wake)
{
    if (!BeginCommand(logger, "Cmd SetupCmd"))
        return;
    // Without a set-up record there is nothing to send.
    const CSetupInfo* setup = CoreAccess::SetupInfo();
    if (!setup)
        return;
    // The count of active sensors is used three times below, as sensor count, as channel count and
    // for the choice of the rate code, so it is taken once to keep the three in agreement.
    const int n = setup->CountActiveSensors();
    LoggerCommand command = Record(LoggerCommandCode::Setup);
    command.m_SensorCount = quint8(n);
    command.m_ChannelCount = quint16(n);
    // Rate and sample count are translated by the logger itself, because the codes belong to the
    // device. The plain sample count travels beside its code.
    command.m_RateCode = quint16(logger->RateIndexToDeviceCode(setup->m_nRateIndex, quint8(n)));
    command.m_SampleCountCode = logger->SampleCountToCode(setup->m_nSampleCount);
    command.m_SampleCount = quint16(setup->m_nSampleCount);
    command.m_TriggerType = quint16(setup->m_nTriggerType);
    command.m_TriggerValue = quint16(setup->m_nTriggerValue);
    command.m_TriggerRow = quint16(setup->m_nTriggerRow);
    command.m_Mode = setup->m_bAutoDetection ? 1 : 0;
    command.m_TimingMode = CoreAccess::ExperimentMode() == 1 ? 1 : 0;
    logger->SendCmd(command, wake);
}

void CLoggerCommands::SendDownloadCmd(ILogger* logger, bool wake)
{
    SendPlain(logger, "Cmd SendDownloadCmd", LoggerCommandCode::Download, wake);
}

void CLoggerCommands::StopCmd(ILogger* logger, bool wake)
{
    SendPlain(logger, "Cmd StopCmd", LoggerCommandCode::Stop, wake);
}

void CLoggerCommands::LogClearCmd(ILogger* logger, bool wake)
{
    SendPlain(logger, "Cmd LogClearCmd", LoggerCommandCode::LogClear, wake);
}

void CLoggerCommands::GetLastExperimentNumberToQueu(ILogger* logger, bool wake)
{
    SendPlain(logger, "Cmd GetLastExperimentNumberToQueu", LoggerCommandCode::GetLastExperimentNumber, wake);
}

void CLoggerCommands::UpdateNotesCmd(ILogger* logger, bool wake)
{
    if (!BeginCommand(logger, "Cmd UpdateNotesCmd"))
        return;
    LoggerCommand command = Record(LoggerCommandCode::UpdateNotes);
    // One record serves all blocks, numbered 0 to 34: SendCmd takes a copy, so changing
    // m_NotesBlock for the next round does not alter a command already handed over.
    for (int block = 0; block < kNotesBlocks; ++block) {
        command.m_NotesBlock = quint8(block);
        logger->SendCmd(command, wake);
    }
}

void CLoggerCommands::GetStatusByteToQueu(ILogger* logger, bool wake)
{
    SendPlain(logger, "Cmd GetStatusByteToQueu", LoggerCommandCode::GetStatusByte, wake);
}

void CLoggerCommands::GetTimingParametersCmd(ILogger* logger, bool wake)
{
    SendPlain(logger, "Cmd GetTimingParametersCmd", LoggerCommandCode::GetTimingParameters, wake);
}

void CLoggerCommands::SetTimingParametersCmd(ILogger* logger, const quint8* params, bool wake)
{
    if (!BeginCommand(logger, "Cmd SetTimingParametersCmd"))
        return;
    LoggerCommand command = Record(LoggerCommandCode::SetTimingParameters);
    if (params) {
        // Byte 0 is translated rather than copied: 12 becomes 1 and every other value 0, while
        // bytes 1 to 3 pass unchanged. So {12, 5, 0, 7} is sent as {1, 5, 0, 7}.
        command.m_TimingParameters[0] = params[0] == 12 ? 1 : 0;
        for (int i = 1; i < 4; ++i)
            command.m_TimingParameters[i] = params[i];
    }
    logger->SendCmd(command, wake);
}

void CLoggerCommands::TimingRunCmd(ILogger* logger, bool wake)
{
    if (!BeginCommand(logger, "Cmd TimingRunCmd"))
        return;
    // The gate-event count of the new run starts before its first event.
    if (logger->m_pChannelValues)
        logger->m_pChannelValues->m_Started = -1;
    // Sent only after the count is reset. The receiving thread writes the same block, so a reset
    // after the send could wipe out events already counted.
    logger->SendCmd(Record(LoggerCommandCode::TimingRun), wake);
}

void CLoggerCommands::SendLoggerRenameCmd(ILogger* logger, const QString& unused, bool wake)
{
    Q_UNUSED(unused);
    SendPlain(logger, "Cmd SendLoggerRenameCmd", LoggerCommandCode::Rename, wake);
}

void CLoggerCommands::ManualSampleToQueu(ILogger* logger, bool wake)
{
    SendPlain(logger, "Cmd ManualSampleToQueu", LoggerCommandCode::ManualSample, wake);
}

void CLoggerCommands::SnapshotCmd(ILogger* logger, bool wake)
{
    SendPlain(logger, "Cmd SnapshotCmd", LoggerCommandCode::Snapshot, wake);
}

void CLoggerCommands::SetInputModeCmd(ILogger* logger, quint8 mode, bool wake)
{
    SendByte(logger, "Cmd SetInputModeCmd", LoggerCommandCode::SetInputMode, &LoggerCommand::m_Mode, mode, wake);
}

// SetAutoDetect and SetInputMode share code 19 and the same field, so the logger gets identical
// records from both methods; only the trace name tells them apart.
void CLoggerCommands::SendSetAutoDetectCmd(ILogger* logger, quint8 mode, bool wake)
{
    SendByte(logger, "Cmd SendSetAutoDetectCmd", LoggerCommandCode::SetAutoDetect, &LoggerCommand::m_Mode, mode,
             wake);
}

void CLoggerCommands::SendLoggerSetAverageWindowCmd(ILogger* logger, quint8 window, bool wake)
{
    SendByte(logger, "Cmd SendLoggerSetAverageWindowCmd", LoggerCommandCode::SetAverageWindow,
             &LoggerCommand::m_AverageWindow, window, wake);
}

void CLoggerCommands::SendLoggerUploadFirmwareCmd(ILogger* logger, bool wake)
{
    // The order matters: BeginCommand has to rule out a null logger before IsLoggerConnected is
    // called on it.
    if (!BeginCommand(logger, "Cmd SendLoggerUploadFirmwareCmd") || !logger->IsLoggerConnected())
        return;
    LoggerCommand command = Record(LoggerCommandCode::UploadFirmware);
    command.m_FirmwareAddress = 0;
    command.m_FirmwareState = 1;
    logger->SendCmd(command, wake);
}

void CLoggerCommands::SendSetSensorRange(ILogger* logger, bool wake)
{
    // The Tallyon request takes port and range from the set-up record.
    SendPlain(logger, "Cmd SendSetSensorRange", LoggerCommandCode::SetSensorRange, wake);
}

void CLoggerCommands::SendSetCalibration(ILogger* logger, bool wake)
{
    SendPlain(logger, "Cmd SendSetCalibration", LoggerCommandCode::SetCalibration, wake);
}

void CLoggerCommands::SendWriteSensorId(ILogger* logger, bool wake)
{
    if (!BeginCommand(logger, "Cmd SendWriteSensorId"))
        return;
    // The zeros matter: if the logger leaves the version values untouched, the test below fails
    // and nothing is sent.
    int v[6] = {0, 0, 0, 0, 0, 0};
    logger->GetVersionInfo(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    // Only firmware with a minor number above 7 knows the request.
    if (v[0] > 0 && v[1] > 7)
        logger->SendCmd(Record(LoggerCommandCode::WriteSensorId), wake);
}
