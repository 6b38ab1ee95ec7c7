// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Closing and quitting: a form's window accepts a close exactly when the form closes, so that a
// Qt program's quit, which first asks every window to close, ends its event loop beside forms.

#include "platform/exception_p.h"
#include "platform/form_p.h"
#include "support/modalscript.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>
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

QTEST_MAIN(TestCloseQuit)
#include "tst_closequit.moc"
