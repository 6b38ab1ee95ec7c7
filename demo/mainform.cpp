// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "mainform.h"

#include "about.h"
#include "core/l10n/translations_p.h"
#include "platform/controls/bitbtn_p.h"
#include "platform/controls/edit_p.h"
#include "platform/controls/image_p.h"
#include "platform/controls/label_p.h"
#include "platform/controls/memo_p.h"
#include "platform/controls/panel_p.h"
#include "platform/forms/formreader_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

using namespace Cyclomat;

// Runs the two examples of the main window, each driven by the clicks of a self-clicking button. A
// click moves its example one step on, and the click that finds nothing left to do ends the
// example and stops its loop. The start of a loop and the reset button both lead to the same two
// reset methods. FormCreate has to run before the story is first reset, because the reset puts
// back what it saved. The file walk carries its open search from click to click in FSearchActive,
// FSearchRec and FWinDirPath.
TForm1* Form1 = nullptr;

namespace {
// The forms' texts come with them, in any program that shows them.
void InstallCatalog()
{
    InstallTranslations(QStringLiteral("cyclomat-demo"));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallCatalog)

TForm1::TForm1(TComponent* owner) : TForm(owner)
{
    // The controls come from the definition, so they have to be created before they can be looked
    // up and named.
    CreateFromDefinition(QStringLiteral(":/forms/Form1.dfm"));
    NameControlsForAssistiveTechnology();
}

void TForm1::NameControlsForAssistiveTechnology()
{
    // Pictures, boxes and the story's panel have no text of their own to be read by; the labels
    // beside the file boxes say what they hold, but only to the eye.
    const std::pair<const char*, QString> names[] = {
        {"Panel1", tr("Story")},      {"ImageRabbit", tr("Rabbit")}, {"ImageFox", tr("Fox")},
        {"Edit1", tr("File name")},   {"Memo1", tr("File text")},    {"MemoHelp", tr("Help")},
        {"MemoReadme", tr("Readme")},
    };
    for (const auto& [control, name] : names)
        Control<TControl>(control).Widget()->setAccessibleName(name);
    // The file boxes' labels label them for assistive technology too.
    Control<TLabel>("Label2").SetFocusControl(&Edit1());
    Control<TLabel>("Label3").SetFocusControl(&Memo1());
    // Tab passes the boxes that only show text by; a key after their labels' words reaches each.
    Edit1().SetFocusKey(QStringLiteral("Alt+N"));
    Memo1().SetFocusKey(QStringLiteral("Alt+T"));
    MemoReadme().SetFocusKey(QStringLiteral("Alt+R"));
}

// Searches the form anew at every call and keeps no pointer. The strings the accessors pass have
// to match the names in the form definition, so a control renamed there has to be renamed here
// too.
template <class T> T& TForm1::Control(const char* name) const
{
    return FindRequired<T>(*this, QLatin1String(name));
}

TLabel& TForm1::LabelFox() const
{
    return Control<TLabel>("LabelFox");
}

TLabel& TForm1::LabelRabbit() const
{
    return Control<TLabel>("LabelRabbit");
}

TLabel& TForm1::LabelExcept() const
{
    return Control<TLabel>("LabelExcept");
}

TPanel& TForm1::Panel1() const
{
    return Control<TPanel>("Panel1");
}

TImage& TForm1::ImageFox() const
{
    return Control<TImage>("ImageFox");
}

TImage& TForm1::ImageRabbit() const
{
    return Control<TImage>("ImageRabbit");
}

TCyclomat& TForm1::Cyclomat1() const
{
    return Control<TCyclomat>("Cyclomat1");
}

TCyclomat& TForm1::Cyclomat2() const
{
    return Control<TCyclomat>("Cyclomat2");
}

TEdit& TForm1::Edit1() const
{
    return Control<TEdit>("Edit1");
}

TMemo& TForm1::Memo1() const
{
    return Control<TMemo>("Memo1");
}

TMemo& TForm1::MemoReadme() const
{
    return Control<TMemo>("MemoReadme");
}

TBitBtn& TForm1::BitBtnReadme() const
{
    return Control<TBitBtn>("BitBtnReadme");
}

// --- Start-up, readme and buttons ---------------------------------------------------------

void TForm1::FormCreate(TObject*)
{
    // Taken before any click moves or resizes the controls; a later call would save a story half
    // told. Positions and sizes are held in 16 bits, so they have to stay below 32768.
    FFoxCaption = LabelFox().Caption();
    FRabbitLabelLeft = qint16(LabelRabbit().Left());
    FFoxLabelLeft = qint16(LabelFox().Left());
    FFoxHeight = qint16(ImageFox().Height());
    FFoxWidth = qint16(ImageFox().Width());
    FFoxTop = qint16(ImageFox().Top());
    FFoxLeft = qint16(ImageFox().Left());

    FShowReadme = false;
    ShowReadmeState();
}

void TForm1::ShowReadmeState()
{
    if (FShowReadme) {
        MemoReadme().Show();
        BitBtnReadme().SetCaption(tr("Hide text"));
        DrawConnectors(clRed);
    } else {
        MemoReadme().Hide();
        BitBtnReadme().SetCaption(tr("Explain"));
        DrawConnectors(Color());
    }
}

void TForm1::DrawConnectors(TColor color)
{
    TCanvas& canvas = *Canvas();
    const TMemo& readme = MemoReadme();
    canvas.Pen.Color = color;
    for (const TCyclomat* cyclomat : {&Cyclomat1(), &Cyclomat2()}) {
        canvas.MoveTo(readme.Left(), readme.Top());
        // Ends at the component's top right corner: with Left 10 and Width 80, at x = 90. MoveTo
        // is repeated for each component so that both lines start from the readme's corner.
        canvas.LineTo(cyclomat->Left() + cyclomat->Width(), cyclomat->Top());
    }
}

void TForm1::ButtonReadmeClick(TObject*)
{
    FShowReadme = !FShowReadme;
    ShowReadmeState();
}

void TForm1::ButtonResetClick(TObject*)
{
    // The loop is stopped before its example is reset, so that no further click of it moves the
    // fresh start on.
    Cyclomat1().StopLoop();
    Cyclomat1().ResetCount();
    ResetStory();
    Cyclomat2().StopLoop();
    Cyclomat2().ResetCount();
    ResetFiles();
}

void TForm1::ButtonExitClick(TObject*)
{
    Close();
}

void TForm1::BitBtnAboutClick(TObject*)
{
    // Made when it is first shown, which spares the program's start its form and picture; the
    // main form owns it from then on.
    if (!AboutBox)
        AboutBox = new TAboutBox(this);
    AboutBox->ShowModal();
}

void TForm1::ShowWhatTheClicksCost(TCyclomat& cyclomat)
{
    // A zero timer fires once control is back in the message loop, after the click's handler has
    // returned. With the component as context, the call is dropped if the component is destroyed
    // first, so the captured reference cannot dangle.
    QTimer::singleShot(0, &cyclomat, [&cyclomat] { cyclomat.ShowClickStatistics(false); });
}

// --- The story: the rabbit walks to the fox -------------------------------------------------

bool TForm1::RabbitReachedFox(int foxLeft) const
{
    const TImage& rabbit = ImageRabbit();
    // The pictures have to overlap by more than 3 pixels less than nothing is not enough: with
    // Left 45 and Width 60 the sum is 102, which reaches a fox at 101 but not one at 102.
    return rabbit.Left() + rabbit.Width() - 3 > foxLeft;
}

void TForm1::Cyclomat1Click(TObject*)
{
    if (!RabbitReachedFox(ImageFox().Left())) {
        ImageRabbit().SetLeft(ImageRabbit().Left() + 20);
        LabelRabbit().SetLeft(LabelRabbit().Left() + 20);
        return;
    }
    ImageRabbit().Hide();
    // Centred by the width of the caption it has now, before it changes.
    LabelFox().SetLeft((Panel1().Width() - LabelFox().Width()) / 2 + Panel1().Left());
    LabelFox().SetCaption(tr("End of story, see step count on Cyclomat"));
    LabelExcept().BringToFront();
    LabelExcept().Show();
    ImageFox().SetStretch(true);
    ImageFox().SetAlign(alClient);
    ImageFox().SendToBack();
    LabelRabbit().Hide();
    const bool looping = Cyclomat1().Looping();
    Cyclomat1().StopLoop();
    if (looping)
        ShowWhatTheClicksCost(Cyclomat1());
}

void TForm1::Cyclomat1IterEvent(TObject*, TIterState iterState)
{
    if (iterState == isLoopStart)
        ResetStory();
}

void TForm1::ResetStory()
{
    ImageRabbit().SetLeft(5);
    ImageRabbit().Show();
    TImage& fox = ImageFox();
    // Stretching and alignment go first: while the fox is aligned to fill its parent, the layout
    // decides its bounds and the saved ones would not hold.
    fox.SetStretch(false);
    fox.SetAlign(alNone);
    fox.SetHeight(FFoxHeight);
    fox.SetWidth(FFoxWidth);
    fox.SetTop(FFoxTop);
    fox.SetLeft(FFoxLeft);
    LabelExcept().SendToBack();
    LabelExcept().Hide();
    LabelFox().SetCaption(FFoxCaption);
    LabelFox().SetLeft(FFoxLabelLeft);
    LabelRabbit().SetLeft(FRabbitLabelLeft);
    LabelRabbit().Show();
}

// --- The walk through the *.ini files -------------------------------------------------------

void TForm1::Cyclomat2Click(TObject*)
{
    int result;
    if (FSearchActive) {
        // FSearchRec holds the place reached, so one click shows one file.
        result = FindNext(FSearchRec);
    } else {
        FWinDirPath = GetWindowsDirectory();
        if (!FWinDirPath.endsWith(QLatin1Char('/')))
            FWinDirPath += QLatin1Char('/');
        result = FindFirst(FWinDirPath + QStringLiteral("*.ini"), faAnyFile, FSearchRec);
        // Set even if nothing was found: the result then leads to the branch below, which closes
        // the search and clears the flag again.
        FSearchActive = true;
    }
    if (result == 0) {
        Edit1().SetText(FWinDirPath + FSearchRec.Name);
        // Opened by the bytes of its name, which need not be the text shown.
        Memo1().Lines()->LoadFromFile(Edit1().Text(),
                                      QFile::encodeName(FWinDirPath) + FSearchRec.NativeName);
    } else {
        // Reached by the click after the last file: with three files, the fourth click empties the
        // boxes and stops the loop, and a fifth starts a new search from the directory's
        // beginning.
        Edit1().SetText(QString());
        Memo1().Clear();
        FindClose(FSearchRec);
        FSearchActive = false;
        const bool looping = Cyclomat2().Looping();
        Cyclomat2().StopLoop();
        if (looping)
            ShowWhatTheClicksCost(Cyclomat2());
    }
}

void TForm1::Cyclomat2IterEvent(TObject*, TIterState iterState)
{
    if (iterState == isLoopStart)
        ResetFiles();
}

void TForm1::ResetFiles()
{
    // A walk left halfway still has its search open; closing it here makes the next click begin
    // with the first file. With no search open there is nothing to close.
    if (FSearchActive) {
        FindClose(FSearchRec);
        FSearchActive = false;
    }
    Edit1().SetText(QString());
    Memo1().Clear();
}
