/*
 * Builds the objects that the analysis code runs against, fills series for it, and supplies the
 * comparisons and the reader of reference data files. A test constructs CAnalysisFixture, makes
 * series through Series() or Values(), hands the returned key or its branch to m_Functions, and
 * reads the outcome with Ys() and Xs(). The signal hub and the refusal reporter are registered
 * outside the object, through CoreAccess and CFunctions. A new fixture therefore replaces what was
 * registered before and its destructor clears both, so two fixtures must not be alive at once.
 */
#pragma once
// A real data store (the logic manager's, with its sensor catalogue), a
// signal hub and an analysis object whose refusals are recorded, not shown.
#include "Analysis/Functions.h"
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Core/Data/DataManager.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Sensors/SensorInfo.h"

#include <QFile>
#include <QMap>
#include <QPair>
#include <QStandardPaths>
#include <QStringList>
#include <QVector>
#include <cmath>

struct Refusal
{
    QString title;
    QString text;
};

class CAnalysisFixture
{
public:
    CAnalysisFixture()
    {
        // Set before the other objects are made, so that a standard path they ask for is already a
        // test directory and not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        m_Hub = new CSciventaSignals;
        CoreAccess::SetSignals(m_Hub);
        m_Logic = new CLogicManager;
        m_Logic->m_SensorInfo.BuildSensorsList();
        // Points into m_Logic, so it is not deleted separately and is invalid once m_Logic is
        // gone.
        m_Store = &m_Logic->m_DataManager;
        m_Owner = new QObject;
        m_Functions = new CFunctions(m_Owner);
        CFunctions::SetRefusalReporter([this](const QString& title, const QString& text) {
            m_Refusals.append({title, text});
        });
    }
    ~CAnalysisFixture()
    {
        // The reporter holds a pointer to this fixture, so it is withdrawn before anything is
        // destroyed. The hub is deleted last, after CoreAccess has let go of it.
        CFunctions::SetRefusalReporter(nullptr);
        delete m_Functions;
        delete m_Owner;
        delete m_Logic;
        CoreAccess::SetSignals(nullptr);
        delete m_Hub;
    }

    // A series of `kind` with the given X and values; returns its key.
    int Series(const QVector<double>& x, const QVector<double>& v, double dt = 1.0,
               const QString& name = QStringLiteral("G"), const QString& unit = QStringLiteral("u"),
               short prefix = 0, int kind = -1)
    {
        const int key = m_Store->CreateBranch(kind, dt, 0, 0, -1);
        CDataBranch* b = m_Store->GetBranch(key);
        b->m_Name = name;
        b->m_Unit = unit;
        b->m_UnitPrefix = prefix;
        // The shorter vector decides, so AddSamples() never reads past either array: 4 X and 3
        // values store 3 samples.
        const int n = std::min(x.size(), v.size());
        b->AddSamples(x.constData(), v.constData(), n);
        return key;
    }
    // Values at X 0, 1, 2, ...
    int Values(const QVector<double>& v, double dt = 1.0)
    {
        QVector<double> x(v.size());
        for (int i = 0; i < v.size(); ++i)
            x[i] = i;
        return Series(x, v, dt);
    }
    // The first sensor kind whose first measurement is in milli units; -1 for none.
    int MilliKind() const
    {
        // Reads the sensor table, which is filled by BuildSensorsList() in the constructor.
        for (int kind = 0; kind < SensorKindCount; ++kind)
            if (m_Logic->m_SensorInfo.m_Sensors[kind].m_Measurements[0].m_UnitPrefix == 2)
                return kind;
        return -1;
    }
    CDataBranch* Branch(int key) const { return m_Store->GetBranch(key); }
    int BranchCount() const { return m_Store->m_Branches.count(); }
    QString LastRefusal() const { return m_Refusals.isEmpty() ? QString() : m_Refusals.last().text; }
    // Answers only the latest text but clears the whole record, so an earlier refusal is lost and
    // the next check starts empty.
    QString TakeRefusal()
    {
        const QString text = LastRefusal();
        m_Refusals.clear();
        return text;
    }

    CSciventaSignals* m_Hub = nullptr;
    CLogicManager* m_Logic = nullptr;
    CDataManager* m_Store = nullptr;
    QObject* m_Owner = nullptr;
    CFunctions* m_Functions = nullptr;
    QList<Refusal> m_Refusals;
};

// A null branch gives an empty vector, so a comparison with expected values fails instead of
// crashing.
inline QVector<double> Ys(const CDataBranch* b)
{
    const QList<double> v = b ? b->m_YValues.copy() : QList<double>();
    return QVector<double>(v.begin(), v.end());
}
inline QVector<double> Xs(const CDataBranch* b)
{
    const QList<double> v = b ? b->m_XValues.copy() : QList<double>();
    return QVector<double>(v.begin(), v.end());
}

// The tolerance is absolute up to a size of 1 and relative above it: 1000 and 1000.0000005 differ
// by 5e-7 and are near, since 1e-9 * 1000 allows 1e-6. NaN is not near anything, itself included.
inline bool Near(double a, double b, double tolerance = 1e-9)
{
    if (a == b)
        return true;
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}
inline bool NearAll(const QVector<double>& a, const QVector<double>& b, double tolerance = 1e-9)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!Near(a[i], b[i], tolerance))
            return false;
    return true;
}

// A dataset of tests/data/strd: its columns and certified values.
struct StrdSet
{
    QVector<double> y;
    QVector<double> x;
    QMap<QString, double> certified;
    bool ok = false;
};

// Lines that start with '#' are comments, except that one of four words whose second is
// "certified" stores its fourth word as a number under its third. Other lines that are not blank
// are data, with y in the first column and x in the second. A file that cannot be opened, or that
// holds no data, leaves ok false.
inline StrdSet ReadStrd(const QString& name)
{
    StrdSet set;
    QFile file(QStringLiteral(SV_STRD_DIR "/") + name + QStringLiteral(".dat"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return set;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (line.startsWith(QLatin1Char('#'))) {
            if (parts.size() == 4 && parts[1] == QLatin1String("certified"))
                set.certified[parts[2]] = parts[3].toDouble();
            continue;
        }
        if (parts.isEmpty())
            continue;
        set.y.append(parts[0].toDouble());
        // A file with a single column leaves x empty, so x must not be indexed by the size of y
        // without a check.
        if (parts.size() > 1)
            set.x.append(parts[1].toDouble());
    }
    set.ok = !set.y.isEmpty();
    return set;
}
