// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Cyclomat
import "contrast.js" as Contrast

// What the clicks of a loop cost, as an item: the verdict and the summary of the running or the
// last loop's clicks, and plots of the click duration, the heap in use and the live objects
// against the click number, each with the range of its values and of its clicks. It reads the
// loop again while the loop runs, every refreshInterval milliseconds, and as a loop ends. It is
// drawn in the palette, its lines kept at 3:1 and its texts at 4.5:1 against what they are drawn
// on; a screen reader reads each plot as a chart named by its title.
Control {
    id: view

    // The loop whose clicks are shown: a CyclomatLoop, or a CyclomatButton's loop.
    property CyclomatLoop loop
    property int refreshInterval: 500
    // What the view shows now.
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
            durationRow.plot.refresh()
            heapRow.plot.refresh()
            objectsRow.plot.refresh()
        }

        // A value with its unit, to three significant digits.
        function write(quantity, value) {
            if (value === undefined || isNaN(value))
                return qsTr("not known")
            const units = quantity === ClickPlot.Duration ? [[1e9, "s"], [1e6, "ms"], [1e3, "µs"], [1, "ns"]]
                        : quantity === ClickPlot.Heap ? [[1048576, "MiB"], [1024, "KiB"], [1, "bytes"]]
                        : [[1, ""]]
            for (const [size, unit] of units) {
                if (Math.abs(value) >= size || size === 1) {
                    const scaled = value / size
                    const text = size === 1 && Number.isInteger(value)
                               ? value.toLocaleString(Qt.locale("C"), "f", 0)
                               : Number(scaled.toPrecision(3)).toString()
                    return unit === "" ? text : text + " " + unit
                }
            }
            return String(value)
        }
    }

    Timer {
        interval: view.refreshInterval
        running: view.visible && view.loop !== null && view.loop.looping
        repeat: true
        triggeredOnStart: true
        onTriggered: d.refresh()
    }
    Connections {
        target: view.loop
        function onSummaryReady() { d.refresh() }
    }
    onLoopChanged: d.refresh()
    Component.onCompleted: d.refresh()

    contentItem: ColumnLayout {
        id: column
        spacing: 6

        Label {
            objectName: "verdict"
            Layout.fillWidth: true
            text: view.verdict
            font.bold: true
            color: d.text
            wrapMode: Text.Wrap
        }

        GridLayout {
            columns: 4
            columnSpacing: 12
            rowSpacing: 2
            Repeater {
                model: [
                    [qsTr("Clicks"), d.summary ? String(d.summary.clicks) : ""],
                    [qsTr("Failed"), d.summary ? String(d.summary.failures) : ""],
                    [qsTr("Median duration"), d.summary ? d.write(ClickPlot.Duration, d.summary.durationNsMedian) : ""],
                    [qsTr("99th percentile"), d.summary ? d.write(ClickPlot.Duration, d.summary.durationNsP99) : ""],
                    [qsTr("Heap per click"), d.summary ? d.write(ClickPlot.Heap, d.summary.heapBytesPerClick) : ""],
                    [qsTr("Objects per click"), d.summary ? d.write(ClickPlot.Objects, d.summary.objectsPerClick) : ""],
                    [qsTr("Duration per 1,000 clicks"), d.summary && !isNaN(d.summary.durationTrendPerThousand)
                                                 ? (d.summary.durationTrendPerThousand * 100).toFixed(1) + "%"
                                                 : qsTr("not known")]
                ]
                delegate: Label {
                    required property var modelData
                    text: modelData[0] + ": " + modelData[1]
                    color: d.text
                    Layout.columnSpan: 2
                    Accessible.name: text
                }
            }
        }

        PlotRow {
            id: durationRow
            title: qsTr("Click duration")
            quantity: ClickPlot.Duration
            plot.objectName: "durationPlot"
        }
        PlotRow {
            id: heapRow
            title: qsTr("Heap in use")
            quantity: ClickPlot.Heap
            plot.objectName: "heapPlot"
        }
        PlotRow {
            id: objectsRow
            title: qsTr("Live objects")
            quantity: ClickPlot.Objects
            plot.objectName: "objectsPlot"
        }
    }

    // One plot with its title, the range of its values in a margin to its left and the range of
    // its clicks below it, never on its lines.
    component PlotRow: ColumnLayout {
        id: row
        property string title
        property alias quantity: plot.quantity
        readonly property alias plot: plot
        Layout.fillWidth: true
        spacing: 1

        Label {
            text: row.title
            color: d.text
        }
        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.preferredWidth: d.margin
                Layout.fillHeight: true
                Label {
                    Layout.alignment: Qt.AlignRight
                    text: plot.points > 0 ? d.write(plot.quantity, plot.high) : ""
                    color: d.text
                }
                Item { Layout.fillHeight: true }
                Label {
                    Layout.alignment: Qt.AlignRight
                    text: plot.points > 0 ? d.write(plot.quantity, plot.low) : ""
                    color: d.text
                }
            }
            ClickPlot {
                id: plot
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                loop: view.loop
                lineColor: d.line
                backgroundColor: view.palette.base
                activeFocusOnTab: true
                Accessible.role: Accessible.Chart
                Accessible.name: row.title
                Accessible.description: points > 0
                    ? qsTr("From %1 to %2, over clicks %3 to %4")
                          .arg(d.write(quantity, low)).arg(d.write(quantity, high))
                          .arg(firstClick).arg(lastClick)
                    : qsTr("No clicks recorded")

                Text {
                    anchors.centerIn: parent
                    visible: plot.points === 0
                    text: qsTr("No clicks recorded")
                    color: d.plotText
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.preferredWidth: d.margin }
            Label {
                text: plot.points > 0 ? plot.firstClick : ""
                color: d.text
            }
            Item { Layout.fillWidth: true }
            Label {
                text: plot.points > 0 ? plot.lastClick : ""
                color: d.text
            }
        }
    }
}
