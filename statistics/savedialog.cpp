// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "savedialog_p.h"

#include <QDialog>
#include <QThread>
#include <QTimer>

namespace Cyclomat {

namespace {

// How often an abandoned dialog looks whether the loop that runs below it is over.
constexpr int kRetryMs = 50;

} // namespace

SaveDialog::SaveDialog(QWidget& window, const QString& caption, const QString& suggested,
                       const QString& filter)
    : QFileDialog(&window, caption, QString(), filter),
      openedAtLoopLevel_(QThread::currentThread()->loopLevel())
{
    setObjectName(QStringLiteral("SaveDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    selectFile(suggested);
    open();
}

void SaveDialog::Abandon()
{
    // Nothing it chooses goes to the window any more.
    QWidget* window = parentWidget();
    disconnect(this, nullptr, window, nullptr);
    // A question of its own (a box, a menu), with its loop, ends as if the user said no.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (!child->isWindow() || !child->isVisible())
            continue;
        if (auto* question = qobject_cast<QDialog*>(child))
            question->reject();
        else
            child->close();
    }
    // Out of the window's hands, out of sight.
    setParent(nullptr, windowFlags());
    hide();
    GoWhenSafe();
}

void SaveDialog::GoWhenSafe()
{
    if (QThread::currentThread()->loopLevel() <= openedAtLoopLevel_)
        deleteLater();
    else
        QTimer::singleShot(kRetryMs, this, &SaveDialog::GoWhenSafe);
}

} // namespace Cyclomat
