// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "about.h"

#include "platform/controls/bitbtn_p.h"
#include "platform/controls/edit_p.h"
#include "platform/controls/image_p.h"
#include "platform/forms/formreader_p.h"

using namespace Cyclomat;

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* owner) : TForm(owner)
{
    CreateFromDefinition(QStringLiteral(":/forms/AboutBox.dfm"));
    // The picture and the web-address box have no text of their own to be read by.
    FindRequired<TImage>(*this, QStringLiteral("ProgramIcon"))
        .Widget()
        ->setAccessibleName(tr("TCyclomat icon"));
    FindRequired<TEdit>(*this, QStringLiteral("Edit1"))
        .Widget()
        ->setAccessibleName(tr("Web address"));
    // The box has nothing to cancel: Escape closes it as OK does.
    FindRequired<TBitBtn>(*this, QStringLiteral("OKButton")).SetCancel(true);
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}
