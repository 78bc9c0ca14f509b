/*
 * Forwards the run control's questions and commands to the logic manager, the active logger and
 * the upload client. Each call looks its target up afresh and keeps no pointer, so the manager may
 * appear or go between calls. Without a manager, questions get a fixed answer and commands have no
 * effect.
 */
#include "App/RunCommands.h"

#include "Base/CoreAccess.h"
#include "Core/Data/DataFolder.h"
#include "Core/Logic/LogicManager.h"
#include "Online/XMLRPC.h"

namespace {
// The logger the commands go to; null when there is none (the commands then
// send nothing).
ILogger* ActiveLogger()
{
    CLogicManager* logic = CoreAccess::LogicManager();
    return logic ? logic->m_pActiveLogger : nullptr;
}
}  // namespace

bool CRunCommands::IsLoggerAllowToRun()
{
    CLogicManager* logic = CoreAccess::LogicManager();
    // With no manager the answer is true, unlike the other yes-or-no questions here, which then
    // give false.
    return !logic || logic->IsLoggerAllowToRun();
}

bool CRunCommands::IsLoggerConnected()
{
    CLogicManager* logic = CoreAccess::LogicManager();
    return logic && logic->IsLoggerConnected();
}

double CRunCommands::GetConnectedLoggerType()
{
    CLogicManager* logic = CoreAccess::LogicManager();
    // 0.0 also stands for a missing manager.
    return logic ? logic->GetConnectedLoggerType() : 0.0;
}

bool CRunCommands::GetTallyonSearchFlag()
{
    CLogicManager* logic = CoreAccess::LogicManager();
    return logic && logic->GetTallyonSearchFlag();
}

void CRunCommands::StartLoggersDetection()
{
    if (CLogicManager* logic = CoreAccess::LogicManager())
        logic->StartLoggersDetection();
}

void CRunCommands::StopCmd()
{
    // The logger is passed even when null; the static function is called either way.
    CLogicManager::StopCmd(ActiveLogger(), true);
}

void CRunCommands::ManualSampleToQueu()
{
    CLogicManager::ManualSampleToQueu(ActiveLogger(), true);
}

void CRunCommands::SendDownloadCmd()
{
    CLogicManager::SendDownloadCmd(ActiveLogger(), true);
}

QList<int> CRunCommands::LastFolderKeys()
{
    QList<int> keys;
    CLogicManager* logic = CoreAccess::LogicManager();
    CDataFolder* folder = logic ? logic->m_DataManager.GetLastFolder() : nullptr;
    // A missing manager and a store without a folder both end here, with an empty list.
    if (!folder)
        return keys;
    // One locked copy of its own: the parser thread may add keys meanwhile.
    return folder->m_Keys.copy();
}

void CRunCommands::ClearDataStore()
{
    if (CLogicManager* logic = CoreAccess::LogicManager())
        logic->m_DataManager.Clear();
}

void CRunCommands::ClearOnLineFunctions()
{
    if (CLogicManager* logic = CoreAccess::LogicManager())
        logic->ClearOnLineFunctions();
}

static XMLRPC* UploadClient()
{
    // The manager is passed on unchecked, so callers test the returned client before using it.
    return XMLRPC::Of(CoreAccess::LogicManager());
}

void CRunCommands::StartLiveUpload(const QList<int>& keys)
{
    if (XMLRPC* client = UploadClient())
        client->StartLiveUpload(keys);
}

void CRunCommands::StopUpload()
{
    if (XMLRPC* client = UploadClient())
        client->StopUpload();
}

void CRunCommands::EndExperiment()
{
    if (XMLRPC* client = UploadClient())
        client->EndExperiment();
}

CRunCommands* CRunCommands::Default()
{
    // Built on the first call and shared by all callers, who must not delete it.
    static CRunCommands commands;
    return &commands;
}
