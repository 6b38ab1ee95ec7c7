// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clickplot_p.h"
#include "clickstatisticswindow_p.h"
#include "core/meter/clickexport_p.h"
#include "core/meter/clickmeter_p.h"
#include "core/meter/clicksummary_p.h"
#include "quantity_p.h"
#include "savedialog_p.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Cyclomat {

namespace {

// How often an open window looks at a running loop's records again.
constexpr int kRefreshMs = 250;

// A value's label keeps the caption it shows under this name, for screen readers.
constexpr char kShownName[] = "shownName";

// Three significant digits, at most.
QString Digits(double value)
{
    const double magnitude = std::abs(value);
    return QString::number(value, 'f', magnitude < 10 ? 2 : magnitude < 100 ? 1 : 0);
}

QString Duration(double ns)
{
    return WriteQuantity(Quantity::Duration, ns);
}

QString Bytes(double bytes)
{
    return WriteQuantity(Quantity::Bytes, bytes);
}

QString Count(double count)
{
    return WriteQuantity(Quantity::Count, count);
}

QString Signed(const QString& amount, double value)
{
    return value > 0 ? QLatin1Char('+') + amount : amount;
}

// The first, the last, the least and the greatest of a plot's values, as they come.
struct Span {
    double least = INFINITY;
    double greatest = -INFINITY;
    double first = NAN;
    double last = NAN;

    void Add(double value)
    {
        if (std::isnan(first))
            first = value;
        last = value;
        least = std::min(least, value);
        greatest = std::max(greatest, value);
    }
    bool Empty() const { return std::isnan(first); }
};

// The window is how the meters of this library show their records.
[[maybe_unused]] const bool registered = [] {
    ClickMeter::SetViewer([](ClickMeter& meter, QObject& near, bool activate) {
        if (auto* widget = qobject_cast<QWidget*>(&near))
            ClickStatisticsWindow::Show(meter, *widget, activate);
    });
    return true;
}();

} // namespace

ClickStatisticsWindow* ClickStatisticsWindow::Show(ClickMeter& meter, QWidget& near, bool activate)
{
    auto* window = qobject_cast<ClickStatisticsWindow*>(meter.Window());
    if (!window) {
        window = new ClickStatisticsWindow(meter, near.window());
        meter.SetWindow(window);
    }
    window->Refresh();
    window->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    if (!window->shownOnce_) {
        // A corner of the screen, clear of the window that it belongs to, as far as may be.
        window->shownOnce_ = true;
        window->adjustSize();
        if (const QScreen* screen = near.screen()) {
            // Beside those of other components that are open, to the left, while there is room.
            const QRect free = screen->availableGeometry().adjusted(16, 16, -16, -48);
            QPoint place(free.right() + 1 - window->width(), free.bottom() + 1 - window->height());
            for (const QWidget* other : QApplication::topLevelWidgets())
                if (other != window && other->isVisible() &&
                    qobject_cast<const ClickStatisticsWindow*>(other))
                    place.rx() = std::max(free.left(),
                                          std::min(place.x(), other->x() - 16 - window->width()));
            window->move(place);
        }
    }
    const bool back = window->isVisible();
    window->show();
    if (back)
        window->raise();
    if (activate)
        window->activateWindow();
    return window;
}

ClickStatisticsWindow::ClickStatisticsWindow(ClickMeter& meter, QWidget* parent)
    : QDialog(parent, Qt::Window), meter_(meter)
{
    setObjectName(QStringLiteral("ClickStatistics"));
    setWindowTitle(Title());
    // The program ends as it would without it.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* layout = new QVBoxLayout(this);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("Verdict"));
    verdict_->setWordWrap(true);
    QFont emphasis = verdict_->font();
    emphasis.setBold(true);
    emphasis.setPointSizeF(emphasis.pointSizeF() * 1.2);
    verdict_->setFont(emphasis);
    layout->addWidget(verdict_);

    // The summary in two columns of names and values, read across.
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    clicks_ = AddValue(*grid, "Clicks", tr("Clicks"));
    failures_ = AddValue(*grid, "Failures", tr("Failures"));
    median_ = AddValue(*grid, "Median duration", tr("Median duration"));
    p99_ = AddValue(*grid, "99th percentile", tr("99th percentile"));
    heap_ = AddValue(*grid, "Heap per click", tr("Heap per click"));
    objects_ = AddValue(*grid, "Objects per click", tr("Objects per click"));
    trend_ = AddValue(*grid, "Duration trend", tr("Duration trend"));
    layout->addLayout(grid);

    durationPlot_ = new ClickPlot(tr("Click duration"), Quantity::Duration, this);
    heapPlot_ = new ClickPlot(tr("Heap in use"), Quantity::Bytes, this);
    objectsPlot_ = new ClickPlot(tr("Live objects"), Quantity::Count, this);
    for (ClickPlot* plot : {durationPlot_, heapPlot_, objectsPlot_}) {
        layout->addWidget(plot, 1);
        connect(plot, &ClickPlot::PlotAreaChanged, this, &ClickStatisticsWindow::PlotsChanged);
    }

    // Where the last save went, or why it could not; a line that screen readers read.
    saved_ = new QLabel(this);
    saved_->setObjectName(QStringLiteral("Saved"));
    saved_->setWordWrap(true);
    saved_->setTextFormat(Qt::PlainText);
    saved_->hide();
    layout->addWidget(saved_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto addButton = [&](const QString& text, const char* name, auto action) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    };
    addButton(tr("Save as &CSV…"), "SaveCsv", [this] { SaveAs(false); });
    addButton(tr("Save as &JSON…"), "SaveJson", [this] { SaveAs(true); });
    addButton(tr("&Close"), "Close", &QDialog::reject);
    layout->addLayout(buttons);

    refresh_ = new QTimer(this);
    refresh_->setInterval(kRefreshMs);
    connect(refresh_, &QTimer::timeout, this, &ClickStatisticsWindow::Refresh);
}

ClickStatisticsWindow::~ClickStatisticsWindow()
{
    // The file dialog may be inside a question of its own: it goes once that is over.
    if (saveDialog_)
        saveDialog_->Abandon();
}

QLabel* ClickStatisticsWindow::AddValue(QGridLayout& grid, const char* name, const QString& shown)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setProperty(kShownName, shown);
    auto* caption = new QLabel(tr("%1:").arg(shown), this);
    caption->setBuddy(label);
    const int place = grid.count() / 2;
    grid.addWidget(caption, place / 2, place % 2 * 2);
    grid.addWidget(label, place / 2, place % 2 * 2 + 1);
    return label;
}

// The value's text, and its name with it for screen readers, which read a label by its name.
void ClickStatisticsWindow::ShowValue(QLabel& label, const QString& value)
{
    label.setText(value);
    label.setAccessibleName(tr("%1: %2").arg(label.property(kShownName).toString(), value));
}

QString ClickStatisticsWindow::Title() const
{
    const QString name = meter_.Name();
    return name.isEmpty() ? tr("Click statistics") : tr("%1 click statistics").arg(name);
}

QString ClickStatisticsWindow::Verdict() const
{
    return verdict_->text();
}

void ClickStatisticsWindow::showEvent(QShowEvent* event)
{
    Refresh();
    refresh_->start();
    QDialog::showEvent(event);
}

void ClickStatisticsWindow::hideEvent(QHideEvent* event)
{
    refresh_->stop();
    QDialog::hideEvent(event);
}

void ClickStatisticsWindow::Refresh()
{
    setWindowTitle(Title());
    if (filled_ && meter_.Revision() == shownRevision_)
        return;
    Fill();
}

void ClickStatisticsWindow::Fill()
{
    filled_ = true;
    shownRevision_ = meter_.Revision();
    summary_ = meter_.Summary();
    const QList<ClickRecord> records = meter_.Records();

    // The summary's verdict is English, as reports store it; the window words it anew.
    const QString verdict = ShownVerdict(summary_);
    verdict_->setText(verdict);
    verdict_->setAccessibleName(tr("Verdict: %1").arg(verdict));
    ShowValue(*clicks_, Count(double(summary_.clicks)));
    ShowValue(*failures_, Count(double(summary_.failures)));
    const bool any = summary_.clicks > 0;
    ShowValue(*median_, any ? Duration(double(summary_.durationNsMedian)) : QStringLiteral("–"));
    ShowValue(*p99_, any ? Duration(double(summary_.durationNsP99)) : QStringLiteral("–"));
    const double heap = summary_.heapBytesPerClick;
    ShowValue(*heap_, std::isnan(heap) ? QStringLiteral("–") : Signed(Bytes(heap), heap));
    const double objects = summary_.objectsPerClick;
    const bool counted = records.isEmpty() || records.constFirst().objects >= 0;
    ShowValue(*objects_, !counted              ? tr("not counted: Qt's object hooks are missing")
                         : std::isnan(objects) ? QStringLiteral("–")
                                               : Signed(Digits(objects), objects));
    const double trend = summary_.durationTrendPerThousand;
    ShowValue(*trend_, std::isnan(trend)
                           ? QStringLiteral("–")
                           : Signed(QString::number(std::llround(trend * 100)), trend) +
                                 tr("% per 1,000 clicks"));
    ShowPlots(records);
}

// The plots, made afresh from the records: each keeps a point a pixel column, so that what the
// window holds does not grow with the clicks. All three span the same clicks from the same left
// edge, whatever room the labels of their values need, so that a click stands at one place in
// each.
void ClickStatisticsWindow::ShowPlots(const QList<ClickRecord>& records)
{
    const QString span = records.isEmpty() ? tr("no clicks recorded")
                                           : tr("clicks %1 to %2")
                                                 .arg(Count(double(records.constFirst().index)),
                                                      Count(double(records.constLast().index)));
    Span durations;
    Span heap;
    Span objects;
    for (const ClickRecord& record : records) {
        durations.Add(double(record.durationNs));
        if (record.heapBytes >= 0)
            heap.Add(double(record.heapBytes));
        if (record.objects >= 0)
            objects.Add(double(record.objects));
    }
    // The durations reach to their 99th percentile, so that a few slow clicks do not flatten
    // all the others.
    double durationTop = durations.greatest;
    if (records.size() >= 100) {
        std::vector<double> sorted;
        sorted.reserve(size_t(records.size()));
        for (const ClickRecord& record : records)
            sorted.push_back(double(record.durationNs));
        const auto at = sorted.begin() + qsizetype(std::ceil(0.99 * double(sorted.size()))) - 1;
        std::nth_element(sorted.begin(), at, sorted.end());
        durationTop = *at;
    }

    const bool counted = records.isEmpty() || records.constFirst().objects >= 0;
    const auto setUp = [&](ClickPlot& plot, const Span& values, double top,
                           const QString& missing) {
        if (values.Empty())
            plot.Clear(missing);
        else
            plot.SetRange(double(records.constFirst().index), double(records.constLast().index),
                          values.least, top);
    };
    const QString none = tr("No clicks recorded");
    setUp(*durationPlot_, durations, durationTop, none);
    setUp(*heapPlot_, heap, heap.greatest, records.isEmpty() ? none : tr("The heap was not read"));
    setUp(*objectsPlot_, objects, objects.greatest,
          counted ? none : tr("Not counted: Qt's object hooks are missing"));
    int margin = 0;
    for (const ClickPlot* plot : {durationPlot_, heapPlot_, objectsPlot_})
        margin = std::max(margin, plot->ValueLabelWidth());
    for (ClickPlot* plot : {durationPlot_, heapPlot_, objectsPlot_})
        plot->SetLabelMargin(margin);
    for (const ClickRecord& record : records) {
        const double click = double(record.index);
        durationPlot_->AddPoint(click, double(record.durationNs));
        if (record.heapBytes >= 0)
            heapPlot_->AddPoint(click, double(record.heapBytes));
        if (record.objects >= 0)
            objectsPlot_->AddPoint(click, double(record.objects));
    }

    durationPlot_->setAccessibleDescription(
        summary_.clicks > 0
            ? tr("Median %1, 99th percentile %2, %3").arg(median_->text(), p99_->text(), span)
            : span);
    heapPlot_->setAccessibleDescription(
        heap.Empty() ? span
                     : tr("From %1 to %2, %3").arg(Bytes(heap.first), Bytes(heap.last), span));
    objectsPlot_->setAccessibleDescription(
        objects.Empty()
            ? span
            : tr("From %1 to %2, %3").arg(Count(objects.first), Count(objects.last), span));
}

// A plot changed its width: the window is filled again, once for all of them.
void ClickStatisticsWindow::PlotsChanged()
{
    if (fillPending_)
        return;
    fillPending_ = true;
    QTimer::singleShot(0, this, [this] {
        fillPending_ = false;
        Fill();
    });
}

bool ClickStatisticsWindow::SaveCsv(const QString& path, QString* error) const
{
    return WriteWhole(path, RecordsCsv(meter_.Records()), error);
}

bool ClickStatisticsWindow::SaveJson(const QString& path, QString* error) const
{
    return WriteWhole(
        path, ReportJson({ReportEntry(meter_.Name(), meter_.Summary(), meter_.Records())}), error);
}

void ClickStatisticsWindow::SaveAs(bool json)
{
    if (saveDialog_) {
        saveDialog_->raise();
        saveDialog_->activateWindow();
        return;
    }
    const QString name = meter_.Name().isEmpty() ? QStringLiteral("clicks")
                                                 : meter_.Name() + QStringLiteral("-clicks");
    const QString suggested =
        QDir::current().filePath(name + (json ? QStringLiteral(".json") : QStringLiteral(".csv")));
    saveDialog_ =
        new SaveDialog(*this, json ? tr("Save the clicks as JSON") : tr("Save the clicks as CSV"),
                       suggested, json ? tr("JSON (*.json)") : tr("CSV (*.csv)"));
    connect(saveDialog_, &QFileDialog::fileSelected, this,
            [this, json](const QString& path) { SaveTo(path, json); });
}

// The library opens no box of its own: the window says in a line where the clicks went, or why
// they could not go there.
void ClickStatisticsWindow::SaveTo(const QString& path, bool json)
{
    QString error;
    const QString shown = QDir::toNativeSeparators(path);
    const bool saved = json ? SaveJson(path, &error) : SaveCsv(path, &error);
    saved_->setText(saved ? tr("The clicks were saved to %1.").arg(shown)
                          : tr("The clicks could not be saved to %1: %2").arg(shown, error));
    saved_->setAccessibleName(saved_->text());
    saved_->show();
}

} // namespace Cyclomat
