#pragma once

// Sanitizer builds run several times slower. A hang guard (a bound far above
// the normal time, there only so a hang fails instead of stalling the suite)
// is scaled by this; the heaviest size cases may use SanitizedOr.
#ifdef SV_SANITIZED_BUILD
constexpr int kSanitizerScale = 10;
constexpr bool kSanitizedBuild = true;
#else
constexpr int kSanitizerScale = 1;
constexpr bool kSanitizedBuild = false;
#endif

// `normal` in a normal build, `sanitized` under a sanitizer.
constexpr int SanitizedOr(int normal, int sanitized) { return kSanitizedBuild ? sanitized : normal; }
