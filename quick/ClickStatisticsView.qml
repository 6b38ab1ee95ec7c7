// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Cyclomat
import "contrast.js" as Contrast
import "quantity.js" as Quantity

// What the clicks of a loop cost, as an item: the verdict and the summary of the last loop's
// clicks, and plots of the click duration, the heap in use and the live objects against the
// click number, each with the range of its values and of its clicks. The plots follow a running
// loop, read again every refreshInterval milliseconds; the verdict and the summary come as the
// loop ends (or halts on a failing click), and as the view is given its loop. It is
// drawn in the palette, its lines kept at 3:1 and its texts at 4.5:1 against what they are drawn
// on; a screen reader reads each plot as a chart named by its title.
Control {
    id: view

    // The loop whose clicks are shown: a CyclomatLoop, or a CyclomatButton's loop.
    property CyclomatLoop loop
    property int refreshInterval: 500
    // The verdict that the view shows now, as the report words it.
    readonly property string verdict: d.summary ? d.summary.verdict : ""

    implicitWidth: 480
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    padding: 8

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Click statistics")

    background: Rectangle {
        color: view.palette.window
    }

    QtObject {
        id: d

        property var summary: null
        // The margin of the values' labels, the same beside every plot, so that a click stands at
        // one place in all of them.
        readonly property int margin: 80
        readonly property color text: Contrast.legible(view.palette.windowText, view.palette.window,
                                                        view.palette.text, false)
        readonly property color plotText: Contrast.legible(view.palette.text, view.palette.base,
                                                           view.palette.windowText, false)
        readonly property color line: Contrast.atLeast(view.palette.highlight, view.palette.base,
                                                       Contrast.graphics)

        function refresh() {
            summary = view.loop ? view.loop.summary : null
            refreshPlots()
        }
        // A fraction as a signed percentage, to a tenth.
        function trend(fraction) {
            return (fraction > 0 ? "+" : "") + Quantity.decimal((fraction * 100).toFixed(1))
        }
        function refreshPlots() {
            durationRow.plot.refresh()
            heapRow.plot.refresh()
            objectsRow.plot.refresh()
        }
    }

    Timer {
        interval: view.refreshInterval
        running: view.visible && view.loop !== null && view.loop.looping
        repeat: true
        triggeredOnStart: true
        // The plots alone: a summary read as often would keep values for the script engine's
        // collector, and the heap that the loop's records read would grow with them.
        onTriggered: d.refreshPlots()
    }
    Connections {
        target: view.loop
        function onSummaryReady() { d.refresh() }
    }
    onLoopChanged: d.refresh()
    Component.onCompleted: d.refresh()

    ColumnLayout {
        id: column
        x: view.leftPadding
        y: view.topPadding
        width: view.availableWidth
        spacing: 6

        Label {
            objectName: "verdict"
            Layout.fillWidth: true
            text: d.summary ? d.summary.shownVerdict : ""
            font.bold: true
            color: d.text
            wrapMode: Text.Wrap
        }

        Label {
            objectName: "summary"
            Layout.fillWidth: true
            color: d.text
            wrapMode: Text.Wrap
            text: !d.summary ? "" : [
                qsTr("Clicks: %1, failed: %2").arg(d.summary.clicks).arg(d.summary.failures),
                qsTr("Duration: median %1, 99th percentile %2")
                    .arg(Quantity.write(Quantity.duration, d.summary.durationNsMedian))
                    .arg(Quantity.write(Quantity.duration, d.summary.durationNsP99)),
                qsTr("Per click: heap %1, objects %2")
                    .arg(Quantity.write(Quantity.bytes, d.summary.heapBytesPerClick))
                    .arg(Quantity.write(Quantity.count, d.summary.objectsPerClick)),
                qsTr("Duration per 1,000 clicks: %1")
                    .arg(isNaN(d.summary.durationTrendPerThousand) ? qsTr("not known")
                         : qsTr("%1%").arg(d.trend(d.summary.durationTrendPerThousand)))
            ].join("\n")
        }

        PlotRow {
            id: durationRow
            title: qsTr("Click duration")
            quantity: ClickPlot.Duration
            plotName: "durationPlot"
            loop: view.loop
            textColor: d.text
            plotTextColor: d.plotText
            lineColor: d.line
            baseColor: view.palette.base
            margin: d.margin
        }
        PlotRow {
            id: heapRow
            title: qsTr("Heap in use")
            quantity: ClickPlot.Heap
            plotName: "heapPlot"
            loop: view.loop
            textColor: d.text
            plotTextColor: d.plotText
            lineColor: d.line
            baseColor: view.palette.base
            margin: d.margin
        }
        PlotRow {
            id: objectsRow
            title: qsTr("Live objects")
            quantity: ClickPlot.Objects
            plotName: "objectsPlot"
            loop: view.loop
            textColor: d.text
            plotTextColor: d.plotText
            lineColor: d.line
            baseColor: view.palette.base
            margin: d.margin
        }
    }

    // One plot with its title, the range of its values in a margin to its left and the range of
    // its clicks below it, never on its lines.
    component PlotRow: ColumnLayout {
        id: row
        property string title
        property CyclomatLoop loop
        property color textColor
        property color plotTextColor
        property color lineColor
        property color baseColor
        property int margin
        property alias plotName: plot.objectName
        property alias quantity: plot.quantity
        readonly property alias plot: plot
        Layout.fillWidth: true
        spacing: 1

        Label {
            text: row.title
            color: row.textColor
        }
        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.preferredWidth: row.margin
                Layout.fillHeight: true
                Label {
                    Layout.alignment: Qt.AlignRight
                    text: plot.points > 0 ? Quantity.write(plot.quantity, plot.high) : ""
                    color: row.textColor
                }
                Item { Layout.fillHeight: true }
                Label {
                    Layout.alignment: Qt.AlignRight
                    text: plot.points > 0 ? Quantity.write(plot.quantity, plot.low) : ""
                    color: row.textColor
                }
            }
            ClickPlot {
                id: plot
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                loop: row.loop
                lineColor: row.lineColor
                backgroundColor: row.baseColor
                activeFocusOnTab: true
                Accessible.role: Accessible.Chart
                Accessible.name: row.title
                Accessible.description: points > 0
                    ? qsTr("From %1 to %2, over clicks %3 to %4")
                          .arg(Quantity.write(quantity, low)).arg(Quantity.write(quantity, high))
                          .arg(firstClick).arg(lastClick)
                    : qsTr("No clicks recorded")

                Text {
                    anchors.centerIn: parent
                    visible: plot.points === 0
                    text: qsTr("No clicks recorded")
                    color: row.plotTextColor
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.preferredWidth: row.margin }
            Label {
                text: plot.points > 0 ? plot.firstClick : ""
                color: row.textColor
            }
            Item { Layout.fillWidth: true }
            Label {
                text: plot.points > 0 ? plot.lastClick : ""
                color: row.textColor
            }
        }
    }
}
