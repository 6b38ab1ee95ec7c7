// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "application_p.h"
#include "core/meter/objectcounter_p.h"
#include "core/runtime/messageloop_p.h"
#include "exception_p.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

namespace Cyclomat {

namespace {
// The message loop reports its handlers' exceptions through the application from the start,
// and the click meter counts the objects that the application reaches from its windows and
// widgets.
[[maybe_unused]] const bool installed = [] {
    SetExceptionHandler([](const std::exception& error) { Application().HandleException(error); });
    ObjectCounter::AddRoots([] {
        QList<const QObject*> roots;
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            for (const QWidget* widget : QApplication::topLevelWidgets())
                roots.append(widget);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            for (const QWindow* window : QGuiApplication::topLevelWindows())
                roots.append(window);
        return roots;
    });
    return true;
}();
} // namespace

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

} // namespace Cyclomat
