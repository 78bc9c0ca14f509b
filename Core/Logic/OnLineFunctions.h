#pragma once
#include "Core/Data/OnLineFunctionRecord.h"

#include <QObject>
#include <QVector>

// The live functions of a run: registration of up to ten, and the pass that
// extends their result series after each stored batch of sample rows.
class CCalculateOnLineFunctions : public QObject
{
    Q_OBJECT
public:
    explicit CCalculateOnLineFunctions(COnLineFunctionTable* table = nullptr, QObject* parent = nullptr);
    void SetTable(COnLineFunctionTable* table) { m_pTable = table; }

    // Fills the next free record (GUI thread); 0 when ten are in use.
    int AddFunction(int g1Kind, int g2Kind, int g1Sensor, int g2Sensor, quint8 g1Format, quint8 g2Format,
                    int g1Measurement, int g2Measurement, const QString& name, const QString& unit,
                    qint16 unitPrefix, qint16 id, double a, double b, double c, int g1Key, int g2Key,
                    quint8 g1Time, quint8 g2Time);
    // Appends to every bound record's result what the samples stored since
    // the last pass make computable. Storing thread, under the store's run
    // lock; a record lacking an input it uses is skipped.
    void CalculateNewSamples();

private:
    void Calculate(OnLineFunctionRecord& r);
    void OneInput(OnLineFunctionRecord& r, int n1);
    void TwoInputs(OnLineFunctionRecord& r, int n1);
    void DeltaY(OnLineFunctionRecord& r, int n1);
    void Derivative(OnLineFunctionRecord& r, int n1);
    void Integral(OnLineFunctionRecord& r, int n1);
    void Extremum(OnLineFunctionRecord& r, int n1);
    void Flush(OnLineFunctionRecord& r);

    COnLineFunctionTable* m_pTable;
    // Scratch of one pass: input samples read and result samples to append.
    QVector<double> m_X1, m_Y1, m_X2, m_Y2, m_OutX, m_OutY;
};
