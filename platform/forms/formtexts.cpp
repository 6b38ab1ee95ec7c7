// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "formtexts_p.h"
#include "formvalues_p.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <iterator>

namespace Cyclomat::FormStream::detail {

namespace {

// A translated property keeps {stored, shown} under this name and the property's.
QByteArray MemoryName(const QMetaProperty& property)
{
    // Classes do not declare this name, so setProperty() adds it to the object as a dynamic
    // property, which goes away with the object.
    return QByteArrayLiteral("_cyclomat_stored_") + property.name();
}

QString Translated(const QByteArray& context, const QString& text)
{
    if (text.isEmpty())
        return text;
    // translate() hands back the source text when it finds no translation, so such a text is shown
    // as the definition has it.
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate(context.constData(), source.constData());
}

} // namespace

bool IsShownText(const QMetaProperty& property)
{
    // A list of lines (a memo's) reads as one text, its lines as the translation breaks them.
    static const QByteArray names[] = {"Caption",       "Hint",          "Text",
                                       "IterCountHint", "IterStartHint", "Strings"};
    const ValueKind kind = KindOf(property);
    return (kind == ValueKind::String || kind == ValueKind::Strings) &&
           std::find(std::begin(names), std::end(names), property.name()) != std::end(names);
}

QVariant ShownText(QObject& object, const QMetaProperty& property, const QVariant& stored,
                   const QByteArray& context)
{
    QVariant shown = stored;
    if (KindOf(property) == ValueKind::Strings) {
        // The lines are looked up as one source, "a" and "b" as "a\nb", and the translation may
        // have more or fewer of them. An empty list is passed over because splitting an empty text
        // would give one empty line.
        if (const QStringList lines = stored.toStringList(); !lines.isEmpty())
            shown = Translated(context, lines.join(QLatin1Char('\n'))).split(QLatin1Char('\n'));
    } else {
        shown = Translated(context, stored.toString());
    }
    // A text that its translation leaves unchanged needs no memory: StoredText() then falls back
    // to the current value.
    if (shown != stored)
        object.setProperty(MemoryName(property).constData(), QVariantList{stored, shown});
    return shown;
}

QVariant StoredText(const QObject& object, const QMetaProperty& property, const QVariant& current)
{
    const QVariantList memory = object.property(MemoryName(property).constData()).toList();
    // With {"Open", "Öffnen"} remembered, a property still reading "Öffnen" is stored as "Open".
    // Once code sets it to "Close" the memory no longer matches and "Close" is stored. Without a
    // memory the list is empty and `current` is returned.
    return memory.size() == 2 && memory.at(1) == current ? memory.at(0) : current;
}

} // namespace Cyclomat::FormStream::detail
