// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

/// \file
/// The widget, the library's public face: a program includes this header alone, which brings
/// the click statistics' values and the namespace's enumeration with it.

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

/// A push button that clicks itself, as a Qt widget, with an iterator panel across its top.
class CYCLOMAT_EXPORT CyclomatWidget : public QWidget {
    Q_OBJECT
    /// Milliseconds between the loop's clicks, 0 to 65535; default 3000.
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    /// The number of clicks after which the loop stops by itself; default 1000000.
    Q_PROPERTY(int loopLimit READ loopLimit WRITE setLoopLimit NOTIFY loopLimitChanged)
    /// Whether the iterator panel shows above the button; default true.
    Q_PROPERTY(bool iterVisible READ iterVisible WRITE setIterVisible NOTIFY iterVisibleChanged)
    /// The iterator panel's height in pixels, 0 to 65535; default 17.
    Q_PROPERTY(int iterHeight READ iterHeight WRITE setIterHeight NOTIFY iterHeightChanged)
    /// The font of the iterator panel's labels; default the widget's.
    Q_PROPERTY(QFont iterFont READ iterFont WRITE setIterFont NOTIFY iterFontChanged)
    /// The text on the button; default empty.
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    /// The text on the button, by a push button's name for it.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY captionChanged)
    /// The button's icon, shown beside its text; default none.
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    /// The size of the button's icon; default the style's small icon size.
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
    /// A key sequence that clicks the button; default none, or the text's mnemonic.
    Q_PROPERTY(QKeySequence shortcut READ shortcut WRITE setShortcut)
    /// Whether the panel's labels show their hints as tool tips; default false.
    Q_PROPERTY(bool iterShowHint READ iterShowHint WRITE setIterShowHint NOTIFY iterShowHintChanged)
    /// The tool tip of the start/stop label; default empty.
    Q_PROPERTY(
        QString iterStartHint READ iterStartHint WRITE setIterStartHint NOTIFY iterStartHintChanged)
    /// The tool tip of the counter; default empty.
    Q_PROPERTY(
        QString iterCountHint READ iterCountHint WRITE setIterCountHint NOTIFY iterCountHintChanged)
    /// The clicks counted since the loop was last started or reset; read-only.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// Whether a loop is running; read-only.
    Q_PROPERTY(bool looping READ isLooping NOTIFY loopingChanged)
    /// Whether each click of a loop is recorded; default true.
    Q_PROPERTY(bool recording READ isRecording WRITE setRecording NOTIFY recordingChanged)
    /// Whether a click whose handler throws halts the loop; default true.
    Q_PROPERTY(
        bool haltOnFailure READ haltOnFailure WRITE setHaltOnFailure NOTIFY haltOnFailureChanged)
public:
    /// Makes the widget, stopped, with the count at 0, as a child of `parent`.
    explicit CyclomatWidget(QWidget* parent = nullptr);
    /// Destroys the widget with its loop; an open window of its click statistics stays.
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

    /// A new menu of "Click statistics…" and "Properties…", the caller's to delete.
    QMenu* createStandardContextMenu();

    /// The records of the running or the last loop, oldest first.
    QList<Cyclomat::ClickRecord> clickRecords() const;
    /// The summary of the running or the last loop's records.
    Cyclomat::ClickSummary clickSummary() const;

    /// 90 by 51 pixels as made, changing with the panel, the caption, the font and the style.
    QSize sizeHint() const override;
    /// The panel with, beneath it, the least size that the button itself needs.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Clicks the button at once, as a push button's click() does.
    void click();
    /// Clicks the button as a push button's animateClick() does, drawn pressed for a moment.
    void animateClick();
    /// Resets the count and starts a loop; its first click comes at once.
    void startLoop();
    /// Stops the loop; the count stays.
    void stopLoop();
    /// Goes on with the count where it stopped, unless the limit is reached.
    void resumeLoop();
    /// Sets the count back to 0 and leaves the loop as it is.
    void resetCount();
    /// Opens the property dialog, modal; returns whether it was closed with OK.
    bool showPropertyDialog();
    /// Shows the window of the click statistics of the running or the last loop.
    void showClickStatistics();

Q_SIGNALS:
    /// Every click of the button, simulated by the loop or made by the user.
    void clicked();
    /// The button went down: by the mouse, the keyboard, click() or the loop.
    void pressed();
    /// The button came up again: by the mouse, the keyboard, click() or the loop.
    void released();
    /// A handler of click number `click` raised an exception with `message`.
    void clickFailed(int click, const QString& message);
    /// Every iteration event: a loop started, resumed or stopped, a click to come or processed.
    void iterEvent(Cyclomat::TIterState state);
    /// interval or loopLimit changed, before their own NOTIFY signal.
    void changed();
    /// The property dialog is asked for; a slot that clears `*permit` refuses it.
    void propertyDialogRequested(bool* permit);
    /// A loop has stopped, and `summary` sums up its clicks.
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
    /// Shows createStandardContextMenu() where the button was right-clicked.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Q_DECLARE_PRIVATE(CyclomatWidget)
    const std::unique_ptr<CyclomatWidgetPrivate> d_ptr;
};

} // namespace Cyclomat
