// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "application_p.h"
#include "exception_p.h"
#include "platform/forms/form_p.h"

#include <QApplication>
#include <QMessageBox>

namespace Cyclomat {

TApplication& Application()
{
    static TApplication application;
    return application;
}

int TApplication::MessageBox(const QString& text, const QString& caption, TMsgButtons buttons)
{
    if (seam_)
        return seam_->AnswerMessageBox(text, caption, buttons);
    QMessageBox box(QMessageBox::NoIcon, caption, text,
                    buttons == TMsgButtons::Ok ? QMessageBox::Ok
                                               : QMessageBox::Ok | QMessageBox::Cancel);
    // A secondary window, as a modal form is: the program ends with its last main window, and
    // its end closes the box as cancelled.
    box.setAttribute(Qt::WA_QuitOnClose, false);
    return box.exec() == QMessageBox::Ok ? idOk : idCancel;
}

void TApplication::ShowMessage(const QString& text)
{
    MessageBox(text, title_, TMsgButtons::Ok);
}

void TApplication::HandleException(const std::exception& error)
{
    const auto* platformError = dynamic_cast<const Exception*>(&error);
    const QString text =
        platformError ? platformError->Message() : QString::fromLocal8Bit(error.what());
    MessageBox(text, title_, TMsgButtons::Ok);
}

int TApplication::Run()
{
    if (!mainForm_)
        return 0;
    mainForm_->Show();
    return QApplication::exec();
}

} // namespace Cyclomat
