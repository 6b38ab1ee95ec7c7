// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/meter/clicksummary_p.h"
#include "cyclomat_export.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class QGridLayout;
class QLabel;
class QTimer;

namespace Cyclomat {

class ClickMeter;
class ClickPlot;
class SaveDialog;

// The click statistics of one component, as a window of Qt's own beside the component: the
// verdict and the summary of its loop's clicks, and plots of the click duration, the heap in use
// and the live objects against the click number, kept up to date while the loop runs. It
// follows the application's palette and fonts; Tab reaches its plots and buttons, which screen
// readers read by name, and Escape closes it. It saves the records as CSV or as JSON, through a
// file dialog that leaves the program running, and says in a line of its own where they went or
// why they could not. Whatever it holds stays of one size however many clicks it shows, so
// that the heap that the meter reads after each click does not grow with it. The window and
// the dialog that it opens may go with their meter at any moment.
class CYCLOMAT_EXPORT ClickStatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the window of `meter`: made the first time, as a window of `near`'s window placed in
    // a corner of its screen, and brought back afterwards. `activate` gives it the focus.
    static ClickStatisticsWindow* Show(ClickMeter& meter, QWidget& near, bool activate);

    ClickStatisticsWindow(ClickMeter& meter, QWidget* parent);
    ~ClickStatisticsWindow() override;

    // Reads the meter again, if it has recorded since.
    void Refresh();

    // Saves the records to `path` as CSV, or as JSON in the report's form; says in `error` why
    // it could not.
    bool SaveCsv(const QString& path, QString* error) const;
    bool SaveJson(const QString& path, QString* error) const;

    // What the window shows now.
    QString Verdict() const;
    const LoopSummary& Summary() const { return summary_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Fill();
    void ShowPlots(const QList<ClickRecord>& records);
    void PlotsChanged();
    void SaveAs(bool json);
    void SaveTo(const QString& path, bool json);
    QString Title() const;
    // A value's label, named `name` and captioned `shown`.
    QLabel* AddValue(QGridLayout& grid, const char* name, const QString& shown);
    void ShowValue(QLabel& label, const QString& value);

    ClickMeter& meter_;
    LoopSummary summary_;
    quint64 shownRevision_ = 0;
    bool filled_ = false;
    bool shownOnce_ = false;
    bool fillPending_ = false;
    QTimer* refresh_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* clicks_ = nullptr;
    QLabel* failures_ = nullptr;
    QLabel* median_ = nullptr;
    QLabel* p99_ = nullptr;
    QLabel* heap_ = nullptr;
    QLabel* objects_ = nullptr;
    QLabel* trend_ = nullptr;
    QLabel* saved_ = nullptr;
    ClickPlot* durationPlot_ = nullptr;
    ClickPlot* heapPlot_ = nullptr;
    ClickPlot* objectsPlot_ = nullptr;
    QPointer<SaveDialog> saveDialog_;
};

} // namespace Cyclomat
