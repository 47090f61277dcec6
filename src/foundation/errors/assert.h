#pragma once
// QOR_ASSERT guards invariants of our own code. It is active in Debug builds
// (and so in tests); failures the design names are exceptions, never asserts.
#include <cstdio>
#include <cstdlib>

#if defined(QOR_ENABLE_ASSERTS) && QOR_ENABLE_ASSERTS
#define QOR_ASSERT(cond, msg)                                                                           \
    do {                                                                                                \
        if (!(cond)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", __FILE__, __LINE__, #cond, msg); \
            std::abort();                                                                               \
        }                                                                                               \
    } while (0)
#else
#define QOR_ASSERT(cond, msg) ((void)0)
#endif
