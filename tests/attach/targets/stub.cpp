// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// A library that stands in for a QtCore of another Qt than the probe's, by its name and its
// symbol versions alone, and a program that needs it.

#ifdef STUB_PROGRAM
extern "C" int stub_function();
int main()
{
    return stub_function();
}
#else
extern "C" int stub_function()
{
    return 0;
}
#endif
