#include "Core/Data/SeriesNames.h"

#include "Core/Data/DataBranch.h"
#include "Core/Data/DataFolder.h"
#include "Core/Data/DataManager.h"
#include "Base/Constants.h"
#include "Core/Sensors/SensorInfo.h"

#include <QHash>
#include <QPair>

namespace SeriesNames {

namespace {

QString SensorName(const CSensorInfo* catalogue, const CDataBranch* series)
{
    const int kind = series ? series->m_SeriesKind : -1;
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

// Everything the names depend on: each series' identity, parent, kind and
// texts with its kind's sensor name, and the runs. Equal fingerprints give
// equal names; working it out is one pass, far less than the names.
quint64 Fingerprint(const CDataManager* store, const CSensorInfo* catalogue, const QList<CDataBranch*>& series)
{
    quint64 h = 1469598103934665603ULL;
    const auto mix = [&h](quint64 v) { h = (h ^ v) * 1099511628211ULL; };
    mix(quintptr(catalogue));
    for (const CDataBranch* b : series) {
        mix(quintptr(b));
        if (!b)
            continue;
        mix(quint32(b->m_Key));
        mix(quint32(b->m_ParentKey));
        mix(quint32(b->m_SeriesKind));
        mix(qHash(b->m_Name));
        mix(qHash(b->m_Unit));
        mix(qHash(SensorName(catalogue, b)));
    }
    const int runs = store->GetFolderCount();
    mix(quint32(runs));
    for (int i = 0; i < runs; ++i) {
        const CDataFolder* run = store->GetFolderAt(i);
        mix(quintptr(run));
        mix(run ? quint32(run->m_Id) : 0u);
    }
    return h;
}

// The names of one store as last worked out.
struct Names {
    const CDataManager* store = nullptr;
    quint64 fingerprint = 0;
    QHash<const CDataBranch*, QString> distinctions;  // only the series that need one
};

void Work(const CDataManager* store, const CSensorInfo* catalogue, const QList<CDataBranch*>& series, Names* out)
{
    // Series of one run with the same name and unit read alike, recorded or
    // derived (d(Acceleration) / dt of X and of Y too): each is told apart by
    // its sensor when the group holds another sensor's series.
    using Group = QPair<const CDataFolder*, QPair<QString, QString>>;
    struct Member {
        const CDataBranch* series;
        QString sensor;
    };
    QHash<Group, QList<Member>> groups;
    for (const CDataBranch* b : series) {
        if (!b)
            continue;
        const CDataFolder* run = nullptr;
        const CDataBranch* origin = Origin(store, b, &run);
        if (run)
            groups[Group(run, qMakePair(b->m_Name, b->m_Unit))].append({b, SensorName(catalogue, origin)});
    }
    out->distinctions.clear();
    for (const QList<Member>& group : qAsConst(groups)) {
        if (group.size() < 2)
            continue;
        bool mixed = false;
        for (const Member& m : group)
            mixed = mixed || m.sensor != group.first().sensor;
        if (!mixed)
            continue;
        for (const Member& m : group)
            if (!m.sensor.isEmpty())
                out->distinctions.insert(m.series, m.sensor);
    }
}

}  // namespace

namespace {
// The names of the store, worked out again only when it changed.
const Names& CurrentNames(const CDataManager* store, const CSensorInfo* catalogue)
{
    thread_local Names names;
    const QList<CDataBranch*> all = store->m_Branches.copy();
    const quint64 fingerprint = Fingerprint(store, catalogue, all);
    if (names.store != store || names.fingerprint != fingerprint) {
        Work(store, catalogue, all, &names);
        names.store = store;
        names.fingerprint = fingerprint;
    }
    return names;
}
}  // namespace

QString Distinction(const CDataManager* store, const CSensorInfo* catalogue, const CDataBranch* series)
{
    if (!store || !series || !catalogue || !catalogue->IsBuilt())
        return QString();
    return CurrentNames(store, catalogue).distinctions.value(series);
}

QHash<const CDataBranch*, QString> Distinctions(const CDataManager* store, const CSensorInfo* catalogue)
{
    if (!store || !catalogue || !catalogue->IsBuilt())
        return {};
    return CurrentNames(store, catalogue).distinctions;
}

QString Display(const QString& distinction, const QString& text)
{
    return distinction.isEmpty() ? text : distinction + QStringLiteral(": ") + text;
}

QString Display(const CDataManager* store, const CSensorInfo* catalogue, const CDataBranch* series,
                const QString& text)
{
    return Display(Distinction(store, catalogue, series), text);
}

QString FitText(const CDataBranch* series)
{
    // Fits keep their formula as the second text; other results their name.
    return series && series->m_SeriesKind == MathFunctionKind2 ? series->m_ResultText : QString();
}

}  // namespace SeriesNames
