// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import Cyclomat

// 2,000 clicks of a button by a CyclomatLoop at interval 1, then the program quits.
Window {
    id: window
    required property string handler
    width: 240
    height: 120
    visible: true

    Component {
        id: leaked
        QtObject {}
    }
    Item {
        id: kept
    }
    Button {
        id: button
        text: "Step"
        onClicked: {
            if (window.handler === "leaks-objects")
                leaked.createObject(kept)
            else
                label.text = loop.count
        }
    }
    Text {
        id: label
        y: 60
    }
    CyclomatLoop {
        id: loop
        objectName: window.handler
        target: button
        interval: 1
        loopLimit: 2000
        onSummaryReady: {
            console.info(objectName + ": " + summary.verdict + " (" + summary.clicks + " clicks, "
                         + summary.objectsPerClick.toFixed(3) + " objects per click)")
            Qt.exit(summary.clicks === 2000 && summary.failures === 0 ? 0 : 1)
        }
    }
    // Once the window shows: a button in a window that does not show is not clicked.
    onFrameSwapped: if (!loop.looping && loop.count === 0) loop.start()
}
