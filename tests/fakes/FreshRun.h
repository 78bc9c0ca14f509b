#pragma once
#include "Core/Data/DataManager.h"
#include "Core/Data/DataFolder.h"
#include "fakes/FakeLogger.h"

// Empties the store (the logger counted as stopped meanwhile, so no run is
// locked) and starts a new live run on the fake logger, as a benchmark does
// before each timed pass.
inline void StartFreshRun(CDataManager& store, CFakeLogger& logger)
{
    logger.m_bRunning = false;
    while (store.GetFolderCount() > 0)
        store.DeleteFolder(store.GetFolderAt(0)->m_Id);
    logger.m_bRunning = true;
    logger.ResetRun();
    store.CreateRunData(&logger, 1);
}
