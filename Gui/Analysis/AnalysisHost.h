#pragma once
#include <QList>

class CDataManager;
class CFunctions;
class CSensorInfo;
class CSetupInfo;

// What the analysis dialogs use of the workspace: the analysis object, the
// store and catalogue, the current graph's plots and cursor range, the set-up
// of the next run, and the announcement of a computed series. The workspace
// manager implements it and hands itself to each dialog it opens, so the
// dialogs do not depend on the shell. GUI thread only.
class IAnalysisHost
{
public:
    virtual ~IAnalysisHost() = default;

    virtual CFunctions& Functions() = 0;
    virtual CDataManager* DataStore() const = 0;
    virtual const CSensorInfo* Catalogue() const = 0;
    // The current graph window's selected plot with its cursor samples and
    // X-axis key; -1 (outputs untouched) without a graph window or a plot.
    virtual int GetCursorRange(int* first, int* last, int* xKey) const = 0;
    // The keys of the current graph window's plots; untouched without one.
    virtual void GetPlotKeys(QList<int>* keys) const = 0;
    // The set-up of the next run, or null without a set-up window.
    virtual CSetupInfo* GetSetupInfo() const = 0;
    // Announces a computed series: its history row under the source's, then
    // the hub's newFunctionData (new key, source key, third).
    virtual void AnnounceFunctionResult(int sourceKey, int newKey, int third, bool deletable, bool expand) = 0;
};
