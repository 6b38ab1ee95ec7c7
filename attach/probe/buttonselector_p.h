// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit_p.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace Cyclomat::Attach {

// The button that --button names, among those of the program. A selector is a path of object
// names that ends at the button's own, as many levels up as it likes, "*" standing for any one
// name ("MainWindow/central/saveButton", "central/saveButton", "MainWindow/*/saveButton"); or
// "text:Save", the button's text with its mnemonic's "&" removed; or "name:Save", its accessible
// name. A bare word is tried as an object name, then as a text, then as an accessible name: the
// first of them that any button has selects.
class ButtonSelector {
    Q_DECLARE_TR_FUNCTIONS(Cyclomat::Attach::ButtonSelector)

public:
    explicit ButtonSelector(const QString& selector);

    // Why the selector selects nothing ever, or empty.
    QString Error() const { return error_; }
    // The places in `buttons` of those that it selects.
    QList<qsizetype> Select(const QList<ButtonFacts>& buttons) const;

private:
    enum class By : quint8 { Path, Text, Name, Word };

    bool PathMatches(const ButtonFacts& button) const;

    By by_ = By::Word;
    QString value_;
    QStringList levels_;
    QString error_;
};

// The text of a button as it shows: without the "&" that marks its mnemonic, "&&" as one "&".
QString WithoutMnemonic(const QString& text);
// The line that --list prints for `button`: the window's title, the object-name path, the text,
// the accessible name and the kind, separated by tabs; a path of "-" for a button without an
// object name.
QString ButtonLine(const ButtonFacts& button);
// A selector that names `button`: its path, or else its text or its accessible name.
QString SelectorFor(const ButtonFacts& button);

} // namespace Cyclomat::Attach
