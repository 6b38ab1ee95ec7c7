#include "about.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* owner) : TForm(owner)
{
    CreateFromDefinition(QStringLiteral(":/forms/AboutBox.dfm"));
}
