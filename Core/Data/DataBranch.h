#pragma once
#include "App/Base/LockedList.h"

#include <QColor>
#include <QList>
#include <QString>

// One data series: X and Y lists of equal length (each under its own mutex),
// how to show it, and the keys that tie it to its run, its source and the
// series computed from it.
class CDataBranch
{
public:
    CDataBranch() = default;
    CDataBranch(const CDataBranch&) = delete;
    CDataBranch& operator=(const CDataBranch&) = delete;

    // Appends one sample: X mutex, then Y mutex (the only nested pair).
    bool AddSample(double x, double y);
    // Appends x and a repeat of the last Y (0.0 for an empty series).
    void AddRepeatedSample(double x);
    // Appends many samples under one X and one Y lock; the lists must be of
    // equal length.
    void AddSamples(const double* x, const double* y, int count);
    // Appends converted samples of the sample path under one X and one Y
    // lock. A Y equal to `repeatMark` repeats the Y before it (0.0 for an
    // empty series), as AddRepeatedSample does.
    void AddConvertedSamples(const double* x, const double* y, int count, double repeatMark);
    // Room for `count` samples in both lists, so a run that knows its length
    // does not copy its lists as they grow.
    void Reserve(int count);
    double GetValue(int i) const;
    double GetTime(int i) const;
    // The last X truncated toward zero, -1 for an empty series.
    int GetLastTime() const;
    // Number of complete samples (the shorter of the two lists).
    int Count() const;
    // Copies samples [from, from + count) of both lists under one X and one
    // Y lock, so a reader sees equal lengths; count < 0 copies to the end.
    // Answers the number copied.
    int CopyRange(int from, int count, QList<double>* x, QList<double>* y) const;

    CLockedList<double> m_XValues;
    CLockedList<double> m_YValues;
    QString m_Name;
    QString m_Unit;
    qint16 m_UnitPrefix = 0;
    qint32 m_Key = -1;
    CLockedList<int> m_FunctionResultKeys;
    qint32 m_FunctionSourceKey = -1;
    CLockedList<int> m_DerivedKeys;
    qint32 m_ParentKey = -1;
    double m_Rate = 0.0;
    qint32 m_RateIndex = -1;
    qint32 m_SeriesKind = -1;
    qint32 m_PortIndex = -1;
    qint32 m_MeasurementIndex = -1;
    QString m_ResultText;
    QColor m_Color;
};
