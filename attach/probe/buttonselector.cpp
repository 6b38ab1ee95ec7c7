// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "buttonselector_p.h"

namespace Cyclomat::Attach {

namespace {

// Describes buttons as lines and selectors, and finds the buttons that a selector names.
// ButtonSelector sorts the selector by its form once, as it is constructed, and Select then
// compares the facts of each button with it. Texts are compared without their mnemonic marks, in
// the form that ButtonLine and SelectorFor give them.
const QLatin1StringView kTextPrefix("text:");
const QLatin1StringView kNamePrefix("name:");
const QLatin1StringView kAnyLevel("*");

// A field of a line of --list: a tab or a line break in it would split the line.
QString Field(const QString& text)
{
    QString field = text;
    field.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    field.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    field.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return field;
}

} // namespace

// A single & is dropped and a double one stands for a real &: "&Save && Quit" becomes "Save &
// Quit". A lone & at the end is dropped too.
QString WithoutMnemonic(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                ++i;
            else
                continue;
        }
        shown.append(text.at(i));
    }
    return shown;
}

QString ButtonLine(const ButtonFacts& button)
{
    const QString path =
        button.objectName.isEmpty()
            ? QStringLiteral("-")
            : (button.path + QStringList(button.objectName)).join(QLatin1Char('/'));
    return QStringList{Field(button.title), Field(path), Field(WithoutMnemonic(button.text)),
                       Field(button.accessibleName), button.kind}
        .join(QLatin1Char('\t'));
}

// Takes the object name first, then the text, then the accessible name. The prefixes are those
// that the constructor of ButtonSelector recognizes.
QString SelectorFor(const ButtonFacts& button)
{
    if (!button.objectName.isEmpty())
        return (button.path + QStringList(button.objectName)).join(QLatin1Char('/'));
    if (!button.text.isEmpty())
        return kTextPrefix + WithoutMnemonic(button.text);
    return kNamePrefix + button.accessibleName;
}

ButtonSelector::ButtonSelector(const QString& selector)
{
    // The prefixes are tested before the slash, so "text:Yes/No" looks for a text and is not split
    // into a path.
    if (selector.startsWith(kTextPrefix)) {
        by_ = By::Text;
        value_ = selector.mid(kTextPrefix.size());
    } else if (selector.startsWith(kNamePrefix)) {
        by_ = By::Name;
        value_ = selector.mid(kNamePrefix.size());
    } else if (selector.contains(QLatin1Char('/'))) {
        by_ = By::Path;
        levels_ = selector.split(QLatin1Char('/'));
        // Splitting "a//b" or "/b" gives an empty level, which is an error.
        if (levels_.contains(QString()))
            error_ = tr("a path of object names has a name at every level: \"%1\"").arg(selector);
    } else {
        by_ = By::Word;
        value_ = selector;
        // A plain word is also a path of one level, so that Select can try it through PathMatches.
        levels_ = QStringList(selector);
    }
    if (error_.isEmpty() && by_ != By::Path && value_.isEmpty())
        error_ = tr("the selector \"%1\" names nothing").arg(selector);
}

bool ButtonSelector::PathMatches(const ButtonFacts& button) const
{
    if (button.objectName.isEmpty())
        return false;
    const QStringList full = button.path + QStringList(button.objectName);
    if (full.size() < levels_.size())
        return false;
    const qsizetype offset = full.size() - levels_.size();
    for (qsizetype i = 0; i < levels_.size(); ++i)
        if (levels_.at(i) != kAnyLevel && levels_.at(i) != full.at(offset + i))
            return false;
    return true;
}

// Gives indexes into `buttons` in ascending order, none for an invalid selector and several where
// more than one button matches.
QList<qsizetype> ButtonSelector::Select(const QList<ButtonFacts>& buttons) const
{
    if (!error_.isEmpty())
        return {};
    const auto matching = [&buttons](const auto& matches) {
        QList<qsizetype> found;
        for (qsizetype i = 0; i < buttons.size(); ++i)
            if (matches(buttons.at(i)))
                found.append(i);
        return found;
    };
    const auto byPath = [this](const ButtonFacts& button) { return PathMatches(button); };
    const auto byText = [this](const ButtonFacts& button) {
        return WithoutMnemonic(button.text) == value_;
    };
    const auto byName = [this](const ButtonFacts& button) {
        return button.accessibleName == value_;
    };
    switch (by_) {
    case By::Path:
        return matching(byPath);
    case By::Text:
        return matching(byText);
    case By::Name:
        return matching(byName);
    case By::Word:
        break;
    }
    // A word is tried as an object name, then as a text, then as an accessible name. The first
    // kind that finds something decides, so a button named "ok" hides others that only show the
    // text "ok".
    QList<qsizetype> found = matching(byPath);
    if (found.isEmpty())
        found = matching(byText);
    if (found.isEmpty())
        found = matching(byName);
    return found;
}

} // namespace Cyclomat::Attach
