// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import Cyclomat

// A handler that quits the program in the middle of a loop, while a second loop runs on, and a
// third button's attached loop has never started: the program ends at once and well, and the
// report holds the loops as they stood.
Window {
    width: 300
    height: 120
    visible: true

    Button {
        id: button
        text: "Quit"
        onClicked: if (quitting.count === 5) Qt.quit()
    }
    CyclomatLoop {
        id: quitting
        objectName: "quitting"
        target: button
        interval: 1
    }
    Button {
        id: other
        x: 100
        text: "Other"
        Cyclomat.interval: 1
        objectName: "running-on"
    }
    Button {
        x: 200
        text: "Idle"
        objectName: "idle"
        Cyclomat.loopLimit: 3
    }
    onFrameSwapped: if (!quitting.looping && quitting.count === 0) {
        other.Cyclomat.start()
        quitting.start()
    }
}
