#pragma once

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

// A hand-over from one thread to another through Qt's event queue (a queued
// call or signal). Qt is not built with ThreadSanitizer and orders the two
// sides inside its own library, where the race checker cannot look; the
// sending side reports Released(key) before it posts, the receiving side
// Acquired(key) when the call arrives. Nothing in other builds.
namespace HandOver {
inline void Acquired(const void* key)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(key));
#else
    (void)key;
#endif
}
inline void Released(const void* key)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(key));
#else
    (void)key;
#endif
}
}  // namespace HandOver
