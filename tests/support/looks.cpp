// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "looks.h"

#include <QApplication>
#include <QStyle>

QPalette DarkPalette()
{
    // The palette is first derived from the button colour; the roles set below replace the derived
    // ones in every colour group, so disabled text is as light as enabled text.
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(text, QColor(230, 230, 230));
    return dark;
}

LookScope::LookScope(const QString& style, const QPalette& palette)
    : style_(QApplication::style()->name()), palette_(QApplication::palette())
{
    // Setting a style deletes the one before, hence the saved name instead of a pointer. The
    // palette follows the style, whose change may reset it.
    QApplication::setStyle(style);
    QApplication::setPalette(palette);
}

LookScope::~LookScope()
{
    QApplication::setStyle(style_);
    QApplication::setPalette(palette_);
}
