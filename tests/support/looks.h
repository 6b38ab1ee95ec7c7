// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>
#include <QString>

// A palette of a dark desktop theme: light text on dark faces.
QPalette DarkPalette();

// The application's style and palette while it lives; those before come back afterwards.
class LookScope {
public:
    LookScope(const QString& style, const QPalette& palette);
    ~LookScope();
    LookScope(const LookScope&) = delete;
    LookScope& operator=(const LookScope&) = delete;

private:
    QString style_;
    QPalette palette_;
};
