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

// The recorded series `series` comes from (itself when recorded) and, to
// *run, that series' run; results name their source as parent.
const CDataBranch* Origin(const CDataManager* store, const CDataBranch* series, const CDataFolder** run)
{
    // A damaged project may hold a loop of parents: a bounded walk.
    for (int steps = 0; series && steps < 64; ++steps) {
        if (const CDataFolder* folder = store->GetFolder(series->m_ParentKey)) {
            if (run)
                *run = folder;
            return series;
        }
        series = store->GetBranch(series->m_ParentKey);
    }
    return nullptr;
}

}  // namespace

QString Distinction(const CDataManager* store, const CDataBranch* series)
{
    if (!store || !series)
        return QString();
    const CLogicManager* logic = store->m_pLogicManager ? store->m_pLogicManager : g_pLogicManager;
    const CSensorInfo* catalogue = logic && logic->m_SensorInfo.IsBuilt() ? &logic->m_SensorInfo : nullptr;
    if (!catalogue)
        return QString();
    const CDataFolder* run = nullptr;
    const QString own = SensorName(catalogue, Origin(store, series, &run));
    if (own.isEmpty() || !run)
        return QString();
    // Any series of the same run, recorded or derived (d(Acceleration) / dt
    // of X and of Y read alike too), with the same texts from another sensor.
    for (const CDataBranch* other : store->m_Branches.copy()) {
        if (!other || other == series || other->m_Name != series->m_Name || other->m_Unit != series->m_Unit)
            continue;
        const CDataFolder* otherRun = nullptr;
        const CDataBranch* origin = Origin(store, other, &otherRun);
        if (otherRun == run && SensorName(catalogue, origin) != own)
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
