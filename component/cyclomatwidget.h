// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"
#include "cyclomat_p.h"

#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>

namespace Cyclomat {

class TWidgetHost;

// A TCyclomat as a Qt widget: it holds one component that fills it, for a Qt program to put in
// any layout, with no form around it, and to connect to with signals and slots. The component
// stays whole: its iterator panel, counter, property dialog and OnClick, OnIterEvent and
// OnChange handlers work as they do on a form, and cyclomat() gives its whole interface.
//
// The properties are the component's own, read from it and written to it; their NOTIFY signals
// come on every real change, made here, through cyclomat(), or in the property dialog.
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
    // The text on the button. Default empty.
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    // Whether the panel's labels show their hints as tool tips. Default false.
    Q_PROPERTY(bool iterShowHint READ iterShowHint WRITE setIterShowHint NOTIFY iterShowHintChanged)
    // The hint of the start/stop label, and of the counter when it has none of its own; at most
    // 255 characters are kept. Default empty.
    Q_PROPERTY(
        QString iterStartHint READ iterStartHint WRITE setIterStartHint NOTIFY iterStartHintChanged)
    // The hint of the counter; at most 255 characters are kept. Default empty.
    Q_PROPERTY(
        QString iterCountHint READ iterCountHint WRITE setIterCountHint NOTIFY iterCountHintChanged)
public:
    explicit CyclomatWidget(QWidget* parent = nullptr);
    ~CyclomatWidget() override;

    // The component, with its whole published interface. It belongs to the widget.
    TCyclomat* cyclomat() const;

    int interval() const;
    void setInterval(int interval);
    int loopLimit() const;
    void setLoopLimit(int loopLimit);
    bool iterVisible() const;
    void setIterVisible(bool visible);
    int iterHeight() const;
    void setIterHeight(int height);
    QString caption() const;
    void setCaption(const QString& caption);
    bool iterShowHint() const;
    void setIterShowHint(bool show);
    QString iterStartHint() const;
    void setIterStartHint(const QString& hint);
    QString iterCountHint() const;
    void setIterCountHint(const QString& hint);

    // The component's size as it is made, 90 by 51 pixels, less or more as the iterator panel
    // is hidden or given another height.
    QSize sizeHint() const override;

public slots:
    // Resets the count and starts a loop; its first click comes at once.
    void startLoop();
    // Stops the loop; the count stays.
    void stopLoop();
    // Goes on with the count where it stopped, unless the limit is reached.
    void resumeLoop();
    // Sets the count back to 0 and leaves the loop as it is.
    void resetCount();

signals:
    // Every click of the button, simulated by the loop or made by the user, after OnClick.
    void clicked();
    // Every iteration event, after OnIterEvent.
    void iterEvent(Cyclomat::TIterState state);
    // Interval or LoopLimit changed, after OnChange.
    void changed();

    void intervalChanged(int interval);
    void loopLimitChanged(int loopLimit);
    void iterVisibleChanged(bool visible);
    void iterHeightChanged(int height);
    void captionChanged(const QString& caption);
    void iterShowHintChanged(bool show);
    void iterStartHintChanged(const QString& hint);
    void iterCountHintChanged(const QString& hint);

private:
    class Component;
    struct Properties {
        int interval = 0;
        int loopLimit = 0;
        bool iterVisible = false;
        int iterHeight = 0;
        QString caption;
        bool iterShowHint = false;
        QString iterStartHint;
        QString iterCountHint;
    };

    Properties CurrentProperties() const;
    // Compares the component's properties with those last reported and reports each change.
    void ReportChanges();

    std::unique_ptr<TWidgetHost> host_;
    Component* component_ = nullptr;
    Properties reported_;
    QSize buttonSize_;
};

} // namespace Cyclomat
