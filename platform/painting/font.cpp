// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "font_p.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace Cyclomat {

// Keeps a font as name, height, style and colour beside an optional Qt font, and turns them into a
// QFont on request. The setters return early on an unchanged value; otherwise they store it and,
// except for the colour, drop the Qt font, so that ToQFont builds from the attributes again.
// OnChange is raised last, when the fields already hold their new values.
QFont DesktopFont()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

void TFont::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    Changed();
}

void TFont::SetHeight(int height)
{
    if (height == height_)
        return;
    height_ = height;
    qt_.reset();
    Changed();
}

void TFont::SetName(const QString& name)
{
    if (name == name_)
        return;
    name_ = name;
    qt_.reset();
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == style_)
        return;
    style_ = style;
    qt_.reset();
    Changed();
}

void TFont::Assign(const TFont& source)
{
    if (SameAs(source))
        return;
    color_ = source.color_;
    height_ = source.height_;
    name_ = source.name_;
    style_ = source.style_;
    qt_ = source.qt_;
    Changed();
}

bool TFont::SameAs(const TFont& other) const
{
    // The Qt font counts too: a font showing one differs from a font that merely has equal
    // attributes.
    return color_ == other.color_ && height_ == other.height_ && name_ == other.name_ &&
           style_ == other.style_ && qt_ == other.qt_;
}

void TFont::AssignFont(const QFont& font)
{
    if (qt_ == font)
        return;
    qt_ = font;
    name_ = font.family();
    // QFontInfo gives pixels even for a font sized in points; the minus sign marks a character
    // height, so 16 pixels are stored as -16.
    height_ = -QFontInfo(font).pixelSize();
    style_ = {};
    style_.setFlag(fsBold, font.bold());
    style_.setFlag(fsItalic, font.italic());
    style_.setFlag(fsUnderline, font.underline());
    style_.setFlag(fsStrikeOut, font.strikeOut());
    Changed();
}

QFont TFont::ToQFont() const
{
    // Forms name the old desktop's sans-serif faces; the nearest by width here is Liberation Sans.
    static const bool substituted = [] {
        for (const char* face : {"MS Sans Serif", "Arial"})
            QFont::insertSubstitutions(
                QString::fromLatin1(face),
                {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    if (qt_)
        return *qt_;
    // A height of 20 gives 16 pixels and -11 gives 11; 0 is raised to 1, as Qt takes only sizes
    // above zero.
    QFont font(name_);
    // A positive height counts the whole cell; the character itself is about four fifths of it.
    font.setPixelSize(qMax(1, height_ < 0 ? -height_ : height_ * 4 / 5));
    font.setBold(style_.testFlag(fsBold));
    font.setItalic(style_.testFlag(fsItalic));
    font.setUnderline(style_.testFlag(fsUnderline));
    font.setStrikeOut(style_.testFlag(fsStrikeOut));
    return font;
}

void TFont::Changed()
{
    OnChange(this);
}

} // namespace Cyclomat
