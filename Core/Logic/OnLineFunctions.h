#pragma once
#include <QObject>

// TODO(stand-in): the live-function calculator. The analysis issue brings the
// calculation; until then a stored row has no live function to update.
class CCalculateOnLineFunctions : public QObject
{
public:
    explicit CCalculateOnLineFunctions(QObject* parent = nullptr) : QObject(parent) {}
    void CalculateNewSamples() {}
};
