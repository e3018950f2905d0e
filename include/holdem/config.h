// The macros of the public headers: what each library exports, and the inlining of the strength.
#pragma once

// A shared library exports its public declarations and nothing else, as it is built with hidden
// visibility; a Windows DLL also needs its users to say that they import. HOLDEM_SHARED comes
// with the shared libraries' targets, HOLDEM_BUILDING_<LIBRARY> only while one is built.
#if defined(_WIN32)
#if defined(HOLDEM_SHARED)
#define HOLDEM_EXPORT __declspec(dllexport)
#define HOLDEM_IMPORT __declspec(dllimport)
#else
#define HOLDEM_EXPORT
#define HOLDEM_IMPORT
#endif
#else
#define HOLDEM_EXPORT __attribute__((visibility("default")))
#define HOLDEM_IMPORT __attribute__((visibility("default")))
#endif

#if defined(HOLDEM_BUILDING_CARDS)
#define HOLDEM_CARDS_API HOLDEM_EXPORT
#else
#define HOLDEM_CARDS_API HOLDEM_IMPORT
#endif
#if defined(HOLDEM_BUILDING_EVAL)
#define HOLDEM_EVAL_API HOLDEM_EXPORT
#else
#define HOLDEM_EVAL_API HOLDEM_IMPORT
#endif
#if defined(HOLDEM_BUILDING_EQUITY)
#define HOLDEM_EQUITY_API HOLDEM_EXPORT
#else
#define HOLDEM_EQUITY_API HOLDEM_IMPORT
#endif

// For the strength's look-up, which is where a caller's loop over hands spends its time: a call
// costs as much as the look-up, so it is inlined whatever the compiler would judge.
#if defined(_MSC_VER)
#define HOLDEM_ALWAYS_INLINE __forceinline
#else
#define HOLDEM_ALWAYS_INLINE [[gnu::always_inline]] inline
#endif
