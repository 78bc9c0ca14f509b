#pragma once
#include <QMutex>
#include <QVector>

// The rows a probe manager's parser thread stores, for the test thread to
// read. A probe appends to m_Rows holding m_RowMutex.
class CRowLog
{
public:
    QVector<QVector<double>> Rows() const
    {
        // A copy of its own: one sharing m_Rows would be read here while
        // the parser appends.
        QMutexLocker lock(&m_RowMutex);
        return QVector<QVector<double>>(m_Rows.cbegin(), m_Rows.cend());
    }

protected:
    mutable QMutex m_RowMutex;
    QVector<QVector<double>> m_Rows;
};
