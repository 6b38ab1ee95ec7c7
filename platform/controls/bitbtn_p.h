// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "button_p.h"
#include "cyclomat_export.h"
#include "image_p.h"

#include <QPixmap>
#include <memory>

namespace Cyclomat {

// A push button with a glyph at the left of its caption. The glyph is a picture holding NumGlyphs
// images of equal width side by side: for the button up, disabled, and pressed; a state without an
// image of its own uses the first. A button of a standard kind brings its caption, glyph, modal
// result and default or cancel role with it.
//
// Margin is the distance from the left edge to the glyph, -1 centring glyph and caption
// together; Spacing is the distance from the glyph to the caption, -1 centring the caption in
// the room beside the glyph.
class CYCLOMAT_EXPORT TBitBtn : public TButton {
    Q_OBJECT
    // What a standard kind brings is not stored again.
    Q_CLASSINFO("Stored:Caption", "Kind=bkCustom")
    Q_CLASSINFO("Stored:Cancel", "Kind=bkCustom")
    Q_CLASSINFO("Stored:Default", "Kind=bkCustom")
    Q_CLASSINFO("Stored:ModalResult", "Kind=bkCustom")
    Q_CLASSINFO("Default:Kind", "bkCustom")
    Q_CLASSINFO("Default:Margin", "-1")
    Q_CLASSINFO("Default:NumGlyphs", "1")
    Q_CLASSINFO("Default:Spacing", "4")
    Q_PROPERTY(TPicture* Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
public:
    enum TBitBtnKind { bkCustom, bkOK, bkCancel };
    Q_ENUM(TBitBtnKind)

    explicit TBitBtn(TComponent* owner);

    ~TBitBtn() override;

    TPicture* Glyph() const { return glyph_.get(); }
    // Copies the picture of `glyph`; the reference is not kept.
    void SetGlyph(TPicture* glyph);
    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind kind);
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int numGlyphs);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);

    // The least size that shows the glyph and the caption whole, side by side, on the face.
    QSize NeededSize() const;

protected:
    // Draws glyph and caption over the button's face.
    void Paint(QPainter& painter) override;

private:
    friend class BitBtnWidget;

    QPixmap StateImage(bool down, bool enabled) const;
    QPixmap KindImage(bool enabled) const;

    std::unique_ptr<TPicture> glyph_;
    TBitBtnKind kind_ = bkCustom;
    int margin_ = -1;
    int numGlyphs_ = 1;
    int spacing_ = 4;
};

} // namespace Cyclomat
