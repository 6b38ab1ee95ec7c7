// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFileDialog>

namespace Cyclomat {

// The dialog that asks where to save: Qt's file dialog for saving, opened over the window that
// it saves for without blocking the program, and gone once it closes. Its window may go at any
// moment, also while the dialog asks a question of its own (whether to replace a file) in that
// question's loop, with the dialog's own code below it: it then answers no, leaves the window,
// and goes once that loop is over, never from under it.
class SaveDialog final : public QFileDialog {
    Q_OBJECT
public:
    // Opened over `window` at once, with `suggested` as the file and `filter` as its type;
    // fileSelected says where to save.
    SaveDialog(QWidget& window, const QString& caption, const QString& suggested,
               const QString& filter);

    // Its window goes: called before the window takes its children with it.
    void Abandon();

private:
    void GoWhenSafe();

    // The depth of event loops that the dialog was opened at: a deeper one runs code of its
    // own, or of something else, below the loop.
    int openedAtLoopLevel_;
};

} // namespace Cyclomat
