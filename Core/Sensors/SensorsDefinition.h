#pragma once
#include <QMutex>
#include <QString>

class QDataStream;

// One user-defined sensor: two reference points and the integer scaling a
// logger can apply.
class CNamePairRecord
{
public:
    QString m_Name;
    QString m_Unit;
    double m_Volts1 = 0.0;
    double m_Volts2 = 0.0;
    double m_Value1 = 0.0;
    double m_Value2 = 0.0;
    int m_RatioNum = 0;
    int m_RatioDen = 1;
    int m_ScaleDiv10 = 0;
    int m_OffsetCounts = 0;
};

// Up to ten user-defined linear sensors, kept in "Defined Sensors.ds".
class CSensorsDefinition
{
public:
    static constexpr int MaxDefinitions = 10;

    enum LoadResult {
        Loaded = 0,        // definitions read from the file
        CreatedDefaults,   // no file: the defaults were set and written
        DefaultsForOldVersion,  // version 1.0..1.1: the defaults
        OpenFailed,        // the file exists but cannot be read
        BadHeader,         // not a definitions file, or a version below 1
        BadCount,          // count outside 0..10
        Truncated,         // the file ends inside the definitions
    };

    // fileName defaults to "Defined Sensors.ds" in the working directory.
    explicit CSensorsDefinition(const QString& fileName = QString());
    virtual ~CSensorsDefinition();  // writes the definitions back

    void Init(const QString& fileName = QString());
    QString GetFileName() const { return m_FileName; }
    short GetCount() const { return m_Count; }
    bool CanAdd() const { return m_Count <= 9; }
    bool AddDefinition(const QString& name);
    void SetDefinition(int index, const QString& name, const QString& unit, double volts1,
                       double volts2, double value1, double value2);
    CNamePairRecord* GetDefinitionAt(int index);
    CNamePairRecord GetDefinition(int index) const;
    QString GetName(int index) const;
    void ComputeScaling(short index);
    void ComputeScaling(int index) { ComputeScaling(static_cast<short>(index)); }
    static void FindBestRatio(double x, int& p, int& q);
    void SetDefaults();

    // Reads (m_Saving false) or writes the file body. Reading loses nothing in
    // memory unless the whole file is sound.
    LoadResult Serialize(QDataStream& stream);
    bool SaveFile();
    LoadResult LoadFile();
    LoadResult LastLoadResult() const { return m_LastLoad; }

private:
    QString m_FileName;
    short m_Count = 0;
    CNamePairRecord m_Definitions[MaxDefinitions];
    bool m_Saving = false;
    QMutex m_Mutex;
    LoadResult m_LastLoad = Loaded;
};
