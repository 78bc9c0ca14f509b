#pragma once
#include <QString>

class CDataBranch;
class QWidget;

// TODO(stand-in): the analysis algorithms; derivatives, integrals, fits and
// the blood-pressure analysis come with the data-analysis issue.
class CFunctions
{
public:
    explicit CFunctions(QWidget* parent) : m_pParent(parent) {}

    CDataBranch* Calculate(short id, int sourceKey, bool firstOption, int from, int to, int xKey,
                           bool secondOption, double a, double b, double c, QString& text1,
                           QString& text2);
    void BloodPressure(CDataBranch* cuff);

private:
    QWidget* m_pParent;
};
