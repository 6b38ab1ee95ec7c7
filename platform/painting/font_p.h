// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"
#include "platform/base/component_p.h"

#include <QFont>
#include <optional>

namespace Cyclomat {

// The font that the desktop gives a program that sets none of its own. A form's controls show
// the fonts that their definitions store, laid out for the old desktop's; the desktop's own font
// says nothing about what they should show.
CYCLOMAT_EXPORT QFont DesktopFont();

// A font as the controls use it: a name, a height (negative: the character height in pixels;
// positive: the cell height), a colour and a style. Writing an attribute that differs, or
// copying another font, raises OnChange once. A font may also show a Qt font exactly, one that
// a Qt program set around the control: its attributes then say what that font is.
class CYCLOMAT_EXPORT TFont : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(Cyclomat::Platform::TFontStyles Style READ Style WRITE SetStyle)
public:
    explicit TFont(QObject* parent = nullptr) : TPersistent(parent) {}

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Height() const { return height_; }
    void SetHeight(int height);
    QString Name() const { return name_; }
    void SetName(const QString& name);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);

    // Copies every attribute of `source`; the reference is not kept.
    void Assign(const TFont& source);
    bool SameAs(const TFont& other) const;
    // Shows `font` from now on, in the font's own colour: its family, size and style become the
    // attributes. Writing an attribute afterwards makes it a font of attributes again.
    void AssignFont(const QFont& font);
    // Whether it shows a Qt font that it was given.
    bool FromQt() const { return qt_.has_value(); }

    QFont ToQFont() const;

    TNotifyEvent OnChange;

private:
    void Changed();

    TColor color_ = clWindowText;
    int height_ = -11;
    QString name_ = QStringLiteral("MS Sans Serif");
    TFontStyles style_;
    std::optional<QFont> qt_;
};

} // namespace Cyclomat
