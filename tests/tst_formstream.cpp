// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Form definitions: values of every kind survive a read and a write, objects nest and load in
// the right order, and broken definitions are refused with a message that says where and why.

#include "platform/controls/button_p.h"
#include "platform/controls/label_p.h"
#include "platform/controls/panel_p.h"
#include "platform/forms/form_p.h"
#include "platform/forms/formreader_p.h"
#include "platform/forms/formregistry_p.h"
#include "platform/forms/formwriter_p.h"

#include <QTest>
#include <memory>

using namespace Cyclomat;

// A component with one property of each kind of value a definition can hold.
class TSample : public TComponent {
    Q_OBJECT
    Q_CLASSINFO("Default:Number", "0")
    Q_CLASSINFO("Default:Small", "0")
    Q_CLASSINFO("Default:Word", "0")
    Q_CLASSINFO("Default:Flag", "False")
    Q_CLASSINFO("Default:Color", "clBlack")
    Q_CLASSINFO("Default:Align", "alNone")
    Q_CLASSINFO("Stored:Font", "Flag=True")
    Q_PROPERTY(QString Text MEMBER text)
    Q_PROPERTY(QStringList Lines MEMBER lines)
    Q_PROPERTY(QByteArray Data MEMBER data)
    Q_PROPERTY(int Number MEMBER number)
    Q_PROPERTY(qint16 Small MEMBER small)
    Q_PROPERTY(quint16 Word MEMBER word)
    Q_PROPERTY(bool Flag MEMBER flag)
    Q_PROPERTY(TColor Color MEMBER color)
    Q_PROPERTY(Cyclomat::Platform::TAlign Align MEMBER align)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(TComponent* Buddy MEMBER buddy)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
public:
    explicit TSample(TComponent* owner) : TComponent(owner) {}
    // The property has a getter and no setter, so a definition reaches the font through dotted
    // names such as Font.Height, which change this member in place. The sample holds the font by
    // value; callers must not delete the pointer.
    TFont* Font() { return &font; }

    QString text;
    QStringList lines;
    QByteArray data;
    // The starting values of the numbers, the flag and the alignment agree with the Default
    // entries above. Change both together, or a value equal to the declared default would be left
    // out of the text and come back as something else.
    int number = 0;
    qint16 small = 0;
    quint16 word = 0;
    bool flag = false;
    TColor color;
    TAlign align = alNone;
    TFont font;
    // A plain pointer that the sample does not own. The reader fills it from a component name, and
    // it stays null when the definition has no Buddy line.
    TComponent* buddy = nullptr;
    TNotifyEvent OnChange;
};

// A container that notes when it was loading and when it got its Loaded() notification.
class TProbe : public TPanel {
    Q_OBJECT
    Q_PROPERTY(int Probe READ Probe WRITE SetProbe)
public:
    explicit TProbe(TComponent* owner) : TPanel(owner) {}
    int Probe() const { return probe; }
    // Notes the loading state at the very moment of the assignment, since by the time a test can
    // look at the probe the reading is over.
    void SetProbe(int value)
    {
        probe = value;
        loadingWhenSet = Loading();
    }

    // Static, so probes of different forms share it and it outlives them; a test that compares it
    // has to clear it first.
    static inline QStringList loadedLog;
    int probe = 0;
    bool loadingWhenSet = false;

protected:
    // Logs the name rather than a pointer, so the log can still be compared after the probe is
    // gone. It also relies on the name being set before this notification.
    void Loaded() override { loadedLog << Name(); }
};

// The root object that definitions are read into. Its slots are the methods a definition can name
// as handlers, looked up by their text, so renaming the class or a slot means changing the
// definitions and expected messages too.
class TTestForm : public TForm {
    Q_OBJECT
public:
    explicit TTestForm(TComponent* owner = nullptr) : TForm(owner) {}

    // The third argument is the source name that error messages quote; brokenDefinitions checks
    // for it.
    void Read(const QString& text) { ReadComponentText(*this, text, QStringLiteral("test.dfm")); }

    // The senders in order of call, which shows both that a handler ran and which object it was
    // given.
    QList<TObject*> changes;

public slots:
    void SampleChange(TObject* sender) { changes << sender; }
    // Has one parameter more than a TNotifyEvent passes. It gives brokenDefinitions a method whose
    // name is found but whose signature has to be refused.
    void WrongShape(TObject* sender, int value)
    {
        Q_UNUSED(sender);
        Q_UNUSED(value);
    }
};

namespace {
// The lines of the block of object `name` in a written definition, its own indentation removed.
QString BlockOf(const QString& text, const QString& name)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The colon ends the name, so a search for Sample1 does not stop at an object called Sample10.
    const QString header = QStringLiteral("object %1:").arg(name);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (!trimmed.startsWith(header))
            continue;
        // Only blanks stand before the header, so the first 'o' is the start of the word "object".
        // For "  object Sample1: TSample" the indent is 2.
        const qsizetype indent = lines[i].indexOf(QLatin1Char('o'));
        QStringList block;
        for (qsizetype j = i; j < lines.size(); ++j) {
            block << lines[j].mid(indent);
            // The whole line is compared, blanks included, so the deeper "end" of a nested object
            // does not close the block. With an indent of 2 only "  end" matches.
            if (j > i && lines[j] == QString(indent, QLatin1Char(' ')) + QLatin1String("end"))
                break;
        }
        return block.join(QLatin1Char('\n'));
    }
    // No such object gives a null string, which differs from any expected block and so fails the
    // comparison in the caller.
    return {};
}

// A form with one sample; `properties` has one assignment a line, without indentation.
QString SampleForm(const QString& properties)
{
    QString indented;
    for (const QString& line : properties.split(QLatin1Char('\n')))
        indented += QStringLiteral("    ") + line + QLatin1Char('\n');
    // The template supplies the last two "end" lines. The inserted text may therefore close
    // Sample1 itself and open a second object, whose "end" then comes from here;
    // handlersAndReferences does so.
    return QStringLiteral("object TestForm: TTestForm\n  object Sample1: TSample\n%1  end\nend\n")
        .arg(indented);
}
} // namespace

// A test with a _data function runs once for each row of it. Tests build their own form, so apart
// from the class registry and the probes' log they share nothing.
class TestFormStream : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the tests, because the reader finds the class of a nested object by
    // name. TTestForm is not registered here: the form already exists when it is read, and its
    // class is only compared with the text.
    void initTestCase()
    {
        RegisterClass<TSample>();
        RegisterClass<TProbe>();
    }

    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void handlersAndReferences();
    void objectsNestByParentAndLoadChildrenFirst();
    void brokenDefinitions_data();
    void brokenDefinitions();
    void missingResource();
    void findRequired();
};

// A null `written` means that the writer gives back the definition unchanged, while an empty but
// non-null one means that it writes no property at all. Rows must keep the two apart.
void TestFormStream::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("written"); // when it differs from the definition
    // May be dotted, as in Font.Style, to name a property of the sample's font.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("trailing blanks and a quote")
        << "Text = 'Click Cyclomat''s panel to  '" << QString() << QByteArray("Text")
        << QVariant(QStringLiteral("Click Cyclomat's panel to  "));
    QTest::newRow("backslash") << "Text = 'Inspect ...\\*.ini'" << QString() << QByteArray("Text")
                               << QVariant(QStringLiteral("Inspect ...\\*.ini"));
    // Of the six quotes the outer two delimit the string, and the inner four are two doubled
    // quotes, so the value is two characters long.
    QTest::newRow("quotes only") << "Text = ''''''" << QString() << QByteArray("Text")
                                 << QVariant(QStringLiteral("''"));
    QTest::newRow("non-ASCII") << QStringLiteral("Text = 'Grüße – ☺ 𝄞'") << QString()
                               << QByteArray("Text") << QVariant(QStringLiteral("Grüße – ☺ 𝄞"));
    // Characters given by code stand outside the quotes and join their neighbours without a plus
    // sign: 13 and 10 are the line break, 9 is the tab.
    QTest::newRow("control characters")
        << "Text = 'one'#13#10'two'#9" << QString() << QByteArray("Text")
        << QVariant(QStringLiteral("one\r\ntwo\t"));
    // The plus sign joins the pieces into one value, and the writer puts this short string on a
    // single line, so the text differs from what was read.
    QTest::newRow("continued string") << "Text = 'first half, ' +\n  'second half'"
                                      << "Text = 'first half, second half'" << QByteArray("Text")
                                      << QVariant(QStringLiteral("first half, second half"));
    // The last entry is empty on purpose: the list must come back with four entries, not three.
    QTest::newRow("lines with empty ones")
        << "Lines = (\n  'first '\n  ''\n  'it''s'\n  '')" << QString() << QByteArray("Lines")
        << QVariant(
               QStringList{QStringLiteral("first "), QString(), QStringLiteral("it's"), QString()});
    QByteArray bytes;
    // The product passes 255 at i = 37, where 259 becomes the byte 03, so the data covers high
    // bytes as well as low ones. The 40 bytes fill one line of 32 and leave 8 for a second.
    for (int i = 0; i < 40; ++i)
        bytes += char(i * 7);
    QTest::newRow("binary over two lines")
        << "Data = {\n"
           "  00070E151C232A31383F464D545B626970777E858C939AA1A8AFB6BDC4CBD2D9\n"
           "  E0E7EEF5FC030A11}"
        << QString() << QByteArray("Data") << QVariant(bytes);
    // The digits alone, 2147483648, do not fit an int, so the sign has to count before the range
    // is checked. The LL suffix keeps the C++ literal itself in range.
    QTest::newRow("most negative integer") << "Number = -2147483648" << QString()
                                           << QByteArray("Number") << QVariant(int(-2147483648LL));
    QTest::newRow("negative 16-bit") << "Small = -32768" << QString() << QByteArray("Small")
                                     << QVariant::fromValue(qint16(-32768));
    // The same 16 bits would be -1 in a signed type. One more, 65536, is refused in
    // brokenDefinitions.
    QTest::newRow("largest word") << "Word = 65535" << QString() << QByteArray("Word")
                                  << QVariant::fromValue(quint16(65535));
    // The dollar sign marks hexadecimal, so -$10 is -16, and an integer is written back in
    // decimal.
    QTest::newRow("hexadecimal integer") << "Number = -$10"
                                         << "Number = -16" << QByteArray("Number") << QVariant(-16);
    QTest::newRow("colour by name") << "Color = clBtnFace" << QString() << QByteArray("Color")
                                    << QVariant::fromValue(clBtnFace);
    // A colour without a name is written as a dollar sign and eight hexadecimal digits, leading
    // zeros included.
    QTest::newRow("colour by number") << "Color = $00123456" << QString() << QByteArray("Color")
                                      << QVariant::fromValue(TColor{0x123456});
    // 255 is the value of clRed, and the writer prefers a name where there is one, however the
    // colour was given.
    QTest::newRow("decimal colour")
        << "Color = 255"
        << "Color = clRed" << QByteArray("Color") << QVariant::fromValue(clRed);
    QTest::newRow("enumeration") << "Align = alClient" << QString() << QByteArray("Align")
                                 << QVariant::fromValue(alClient);
    // Flag = True is needed because the sample's Stored:Font entry ties the font to it; without it
    // the font lines would be missing from the written text. The lines stand in the order the
    // writer uses, and the final line break lets a row append its own Font.Style.
    const QString font = QStringLiteral("Flag = True\nFont.Color = clWindowText\n"
                                        "Font.Height = -11\nFont.Name = 'MS Sans Serif'\n");
    QTest::newRow("set") << font + "Font.Style = [fsBold, fsUnderline]" << QString()
                         << QByteArray("Font.Style")
                         << QVariant::fromValue(TFontStyles(fsBold | fsUnderline));
    // An empty set is written out as [], unlike the empty string and the empty list in the next
    // row.
    QTest::newRow("empty set") << font + "Font.Style = []" << QString() << QByteArray("Font.Style")
                               << QVariant::fromValue(TFontStyles());
    // The empty string literal makes a QString that is empty but not null, so the expected block
    // is a header and an "end" with nothing between them.
    QTest::newRow("defaults are left out")
        << "Number = 0\nFlag = False\nText = ''\nLines = ()\nAlign = alNone"
        << "" << QByteArray("Number") << QVariant(0);
}

void TestFormStream::valuesRoundTrip()
{
    QFETCH(QString, definition);
    QFETCH(QString, written);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    // Testing isEmpty() here would turn the row about defaults into one that expects its five
    // lines back.
    if (written.isNull())
        written = definition;

    TTestForm form;
    form.Read(SampleForm(definition));
    QObject* holder = &FindRequired<TSample>(form, QStringLiteral("Sample1"));
    QByteArray name = property;
    // Font.Style splits at the dot: "Font" leads from the sample to its TFont, and "Style" is then
    // read from that. One level of nesting is handled.
    if (const qsizetype dot = name.indexOf('.'); dot >= 0) {
        holder = holder->property(name.left(dot).constData()).value<TFont*>();
        name = name.mid(dot + 1);
    }
    QCOMPARE(holder->property(name.constData()), expected);

    QString block = QStringLiteral("object Sample1: TSample\n");
    // Splitting an empty string gives one empty part; skipping it keeps a blank line out of the
    // expected block when nothing should be written.
    for (const QString& line : written.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        block += QStringLiteral("  ") + line + QLatin1Char('\n');
    QCOMPARE(BlockOf(WriteComponent(form), QStringLiteral("Sample1")),
             block + QLatin1String("end"));
}

void TestFormStream::handlersAndReferences()
{
    // A reference may name a component that comes later in the definition.
    TTestForm form;
    // The "end" in the middle closes Sample1, and SampleForm supplies the one for Sample2. Sample1
    // thus points forward to an object not yet created, and Sample2 back to the root by its name.
    form.Read(SampleForm(QStringLiteral("Buddy = Sample2\n"
                                        "OnChange = SampleChange\n"
                                        "end\n"
                                        "object Sample2: TSample\n"
                                        "Buddy = TestForm")));
    auto& first = FindRequired<TSample>(form, QStringLiteral("Sample1"));
    auto& second = FindRequired<TSample>(form, QStringLiteral("Sample2"));
    QCOMPARE(first.buddy, &second);
    QCOMPARE(second.buddy, &form);
    // Calls the event as the component would; the form's slot records the sender, which proves
    // that the name was bound to this form's method.
    first.OnChange(&first);
    QCOMPARE(form.changes, QList<TObject*>{&first});

    const QString written = WriteComponent(form);
    QVERIFY2(written.contains(QLatin1String("    Buddy = Sample2\n    OnChange = SampleChange\n")),
             qPrintable(written));
    // A handler assigned by code has no name to store.
    first.OnChange = [](TObject*) {};
    // Searching the whole text is enough, since Sample2 was given no handler and any OnChange
    // would come from Sample1.
    QVERIFY(!WriteComponent(form).contains(QLatin1String("OnChange")));
}

void TestFormStream::objectsNestByParentAndLoadChildrenFirst()
{
    // The log is static and would otherwise carry over names from probes read earlier.
    TProbe::loadedLog.clear();
    TTestForm form;
    // ActiveControl stands before the objects and names a button two levels down, so it can be
    // resolved only after the button exists.
    form.Read(QStringLiteral("object TestForm: TTestForm\n"
                             "  ActiveControl = Button1\n"
                             "  object Outer: TProbe\n"
                             "    Probe = 1\n"
                             "    object Inner: TProbe\n"
                             "      Probe = 2\n"
                             "    end\n"
                             "    object Button1: TButton\n"
                             "      Caption = 'OK'\n"
                             "    end\n"
                             "  end\n"
                             "  object Label1: TLabel\n"
                             "  end\n"
                             "end\n"));
    auto& outer = FindRequired<TProbe>(form, QStringLiteral("Outer"));
    auto& inner = FindRequired<TProbe>(form, QStringLiteral("Inner"));
    auto& button = FindRequired<TButton>(form, QStringLiteral("Button1"));
    auto& label = FindRequired<TLabel>(form, QStringLiteral("Label1"));
    QCOMPARE(form.Name(), QStringLiteral("TestForm"));
    QCOMPARE(outer.Parent(), &form);
    QCOMPARE(inner.Parent(), &outer);
    QCOMPARE(button.Parent(), &outer);
    QCOMPARE(label.Parent(), &form);
    // Parent and owner are separate: the parent follows the nesting in the text, while the form
    // owns even the components nested inside Outer. The casts give the list a single element type.
    for (TComponent* component :
         {static_cast<TComponent*>(&outer), static_cast<TComponent*>(&inner),
          static_cast<TComponent*>(&button)})
        QCOMPARE(component->Owner(), &form);
    QCOMPARE(button.Caption(), QStringLiteral("OK"));
    QCOMPARE(form.ActiveControl(), &button);

    // The setters ran while the probes were loading, and the next check shows that the state is
    // over once Read returns, for the form as well.
    QVERIFY(outer.loadingWhenSet && inner.loadingWhenSet);
    QVERIFY(!outer.Loading() && !inner.Loading() && !form.Loading());
    // Inner is notified before the container that holds it. The button and the label do not appear
    // because only probes write to the log.
    QCOMPARE(TProbe::loadedLog, (QStringList{QStringLiteral("Inner"), QStringLiteral("Outer")}));

    // Written back, the objects nest the same way, and reading that gives the same text again.
    const QString written = WriteComponent(form);
    // The filter keeps the leading blanks, so the comparison covers the depth of the objects as
    // well as their order.
    const QStringList headers = written.split(QLatin1Char('\n')).filter(QStringLiteral("object "));
    QCOMPARE(headers, (QStringList{QStringLiteral("object TestForm: TTestForm"),
                                   QStringLiteral("  object Outer: TProbe"),
                                   QStringLiteral("    object Inner: TProbe"),
                                   QStringLiteral("    object Button1: TButton"),
                                   QStringLiteral("  object Label1: TLabel")}));
    TTestForm again;
    again.Read(written);
    // Comparing two written texts catches anything lost or reordered on the way through a second
    // form, including properties that no check above looks at.
    QCOMPARE(WriteComponent(again), written);
}

void TestFormStream::brokenDefinitions_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("message");

    const auto sample = [](const char* properties) {
        return QStringLiteral("object TestForm: TTestForm\n  object Sample1: TSample\n    %1\n"
                              "  end\nend\n")
            .arg(QLatin1String(properties));
    };
    QTest::newRow("other root class")
        << "object TestForm: TForm1\nend\n"
        << "line 1, column 18: Expected the class TTestForm for the root object, found TForm1";
    QTest::newRow("unknown class")
        << "object TestForm: TTestForm\n  object Gauge1: TGauge\n  end\nend\n"
        << "line 2, column 18: Unknown class 'TGauge'";
    QTest::newRow("unknown property")
        << sample("Colour = clRed")
        << "line 3, column 5: Unknown property 'Colour' of class TSample";
    // The message quotes the full dotted name, but the class is TFont, where the search for Weight
    // fails.
    QTest::newRow("unknown nested property")
        << sample("Font.Weight = 5")
        << "line 3, column 5: Unknown property 'Font.Weight' of class TFont";
    QTest::newRow("string for an integer")
        << sample("Number = '12'")
        << "line 3, column 14: Expected an integer for property 'Number' of class TSample, found "
           "a string";
    QTest::newRow("integer for a Boolean")
        << sample("Flag = 1")
        << "line 3, column 12: Expected True or False for property 'Flag' of class TSample, "
           "found '1'";
    QTest::newRow("out of range")
        << sample("Word = 65536")
        << "line 3, column 12: Value 65536 is out of range for property 'Word' of class TSample "
           "(0 to 65535)";
    QTest::newRow("unknown enumeration value")
        << sample("Align = alMiddle")
        << "line 3, column 13: Expected one of alNone, alTop, alBottom, alLeft, alRight, alClient "
           "for property 'Align' of class TSample, found 'alMiddle'";
    // The position is that of the bad element, not of the set: the bracket is at column 18, fsBold
    // at 19 and fsBlink at 27.
    QTest::newRow("unknown set element")
        << sample("Font.Style = [fsBold, fsBlink]")
        << "line 3, column 27: Expected one of fsBold, fsItalic, fsUnderline, fsStrikeOut for "
           "property 'Font.Style' of class TFont, found 'fsBlink'";
    QTest::newRow("unknown colour")
        << sample("Color = clPink")
        << "line 3, column 13: Expected a colour name or number for property 'Color' of class "
           "TSample, found 'clPink'";
    // Handlers are looked up in the class of the root form, not in that of the component that has
    // the event.
    QTest::newRow("unknown handler")
        << sample("OnChange = SampleChanged")
        << "line 3, column 16: Unknown method SampleChanged of class TTestForm for property "
           "'OnChange' of class TSample";
    QTest::newRow("handler of the wrong signature")
        << sample("OnChange = WrongShape")
        << "line 3, column 16: Method WrongShape of class TTestForm does not match the handler "
           "type";
    // References may point forward, so an unknown name is certain only after the objects are read;
    // the message must still give the place where the name stood.
    QTest::newRow("unknown reference")
        << sample("Buddy = Sample9")
        << "line 3, column 13: Unknown component 'Sample9' for property 'Buddy' of Sample1";
    // A string has to end on its own line. The error points to the opening quote and the following
    // line is not taken into the string.
    QTest::newRow("unterminated string")
        << sample("Text = 'no end\n    Number = 1") << "line 3, column 12: Unterminated string";
    QTest::newRow("unterminated block")
        << "object TestForm: TTestForm\n  object Sample1: TSample\n    Number = 1\nend\n"
        << "line 5, column 1: Expected 'end' of object TestForm (line 1), found end of text";
    QTest::newRow("duplicate name")
        << "object TestForm: TTestForm\n  object Sample1: TSample\n  end\n"
           "  object Sample1: TSample\n  end\nend\n"
        << "line 4, column 10: Duplicate component name 'Sample1'";
    QTest::newRow("missing equals sign")
        << sample("Number 5") << "line 3, column 12: Expected '=', found '5'";
    // Two digits make a byte, so three cannot be complete. The position is that of the opening
    // brace.
    QTest::newRow("odd binary data")
        << sample("Data = {ABC}")
        << "line 3, column 12: Binary data has an odd number of hexadecimal digits";
    // The nested object's class is known, and it is the parent that is unsuitable, yet the error
    // points to the class name of Label2 at column 20.
    QTest::newRow("control on a non-windowed control")
        << "object TestForm: TTestForm\n  object Label1: TLabel\n    object Label2: TLabel\n"
           "    end\n  end\nend\n"
        << "line 3, column 20: A TLabel cannot be placed on Label1, which is not a windowed "
           "control";
    // A character outside the Basic Multilingual Plane is quoted whole, never half a pair.
    QTest::newRow("a fox where a property is expected")
        << QStringLiteral("object TestForm: TTestForm\n  \U0001F98A = 1\nend\n")
        << QStringLiteral("line 2, column 3: Expected a property name, 'object' or 'end', found "
                          "'\U0001F98A'");
    QTest::newRow("a fox in binary data")
        << QStringLiteral("object TestForm: TTestForm\n  object Sample1: TSample\n"
                          "    Data = {AB\U0001F98A}\n  end\nend\n")
        << QStringLiteral("line 3, column 15: Expected a hexadecimal digit or '}', found "
                          "'\U0001F98A'");
    QTest::newRow("text after the root")
        << "object TestForm: TTestForm\nend\nobject"
        << "line 3, column 1: Expected end of text after the root object, found 'object'";
}

void TestFormStream::brokenDefinitions()
{
    QFETCH(QString, definition);
    QFETCH(QString, message);

    TTestForm form;
    try {
        form.Read(definition);
        // Reached only if Read returns without throwing, so a definition accepted by mistake fails
        // the row instead of passing unnoticed.
        QFAIL("the definition was accepted");
    } catch (const EReadError& error) {
        QVERIFY2(error.Message().startsWith(QLatin1String("Error reading test.dfm at ")),
                 qPrintable(error.Message()));
        // A substring check, because the full message starts with the source name that the check
        // above covers.
        QVERIFY2(error.Message().contains(message), qPrintable(error.Message()));
    }
    // Nothing that was created for the failed definition stays, and the form acts as one again.
    QVERIFY(form.Components().isEmpty());
    // The loading state has to end on the way out of the exception too, or later property changes
    // would still be treated as part of a read.
    QVERIFY(!form.Loading());
}

void TestFormStream::missingResource()
{
    TTestForm form;
    // A resource that cannot be found raises the same exception type as a broken definition, so a
    // caller can handle both in one place.
    QVERIFY_THROWS_EXCEPTION(EReadError,
                             ReadComponentResource(form, QStringLiteral(":/forms/Missing.dfm")));
}

void TestFormStream::findRequired()
{
    TTestForm form;
    form.Read(SampleForm(QStringLiteral("Number = 1")));
    QCOMPARE(FindRequired<TSample>(form, QStringLiteral("Sample1")).number, 1);
    QVERIFY_THROWS_EXCEPTION(EReadError, FindRequired<TSample>(form, QStringLiteral("Sample2")));
    // Sample1 exists but is no TLabel; a wrong class counts as not found and throws, just like the
    // unknown name above.
    QVERIFY_THROWS_EXCEPTION(EReadError, FindRequired<TLabel>(form, QStringLiteral("Sample1")));
}

// Supplies main() with the application object that the forms and controls need. The .moc include
// after it is required because the Q_OBJECT classes are defined in a .cpp file.
QTEST_MAIN(TestFormStream)
#include "tst_formstream.moc"
