#include "App/RunCommands.h"

#include "App/Base/CoreAccess.h"
#include "Core/Data/DataFolder.h"
#include "Core/Logic/LogicManager.h"

bool CRunCommands::IsLoggerAllowToRun()
{
    // TODO(stand-in): CLogicManager::IsLoggerAllowToRun (the link device's
    // pause between fast runs) comes with the run-control core.
    return true;
}

bool CRunCommands::IsLoggerConnected()
{
    CLogicManager* logic = CoreAccess::LogicManager();
    return logic && logic->IsLoggerConnected();
}

double CRunCommands::GetConnectedLoggerType()
{
    CLogicManager* logic = CoreAccess::LogicManager();
    return logic ? logic->GetConnectedLoggerType() : 0.0;
}

bool CRunCommands::GetTallyonSearchFlag()
{
    // TODO(stand-in): CLogicManager::GetTallyonSearchFlag.
    return false;
}

void CRunCommands::StartLoggersDetection()
{
    if (CLogicManager* logic = CoreAccess::LogicManager())
        logic->StartLoggersDetection();
}

void CRunCommands::StopCmd()
{
    if (CLogicManager* logic = CoreAccess::LogicManager())
        CLogicManager::StopCmd(logic->m_pActiveLogger, true);
}

void CRunCommands::ManualSampleToQueu()
{
    // TODO(stand-in): CLogicManager::ManualSampleToQueu(m_pActiveLogger, true).
}

void CRunCommands::SendDownloadCmd()
{
    // TODO(stand-in): CLogicManager::SendDownloadCmd(m_pActiveLogger, true).
}

QList<int> CRunCommands::LastFolderKeys()
{
    QList<int> keys;
    CLogicManager* logic = CoreAccess::LogicManager();
    CDataFolder* folder = logic ? logic->m_DataManager.GetLastFolder() : nullptr;
    if (!folder)
        return keys;
    // One locked copy: the parser thread may add keys meanwhile.
    QMutexLocker lock(&folder->m_Keys.m_Mutex);
    keys = folder->m_Keys.m_List;
    return keys;
}

void CRunCommands::ClearDataStore()
{
    if (CLogicManager* logic = CoreAccess::LogicManager())
        logic->m_DataManager.Clear();
}

void CRunCommands::ClearOnLineFunctions()
{
    if (CLogicManager* logic = CoreAccess::LogicManager())
        logic->m_nOnLineFunctions = 0;
}

void CRunCommands::StartLiveUpload(const QList<int>&)
{
    // TODO(stand-in): XMLRPC::StartLiveUpload comes with the upload client.
}

void CRunCommands::StopUpload()
{
    // TODO(stand-in): XMLRPC::StopUpload.
}

void CRunCommands::EndExperiment()
{
    // TODO(stand-in): XMLRPC::EndExperiment.
}

CRunCommands* CRunCommands::Default()
{
    static CRunCommands commands;
    return &commands;
}
