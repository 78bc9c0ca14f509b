#pragma once

// Sanitizer builds run several times slower. A hang guard (a bound far above
// the normal time, there only so a hang fails instead of stalling the suite)
// is scaled by this; the heaviest size cases may use SanitizedOr.
// ThreadSanitizer checks every memory access and every lock against a
// history of each thread, and is several times slower again than
// AddressSanitizer.
#if defined(__SANITIZE_THREAD__)
#define SV_THREAD_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SV_THREAD_SANITIZED 1
#endif
#endif

#if defined(SV_SANITIZED_BUILD) && defined(SV_THREAD_SANITIZED)
constexpr int kSanitizerScale = 25;
constexpr bool kSanitizedBuild = true;
#elif defined(SV_SANITIZED_BUILD)
constexpr int kSanitizerScale = 10;
constexpr bool kSanitizedBuild = true;
#else
constexpr int kSanitizerScale = 1;
constexpr bool kSanitizedBuild = false;
#endif

// `normal` in a normal build, `sanitized` under a sanitizer.
constexpr int SanitizedOr(int normal, int sanitized) { return kSanitizedBuild ? sanitized : normal; }
