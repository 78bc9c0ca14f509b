#include "Core/Data/SeriesNames.h"

#include "Core/Data/DataBranch.h"
#include "Core/Data/DataFolder.h"
#include "Core/Data/DataManager.h"
#include "App/Base/Constants.h"
#include "App/Base/CoreAccess.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Sensors/SensorInfo.h"

namespace SeriesNames {

namespace {

QString SensorName(const CSensorInfo* catalogue, const CDataBranch* series)
{
    const int kind = series->m_SeriesKind;
    if (!catalogue || kind < 0 || kind >= SensorKindCount)
        return QString();
    return catalogue->m_Sensors[kind].m_Name;
}

}  // namespace

QString Distinction(const CDataManager* store, const CDataBranch* series)
{
    if (!store || !series)
        return QString();
    const CLogicManager* logic = store->m_pLogicManager ? store->m_pLogicManager : g_pLogicManager;
    const CSensorInfo* catalogue = logic && logic->m_SensorInfo.IsBuilt() ? &logic->m_SensorInfo : nullptr;
    const QString own = SensorName(catalogue, series);
    // Recorded series belong to their run's folder; results are named by
    // their formula and stand under their source.
    const CDataFolder* run = own.isEmpty() ? nullptr : store->GetFolder(series->m_ParentKey);
    if (!run)
        return QString();
    for (int key : run->m_Keys.copy()) {
        const CDataBranch* other = key == series->m_Key ? nullptr : store->GetBranch(key);
        if (other && other->m_Name == series->m_Name && other->m_Unit == series->m_Unit &&
            SensorName(catalogue, other) != own)
            return own;
    }
    return QString();
}

QString Display(const CDataManager* store, const CDataBranch* series, const QString& text)
{
    const QString sensor = Distinction(store, series);
    return sensor.isEmpty() ? text : sensor + QStringLiteral(": ") + text;
}

QString FitText(const CDataBranch* series)
{
    // Fits keep their formula as the second text; other results their name.
    return series && series->m_SeriesKind == MathFunctionKind2 ? series->m_ResultText : QString();
}

}  // namespace SeriesNames
