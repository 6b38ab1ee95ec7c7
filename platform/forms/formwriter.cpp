// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Writes a root component and what it owns as a form definition.

#include "colornames_p.h"
#include "formregistry_p.h"
#include "formtexts_p.h"
#include "formvalues_p.h"
#include "formwriter_p.h"
#include "platform/controls/control_p.h"

namespace Cyclomat {

using namespace FormStream::detail;

namespace {

// Printable characters in quotes, with '' for a quote; control characters as #code.
QString QuotedString(const QString& text)
{
    QString result;
    // True while a quoted run is open. A text of a, line feed, b becomes 'a'#10'b', and It's
    // becomes 'It''s'.
    bool quoted = false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20) {
            // The run has to be closed first, or the #code would stand inside the quotes as plain
            // text.
            if (quoted)
                result += QLatin1Char('\'');
            quoted = false;
            result += QLatin1Char('#') + QString::number(c.unicode());
            continue;
        }
        if (!quoted)
            result += QLatin1Char('\'');
        quoted = true;
        result += c == QLatin1Char('\'') ? QStringLiteral("''") : QString(c);
    }
    if (quoted)
        result += QLatin1Char('\'');
    // An empty text still needs its quotes, for instance as a blank line within a list of strings.
    return result.isEmpty() ? QStringLiteral("''") : result;
}

QString SetText(const QMetaEnum& enumeration, qint64 bits)
{
    QStringList names;
    for (int i = 0; i < enumeration.keyCount(); ++i) {
        const qint64 value = enumeration.value(i);
        // Only single-bit constants are named: 4 & 3 is 0, so 4 qualifies, while 6 & 5 is 4, so a
        // combination such as 6 is passed over in favour of its parts. Zero is excluded because it
        // names no bit.
        if (value != 0 && (value & (value - 1)) == 0 && (bits & value))
            names << QLatin1String(enumeration.key(i));
    }
    return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString Indent(int depth)
{
    return QString(2 * depth, QLatin1Char(' '));
}

// Write() starts at the root; WriteObject() writes an object's properties and then calls itself
// for the children, all appending to out_. A Writer is meant for one Write(), as a second would
// append the definition again.
class Writer {
public:
    explicit Writer(const TComponent& root) : root_(root) {}

    QString Write()
    {
        WriteObject(root_, 0);
        return out_;
    }

private:
    void WriteObject(const TComponent& object, int depth)
    {
        out_ +=
            Indent(depth) + QStringLiteral("object %1: %2\n")
                                .arg(object.Name(), FormStream::ClassName(*object.metaObject()));
        WriteProperties(object, QString(), depth + 1);
        // Each object searches the root's whole list for its children, so siblings keep the order
        // of that list, and components that the root does not own are not written.
        for (TComponent* child : root_.Components())
            if (IsChildOf(*child, object))
                WriteObject(*child, depth + 1);
        out_ += Indent(depth) + QStringLiteral("end\n");
    }

    // Controls nest inside their parent when the root owns it; everything else sits in the root.
    bool IsChildOf(const TComponent& child, const TComponent& object) const
    {
        const auto* control = qobject_cast<const TControl*>(&child);
        const TWinControl* parent = control ? control->Parent() : nullptr;
        // A control whose parent belongs to another owner is placed in the root as well: that
        // parent is never visited, so the control would otherwise be missing from the text. The
        // null test must come before parent->Owner().
        if (&object == &root_)
            return !parent || parent == &root_ || parent->Owner() != &root_;
        return parent == &object;
    }

    void WriteProperties(const QObject& object, const QString& prefix, int depth)
    {
        const QMetaObject* meta = object.metaObject();
        // The count includes inherited properties, base classes first, and that is the order in
        // which they are written.
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (qstrcmp(property.name(), "objectName") == 0)
                continue;
            const ValueKind kind = KindOf(property);
            // StoredText() puts the definition's own text back in place of a translation that the
            // property still shows.
            const QVariant value = IsShownText(property)
                                       ? StoredText(object, property, property.read(&object))
                                       : property.read(&object);
            const QString name = prefix + QLatin1String(property.name());
            if (kind == ValueKind::Object) {
                // A nested object adds no block, only a longer prefix: its property Size under
                // Font is written as "Font.Size = ..." at the same depth. A null pointer writes
                // nothing.
                if (const QObject* nested = ObjectOf(value); nested && IsStored(object, property))
                    WriteProperties(*nested, name + QLatin1Char('.'), depth);
                continue;
            }
            // HasValue() has to come first: it stops a null reference before IsStored() or
            // Format() would ask it for its name.
            if (!HasValue(kind, value) || !IsStored(object, property))
                continue;
            out_ += Indent(depth) + name + QStringLiteral(" = ") +
                    Format(property, kind, value, depth) + QLatin1Char('\n');
        }
    }

    // Empty texts, lists and data, unassigned handlers and references are not stored.
    static bool HasValue(ValueKind kind, const QVariant& value)
    {
        switch (kind) {
        case ValueKind::String:
            return !value.toString().isEmpty();
        case ValueKind::Strings:
            return !value.toStringList().isEmpty();
        case ValueKind::Binary:
            return !value.toByteArray().isEmpty();
        case ValueKind::Event:
            // The kind is Event only if a binder was found, so the pointer is not null. A handler
            // assigned by code has no method name and is therefore left out.
            return !FormStream::FindEventBinder(value.metaType())->methodName(value).isEmpty();
        case ValueKind::Reference:
            return ObjectOf(value) != nullptr;
        case ValueKind::Unsupported:
            return false;
        default:
            // Numbers, truth values, colours, enumerations and sets count as values even when zero
            // or empty; only the class's storage rules can leave them out.
            return true;
        }
    }

    // The class's storage rules: "Stored:<Property>" = "<Other>=<Value>" stores the property
    // only while the other property has that value, and "False" never; "Default:<Property>" =
    // "<Value>" leaves out the property while it has that value.
    static bool IsStored(const QObject& object, const QMetaProperty& property)
    {
        const QMetaObject* meta = object.metaObject();
        const QByteArray name = property.name();
        // indexOfClassInfo() searches from the most derived class upwards, so a subclass can
        // replace the rule of its base.
        const int condition = meta->indexOfClassInfo("Stored:" + name);
        if (condition >= 0) {
            const QString rule = QLatin1String(meta->classInfo(condition).value());
            if (rule == QLatin1String("False"))
                return false;
            // "AutoSize=False" splits into the property AutoSize and the value False. The value is
            // everything after the first '=', so it may contain further ones. If the class has no
            // property of the first name, the condition is ignored.
            const QString other = rule.section(QLatin1Char('='), 0, 0);
            const int index = meta->indexOfProperty(other.toLatin1().constData());
            if (index >= 0 &&
                FormatOf(object, meta->property(index)) != rule.section(QLatin1Char('='), 1))
                return false;
        }
        // Values are compared as text, so a rule must be spelt exactly as Format() writes it: True
        // and not true, a string with its quotes, a colour by its name if it has one.
        const int byDefault = meta->indexOfClassInfo("Default:" + name);
        return byDefault < 0 ||
               FormatOf(object, property) != QLatin1String(meta->classInfo(byDefault).value());
    }

    static QString FormatOf(const QObject& object, const QMetaProperty& property)
    {
        // The depth only affects the indentation of lists and binary data, whose line breaks are
        // part of the text compared.
        return Format(property, KindOf(property), property.read(&object), 0);
    }

    static QString Format(const QMetaProperty& property, ValueKind kind, const QVariant& value,
                          int depth)
    {
        switch (kind) {
        case ValueKind::Boolean:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case ValueKind::Integer:
            return QString::number(IntegerOf(value));
        case ValueKind::Color: {
            const TColor color = value.value<TColor>();
            const QString name = ColorName(color);
            // A colour without a name becomes eight hexadecimal digits, 0xFF00 giving $0000FF00.
            // The cast to quint32 keeps a minus sign out of the text.
            return !name.isEmpty() ? name
                                   : QStringLiteral("$%1")
                                         .arg(quint32(color.value), 8, 16, QLatin1Char('0'))
                                         .toUpper();
        }
        case ValueKind::String:
            return QuotedString(value.toString());
        case ValueKind::Strings: {
            QString text = QStringLiteral("(");
            for (const QString& line : value.toStringList())
                text += QLatin1Char('\n') + Indent(depth + 1) + QuotedString(line);
            return text + QLatin1Char(')');
        }
        case ValueKind::Binary: {
            const QByteArray hex = value.toByteArray().toHex().toUpper();
            QString text = QStringLiteral("{");
            // 64 digits are 32 bytes, so a line never splits a byte; 40 bytes give one line of 64
            // digits and one of 16.
            for (qsizetype at = 0; at < hex.size(); at += 64)
                text += QLatin1Char('\n') + Indent(depth + 1) + QLatin1String(hex.mid(at, 64));
            return text + QLatin1Char('}');
        }
        case ValueKind::Enumeration: {
            const qint64 number = IntegerOf(value);
            // valueToKey() returns null for a value that no single key has, and the number is
            // written instead.
            if (const char* key = EnumeratorOf(property).valueToKey(int(number)))
                return QLatin1String(key);
            return QString::number(number);
        }
        case ValueKind::Set:
            return SetText(EnumeratorOf(property), IntegerOf(value));
        case ValueKind::Event:
            return QLatin1String(FormStream::FindEventBinder(value.metaType())->methodName(value));
        case ValueKind::Reference:
            return ObjectOf(value)->objectName();
        // Neither kind has a text of its own. WriteProperties() does not format them, so they
        // arrive here only through the comparisons in IsStored(), as an empty text.
        case ValueKind::Object:
        case ValueKind::Unsupported:
            break;
        }
        return {};
    }

    // Held by reference, so the root must outlive the Writer; WriteComponent() uses a temporary
    // one within a single call.
    const TComponent& root_;
    QString out_;
};

} // namespace

QString WriteComponent(const TComponent& root)
{
    return Writer(root).Write();
}

} // namespace Cyclomat
