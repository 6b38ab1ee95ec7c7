// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The texts in the user's language. Run under LANGUAGE=de, the demo, the property dialog, the
// widget's menu and the statistics window read German; run under the pseudo-locale en_XA, whose
// catalogs wrap every text in ⟦ ⟧, every text they show has come through a catalog. (Whether
// the captions fit is the appearance suite's to check, run under both as well.)

#include "component/cyclomatdlg_p.h"
#include "component/cyclomatmenu_p.h"
#include "core/l10n/translations_p.h"
#include "demo/about.h"
#include "demo/mainform.h"
#include "demo/program.h"
#include "platform/controls/bitbtn_p.h"
#include "platform/controls/checkbox_p.h"
#include "platform/controls/edit_p.h"
#include "platform/controls/memo_p.h"
#include "platform/forms/formreader_p.h"
#include "platform/forms/formwriter_p.h"
#include "statistics/clickstatisticswindow_p.h"
#include "widget/cyclomatwidget_p.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>
#include <functional>
#include <memory>
#include <thread>

using namespace Cyclomat;

namespace {

bool InGerman()
{
    return QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("de"));
}

bool InPseudoLocale()
{
    return QLocale::system().uiLanguages().value(0) == QLatin1String("en-XA");
}

// The windows of one row, shown, and what to look at in them.
struct Shown {
    std::vector<std::unique_ptr<QObject>> owned;
    QList<QWidget*> windows;
};
using Show = std::function<void(Shown&)>;

// The main form with the readme shown and its story ended, as it reads at its most.
void ShowDemo(Shown& shown)
{
    auto form = std::make_unique<TForm1>(nullptr);
    Form1 = form.get();
    form->Show();
    FindRequired<TBitBtn>(*form, QStringLiteral("BitBtnReadme")).SendClick();
    shown.windows << form->Widget();
    shown.owned.push_back(std::move(form));
}

void ShowAboutBox(Shown& shown)
{
    auto box = std::make_unique<TAboutBox>(nullptr);
    box->Show();
    shown.windows << box->Widget();
    shown.owned.push_back(std::move(box));
}

void ShowDialog(Shown& shown)
{
    auto dialog = std::make_unique<TCyclomatDlg>(nullptr);
    dialog->EditInterval()->SetText(QStringLiteral("3000"));
    dialog->LabelCountValue()->SetCaption(QStringLiteral("42"));
    dialog->Show();
    shown.windows << dialog->Widget();
    shown.owned.push_back(std::move(dialog));
}

// The widget in a Qt window, with its menu.
CyclomatWidget* ShowWidget(Shown& shown)
{
    auto window = std::make_unique<QMainWindow>();
    auto* widget = new CyclomatWidget(window.get());
    window->setCentralWidget(widget);
    window->show();
    QMenu* menu = widget->createStandardContextMenu();
    menu->setParent(window.get(), menu->windowFlags());
    shown.windows << window.get() << menu;
    shown.owned.push_back(std::move(window));
    return widget;
}

// The statistics window of a loop of a few clicks, too few to judge.
void ShowStatistics(Shown& shown)
{
    CyclomatWidget* widget = ShowWidget(shown);
    shown.windows.clear();
    widget->setRecording(true);
    widget->setLoopLimit(10);
    TCyclomat& cyclomat = *CyclomatWidgetPrivate::get(widget)->cyclomat();
    cyclomat.StartLoop();
    while (cyclomat.Loop().Timer().DeliverTick()) {
    }
    widget->showClickStatistics();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<ClickStatisticsWindow*>(window))
            shown.windows << window;
}

// A text that a window shows, and where.
struct Text {
    QString where;
    QString text;
};

// A window by its name, a widget by its window's name and its own.
QString Where(const QWidget& widget)
{
    const QString name = widget.objectName().isEmpty()
                             ? QLatin1String(widget.metaObject()->className())
                             : widget.objectName();
    return widget.isWindow() ? name : widget.window()->objectName() + QLatin1Char('/') + name;
}

// Every text that `window` shows or tells a screen reader, but its input boxes' (values, not
// texts of the program).
QList<Text> TextsOf(QWidget& window)
{
    QList<Text> texts;
    const auto add = [&](const QWidget& widget, const char* what, const QString& text) {
        texts.append({Where(widget) + QLatin1Char(' ') + QLatin1String(what), text});
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (const QWidget* widget : std::as_const(widgets)) {
        if (!widget->isVisibleTo(&window) && !qobject_cast<const QMenu*>(widget))
            continue;
        if (widget->isWindow())
            add(*widget, "title", widget->windowTitle());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(*widget, "text", label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(*widget, "text", button->text());
        else if (const auto* box = qobject_cast<const QLineEdit*>(widget); box && box->isReadOnly())
            add(*widget, "text", box->text());
        else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget);
                 memo && memo->isReadOnly())
            add(*widget, "text", memo->toPlainText());
        else if (const auto* menu = qobject_cast<const QMenu*>(widget))
            for (const QAction* action : menu->actions())
                add(*widget, "item", action->text());
        add(*widget, "tooltip", widget->toolTip());
        add(*widget, "accessible name", widget->accessibleName());
        add(*widget, "accessible description", widget->accessibleDescription());
    }
    return texts;
}

// What may show without the pseudo-locale's brackets: nothing, or no word at all (numbers, a
// dash for a missing value, "0-65535").
bool MayGoUnmarked(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]"));
    return !text.contains(word);
}

} // namespace

Q_DECLARE_METATYPE(Show)

class TestL10n : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void catalogsComeFromTheBuildTree();
    void installingACatalogAgainChangesNothing();
    void aCatalogAskedForOnAnotherThreadGoesToTheApplicationsThread();

    void showsGerman_data();
    void showsGerman();
    void qtsOwnTextsAreGermanInTheDemo();
    void formStoresItsDefinitionsTexts();

    void everyShownTextComesFromACatalog_data();
    void everyShownTextComesFromACatalog();
    void statisticsWindowGivesEveryTextItsRoom();

private:
    QTemporaryDir windowsDir;
    Shown shown;
};

void TestL10n::initTestCase()
{
    QVERIFY(windowsDir.isValid());
    qputenv("WINDIR", windowsDir.path().toUtf8());
    InstallQtTranslations(*qApp);
}

void TestL10n::cleanup()
{
    shown.windows.clear();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<ClickStatisticsWindow*>(window))
            delete window;
    shown.owned.clear();
    Form1 = nullptr;
}

void TestL10n::catalogsComeFromTheBuildTree()
{
    // This program's library is the build's: its catalogs lie in the build tree.
    const QDir directory(TranslationsDirectory());
    QVERIFY2(directory.exists(QStringLiteral("cyclomat_de.qm")), qPrintable(directory.path()));
    QVERIFY(directory.exists(QStringLiteral("cyclomat-demo_de.qm")));
}

void TestL10n::installingACatalogAgainChangesNothing()
{
    const auto catalogs = [] { return qApp->findChildren<QTranslator*>().size(); };
    const qsizetype before = catalogs();
    InstallTranslations(QStringLiteral("cyclomat"));
    InstallTranslations(QStringLiteral("cyclomat-demo"));
    QCOMPARE(catalogs(), before);
}

void TestL10n::aCatalogAskedForOnAnotherThreadGoesToTheApplicationsThread()
{
    // A catalog that no language has: its translator stays, empty, as the mark of its search.
    const auto translator = [] {
        return qApp->findChild<QTranslator*>(QStringLiteral("cyclomat-catalog:tst_l10n-none"),
                                             Qt::FindDirectChildrenOnly);
    };
    std::thread other([] { InstallTranslations(QStringLiteral("tst_l10n-none")); });
    other.join();
    QTRY_VERIFY(translator());
    QCOMPARE(translator()->thread(), qApp->thread());
}

void TestL10n::showsGerman_data()
{
    QTest::addColumn<Show>("show");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, Show show, const char* where, const char* text) {
        QTest::newRow(name) << show << QString::fromUtf8(where) << QString::fromUtf8(text);
    };
    // Texts of the forms' definitions, and texts that the code sets.
    row("the main form's title", ShowDemo, "Form1 title", "Cyclomat-Demo");
    row("a button of the main form", ShowDemo, "Form1/ButtonExit text", "Beenden");
    row("a caption the main form's code sets", ShowDemo, "Form1/BitBtnReadme text",
        "Text ausblenden");
    row("the component's caption on the form", ShowDemo, "Form1/Button text", "Schritt");
    row("the component's panel", ShowDemo, "Form1/IterLabel text", "Start ");
    row("a hint of the main form", ShowDemo, "Form1/ButtonReset tooltip",
        "Beide Beispiele in den Ausgangszustand setzen");
    row("the about box's title", ShowAboutBox, "AboutBox title", "Über TCyclomat");
    row("the dialog's title", ShowDialog, "CyclomatDlg title", "Cyclomat-Eigenschaften");
    row("a label of the dialog", ShowDialog, "CyclomatDlg/Label1 text", "Intervall:");
    row("a box named by its label", ShowDialog, "CyclomatDlg/EditInterval accessible name",
        "Intervall");
    row("a tick box of the dialog", ShowDialog, "CyclomatDlg/CheckBox_ResetCount text",
        "Zähler zurücksetzen");
    row("a button whose kind gives its caption", ShowDialog, "CyclomatDlg/CancelBtn text",
        "Abbrechen");
    row(
        "the menu", [](Shown& s) { ShowWidget(s); }, "CyclomatMenu item", "&Eigenschaften …");
    row("the statistics window's title", ShowStatistics, "ClickStatistics title", "Klickstatistik");
    row("a button of the statistics window", ShowStatistics, "ClickStatistics/SaveCsv text",
        "Als &CSV speichern …");
    row("the verdict", ShowStatistics, "ClickStatistics/Verdict text",
        "zu wenige Klicks für einen Befund");
    row("a value's name", ShowStatistics, "ClickStatistics/Failures accessible name",
        "Fehlschläge: 0");
}

void TestL10n::showsGerman()
{
    if (!InGerman())
        QSKIP("for a run under LANGUAGE=de");
    QFETCH(Show, show);
    QFETCH(QString, where);
    QFETCH(QString, text);
    show(shown);
    QStringList found;
    for (QWidget* window : std::as_const(shown.windows))
        for (const Text& shownText : TextsOf(*window))
            if (shownText.where == where)
                found << shownText.text;
    QVERIFY2(!found.isEmpty(), qPrintable(where));
    QVERIFY2(found.contains(text), qPrintable(found.join(QLatin1String(" | "))));
}

void TestL10n::qtsOwnTextsAreGermanInTheDemo()
{
    if (!InGerman())
        QSKIP("for a run under LANGUAGE=de");
    // The file dialog's and the standard buttons' texts are Qt's own, from Qt's catalog.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

void TestL10n::formStoresItsDefinitionsTexts()
{
    if (!InGerman())
        QSKIP("for a run under LANGUAGE=de");
    TCyclomatDlg dialog(nullptr);
    QCOMPARE(dialog.CheckBox_ResetCount()->Caption(), "Zähler zurücksetzen");
    const QString written = WriteComponent(dialog);
    QVERIFY2(written.contains(QLatin1String("Caption = 'Reset Count'")), qPrintable(written));
    QVERIFY(written.contains(QLatin1String("Hint = 'Set Count property value to 0'")));
    QVERIFY(!written.contains(QLatin1String("zurücksetzen")));
    // A text that the program changed is stored as it is now.
    dialog.CheckBox_ResetCount()->SetCaption(QStringLiteral("Null"));
    QVERIFY(WriteComponent(dialog).contains(QLatin1String("Caption = 'Null'")));

    // A memo's lines read as one text, and are stored line by line as the definition has them.
    TForm1 form(nullptr);
    QVERIFY(form.MemoReadme().Lines()->Text().startsWith(QStringLiteral("Darf ich vorstellen")));
    const QString main = WriteComponent(form);
    QVERIFY2(main.contains(QLatin1String("'Let me introduce you the TCyclomat component.'\n")),
             qPrintable(main));
    QVERIFY(!main.contains(QLatin1String("Darf ich")));
}

void TestL10n::everyShownTextComesFromACatalog_data()
{
    QTest::addColumn<Show>("show");
    QTest::newRow("the main form") << Show(ShowDemo);
    QTest::newRow("the about box") << Show(ShowAboutBox);
    QTest::newRow("the property dialog") << Show(ShowDialog);
    QTest::newRow("the widget and its menu") << Show([](Shown& s) { ShowWidget(s); });
    QTest::newRow("the statistics window") << Show(ShowStatistics);
}

void TestL10n::everyShownTextComesFromACatalog()
{
    if (!InPseudoLocale())
        QSKIP("for a run under LANGUAGE=en_XA");
    QFETCH(Show, show);
    show(shown);
    QVERIFY(!shown.windows.isEmpty());
    QStringList unmarked;
    for (QWidget* window : std::as_const(shown.windows))
        for (const Text& text : TextsOf(*window))
            if (!text.text.contains(QStringLiteral("⟦")) && !MayGoUnmarked(text.text))
                unmarked << QStringLiteral("%1: \"%2\"").arg(text.where, text.text);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1String("\n"))));
}

// The forms' captions are the appearance suite's to check; the statistics window lays itself out,
// and each of its texts has to get the room it asks for, in any language.
void TestL10n::statisticsWindowGivesEveryTextItsRoom()
{
    if (!InGerman() && !InPseudoLocale())
        QSKIP("for a run in another language");
    ShowStatistics(shown);
    QCOMPARE(shown.windows.size(), 1);
    QWidget& window = *shown.windows.first();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList cramped;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (!widget->isVisible() ||
            !(qobject_cast<const QAbstractButton*>(widget) || (label && !label->wordWrap())))
            continue;
        if (widget->width() < widget->minimumSizeHint().width())
            cramped << QStringLiteral("%1 is %2 wide, needs %3")
                           .arg(Where(*widget))
                           .arg(widget->width())
                           .arg(widget->minimumSizeHint().width());
    }
    QVERIFY2(cramped.isEmpty(), qPrintable(cramped.join(QLatin1String(", "))));
}

QTEST_MAIN(TestL10n)
#include "tst_l10n.moc"
