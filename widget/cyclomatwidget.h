// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "clickstatistics.h"
#include "cyclomat_export.h"
#include "cyclomatnamespace.h"

#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>

class QMenu;

namespace Cyclomat {

class CyclomatWidgetPrivate;

// A push button that clicks itself, as a Qt widget: an iterator panel across its top starts and
// stops a loop in which a timer clicks the button every interval milliseconds, a counter at the
// panel's left end counts the clicks, and the loop stops by itself once the count reaches
// loopLimit. It fills its place in any layout.
//
// The user drives it as well: a click on the panel starts or stops the loop, a click on the
// counter resumes or stops it, a right-click on either opens the property dialog (interval, loop
// limit, count), and Ctrl+right-click hides or shows the panel. While the button has the focus,
// F5 starts or stops the loop, Shift+F5 resumes or stops it, and the context-menu key or
// Shift+F10 opens the property dialog.
//
// What each click of a loop cost is recorded as it runs (see recording), and summed up when the
// loop stops: clickSummary() answers "does the action leak or slow down?", and
// showClickStatistics() shows it in a window, as does the menu that a right-click on the button
// opens. With the environment variable CYCLOMAT_REPORT set to a file's path, the program writes
// the records and the summaries of all its components there as JSON, whenever a loop stops and
// when it ends.
//
// Each property's NOTIFY signal comes on every real change, however it was made: by a setter, by
// the loop, by the user, or in the property dialog.
//
// It looks and behaves as the widgets around it: it draws in its palette and style, follows
// style sheets, and shows the font that the application or a parent widget sets (until then,
// the component's own); the panel shows it too, unless iterFont was written. In a layout it
// never shrinks below its size hint, as a push button's row expects. Return and Enter click the
// button while it has the focus.
//
// Threads: the widget belongs to the thread that made it, the GUI thread, as every QWidget does.
// Called from another thread, a setter or a slot that answers nothing (startLoop(), stopLoop(),
// resumeLoop(), resetCount()) is queued: it runs on the widget's thread, in order with its other
// events, once that thread's event loop gets to it, and not at all if the widget is gone by then.
// A getter and showPropertyDialog(), which would have to answer at once, are refused: they return
// a default-constructed value (0, false, an empty text or font) and do nothing. Either way a
// warning names the call, the first time it comes from another thread.
class CYCLOMAT_EXPORT CyclomatWidget : public QWidget {
    Q_OBJECT
    // Milliseconds between the loop's clicks, 0 to 65535 (values beyond are clamped); 0 stops
    // the timer, so that a loop clicks once and waits. Default 3000.
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    // The number of clicks after which the loop stops by itself; the counter turns red there.
    // Default 1000000.
    Q_PROPERTY(int loopLimit READ loopLimit WRITE setLoopLimit NOTIFY loopLimitChanged)
    // Whether the iterator panel (the start/stop label and the counter) shows above the button;
    // hidden, the button fills the widget. Ctrl+right-click toggles it. Default true.
    Q_PROPERTY(bool iterVisible READ iterVisible WRITE setIterVisible NOTIFY iterVisibleChanged)
    // The height of the iterator panel in pixels, 0 to 65535 (values beyond are clamped).
    // Default 17.
    Q_PROPERTY(int iterHeight READ iterHeight WRITE setIterHeight NOTIFY iterHeightChanged)
    // The font of the iterator panel's labels, which show it in navy. Writing it changes the
    // attributes that the font sets (family, size, bold, italic, underline, strike-out) and keeps
    // the others; from then on it no longer follows the widget's font. Its size is given in
    // points. Default MS Sans Serif (shown as Liberation Sans or DejaVu Sans) at 11 pixels
    // (8.25 points on a screen of 96 dots per inch), or the font that the application or a parent
    // widget sets for the widget.
    Q_PROPERTY(QFont iterFont READ iterFont WRITE setIterFont NOTIFY iterFontChanged)
    // The text on the button. Default empty.
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    // The same text, by the name that a push button gives it.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY captionChanged)
    // The button's icon, shown beside its text, and the icon's size, as a push button has them.
    // Default none, at the style's small icon size.
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
    // A key sequence that clicks the button, as a push button's does: it is set from a mnemonic
    // ("&Step") whenever the text changes, and may be set apart from it. Default none.
    Q_PROPERTY(QKeySequence shortcut READ shortcut WRITE setShortcut)
    // Whether the panel's labels show their hints as tool tips. Default false.
    Q_PROPERTY(bool iterShowHint READ iterShowHint WRITE setIterShowHint NOTIFY iterShowHintChanged)
    // The hint of the start/stop label, and of the counter when it has none of its own; at most
    // 255 characters are kept. Default empty.
    Q_PROPERTY(
        QString iterStartHint READ iterStartHint WRITE setIterStartHint NOTIFY iterStartHintChanged)
    // The hint of the counter; at most 255 characters are kept. Default empty.
    Q_PROPERTY(
        QString iterCountHint READ iterCountHint WRITE setIterCountHint NOTIFY iterCountHintChanged)
    // The clicks counted since the loop was last started or the count reset, as the counter
    // shows them; after 2147483647 comes -2147483648. Read-only: startLoop() and resetCount()
    // set it to 0, each click adds one, and the user may reset it in the property dialog.
    // Default 0.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Whether a loop is running, also while the property dialog holds it. Read-only:
    // startLoop(), resumeLoop() and stopLoop() change it, and so do the user and the loop limit.
    // Default false.
    Q_PROPERTY(bool looping READ isLooping NOTIFY loopingChanged)
    // Whether each click of a loop is recorded: its duration from the press to the end of the
    // click handlers, the CPU time it took, whether a handler raised an exception, and the heap
    // in use and the live QObjects after it. The last 100,000 clicks of a loop are kept; a loop's
    // start begins anew, a resume goes on. Switched while a loop runs, it takes effect with the
    // next click. Default true.
    Q_PROPERTY(bool recording READ isRecording WRITE setRecording NOTIFY recordingChanged)
    // Whether a click whose handler raises an exception halts the loop there: the loop stays on,
    // waiting, with the counter yellow at the failing click, which tells how many clicks it took
    // to reach the fault, until it is stopped. Otherwise the loop goes on and counts each
    // failure. Either way clickFailed comes, and a warning names the click. Default true.
    Q_PROPERTY(
        bool haltOnFailure READ haltOnFailure WRITE setHaltOnFailure NOTIFY haltOnFailureChanged)
public:
    explicit CyclomatWidget(QWidget* parent = nullptr);
    ~CyclomatWidget() override;

    int interval() const;
    void setInterval(int interval);
    int loopLimit() const;
    void setLoopLimit(int loopLimit);
    bool iterVisible() const;
    void setIterVisible(bool visible);
    int iterHeight() const;
    void setIterHeight(int height);
    QFont iterFont() const;
    void setIterFont(const QFont& font);
    QString caption() const;
    void setCaption(const QString& caption);
    QString text() const;
    void setText(const QString& text);
    QIcon icon() const;
    void setIcon(const QIcon& icon);
    QSize iconSize() const;
    void setIconSize(const QSize& size);
    QKeySequence shortcut() const;
    void setShortcut(const QKeySequence& shortcut);
    bool iterShowHint() const;
    void setIterShowHint(bool show);
    QString iterStartHint() const;
    void setIterStartHint(const QString& hint);
    QString iterCountHint() const;
    void setIterCountHint(const QString& hint);
    int count() const;
    bool isLooping() const;
    bool isRecording() const;
    void setRecording(bool recording);
    bool haltOnFailure() const;
    void setHaltOnFailure(bool halt);

    // The menu that a right-click on the button opens while the context-menu policy is
    // Qt::DefaultContextMenu: "Click statistics…" and "Properties…". A new menu, the caller's to
    // delete, that a program may add to in its own contextMenuEvent().
    QMenu* createStandardContextMenu();

    // The records of the running or the last loop, oldest first, and their summary.
    QList<Cyclomat::ClickRecord> clickRecords() const;
    Cyclomat::ClickSummary clickSummary() const;

    // The component's size as it is made, 90 by 51 pixels, less or more as the iterator panel
    // is hidden or given another height; wider and taller where the button's caption, its font
    // or the style need it, as a QPushButton's hint grows, and taller where the panel's font
    // needs more than iterHeight.
    QSize sizeHint() const override;
    // The panel with, beneath it, the least size that the button itself needs.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Clicks the button at once, as a push button's click() does: pressed, released and clicked
    // come, and the click is counted. Nothing happens while the widget is disabled.
    void click();
    // Clicks the button as a push button's animateClick() does: it is drawn pressed for a
    // moment, and the click comes as it is released.
    void animateClick();
    // Resets the count and starts a loop; its first click comes at once.
    void startLoop();
    // Stops the loop; the count stays.
    void stopLoop();
    // Goes on with the count where it stopped, unless the limit is reached.
    void resumeLoop();
    // Sets the count back to 0 and leaves the loop as it is.
    void resetCount();
    // Opens the property dialog, modal, as a right-click on the panel does: a running loop waits
    // while it is open, and OK applies its interval, loop limit and count. propertyDialogRequested
    // may refuse it first. Returns whether the dialog was closed with OK.
    bool showPropertyDialog();
    // Shows the window of the click statistics: the verdict and the summary of the running or
    // the last loop, and plots of its clicks' duration, heap and live objects, kept up to date
    // while the loop runs. It is made the first time, in a corner of the screen, and brought
    // back and given the focus afterwards; Escape closes it.
    void showClickStatistics();

Q_SIGNALS:
    // Every click of the button, simulated by the loop or made by the user.
    void clicked();
    // The button went down, and came up again, as a push button's do: by the mouse, the
    // keyboard, click() or the loop.
    void pressed();
    void released();
    // A handler of click `click` (its number in its loop, from 1) raised an exception; `message`
    // is its what(), or "Unknown error" for one that is no std::exception.
    void clickFailed(int click, const QString& message);
    // Every iteration event: a loop started, resumed or stopped, a simulated click about to come
    // or processed.
    void iterEvent(Cyclomat::TIterState state);
    // interval or loopLimit changed, before their own NOTIFY signal.
    void changed();
    // The property dialog is asked for: by the user (a right-click on the panel or the counter,
    // the keys, an assistive technology) or by showPropertyDialog(). A slot that clears `*permit`
    // refuses it, and then nothing else happens. `permit` is valid only while the signal is
    // emitted: connect directly (Qt::DirectConnection, or the default connection to an object of
    // the widget's thread), never queued.
    void propertyDialogRequested(bool* permit);
    // A loop has stopped, and `summary` sums up its clicks. It comes from the event loop once
    // the stop and the click that made it are over.
    void clickSummaryReady(const Cyclomat::ClickSummary& summary);

    void intervalChanged(int interval);
    void loopLimitChanged(int loopLimit);
    void iterVisibleChanged(bool visible);
    void iterHeightChanged(int height);
    void iterFontChanged(const QFont& font);
    void captionChanged(const QString& caption);
    void iterShowHintChanged(bool show);
    void iterStartHintChanged(const QString& hint);
    void iterCountHintChanged(const QString& hint);
    void countChanged(int count);
    void loopingChanged(bool looping);
    void recordingChanged(bool recording);
    void haltOnFailureChanged(bool halt);

protected:
    // Shows createStandardContextMenu() where the button was right-clicked.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Q_DECLARE_PRIVATE(CyclomatWidget)
    const std::unique_ptr<CyclomatWidgetPrivate> d_ptr;
};

} // namespace Cyclomat
