// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Integer/text conversion: which texts spell a 32-bit number, and what the strict and the
// lenient readings make of those that do not.

#include "platform/base/convert_p.h"
#include "platform/base/exception_p.h"

#include <QTest>
#include <optional>

using namespace Cyclomat;

using Expected = std::optional<qint32>;
// A test table stores its cells as QVariant, so the optional has to be a known metatype before a
// column can hold it and QFETCH can take it out.
Q_DECLARE_METATYPE(Expected)

class TestConvert : public QObject {
    Q_OBJECT

private slots:
    void readsText_data();
    void readsText();
    void strictErrorNamesTheText();
    void shortStringCutsAtWholeCharacters_data();
    void shortStringCutsAtWholeCharacters();
};

// A value streamed into a row must have its column's exact type, which is why each number is
// wrapped in Expected.
void TestConvert::readsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Expected>("expected"); // empty: not a number

    const Expected none;
    QTest::newRow("decimal") << "1234" << Expected(1234);
    QTest::newRow("leading zeros") << "007" << Expected(7);
    QTest::newRow("plus") << "+42" << Expected(42);
    QTest::newRow("minus") << "-42" << Expected(-42);
    QTest::newRow("minus zero") << "-0" << Expected(0);
    QTest::newRow("leading blanks") << "   15" << Expected(15);
    QTest::newRow("blanks before the sign") << "  -15" << Expected(-15);
    QTest::newRow("trailing blank") << "15 " << none;
    QTest::newRow("blank after the sign") << "- 15" << none;
    QTest::newRow("leading tab") << "\t15" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("blanks only") << "   " << none;
    QTest::newRow("plus alone") << "+" << none;
    QTest::newRow("minus alone") << "-" << none;
    QTest::newRow("dollar alone") << "$" << none;
    QTest::newRow("sign and dollar") << "-$" << none;
    QTest::newRow("double sign") << "--1" << none;
    QTest::newRow("hex upper") << "$1F" << Expected(31);
    QTest::newRow("hex lower") << "$ff" << Expected(255);
    QTest::newRow("hex with plus") << "+$10" << Expected(16);
    QTest::newRow("hex negated") << "-$10" << Expected(-16);
    QTest::newRow("hex after blanks") << "  $A" << Expected(10);
    QTest::newRow("hex digit in decimal") << "12A" << none;
    QTest::newRow("non-hex letter") << "$1G" << none;
    QTest::newRow("C prefix") << "0x10" << none;
    // Hex digits give the 32 bits themselves, so eight F digits are no overflow but the pattern of
    // -1.
    QTest::newRow("eight F digits") << "$FFFFFFFF" << Expected(-1);
    QTest::newRow("top bit pattern") << "$80000000" << Expected(qint32(0x80000000));
    QTest::newRow("largest positive pattern") << "$7FFFFFFF" << Expected(2147483647);
    // The sign is applied to the value of the pattern: $FFFFFFFF is -1, and negated it becomes 1.
    QTest::newRow("negated eight F digits") << "-$FFFFFFFF" << Expected(1);
    QTest::newRow("nine hex digits") << "$1FFFFFFFF" << none;
    // The limit is on the value, not on the number of digits: nine digits pass here because the
    // first adds nothing, while the row above needs a 33rd bit.
    QTest::newRow("nine digits with a leading zero") << "$0FFFFFFFF" << Expected(-1);
    QTest::newRow("largest") << "2147483647" << Expected(2147483647);
    QTest::newRow("one past the largest") << "2147483648" << none;
    // The lowest value is built by subtraction because 2147483648 does not fit an int before the
    // minus is applied.
    QTest::newRow("smallest") << "-2147483648" << Expected(qint32(-2147483647 - 1));
    QTest::newRow("one past the smallest") << "-2147483649" << none;
    QTest::newRow("far past the range") << "99999999999999999999" << none;
    QTest::newRow("pasted words") << "twelve" << none;
    QTest::newRow("pasted number with grouping") << "1,000" << none;
    QTest::newRow("pasted decimal fraction") << "1.5" << none;
    QTest::newRow("pasted wide digits") << QString::fromUtf8("\xEF\xBC\x91") << none;
}

// Both readings accept exactly the same texts: the strict one raises where the lenient one
// falls back.
void TestConvert::readsText()
{
    QFETCH(QString, text);
    QFETCH(Expected, expected);

    // Two fallbacks show that the result of a rejected text follows the argument. Neither value is
    // expected by a row, so a fallback cannot pass for a number that was read.
    for (const qint32 fallback : {-7, 65535})
        QCOMPARE(StrToIntDef(text, fallback), expected.value_or(fallback));
    if (expected) {
        QCOMPARE(StrToInt(text), *expected);
    } else {
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(text));
    }
}

void TestConvert::strictErrorNamesTheText()
{
    // The message has to be read from the caught object, so the error is caught here by hand;
    // QFAIL is reached only if StrToInt returns.
    try {
        StrToInt(QStringLiteral("abc"));
        QFAIL("no error raised");
    } catch (const EConvertError& error) {
        QCOMPARE(error.Message(), QStringLiteral("'abc' is not a valid integer value"));
    }
}

void TestConvert::shortStringCutsAtWholeCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString fox = QStringLiteral("\U0001F98A"); // two UTF-16 code units
    const QString a254(254, u'a');
    QTest::newRow("short text is kept") << "hint"
                                        << "hint";
    QTest::newRow("long text is cut at 255") << QString(300, u'a') << QString(255, u'a');
    // The pair takes units 255 and 256. A cut at 255 would leave half of it, so the whole
    // character goes and 254 units remain.
    QTest::newRow("a pair across the cut goes whole") << a254 + fox + "b" << a254;
    // Here 253 + 2 = 255, so the pair just fits and only the b is dropped.
    QTest::newRow("a pair that ends at 255 stays")
        << QString(253, u'a') + fox + "b" << QString(253, u'a') + fox;
}

void TestConvert::shortStringCutsAtWholeCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ShortString(text), expected);
}

// The tests need no application object, so none is made.
QTEST_APPLESS_MAIN(TestConvert)
#include "tst_convert.moc"
