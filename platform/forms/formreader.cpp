// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Reads a form definition into a root component.

#include "colornames_p.h"
#include "formreader_p.h"
#include "formregistry_p.h"
#include "formtexts_p.h"
#include "formvalues_p.h"
#include "platform/controls/control_p.h"

#include <QFile>
#include <QPointer>
#include <cctype>
#include <vector>

namespace Cyclomat {

using namespace FormStream::detail;

namespace {

// Turns the text of a form definition into live components beneath a root that the caller has
// already built. The lexer hands out tokens, and the reader, holding one token of lookahead,
// descends recursively through the object blocks, creating children and writing properties as
// their values are parsed. Component references wait until the whole text is read, since they may
// name something defined further down. A parse error travels as an internal exception with its
// position; on its way out the created components are deleted, and the entry function turns it
// into an EReadError.
struct Position {
    int line = 1;
    // Counts UTF-16 code units from one, so a tab moves it by one and a surrogate pair by two.
    int column = 1;
};

// Keywords have no type of their own: 'object' and 'end' arrive as Identifier, and the reader
// tells them apart by where they stand.
enum class TokenType { End, Identifier, Integer, String, Binary, Symbol };

// The type decides which fields count: integer is set for Integer, and bytes for Binary, whose
// text stays empty. A default token is an End token, which is what the lexer returns once the text
// has run out.
struct Token {
    TokenType type = TokenType::End;
    Position at;
    QString text; // identifier, string, symbol, or the spelling of a number
    qint64 integer = 0;
    QByteArray bytes;
};

// Supplies the "found ..." part of an error message. Strings and binary data are named by kind, as
// their contents may be long or hold line breaks; other tokens are quoted as written.
QString Describe(const Token& token)
{
    switch (token.type) {
    case TokenType::End:
        return QStringLiteral("end of text");
    case TokenType::String:
        return QStringLiteral("a string");
    case TokenType::Binary:
        return QStringLiteral("binary data");
    default:
        return QLatin1Char('\'') + token.text + QLatin1Char('\'');
    }
}

// What a read stopped at, and why.
struct ReadFailure {
    Position at;
    QString message;
};

// Being [[noreturn]], it may stand as the last statement of a method that returns a value, as in
// ReadValue and EnumValue.
[[noreturn]] void Fail(Position at, const QString& message)
{
    throw ReadFailure{at, message};
}

bool IsHexDigit(QChar c)
{
    // The range check must come first: std::isxdigit is undefined for values that do not fit an
    // unsigned char, which a QChar may well hold.
    return c.unicode() < 128 && std::isxdigit(c.unicode());
}

// Splits the text into tokens, keeping the line and column of each.
class Lexer {
public:
    explicit Lexer(const QString& text) : text_(text) {}

    // Chooses the kind of token from its first character. The position is taken after the blanks,
    // so errors point at the token itself. At the end of the text, further calls keep returning
    // End.
    Token Next()
    {
        SkipBlanks();
        Token token;
        token.at = at_;
        if (AtEnd())
            return token;
        const QChar c = Peek();
        if (c.isLetter() || c == QLatin1Char('_')) {
            token.type = TokenType::Identifier;
            while (!AtEnd() && (Peek().isLetterOrNumber() || Peek() == QLatin1Char('_')))
                token.text += Take();
        } else if (c.isDigit() || c == QLatin1Char('$') ||
                   (c == QLatin1Char('-') && pos_ + 1 < text_.size() &&
                    (text_[pos_ + 1].isDigit() || text_[pos_ + 1] == QLatin1Char('$')))) {
            // A minus belongs to a number when a digit or '$' follows it directly: -5 and -$10
            // (which is -16) come here, while a lone '-' becomes a symbol.
            ReadNumber(token);
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
            ReadString(token);
        } else if (c == QLatin1Char('{')) {
            ReadBinary(token);
        } else {
            // Whatever is left becomes a symbol of one character, so Font.Size arrives as three
            // tokens. Unexpected characters are not refused here; the reader rejects them where
            // its grammar has no place for them.
            token.type = TokenType::Symbol;
            token.text = TakeCharacter();
        }
        return token;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    QChar Peek() const { return text_[pos_]; }
    // The whole character at the current place, for quoting: a surrogate pair stays together.
    QString PeekCharacter() const
    {
        const bool pair = text_[pos_].isHighSurrogate() && pos_ + 1 < text_.size() &&
                          text_[pos_ + 1].isLowSurrogate();
        return text_.mid(pos_, pair ? 2 : 1);
    }
    // Passes each code unit through Take, so that the line and column stay in step with pos_.
    QString TakeCharacter()
    {
        QString character = PeekCharacter();
        for (qsizetype i = 0; i < character.size(); ++i)
            Take();
        return character;
    }
    // The one place that moves pos_, which keeps the reported position true. The caller must have
    // checked AtEnd. Lines change at '\n'; a '\r' merely counts as a column.
    QChar Take()
    {
        const QChar c = text_[pos_++];
        if (c == QLatin1Char('\n')) {
            ++at_.line;
            at_.column = 1;
        } else {
            ++at_.column;
        }
        return c;
    }
    // Line breaks are blanks like any other, so the end of a line does not end a property; the
    // next token does.
    void SkipBlanks()
    {
        while (!AtEnd() && Peek().isSpace())
            Take();
    }

    void ReadNumber(Token& token)
    {
        token.type = TokenType::Integer;
        bool negative = false;
        if (Peek() == QLatin1Char('-')) {
            negative = true;
            token.text += Take();
        }
        const bool hex = Peek() == QLatin1Char('$');
        if (hex)
            token.text += Take();
        QString digits;
        while (!AtEnd() && (hex ? IsHexDigit(Peek()) : Peek().isDigit()))
            digits += Take();
        token.text += digits;
        // A number has to end cleanly. 12.5 fails at the '.' and 12px at the 'p', instead of being
        // split into 12 and a leftover token.
        if (!AtEnd() && (Peek().isLetterOrNumber() || Peek() == QLatin1Char('.')))
            Fail(at_, QStringLiteral("Expected a whole number, found '%1'")
                          .arg(token.text + PeekCharacter()));
        bool ok = false;
        // The conversion also fails on an empty string of digits, so a bare '$' is refused by the
        // check that follows.
        const quint64 magnitude = digits.toULongLong(&ok, hex ? 16 : 10);
        // Limiting the magnitude to the largest qint64 keeps the negation below from overflowing.
        // The most negative qint64, whose magnitude is one greater, is therefore refused too.
        if (!ok || magnitude > quint64(std::numeric_limits<qint64>::max()))
            Fail(token.at, QStringLiteral("Expected a whole number, found '%1'").arg(token.text));
        token.integer = negative ? -qint64(magnitude) : qint64(magnitude);
    }

    // Quoted parts, with '' for a quote, and #code characters, written next to each other.
    void ReadString(Token& token)
    {
        // 'It''s' gives It's, and 'a'#13#10'b' gives a single string with a line break inside. A
        // blank ends the token, so 'a' 'b' is two strings; string lists rely on this to separate
        // their entries.
        token.type = TokenType::String;
        while (!AtEnd()) {
            if (Peek() == QLatin1Char('\'')) {
                const Position start = at_;
                Take();
                for (;;) {
                    // A quoted part may not cross a line end, so a forgotten quote is reported at
                    // its own line instead of swallowing the text after it.
                    if (AtEnd() || Peek() == QLatin1Char('\n') || Peek() == QLatin1Char('\r'))
                        Fail(start, QStringLiteral("Unterminated string"));
                    const QChar c = Take();
                    if (c != QLatin1Char('\''))
                        token.text += c;
                    else if (!AtEnd() && Peek() == QLatin1Char('\''))
                        token.text += Take();
                    else
                        break;
                }
            } else if (Peek() == QLatin1Char('#')) {
                const Position start = at_;
                Take();
                QString digits;
                while (!AtEnd() && Peek().isDigit())
                    digits += Take();
                bool ok = false;
                const uint code = digits.toUInt(&ok);
                // A '#' without digits fails here as well. 0x10FFFF is the last Unicode code
                // point; a code above 0xFFFF is stored as a surrogate pair, so #128512 adds two
                // QChars.
                if (!ok || code > 0x10FFFF)
                    Fail(start, QStringLiteral("Expected a character code after '#'"));
                token.text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            } else {
                break;
            }
        }
    }

    void ReadBinary(Token& token)
    {
        token.type = TokenType::Binary;
        const Position start = at_;
        Take();
        QByteArray hex;
        for (;;) {
            // Blanks may stand between any two digits, so long data can be spread over several
            // lines.
            SkipBlanks();
            if (AtEnd())
                Fail(start, QStringLiteral("Unterminated binary data: expected '}'"));
            const QChar c = Peek();
            if (c == QLatin1Char('}')) {
                Take();
                break;
            }
            if (!IsHexDigit(c))
                Fail(at_, QStringLiteral("Expected a hexadecimal digit or '}', found '%1'")
                              .arg(PeekCharacter()));
            // IsHexDigit has let through ASCII characters alone, so narrowing to char loses
            // nothing.
            hex += char(Take().unicode());
        }
        // Two digits make a byte: {0A 1} has three and is refused. The error points at the opening
        // brace, as no single digit is to blame.
        if (hex.size() % 2 != 0)
            Fail(start, QStringLiteral("Binary data has an odd number of hexadecimal digits"));
        token.bytes = QByteArray::fromHex(hex);
    }

    const QString& text_;
    qsizetype pos_ = 0;
    Position at_;
};

// A value as written, before it is converted for its property.
struct Value {
    Token token;                // the value, or its opening bracket
    QList<Token> elements;      // of a set or a string list
    // For a plain value this stays End, which matches neither kind of list. An empty [] or ()
    // still sets it, so Convert can tell an empty set from an empty string list.
    TokenType elementType = {}; // Identifier for a set, String for a list
};

// A reference to a component, noted while reading and written by ResolveReferences. It keeps the
// position of the name, so that an unknown component is still reported where it was written.
struct Fixup {
    QPointer<QObject> target;
    QMetaProperty property;
    QString name;
    Position at;
};

// Between calls, token_ holds the next unread token. The parsing methods start from it and leave
// it just past what they consumed. A Reader serves for one Read.
class Reader {
public:
    explicit Reader(TComponent& root, const QString& text) : root_(root), lexer_(text)
    {
        Advance();
    }

    void Read()
    {
        // The root enters its loading state before any property is written; it leaves it through
        // EndLoading on success or CancelLoading on failure.
        root_.BeginLoading();
        try {
            ReadRoot();
        } catch (...) {
            // Nothing of a definition that failed stays in use.
            for (auto it = created_.rbegin(); it != created_.rend(); ++it)
                delete it->data();
            // The loop above deletes in reverse order of creation, so children go before the
            // parents they were created under; an entry destroyed along the way reads as null, and
            // deleting null does nothing. The root belongs to the caller and is kept.
            root_.CancelLoading();
            throw;
        }
        // Components are listed as their 'end' is reached, so children finish loading before their
        // parent, and the root comes last. References have been resolved by then.
        for (TComponent* component : loadOrder_)
            component->EndLoading();
    }

private:
    void Advance() { token_ = lexer_.Next(); }

    // Keywords ignore case, so END closes a block. Class, property and enumeration names are
    // matched with case.
    bool IsKeyword(const char* word) const
    {
        return token_.type == TokenType::Identifier &&
               token_.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    // The type must be compared too: the string '[' has the same text as the symbol.
    bool IsSymbol(char symbol) const
    {
        return token_.type == TokenType::Symbol && token_.text == QLatin1Char(symbol);
    }

    void ExpectKeyword(const char* word)
    {
        if (!IsKeyword(word))
            Fail(token_.at, QStringLiteral("Expected '%1', found %2")
                                .arg(QLatin1String(word), Describe(token_)));
        Advance();
    }
    void ExpectSymbol(char symbol)
    {
        if (!IsSymbol(symbol))
            Fail(token_.at,
                 QStringLiteral("Expected '%1', found %2").arg(QChar(symbol), Describe(token_)));
        Advance();
    }
    QString ExpectIdentifier(const char* what)
    {
        if (token_.type != TokenType::Identifier)
            Fail(
                token_.at,
                QStringLiteral("Expected %1, found %2").arg(QLatin1String(what), Describe(token_)));
        // Copied first, because Advance overwrites token_.
        QString name = token_.text;
        Advance();
        return name;
    }

    void ReadRoot()
    {
        const Position header = token_.at;
        ExpectKeyword("object");
        const QString name = ExpectIdentifier("an object name");
        ExpectSymbol(':');
        const Position classAt = token_.at;
        const QString className = ExpectIdentifier("a class name");
        // The root already exists, so the text cannot choose its class; the name written must
        // match exactly, or the definition belongs to another form.
        const QLatin1String rootClass = FormStream::ClassName(*root_.metaObject());
        if (className != rootClass)
            Fail(classAt, QStringLiteral("Expected the class %1 for the root object, found %2")
                              .arg(rootClass, className));
        // Must precede the body: ReadChild compares child names with the root's, and references
        // may name the root.
        root_.SetName(name);
        ReadBody(root_, header);
        if (token_.type != TokenType::End)
            Fail(token_.at, QStringLiteral("Expected end of text after the root object, found %1")
                                .arg(Describe(token_)));
        ResolveReferences();
    }

    // Properties, then child objects, up to the block's 'end'.
    void ReadBody(TComponent& object, Position header)
    {
        for (;;) {
            // Each 'end' closes the innermost open block, so an 'end' left out of a child surfaces
            // here as the root's missing one, with the root's line.
            if (token_.type == TokenType::End)
                Fail(token_.at,
                     QStringLiteral("Expected 'end' of object %1 (line %2), found end of text")
                         .arg(object.Name())
                         .arg(header.line));
            // The keywords are tested before property names, so 'end' or 'object' at this place is
            // not read as the start of a property path.
            if (IsKeyword("end")) {
                Advance();
                break;
            }
            if (IsKeyword("object"))
                ReadChild(object);
            else if (token_.type == TokenType::Identifier)
                ReadProperty(object);
            else
                Fail(token_.at,
                     QStringLiteral("Expected a property name, 'object' or 'end', found %1")
                         .arg(Describe(token_)));
        }
        loadOrder_.push_back(&object);
    }

    void ReadChild(TComponent& parent)
    {
        const Position header = token_.at;
        Advance();
        const Position nameAt = token_.at;
        const QString name = ExpectIdentifier("an object name");
        ExpectSymbol(':');
        const Position classAt = token_.at;
        const QString className = ExpectIdentifier("a class name");
        // Names must be unique in the whole form, not just within one parent, because references
        // look them up from the root by name alone.
        if (root_.FindComponent(name) || name == root_.Name())
            Fail(nameAt, QStringLiteral("Duplicate component name '%1'").arg(name));
        const FormStream::ComponentFactory* factory =
            FormStream::FindClassFactory(className.toLatin1());
        if (!factory)
            Fail(classAt, QStringLiteral("Unknown class '%1'").arg(className));

        // The factory is given the root at every depth of nesting. The nesting itself is expressed
        // separately, by SetParent below.
        TComponent* child = (*factory)(&root_);
        // Recorded before anything else can fail, so that Read deletes the child if its parent
        // does not suit it or its body is wrong.
        created_.emplace_back(child);
        child->BeginLoading();
        child->SetName(name);
        // Components that are not controls skip this and get no parent, whatever block they stand
        // in.
        if (auto* control = qobject_cast<TControl*>(child)) {
            auto* container = qobject_cast<TWinControl*>(&parent);
            if (!container)
                Fail(classAt, QStringLiteral("A %1 cannot be placed on %2, which is not a "
                                             "windowed control")
                                  .arg(className, parent.Name()));
            // The parent is set before the body is read, so the control's properties are applied
            // with it already in place.
            control->SetParent(container);
        }
        ReadBody(*child, header);
    }

    void ReadProperty(TComponent& object)
    {
        // The start of the path, used for errors about the property itself; errors about the value
        // use the value's own position.
        const Position at = token_.at;
        QStringList path{token_.text};
        Advance();
        while (IsSymbol('.')) {
            Advance();
            path << ExpectIdentifier("a property name");
        }
        ExpectSymbol('=');
        const Value value = ReadValue();
        SetProperty(object, path, value, at);
    }

    Value ReadValue()
    {
        Value value;
        // Copied before advancing, so the value keeps the place of its first token, even when '+'
        // adds further strings.
        value.token = token_;
        switch (token_.type) {
        case TokenType::Identifier:
        case TokenType::Integer:
        case TokenType::Binary:
            Advance();
            return value;
        case TokenType::String:
            Advance();
            // A long string may be continued with '+' on the next line.
            while (IsSymbol('+')) {
                Advance();
                if (token_.type != TokenType::String)
                    Fail(token_.at, QStringLiteral("Expected a string after '+', found %1")
                                        .arg(Describe(token_)));
                // 'ab' + 'cd' gives abcd with nothing in between. Inside ( ) there is no such
                // joining, and a '+' there is an error.
                value.token.text += token_.text;
                Advance();
            }
            return value;
        case TokenType::Symbol:
            if (IsSymbol('['))
                return ReadElements(std::move(value), TokenType::Identifier, ']');
            if (IsSymbol('('))
                return ReadElements(std::move(value), TokenType::String, ')');
            break;
        case TokenType::End:
            break;
        }
        Fail(token_.at, QStringLiteral("Expected a value, found %1").arg(Describe(token_)));
    }

    // [a, b] or ('line' 'line'): elements of one type up to the closing bracket.
    Value ReadElements(Value value, TokenType type, char close)
    {
        // Sets need commas and string lists take none. After a comma another identifier must
        // follow, so [a, ] is refused.
        const bool commas = type == TokenType::Identifier;
        value.elementType = type;
        Advance();
        while (!IsSymbol(close)) {
            if (commas && !value.elements.isEmpty())
                ExpectSymbol(',');
            // The end of the text fails this test too, so an unclosed bracket ends in an error
            // instead of an endless loop.
            if (token_.type != type)
                Fail(token_.at,
                     QStringLiteral("Expected %1 or '%2', found %3")
                         .arg(commas ? QStringLiteral("an identifier") : QStringLiteral("a string"),
                              QChar(close), Describe(token_)));
            value.elements << token_;
            Advance();
        }
        Advance();
        return value;
    }

    // Walks the path one name at a time. For Font.Size the first pass reads the object held by
    // Font and makes it the target; the second writes Size on that object. Messages give the path
    // so far and the class of the current target.
    void SetProperty(TComponent& object, const QStringList& path, const Value& value, Position at)
    {
        QObject* target = &object;
        for (qsizetype i = 0;; ++i) {
            const QMetaObject* meta = target->metaObject();
            const QString className = FormStream::ClassName(*meta);
            const QString pathSoFar = path.mid(0, i + 1).join(QLatin1Char('.'));
            // objectName is treated as unknown: a component's name comes from its header, where
            // duplicates are checked, and setting it here would bypass that.
            const int index = path[i] == QLatin1String("objectName")
                                  ? -1
                                  : meta->indexOfProperty(path[i].toLatin1().constData());
            if (index < 0)
                Fail(at,
                     QStringLiteral("Unknown property '%1' of class %2").arg(pathSoFar, className));
            const QMetaProperty property = meta->property(index);
            const ValueKind kind = KindOf(property);
            if (i + 1 < path.size()) {
                if (kind != ValueKind::Object)
                    Fail(at, QStringLiteral("Property '%1' of class %2 has no properties of its "
                                            "own")
                                 .arg(pathSoFar, className));
                target = ObjectOf(property.read(target));
                // The object is not created on demand; a null one cannot have its properties set.
                if (!target)
                    Fail(at, QStringLiteral("Property '%1' is not set").arg(pathSoFar));
                continue;
            }
            const QString subject =
                QStringLiteral("property '%1' of class %2").arg(pathSoFar, className);
            if (!property.isWritable())
                Fail(at, QStringLiteral("Cannot set the read-only %1").arg(subject));
            // Noted for later, because the named component may not exist yet. The read-only check
            // above has already covered it.
            if (kind == ValueKind::Reference) {
                fixups_.push_back({target, property, Identifier(value, subject), value.token.at});
                return;
            }
            QVariant converted = Convert(property, kind, value, subject);
            // Runs after conversion and before the write, so the property receives the text to be
            // shown, looked up in the context of the root's class.
            if (IsShownText(property))
                converted = ShownText(*target, property, converted, context_);
            if (!property.write(target, converted))
                Fail(value.token.at, QStringLiteral("Cannot set %1").arg(subject));
            return;
        }
    }

    // Gives a QVariant suited to the property or fails at the offending token. Since Wrong and
    // Fail do not return, a case that ends in one does not fall into the next.
    QVariant Convert(const QMetaProperty& property, ValueKind kind, const Value& value,
                     const QString& subject)
    {
        const Token& token = value.token;
        const QMetaType type = property.metaType();
        switch (kind) {
        case ValueKind::Boolean: {
            const QString name = Identifier(value, subject, "True or False");
            // The words alone are accepted, in any case; 1 and 0 are not.
            if (name.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                return true;
            if (name.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                return false;
            Wrong(token, subject, QStringLiteral("True or False"));
        }
        case ValueKind::Integer:
            return MakeInteger(type, Integer(value, subject, RangeOf(type)));
        case ValueKind::Color:
            if (token.type == TokenType::Identifier) {
                if (const auto color = ColorFromName(token.text))
                    return QVariant::fromValue(*color);
                Wrong(token, subject, QStringLiteral("a colour name or number"));
            }
            if (token.type != TokenType::Integer)
                Wrong(token, subject, QStringLiteral("a colour name or number"));
            // The range spans both signed and unsigned 32-bit spellings, which the cast brings
            // together: $FF000005 and -16777211 give the same TColor.
            return QVariant::fromValue(TColor{std::int32_t(
                Integer(value, subject, {std::numeric_limits<qint32>::min(), 0xFFFFFFFF}))});
        case ValueKind::String:
            if (token.type != TokenType::String)
                Wrong(token, subject, QStringLiteral("a string"));
            return token.text;
        case ValueKind::Strings: {
            // The token here is merely the opening bracket, so the element type decides whether
            // this is a string list.
            if (value.elementType != TokenType::String)
                Wrong(token, subject, QStringLiteral("a list of strings in ( )"));
            QStringList lines;
            for (const Token& element : value.elements)
                lines << element.text;
            return lines;
        }
        case ValueKind::Binary:
            if (token.type != TokenType::Binary)
                Wrong(token, subject, QStringLiteral("binary data in { }"));
            return token.bytes;
        case ValueKind::Enumeration: {
            const QMetaEnum enumeration = EnumeratorOf(property);
            const QString name = Identifier(value, subject, "an enumeration value");
            return MakeInteger(type, EnumValue(enumeration, token, name, subject));
        }
        case ValueKind::Set: {
            if (value.elementType != TokenType::Identifier)
                Wrong(token, subject, QStringLiteral("a set in [ ]"));
            const QMetaEnum enumeration = EnumeratorOf(property);
            // Starts at zero, so [] clears the set. [biSystemMenu, biMaximize] gives 0x1 | 0x4 =
            // 5, and a name written twice changes nothing.
            qint64 bits = 0;
            for (const Token& element : value.elements)
                bits |= EnumValue(enumeration, element, element.text, subject);
            return MakeInteger(type, bits);
        }
        case ValueKind::Event:
            return BindHandler(type, value, subject);
        case ValueKind::Reference:
        case ValueKind::Object:
            // Reached when an object property is given a value directly, as in Font = 12.
            // References do not come here from SetProperty, which sets them aside first.
            Fail(token.at, QStringLiteral("Expected the properties of %1 by dotted path (%2.Name "
                                          "= ...), found a value")
                               .arg(subject, QLatin1String(property.name())));
        case ValueKind::Unsupported:
            break;
        }
        Fail(token.at, QStringLiteral("The %1 cannot be set from a form definition").arg(subject));
    }

    [[noreturn]] static void Wrong(const Token& token, const QString& subject,
                                   const QString& expected)
    {
        Fail(
            token.at,
            QStringLiteral("Expected %1 for %2, found %3").arg(expected, subject, Describe(token)));
    }

    static QString Identifier(const Value& value, const QString& subject,
                              const char* expected = "a component name")
    {
        if (value.token.type != TokenType::Identifier)
            Wrong(value.token, subject, QLatin1String(expected));
        return value.token.text;
    }

    // Both bounds are inclusive. The message repeats the number as it was spelled, so a
    // hexadecimal value stays recognisable.
    static qint64 Integer(const Value& value, const QString& subject, IntegerRange range)
    {
        const Token& token = value.token;
        if (token.type != TokenType::Integer)
            Wrong(token, subject, QStringLiteral("an integer"));
        if (token.integer < range.min || token.integer > range.max)
            Fail(token.at, QStringLiteral("Value %1 is out of range for %2 (%3 to %4)")
                               .arg(token.text, subject)
                               .arg(range.min)
                               .arg(range.max));
        return token.integer;
    }

    // Matches the bare key with case, such as wsNormal. The keys passed over are collected, so on
    // failure the list in the message is complete.
    static qint64 EnumValue(const QMetaEnum& enumeration, const Token& token, const QString& name,
                            const QString& subject)
    {
        QStringList keys;
        for (int i = 0; i < enumeration.keyCount(); ++i) {
            if (name == QLatin1String(enumeration.key(i)))
                return enumeration.value(i);
            keys << QLatin1String(enumeration.key(i));
        }
        Fail(token.at, QStringLiteral("Expected one of %1 for %2, found '%3'")
                           .arg(keys.join(QStringLiteral(", ")), subject, name));
    }

    // A handler is a method of the root's class, of the handler's signature.
    QVariant BindHandler(QMetaType type, const Value& value, const QString& subject)
    {
        const QString name = Identifier(value, subject, "a method name");
        const FormStream::EventBinder& binder = *FormStream::FindEventBinder(type);
        const QMetaObject* meta = root_.metaObject();
        // Separates the two errors below: a method of that name with the wrong signature, and no
        // such method.
        bool named = false;
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // Signals are passed over, so an event cannot be bound to one. Ordinary methods count
            // if the meta-object knows them, as it does those marked Q_INVOKABLE.
            if (method.methodType() != QMetaMethod::Slot &&
                method.methodType() != QMetaMethod::Method)
                continue;
            if (QLatin1String(method.name()) != name)
                continue;
            named = true;
            // An overload that does not match does not end the search; a later one of the same
            // name may still fit.
            if (binder.matches(method))
                return binder.bind(&root_, method);
        }
        Fail(value.token.at,
             named
                 ? QStringLiteral("Method %1 of class %2 does not match the handler type %3 of "
                                  "%4")
                       .arg(name, FormStream::ClassName(*meta), QLatin1String(type.name()), subject)
                 : QStringLiteral("Unknown method %1 of class %2 for %3")
                       .arg(name, FormStream::ClassName(*meta), subject));
    }

    // Runs inside Read's try block, so a bad reference undoes the creation of the components like
    // any other error.
    void ResolveReferences()
    {
        for (const Fixup& fixup : fixups_) {
            const QString subject =
                QStringLiteral("property '%1' of %2")
                    .arg(QLatin1String(fixup.property.name()), fixup.target->objectName());
            // The root is compared separately, so a component may refer to the form itself.
            TComponent* component =
                fixup.name == root_.Name() ? &root_ : root_.FindComponent(fixup.name);
            if (!component)
                Fail(fixup.at,
                     QStringLiteral("Unknown component '%1' for %2").arg(fixup.name, subject));
            const QMetaObject* wanted = fixup.property.metaType().metaObject();
            // Checked before MakePointer: the property must not receive a pointer to a component
            // of an unrelated class.
            if (!component->metaObject()->inherits(wanted))
                Fail(fixup.at, QStringLiteral("Component '%1' is a %2, not a %3, for %4")
                                   .arg(fixup.name, FormStream::ClassName(*component->metaObject()),
                                        FormStream::ClassName(*wanted), subject));
            fixup.property.write(fixup.target, MakePointer(fixup.property.metaType(), component));
        }
    }

    // Declared before context_, whose initializer uses it; members are initialized in order of
    // declaration.
    TComponent& root_;
    // The texts of the form are translated in the context of its class, as those of its code.
    const QByteArray context_ = root_.metaObject()->className();
    // Keeps a reference to the text, so the string given to the constructor must outlive the
    // Reader.
    Lexer lexer_;
    Token token_;
    // Guarded pointers, in order of creation: destroying one component may destroy others, and
    // Read must not delete those again.
    std::vector<QPointer<TComponent>> created_;
    std::vector<TComponent*> loadOrder_;
    std::vector<Fixup> fixups_;
};

} // namespace

// The source is used just to name the definition in error messages. The root must be of the class
// the text names; on failure it remains the caller's to dispose of.
void ReadComponentText(TComponent& root, const QString& text, const QString& source)
{
    try {
        // The temporary Reader lives until Read returns or throws, and text lives longer, as the
        // lexer needs. Exceptions other than ReadFailure, such as one thrown by a property setter,
        // pass through unchanged after the clean-up.
        Reader(root, text).Read();
    } catch (const ReadFailure& failure) {
        throw EReadError(QStringLiteral("Error reading %1 at line %2, column %3: %4")
                             .arg(source)
                             .arg(failure.at.line)
                             .arg(failure.at.column)
                             .arg(failure.message));
    }
}

void ReadComponentResource(TComponent& root, const QString& resource)
{
    QFile file(resource);
    // Checked before the root is touched, so a missing resource leaves it as it was. This error
    // carries no line or column.
    if (!file.open(QIODevice::ReadOnly))
        throw EReadError(QStringLiteral("Form definition %1 not found").arg(resource));
    ReadComponentText(root, QString::fromUtf8(file.readAll()), resource);
}

} // namespace Cyclomat
