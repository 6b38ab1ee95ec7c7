// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Closing and quitting: a form's window accepts a close exactly when the form closes, so that a
// Qt program's quit, which first asks every window to close, ends its event loop beside forms;
// and a quit that comes while a modal form or a message box is open ends the program all the
// same, as it does beside a QDialog: the form closes as cancelled, and exec() returns the code
// it was given.

#include "component/cyclomatdlg_p.h"
#include "platform/base/exception_p.h"
#include "platform/controls/bitbtn_p.h"
#include "platform/controls/edit_p.h"
#include "platform/forms/form_p.h"
#include "support/modalscript.h"
#include "widget/cyclomatwidget_p.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace Cyclomat;

namespace {

// Runs the application's event loop and quits it from inside; returns whether the quit ended
// it. A refused quit leaves the loop running: a second, later turn of the loop then ends it
// without asking the windows, so that the test fails instead of waiting for ever.
bool QuitEndsTheEventLoop()
{
    QTimer refused;
    refused.setSingleShot(true);
    QObject::connect(&refused, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    QTimer::singleShot(0, qApp, [&] {
        QCoreApplication::quit();
        refused.start(0);
    });
    return QCoreApplication::exec() == 0;
}

// The ways a program is asked to end.
enum class Quit { Quit, Exit3, CloseMainWindow, CloseMainForm, SessionEnds };

void RequestQuit(Quit how, QWidget& mainWindow, TForm& mainForm)
{
    switch (how) {
    case Quit::Quit:
        QCoreApplication::quit();
        break;
    case Quit::Exit3:
        QCoreApplication::exit(3);
        break;
    case Quit::CloseMainWindow:
        mainWindow.close();
        break;
    case Quit::CloseMainForm:
        mainForm.Close();
        break;
    case Quit::SessionEnds: {
        // What the session manager sends when the session ends and the program is to go.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        break;
    }
    }
}

// The open modal window, once its own loop has started: the modal form, or the message box,
// that is shown and nothing opened above it.
QWidget* TopModalWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

// Runs the application's event loop; `open` is called from it and opens something modal, and
// once `waitFor` says the window it waits for is up, the quit comes. Returns what exec()
// returned. A watchdog ends a loop that the quit failed to end, so that the test fails.
int RunAndQuitWhile(const std::function<void()>& open, const std::function<bool()>& waitFor,
                    Quit how, QWidget& mainWindow, TForm& mainForm)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, qApp, [&] {
        if (!waitFor())
            return;
        poll.stop();
        RequestQuit(how, mainWindow, mainForm);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] {
        qWarning("the quit did not end the program; ending it from the watchdog");
        QCoreApplication::exit(99);
    });
    QTimer::singleShot(0, qApp, [&] {
        poll.start();
        watchdog.start(10000);
        open();
    });
    return QApplication::exec();
}

} // namespace

class TestCloseQuit : public QObject {
    Q_OBJECT

private slots:
    void init() { modals.Reset(); }
    void cleanup()
    {
        QVERIFY2(modals.Finished(), "a queued answer was not used");
        Application().SetMainForm(nullptr);
    }

    void closeBoxAnswersAsTheFormDoes_data();
    void closeBoxAnswersAsTheFormDoes();
    void quitBesidePlainWindows_data();
    void quitBesidePlainWindows();
    void quitEndsTheProgramWhileModal_data();
    void quitEndsTheProgramWhileModal();

private:
    ModalScript modals;
};

void TestCloseQuit::closeBoxAnswersAsTheFormDoes_data()
{
    QTest::addColumn<QString>("onClose");
    QTest::addColumn<bool>("closes");

    QTest::newRow("no OnClose: the window closes") << "" << true;
    QTest::newRow("OnClose hides: the window closes") << "caHide" << true;
    QTest::newRow("OnClose answers caNone: the window stays") << "caNone" << false;
    QTest::newRow("OnClose fails: the error is shown and the window stays") << "raise" << false;
}

void TestCloseQuit::closeBoxAnswersAsTheFormDoes()
{
    QFETCH(QString, onClose);
    QFETCH(bool, closes);

    TForm form(nullptr);
    if (onClose == "caHide")
        form.OnClose = [](TObject*, TCloseAction& action) { action = caHide; };
    else if (onClose == "caNone")
        form.OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
    else if (onClose == "raise")
        form.OnClose = [](TObject*, TCloseAction&) { throw Exception(QStringLiteral("not now")); };
    if (onClose == "raise")
        modals.AnswerBox(idOk, [](const ModalScript::Box& box) { QCOMPARE(box.text, "not now"); });
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));

    // QWidget::close() tells whether the window accepted its close event.
    QCOMPARE(form.Widget()->close(), closes);
    QCOMPARE(form.Visible(), !closes);
    QCOMPARE(form.Widget()->isVisible(), !closes);
}

void TestCloseQuit::quitBesidePlainWindows_data()
{
    QTest::addColumn<int>("forms");
    QTest::addColumn<int>("plainWindows");
    QTest::addColumn<bool>("mainForm");
    QTest::addColumn<bool>("formRefuses");
    QTest::addColumn<bool>("quits");

    // Qt asks the windows in an order of its own: with several of each, a form comes before a
    // plain window in almost every run.
    QTest::newRow("a form beside a plain window") << 1 << 1 << false << false << true;
    QTest::newRow("three forms among three plain windows") << 3 << 3 << false << false << true;
    QTest::newRow("the main form among plain windows") << 3 << 3 << true << false << true;
    QTest::newRow("forms alone") << 2 << 0 << false << false << true;
    QTest::newRow("a form whose OnClose refuses holds the quit")
        << 3 << 3 << false << true << false;
}

void TestCloseQuit::quitBesidePlainWindows()
{
    QFETCH(int, forms);
    QFETCH(int, plainWindows);
    QFETCH(bool, mainForm);
    QFETCH(bool, formRefuses);
    QFETCH(bool, quits);

    std::vector<std::unique_ptr<QWidget>> plain;
    std::vector<std::unique_ptr<TForm>> shown;
    for (int i = 0; i < forms + plainWindows; ++i) {
        if (i % 2 == 0 && int(shown.size()) < forms) {
            shown.push_back(std::make_unique<TForm>(nullptr));
            shown.back()->Show();
        } else {
            plain.push_back(std::make_unique<QWidget>());
            plain.back()->show();
        }
    }
    if (mainForm)
        Application().SetMainForm(shown.front().get());
    if (formRefuses)
        shown.back()->OnClose = [](TObject*, TCloseAction& action) { action = caNone; };

    QCOMPARE(QuitEndsTheEventLoop(), quits);

    if (formRefuses) {
        QVERIFY(shown.back()->Widget()->isVisible());
        return;
    }
    for (const auto& form : shown)
        QVERIFY(!form->Widget()->isVisible());
    for (const auto& window : plain)
        QVERIFY(!window->isVisible());
}

void TestCloseQuit::quitEndsTheProgramWhileModal_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<Quit>("how");
    QTest::addColumn<int>("code");

    const std::pair<const char*, Quit> quits[] = {
        {"QApplication::quit()", Quit::Quit},
        {"QCoreApplication::exit(3)", Quit::Exit3},
        {"the main window closes", Quit::CloseMainWindow},
        {"the main form closes", Quit::CloseMainForm},
        {"the session ends", Quit::SessionEnds},
    };
    const std::pair<const char*, const char*> opens[] = {
        {"dialog", "the property dialog"},
        {"box inside dialog", "the dialog's message box about a wrong interval"},
        {"form", "a modal form"},
        {"message box", "a message box"},
        {"confirmation", "the question whether ModalResult may change"},
    };
    for (const auto& [open, openName] : opens)
        for (const auto& [quitName, how] : quits)
            QTest::addRow("%s while %s is open", quitName, openName)
                << QString::fromLatin1(open) << how << (how == Quit::Exit3 ? 3 : 0);
}

void TestCloseQuit::quitEndsTheProgramWhileModal()
{
    QFETCH(QString, open);
    QFETCH(Quit, how);
    QFETCH(int, code);

    // The real windows and their own loops, with no one standing in for the user.
    Application().SetModalSeam(nullptr);
    const auto restoreSeam = qScopeGuard([this] { Application().SetModalSeam(&modals); });

    // A Qt program's main window with the widget; and a main form, as the demo has, shown beside
    // it unless the main window is to be the last one closed.
    QMainWindow window;
    auto* widget = new CyclomatWidget;
    window.setCentralWidget(widget);
    window.resize(300, 200);
    window.show();
    TForm mainForm(nullptr);
    if (how != Quit::CloseMainWindow)
        mainForm.Show();
    Application().SetMainForm(&mainForm);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TCyclomat* cyclomat = CyclomatWidgetPrivate::get(widget)->cyclomat();
    widget->setLoopLimit(100);
    widget->startLoop();
    QSignalSpy changed(widget, &CyclomatWidget::changed);
    int onChange = 0;
    cyclomat->SetOnChange([&](TObject*) { ++onChange; });

    std::optional<bool> accepted;
    std::optional<int> answer;
    std::optional<TModalResult> modalResult;
    std::function<void()> opener;
    std::function<bool()> up = [] { return TopModalWindow() != nullptr; };
    if (open == "dialog") {
        opener = [&] { accepted = widget->showPropertyDialog(); };
    } else if (open == "box inside dialog") {
        opener = [&] { accepted = widget->showPropertyDialog(); };
        // Once the dialog is up: a wrong interval, and OK, which opens the message box.
        bool okClicked = false;
        up = [&, okClicked]() mutable {
            auto* dialog = cyclomat->findChild<TCyclomatDlg*>();
            if (!okClicked && dialog && TopModalWindow() == dialog->Widget()) {
                okClicked = true;
                dialog->EditInterval()->SetText(QStringLiteral("70000"));
                QTimer::singleShot(0, dialog, [dialog] { dialog->OKBtn()->PerformClick(); });
                return false;
            }
            return okClicked && qobject_cast<QMessageBox*>(TopModalWindow());
        };
    } else if (open == "form") {
        opener = [&] {
            TForm form(nullptr);
            modalResult = form.ShowModal();
        };
    } else if (open == "message box") {
        opener = [&] {
            answer = Application().MessageBox(QStringLiteral("Go on?"), QStringLiteral("Test"),
                                              TMsgButtons::OkCancel);
        };
    } else {
        opener = [&] { cyclomat->SetModalResult(mrOk); };
    }

    QCOMPARE(RunAndQuitWhile(opener, up, how, window, mainForm), code);

    // Every modal window closed, as cancelled, and nothing applied.
    QCOMPARE(TopModalWindow(), nullptr);
    QVERIFY(cyclomat->findChildren<TCyclomatDlg*>().isEmpty());
    QCOMPARE(onChange, 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(cyclomat->GetInterval(), quint16(3000));
    QCOMPARE(cyclomat->ModalResult(), mrNone);
    if (accepted)
        QCOMPARE(*accepted, false);
    if (answer)
        QCOMPARE(*answer, idCancel);
    if (modalResult)
        QCOMPARE(*modalResult, mrCancel);
    QVERIFY(accepted || answer || modalResult || open == "confirmation");
}

QTEST_MAIN(TestCloseQuit)
#include "tst_closequit.moc"
