/*
 * Reads each input as a video window block and aborts on an unexpected answer or axis angle. The
 * window is new for each input, while the workspace under it is made once and kept.
 */
#include "fuzz/video_fuzz.h"

#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Video/VideoAnlysisWindow.h"

#include <QByteArray>
#include <QDataStream>

#include <cmath>
#include <cstdlib>

namespace {
struct FuzzWorkspace {
    FuzzWorkspace()
    {
        base.m_pSignals = &hub;
        base.SetDataStore(&store);
        store.CreateFolder();
    }
    CSciventaSignals hub;
    CDataManager store;
    CWorkspaceBase base;
};
}  // namespace

int VideoFuzzOne(const uint8_t* data, size_t size)
{
    static FuzzWorkspace* ws = new FuzzWorkspace;
    // Not set up: the reader runs as it does for a block past the window limit.
    CVideoAnlysisWindow window(&ws->base, Qt::SubWindow);
    QDataStream s(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    const int r = window.LoadFromStream(s);
    if (r != 0 && r != -4)
        std::abort();
    // The finite test is needed beside the range: NaN compares false with both bounds and would
    // pass them.
    if (!std::isfinite(window.m_dAxisAngle) || window.m_dAxisAngle < -45.0 || window.m_dAxisAngle > 80.0)
        std::abort();
    return 0;
}
