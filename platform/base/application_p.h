// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

#include <QString>
#include <exception>

namespace Cyclomat {

class TForm;

enum class TMsgButtons { Ok, OkCancel };
constexpr int idOk = 1;
constexpr int idCancel = 2;

// Where modal interaction goes instead of the screen: a test installs one and answers message
// boxes and drives modal forms itself, so nothing ever waits for a person.
class CYCLOMAT_EXPORT TModalSeam {
public:
    virtual ~TModalSeam() = default;
    // Returns idOk or idCancel.
    virtual int AnswerMessageBox(const QString& text, const QString& caption,
                                 TMsgButtons buttons) = 0;
    // Acts on a form shown modally, as a user would. Called again while the form stays open;
    // returning false gives up, and the form closes with mrCancel.
    virtual bool DriveModalForm(TForm& form) = 0;
};

// The application object: the message boxes, the exception display and the modal seam. It
// reports every exception that ends the handling of a message.
class CYCLOMAT_EXPORT TApplication {
public:
    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }

    // A message box with a text, a caption and buttons; returns idOk or idCancel.
    int MessageBox(const QString& text, const QString& caption, TMsgButtons buttons);
    // The simple message box: the text, the application's title and one OK button.
    void ShowMessage(const QString& text);
    // Reports an exception that ended the handling of a message.
    void HandleException(const std::exception& error);

    TModalSeam* ModalSeam() const { return seam_; }
    void SetModalSeam(TModalSeam* seam) { seam_ = seam; }

private:
    QString title_;
    TForm* mainForm_ = nullptr;
    TModalSeam* seam_ = nullptr;
};

CYCLOMAT_EXPORT TApplication& Application();

} // namespace Cyclomat
