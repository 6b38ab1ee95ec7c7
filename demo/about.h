// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/forms/form_p.h"

using namespace Cyclomat;

// The about box: the component's name, version and where the project can be reached.
class TAboutBox : public TForm {
    Q_OBJECT
public:
    explicit TAboutBox(TComponent* owner);
    ~TAboutBox() override;
};

// The about box, once the program has created it: the first time it is asked for. It is the
// same box every time it is shown after that.
extern TAboutBox* AboutBox;
