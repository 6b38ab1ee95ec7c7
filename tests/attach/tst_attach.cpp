// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// What the probe reads on its own: which buttons a selector names, the lines of --list, the exit
// code of a summary, and the settings as they travel from the command.

#include "attach/probe/attachsettings_p.h"
#include "attach/probe/buttonselector_p.h"
#include "attach/probe/verdictcode_p.h"

#include <QTest>

using namespace Cyclomat;
using namespace Cyclomat::Attach;

namespace {

// The buttons of a small program: two windows, and buttons with and without names.
QList<ButtonFacts> Buttons()
{
    // The rows of selectorSelects_data expect buttons by their position here, 0 to 3, so
    // reordering the list breaks them. The values overlap: saveButton is the object name of 0 and
    // 1, and Save reads as the text of 0 and 1 but is also the accessible name of 3.
    return {
        {QStringLiteral("Editor"),
         {QStringLiteral("MainWindow"), QStringLiteral("central")},
         QStringLiteral("saveButton"),
         QStringLiteral("&Save"),
         QStringLiteral("Save the file"),
         QStringLiteral("widget")},
        {QStringLiteral("Editor"),
         {QStringLiteral("MainWindow"), QStringLiteral("toolbar")},
         QStringLiteral("saveButton"),
         QStringLiteral("Save"),
         QString(),
         QStringLiteral("widget")},
        {QStringLiteral("Editor"),
         {QStringLiteral("MainWindow"), QStringLiteral("central")},
         QStringLiteral("quit"),
         QStringLiteral("Save && &quit"),
         QStringLiteral("Quit"),
         QStringLiteral("widget")},
        {QStringLiteral("Find"),
         {QStringLiteral("dialog")},
         QString(),
         QStringLiteral("Find"),
         QStringLiteral("Save"),
         QStringLiteral("quick")},
    };
}

} // namespace

// Test columns carry their values through Qt's meta types, which this makes known for the column
// type. The macro must stand outside every namespace, hence the full names.
Q_DECLARE_METATYPE(Cyclomat::LoopSummary)
Q_DECLARE_METATYPE(Cyclomat::Attach::ExitCode)

class TestAttach : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slot with the _data suffix first and then its namesake once per row, so the
    // two names must keep matching.
    void selectorSelects_data();
    void selectorSelects();
    void listLineShowsWhatTheUserSees();
    void exitCodeTellsTheVerdict_data();
    void exitCodeTellsTheVerdict();
    void settingsTravel();
};

void TestAttach::selectorSelects_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QList<qsizetype>>("selected");
    QTest::addColumn<bool>("valid");

    QTest::newRow("a whole path selects its button")
        << "MainWindow/central/saveButton" << QList<qsizetype>{0} << true;
    QTest::newRow("a path from any level down")
        << "toolbar/saveButton" << QList<qsizetype>{1} << true;
    // The star takes central for button 0 and toolbar for button 1; quit also lies below central,
    // but its own name differs.
    QTest::newRow("* stands for any one level")
        << "MainWindow/*/saveButton" << QList<qsizetype>{0, 1} << true;
    // Each button under MainWindow lies two levels below it, so a single star reaches central or
    // toolbar but no button.
    QTest::newRow("* stands for one level, not two")
        << "MainWindow/*" << QList<qsizetype>{} << true;
    QTest::newRow("a path longer than the button's selects none")
        << "app/MainWindow/central/saveButton" << QList<qsizetype>{} << true;
    QTest::newRow("a path ends at the button's own name")
        << "MainWindow/central" << QList<qsizetype>{} << true;
    // Bare words are tried as object name, then text, then accessible name, and the first kind
    // that matches anything ends the search; this row and the next three pin that order.
    QTest::newRow("a bare word is an object name first")
        << "saveButton" << QList<qsizetype>{0, 1} << true;
    QTest::newRow("then a text without its mnemonic") << "Find" << QList<qsizetype>{3} << true;
    // Button 0's "&Save" counts as Save. Button 3 stays out although its accessible name is Save,
    // because the texts already matched.
    QTest::newRow("a bare word that is a text and an accessible name is the text")
        << "Save" << QList<qsizetype>{0, 1} << true;
    QTest::newRow("then an accessible name") << "Quit" << QList<qsizetype>{2} << true;
    // Button 2's text "Save && &quit" reads "Save & quit". The selector is compared as typed, so
    // its double ampersand matches nothing, yet it is still valid.
    QTest::newRow("text: is the text alone") << "text:Save && quit" << QList<qsizetype>{} << true;
    QTest::newRow("text: reads && as one &") << "text:Save & quit" << QList<qsizetype>{2} << true;
    // The whole name has to match: button 0's "Save the file" is not selected.
    QTest::newRow("name: is the accessible name alone")
        << "name:Save" << QList<qsizetype>{3} << true;
    QTest::newRow("an empty level is no path")
        << "MainWindow//saveButton" << QList<qsizetype>{} << false;
    QTest::newRow("text: with no text names nothing") << "text:" << QList<qsizetype>{} << false;
}

void TestAttach::selectorSelects()
{
    QFETCH(QString, selector);
    QFETCH(QList<qsizetype>, selected);
    QFETCH(bool, valid);
    const ButtonSelector chosen(selector);
    // A selector that matches no button is no error; only a malformed one sets Error(), and that
    // one must also select nothing.
    QCOMPARE(chosen.Error().isEmpty(), valid);
    QCOMPARE(chosen.Select(Buttons()), selected);
}

void TestAttach::listLineShowsWhatTheUserSees()
{
    const QList<ButtonFacts> buttons = Buttons();
    // Five fields parted by tabs: window title, path, text without its mnemonic, accessible name
    // and kind.
    QCOMPARE(ButtonLine(buttons.at(0)),
             "Editor\tMainWindow/central/saveButton\tSave\tSave the file\twidget");
    QCOMPARE(ButtonLine(buttons.at(2)),
             "Editor\tMainWindow/central/quit\tSave & quit\tQuit\twidget");
    // A button without an object name has no path; a tab or a line break would split the line.
    ButtonFacts odd = buttons.at(3);
    // Both characters must come out as a backslash and a letter, so that the line keeps its five
    // fields.
    odd.title = QStringLiteral("Find\tand\nreplace");
    QCOMPARE(ButtonLine(odd), "Find\\tand\\nreplace\t-\tFind\tSave\tquick");
    // A selector that names each button selects it again.
    for (qsizetype i = 0; i < buttons.size(); ++i)
        QVERIFY(ButtonSelector(SelectorFor(buttons.at(i))).Select(buttons).contains(i));
}

void TestAttach::exitCodeTellsTheVerdict_data()
{
    QTest::addColumn<LoopSummary>("summary");
    QTest::addColumn<int>("measured");
    QTest::addColumn<ExitCode>("code");

    // The click count stays 2000 in every row, so a short run shows only in the measured column
    // and in slopes that are NAN.
    const auto summary = [](qint64 failures, double objects, double heap, double trend) {
        LoopSummary made;
        made.clicks = 2000;
        made.failures = failures;
        made.durationNsMedian = 100000;
        made.objectsPerClick = objects;
        made.heapBytesPerClick = heap;
        made.durationTrendPerThousand = trend;
        return made;
    };
    QTest::newRow("nothing grows or slows: flat") << summary(0, 0, 0, 0) << 1900 << ExitCode::Flat;
    QTest::newRow("an object per click: growth") << summary(0, 1, 0, 0) << 1900 << ExitCode::Growth;
    QTest::newRow("4 KiB per click: growth") << summary(0, 0, 4096, 0) << 1900 << ExitCode::Growth;
    // One object per 200 clicks and 8 bytes per click, about 10 objects and 16000 bytes over the
    // run, still count as flat.
    QTest::newRow("a slope below the threshold: flat")
        << summary(0, 0.005, 8, 0) << 1900 << ExitCode::Flat;
    // A trend of 0.5 per thousand clicks over 2000 clicks adds 0.5 * 2 = 1, the whole duration
    // once more.
    QTest::newRow("twice as long at the end: slowdown")
        << summary(0, 0, 0, 0.5) << 1900 << ExitCode::Slowdown;
    QTest::newRow("growth comes before a slowdown")
        << summary(0, 1, 0, 0.5) << 1900 << ExitCode::Growth;
    QTest::newRow("failures come before growth")
        << summary(2, 1, 4096, 0.5) << 1900 << ExitCode::Failures;
    // Comparing NAN with < or > yields false, so a threshold test written in negated form would
    // report growth here.
    QTest::newRow("too few clicks to judge: flat")
        << summary(0, NAN, NAN, NAN) << 10 << ExitCode::Flat;
    // A failure counts however few clicks were measured.
    QTest::newRow("too few clicks, one failed: failures")
        << summary(1, NAN, NAN, NAN) << 10 << ExitCode::Failures;
}

void TestAttach::exitCodeTellsTheVerdict()
{
    QFETCH(LoopSummary, summary);
    QFETCH(int, measured);
    QFETCH(ExitCode, code);
    QCOMPARE(VerdictCode(summary, measured), code);
}

void TestAttach::settingsTravel()
{
    // The quotes in the selector need escaping in JSON, and 2.5 and 0.5 are exact in binary, so no
    // rounding blurs the comparison.
    AttachSettings settings;
    settings.mode = AttachSettings::Mode::Button;
    settings.selector = QStringLiteral("text:Save \"all\"; now");
    settings.interval = 1;
    settings.clicks = 2000;
    settings.duration = 2.5;
    settings.wait = 0.5;
    settings.report = QStringLiteral("/tmp/r.json");
    settings.quit = true;
    settings.panel = false;
    settings.channel = 7;
    // QVERIFY leaves the function when nothing came back, which lets the lines after it
    // dereference the optional.
    const std::optional<AttachSettings> back = AttachSettings::FromJson(settings.ToJson());
    QVERIFY(back);
    QCOMPARE(back->ToJson(), settings.ToJson());
    QCOMPARE(back->selector, settings.selector);
    // What is no settings of the command's does nothing.
    QVERIFY(!AttachSettings::FromJson(QByteArray()));
    // The mode is a known one, but neither a selector nor a channel comes with it.
    QVERIFY(!AttachSettings::FromJson(R"({"mode": "button"})"));
    QVERIFY(!AttachSettings::FromJson(R"({"mode": "shout", "channel": 3})"));
    // Zero is refused as an interval, while the 1 used above travels.
    QVERIFY(!AttachSettings::FromJson(R"({"mode": "list", "channel": 3, "interval": 0})"));
}

// The buttons here are plain data, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestAttach)
#include "tst_attach.moc"
