#pragma once

// The online upload as the run control keeps it. The program hands the logic
// manager a maker (the Online library implements the service); the logic
// manager makes one with the loggers and stops it with them, so its worker
// never outlives the store it reads.
class IUploadService
{
public:
    virtual ~IUploadService() = default;
    // Ends the worker thread; true when it ended in time. Safe to repeat.
    virtual bool StopThread() = 0;
};
