// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The outside programs' checks: each failed expectation is reported as it comes, and counted for
// the program's exit status.

#include <cstdio>

inline int failures = 0;

inline void Expect(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}
