// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Cyclomat

// A leaking and a clean button, each clicking itself 2,000 times, and what their clicks cost.
ApplicationWindow {
    id: window

    // Where to save the window once both loops have ended; empty: the program runs on.
    property string screenshot
    readonly property bool done: leaky.count === leaky.loopLimit && clean.count === clean.loopLimit
                                 && !leaky.looping && !clean.looping

    width: 820
    height: 560
    visible: true
    title: qsTr("Quick click counter")

    Component {
        id: leakedObject
        QtObject {}
    }
    Item {
        id: kept
    }

    Pane {
        id: page
        anchors.fill: parent
        padding: 12

        RowLayout {
            anchors.fill: parent
            spacing: 12

            Side {
                id: leakySide
                leaks: true
            }
            Side {
                id: cleanSide
                leaks: false
            }
        }
    }

    readonly property CyclomatButton leaky: leakySide.stepper
    readonly property CyclomatButton clean: cleanSide.stepper

    // One button and the statistics of its clicks.
    component Side: ColumnLayout {
        id: side
        property bool leaks
        readonly property alias stepper: stepper
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1

        CyclomatButton {
            id: stepper
            objectName: side.leaks ? "leaky" : "clean"
            text: side.leaks ? qsTr("Leaks an object") : qsTr("Leaves nothing")
            Layout.fillWidth: true
            interval: 1
            loopLimit: 2000
            iterShowHint: true
            iterStartHint: qsTr("Starts or stops the loop of clicks")
            onClicked: {
                if (side.leaks)
                    leakedObject.createObject(kept)
                else
                    note.text = qsTr("%1 clicks, nothing kept").arg(count)
            }
        }
        Label {
            id: note
            text: side.leaks ? qsTr("Each click keeps one object") : ""
        }
        ClickStatisticsView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            loop: stepper.loop
        }
    }

    // The leaky loop starts once the window shows, as a button that does not show is not
    // clicked, and the clean one once the leaky one has ended: the live objects are the
    // process's, and a leak in one loop would show in the other's count beside it.
    onFrameSwapped: if (leaky.count === 0 && !leaky.looping)
        leaky.start()
    Connections {
        target: window.leaky
        function onSummaryReady() {
            if (window.clean.count === 0)
                window.clean.start()
        }
    }
    onDoneChanged: {
        if (!done)
            return
        console.info("leaky: " + leaky.summary.verdict)
        console.info("clean: " + clean.summary.verdict)
        if (screenshot !== "")
            saveTimer.start()
    }
    // The statistics show the last clicks once the summaries have come and a frame has passed.
    Timer {
        id: saveTimer
        interval: 600
        onTriggered: page.grabToImage((result) => {
            result.saveToFile(window.screenshot)
            Qt.quit()
        })
    }
}
