// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/form_p.h"

using namespace Cyclomat;

// The about box: the component's name, version and where the project can be reached.
class TAboutBox : public TForm {
    Q_OBJECT
public:
    explicit TAboutBox(TComponent* owner);
};

// The about box, once the program has created it.
extern TAboutBox* AboutBox;
