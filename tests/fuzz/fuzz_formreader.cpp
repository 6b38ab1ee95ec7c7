// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Reads any text as a form definition into the real forms: the component's property dialog and
// the demo's main form and about box, each a fresh one emptied of what its own definition put
// in it. Nothing may crash, show a window or wait for the user, and a definition that fails to
// read leaves the form as it found it: none of its objects stays, and the form is no longer
// loading. Runs on Qt's offscreen platform.

#include "component/cyclomatdlg_p.h"
#include "demo/about.h"
#include "demo/mainform.h"
#include "platform/base/application_p.h"
#include "platform/base/exception_p.h"
#include "platform/forms/formreader_p.h"

#include <QApplication>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Cyclomat;

namespace {

[[noreturn]] void Finding(const char* what)
{
    std::fprintf(stderr, "fuzz_formreader: %s\n", what);
    std::abort();
}

// Reading a definition never asks the user anything.
class NoModals : public TModalSeam {
public:
    int AnswerMessageBox(const QString& text, const QString&, TMsgButtons) override
    {
        std::fprintf(stderr, "message box: %s\n", qPrintable(text));
        Finding("reading a definition showed a message box");
    }
    bool DriveModalForm(TForm&) override { Finding("reading a definition showed a modal form"); }
};

// A fresh form of the class that the definition names for its root, without its components.
std::unique_ptr<TForm> EmptyFormFor(const QString& text)
{
    static const QRegularExpression header(QStringLiteral(R"(^\s*object\s+\w+\s*:\s*(\w+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString className = header.match(text).captured(1);
    std::unique_ptr<TForm> form;
    if (className == QLatin1String("TForm1"))
        form = std::make_unique<TForm1>(nullptr);
    else if (className == QLatin1String("TAboutBox"))
        form = std::make_unique<TAboutBox>(nullptr);
    else
        form = std::make_unique<TCyclomatDlg>(nullptr);
    // Freeing one control may free others with it: take them one at a time.
    while (!form->Components().isEmpty())
        delete form->Components().first();
    return form;
}

bool AnyWindowShown()
{
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    // Lives as long as the process; libFuzzer ends it with exit().
    new QApplication(*argc, *argv);
    static NoModals noModals;
    Application().SetModalSeam(&noModals);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As the program reads its form resources.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    std::unique_ptr<TForm> form = EmptyFormFor(text);
    const QObjectList childrenBefore = form->children();
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();

    bool read = true;
    try {
        ReadComponentText(*form, text, QStringLiteral("fuzz.dfm"));
    } catch (const EReadError&) {
        read = false;
    }

    if (AnyWindowShown())
        Finding("reading a definition showed a window");
    if (form->Loading())
        Finding("the form is still loading after the read");
    if (!read) {
        if (!form->Components().isEmpty() || form->children() != childrenBefore ||
            QApplication::topLevelWidgets().size() != windowsBefore)
            Finding("a definition that failed to read left objects behind");
    }
    form.reset();
    QCoreApplication::sendPostedEvents();
    return 0;
}
