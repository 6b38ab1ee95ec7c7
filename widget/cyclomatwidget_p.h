// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "component/cyclomat_p.h"
#include "core/runtime/threadgate_p.h"
#include "cyclomatwidget.h"

#include <QFont>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <memory>
#include <utility>

namespace Cyclomat {

class TWidgetHost;

// The component as a CyclomatWidget holds it: it raises each of its events to its handler first,
// as always, then as the widget's signal, and then has the widget report the properties that the
// event changed. A handler or a slot may delete the widget, and the component with it, so nothing
// here touches either once user code has run without checking. It declares no meta-object of its
// own: to forms and to Qt it is a TCyclomat.
class CyclomatWidgetComponent : public TCyclomat {
public:
    CyclomatWidgetComponent(TComponent* owner, CyclomatWidget& widget);

    // The widget is going: no more signals, and the report keeps the name it had.
    void Detach();
    // Gives the panel the height its font needs, unless iterHeight was written.
    void FitPanelToFont();

    // What the widget's setters and slots do behind its own rule on threads.
    using TCyclomat::ClearCount;
    using TCyclomat::RunPropertyDialog;
    using TCyclomat::WriteIterCountHint;
    using TCyclomat::WriteIterFont;
    using TCyclomat::WriteIterHeight;
    using TCyclomat::WriteIterShowHint;
    using TCyclomat::WriteIterStartHint;
    using TCyclomat::WriteIterVisible;

protected:
    void Click() override;
    void DoIterEvent(TIterState state) override;
    void DoChange() override;
    void DoBeforeDialog(bool& permit) override;
    // The panel's font follows the component's, which follows the widget's.
    void CMFontChanged() override;
    // The panel's height follows what its font needs, until iterHeight is written.
    void IterFontChanged() override;
    // The button's menu, as the widget's context-menu policy has it.
    void ShowContextMenu(QPoint at) override;

private:
    // A handler of the click raised, with `message`: the click is failed and reported. Returns
    // whether the loop goes on, as it does where the widget does not halt on failures.
    bool GoesOnAfterFailure(const QPointer<CyclomatWidget>& widget, const QString& message);

    QPointer<CyclomatWidget> widget_;
};

// What a CyclomatWidget holds: the host of its component, the component itself, and the
// property values that its NOTIFY signals last reported. For this tree's programs and tests,
// get(widget)->cyclomat() is the component with its whole published interface.
class CyclomatWidgetPrivate {
    Q_DECLARE_PUBLIC(CyclomatWidget)
public:
    explicit CyclomatWidgetPrivate(CyclomatWidget& widget);
    ~CyclomatWidgetPrivate();
    CyclomatWidgetPrivate(const CyclomatWidgetPrivate&) = delete;
    CyclomatWidgetPrivate& operator=(const CyclomatWidgetPrivate&) = delete;

    static CyclomatWidgetPrivate* get(CyclomatWidget* widget) { return widget->d_func(); }
    static const CyclomatWidgetPrivate* get(const CyclomatWidget* widget)
    {
        return widget->d_func();
    }

    // The component, which belongs to the widget.
    TCyclomat* cyclomat() const { return component_; }

    // The widget's size hints: the button's, no less than the component's own size, below the
    // panel.
    QSize SizeHint() const;
    QSize MinimumSizeHint() const;

private:
    friend class CyclomatWidgetComponent;
    struct Properties {
        int interval = 0;
        int loopLimit = 0;
        bool iterVisible = false;
        int iterHeight = 0;
        QFont iterFont;
        QString caption;
        bool iterShowHint = false;
        QString iterStartHint;
        QString iterCountHint;
        int count = 0;
        bool looping = false;
    };

    // Builds the component once the widget exists.
    void Init();
    // The rows that the panel and its frame row take above the button.
    int PanelRows() const;
    Properties CurrentProperties() const;
    // Compares the component's properties with those last reported and reports each change.
    void ReportChanges();

    // The widget's entry points, each through the one rule on threads: `write` gets the
    // component on the widget's thread, queued there from another; `read` answers there, and is
    // refused on another.
    template <typename F> void Write(const char* name, F&& write)
    {
        gate_.Run(name, [this, write = std::forward<F>(write)]() mutable { write(*component_); });
    }
    template <typename F> auto Answer(const char* name, F&& read) const
    {
        return gate_.Answer(name, [&] { return read(std::as_const(*component_)); });
    }

    CyclomatWidget* const q_ptr;
    // The rule on threads for the widget's entry points.
    ThreadGate gate_;
    std::unique_ptr<TWidgetHost> host_;
    CyclomatWidgetComponent* component_ = nullptr;
    // The inner button's widget, whose hints the widget's own grow from.
    QPushButton* button_ = nullptr;
    Properties reported_;
    QSize buttonSize_;
    // iterFont was written, and no longer follows the widget's font; iterHeight was written,
    // and no longer follows what the panel's font needs.
    bool iterFontSet_ = false;
    bool iterHeightSet_ = false;
    bool haltOnFailure_ = true;
};

} // namespace Cyclomat
