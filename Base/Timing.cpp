#include "Base/Timing.h"

#include <atomic>
#include <cmath>

namespace {
std::atomic<double> g_scale{1.0};
}

namespace Timing {
int Ms(int milliseconds)
{
    if (milliseconds <= 0)
        return milliseconds;
    const double scaled = std::round(milliseconds * g_scale.load(std::memory_order_relaxed));
    // A positive period never becomes 0: that would turn a wait into a busy loop.
    return scaled < 1.0 ? 1 : static_cast<int>(scaled);
}
void SetScale(double scale) { g_scale.store(scale > 0 ? scale : 1.0, std::memory_order_relaxed); }
double Scale() { return g_scale.load(std::memory_order_relaxed); }
}  // namespace Timing
