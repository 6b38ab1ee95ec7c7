// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "component/cyclomat_p.h"
#include "platform/base/filesearch_p.h"
#include "platform/forms/form_p.h"

namespace Cyclomat {
class TBitBtn;
class TButton;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TPanel;
} // namespace Cyclomat

using namespace Cyclomat;

// The demo's main window: a story in pictures driven by Cyclomat1 (the rabbit walks towards the
// fox until it meets the exception), a walk through the Windows directory's *.ini files driven
// by Cyclomat2, a readme panel, and the reset, exit and about buttons.
class TForm1 : public TForm {
    Q_OBJECT
public:
    explicit TForm1(TComponent* owner);

    // Controls of the form definition.
    TLabel& LabelFox() const;
    TLabel& LabelRabbit() const;
    TLabel& LabelExcept() const;
    TPanel& Panel1() const;
    TImage& ImageFox() const;
    TImage& ImageRabbit() const;
    TCyclomat& Cyclomat1() const;
    TCyclomat& Cyclomat2() const;
    TEdit& Edit1() const;
    TMemo& Memo1() const;
    TMemo& MemoReadme() const;
    TBitBtn& BitBtnReadme() const;

    void ShowReadmeState();
    // Draws the lines from the readme's top-left corner to the tops of both components, once.
    void DrawConnectors(TColor color);

    // Shows what the clicks of `cyclomat`'s loop cost, once the click that ended its example is
    // over: its click statistics, beside the main window, which keeps the focus.
    static void ShowWhatTheClicksCost(TCyclomat& cyclomat);

    bool RabbitReachedFox(int foxLeft) const;
    void ResetStory();
    void ResetFiles();

public slots:
    // Handlers bound by name from the form definition.
    void FormCreate(TObject* sender);
    void ButtonExitClick(TObject* sender);
    void ButtonResetClick(TObject* sender);
    void ButtonReadmeClick(TObject* sender);
    void BitBtnAboutClick(TObject* sender);
    void Cyclomat1Click(TObject* sender);
    void Cyclomat1IterEvent(TObject* sender, TIterState iterState);
    void Cyclomat2Click(TObject* sender);
    void Cyclomat2IterEvent(TObject* sender, TIterState iterState);

private:
    template <class T> T& Control(const char* name) const;
    void NameControlsForAssistiveTechnology();

    bool FShowReadme = false;

    // The story's start, as the form definition sets it.
    QString FFoxCaption;
    qint16 FRabbitLabelLeft = 0;
    qint16 FFoxLabelLeft = 0;
    qint16 FFoxHeight = 0;
    qint16 FFoxWidth = 0;
    qint16 FFoxTop = 0;
    qint16 FFoxLeft = 0;

    // The walk through the *.ini files: whether a search is open, its position, and the
    // directory it searches, ending in a separator.
    bool FSearchActive = false;
    TSearchRec FSearchRec;
    QString FWinDirPath;
};

// The main form, once the program has created it.
extern TForm1* Form1;
