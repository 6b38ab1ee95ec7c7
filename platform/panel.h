#pragma once

#include "control.h"

// A panel: a windowed container drawn as a raised one-pixel frame on the button face colour,
// its caption centred. Aligned children share the area inside the frame.
class TCustomPanel : public TWinControl {
    Q_OBJECT
public:
    explicit TCustomPanel(TComponent* owner);

    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut bevel);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);

protected:
    QRect AlignRect() const override;
    void CMTextChanged() override;
    void Paint(QPainter& painter) override;

private:
    int FrameWidth() const;

    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
};
