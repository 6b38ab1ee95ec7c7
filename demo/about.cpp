// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "about.h"

using namespace Cyclomat;

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* owner) : TForm(owner)
{
    CreateFromDefinition(QStringLiteral(":/forms/AboutBox.dfm"));
}
