// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Cyclomat
import "contrast.js" as Contrast

// A push button that clicks itself: the button of the current Controls style, with an iterator
// panel across its top that starts and stops a loop in which the button is clicked every
// interval milliseconds, and a counter at the panel's left end that counts the clicks until the
// loop stops by itself at loopLimit. The loop's properties, methods and signals are the button's
// own; `loop` is the loop itself, for a ClickStatisticsView.
//
// A click on the panel starts or stops the loop, a click on the counter resumes or stops it, a
// right-click on either opens the settings (Interval, LoopLimit, Count), and Ctrl+right-click on
// the panel or the button hides or shows the panel. While the button has the focus: Space, Enter
// and Return click it, F5 starts or stops the loop, Shift+F5 resumes or stops it, and the
// context-menu key or Shift+F10 opens the settings.
//
// The panel takes the face that the style paints for the button at rest, and its texts follow the
// style's text colour wherever the panel's own navy would come short of 4.5:1 against it; the
// counter keeps its white, yellow and red, on which navy is the design.
Button {
    id: control

    // The loop's words.
    property alias interval: loop.interval
    property alias loopLimit: loop.loopLimit
    readonly property alias count: loop.count
    readonly property alias looping: loop.looping
    property alias recording: loop.recording
    property alias haltOnFailure: loop.haltOnFailure
    readonly property alias summary: loop.summary
    readonly property alias loop: loop

    signal iterEvent(int state)
    signal clickFailed(int click, string message)
    signal summaryReady()

    function start() { loop.start() }
    function stop() { loop.stop() }
    function resume() { loop.resume() }
    function resetCount() { loop.resetCount() }
    // Opens the settings, as a right-click on the panel does: a running loop waits while they are
    // open, and OK applies their interval, loop limit and count.
    function openSettings() { settings.open() }

    // The iterator panel: whether it shows, its height (what its font needs, at least 17 pixels,
    // until it is written), its font, and its hints, shown as tool tips while iterShowHint holds
    // (the counter shows the start hint where it has none of its own).
    property bool iterVisible: true
    property int iterHeight: Math.max(17, Math.ceil(Math.max(metrics.height,
                                                             countMetrics.height + 1)))
    property font iterFont: control.font
    property bool iterShowHint: false
    property string iterStartHint: ""
    property string iterCountHint: ""

    topInset: d.panelRows + bottomInset
    topPadding: d.panelRows + bottomPadding

    Keys.onPressed: (event) => {
        const modifiers = event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier)
        // Return and Enter click the button as Space does.
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && modifiers === Qt.NoModifier)
            d.keyClick()
        else if (event.key === Qt.Key_F5 && modifiers === Qt.NoModifier)
            loop.startOrStop()
        else if (event.key === Qt.Key_F5 && modifiers === Qt.ShiftModifier)
            loop.resumeOrStop()
        else if ((event.key === Qt.Key_Menu && modifiers === Qt.NoModifier)
                 || (event.key === Qt.Key_F10 && modifiers === Qt.ShiftModifier))
            settings.open()
        else
            event.accepted = false
    }

    Accessible.description: qsTr("F5 starts or stops the loop of clicks, Shift+F5 resumes it, the "
                                 + "context-menu key or Shift+F10 opens the settings")

    CyclomatLoop {
        id: loop
        target: control
        suspended: settings.visible
        onIterEvent: (state) => control.iterEvent(state)
        onClickFailed: (click, message) => control.clickFailed(click, message)
        onSummaryReady: control.summaryReady()
    }

    QtObject {
        id: d

        readonly property int panelRows: control.iterVisible ? control.iterHeight + 1 : 0
        // The settings' hints wait as long as a press and hold lasts, so that a pointer passing
        // over a box on its way to OK does not cover OK with a tip.
        readonly property int hintDelay: 800
        readonly property color navy: "#000080"
        // The face as the style paints it at rest, taken while the button rests, so that a
        // press or a hover does not move the panel's colour; and the palette's text on it.
        readonly property color styleFace: Contrast.colorOf(control.background)
                                           ?? control.palette.button
        readonly property bool resting: !control.down && !control.hovered && !control.checked
        readonly property color text: control.palette.buttonText
        property color face: Contrast.over(styleFace, backdrop)
        // What shows through a face that the style paints translucent (Universal's): the
        // window, where the palette's button text reads on it, or else the darkest or the
        // lightest colour.
        readonly property color backdrop: Contrast.ratio(text, control.palette.window) >= Contrast.text
                                          ? control.palette.window : Contrast.farthest(text)
        // Return and Enter: the button's click, as a program's handlers meet it.
        function keyClick() {
            control.clicked()
        }

        // What a click on the panel or the counter does: the left button's `action`, the right's
        // the settings, and Ctrl+right hides the panel.
        function panelClicked(mouse, action) {
            if (mouse.button === Qt.RightButton && (mouse.modifiers & Qt.ControlModifier))
                control.iterVisible = !control.iterVisible
            else if (mouse.button === Qt.RightButton)
                settings.open()
            else
                action()
        }

        readonly property color counterColor: {
            switch (loop.counterLook) {
            case CyclomatLoop.Running: return "#ffffff"
            case CyclomatLoop.Clicking: return "#ffff00"
            case CyclomatLoop.AtLimit: return "#ff0000"
            default: return face
            }
        }
    }
    Binding {
        d.face: Contrast.over(d.styleFace, d.backdrop)
        when: d.resting
        restoreMode: Binding.RestoreNone
    }

    FontMetrics {
        id: metrics
        font: control.iterFont
    }
    TextMetrics {
        id: countMetrics
        font: control.iterFont
        text: "-0123456789"
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        acceptedModifiers: Qt.ControlModifier
        onTapped: control.iterVisible = !control.iterVisible
    }

    Rectangle {
        id: panel
        objectName: "panel"
        visible: control.iterVisible
        x: control.leftInset
        y: control.topInset - d.panelRows
        width: control.width - control.leftInset - control.rightInset
        height: control.iterHeight
        color: d.face
        opacity: control.enabled ? 1 : 0.6

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Loop")
        Accessible.description: loop.panelText.trim()
        Accessible.checkable: true
        Accessible.checked: loop.looping
        Accessible.onPressAction: loop.startOrStop()
        Accessible.onToggleAction: loop.startOrStop()

        Text {
            id: panelText
            objectName: "panelText"
            anchors.fill: parent
            text: loop.panelText
            font: control.iterFont
            color: Contrast.legible(d.navy, d.face, d.text, false)
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignTop
            elide: Text.ElideLeft
            Accessible.ignored: true
        }

        MouseArea {
            id: panelArea
            objectName: "panelArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: control.iterShowHint
            enabled: control.enabled
            onClicked: (mouse) => d.panelClicked(mouse, loop.startOrStop)
            ToolTip.visible: control.iterShowHint && containsMouse && !counterArea.containsMouse
                             && control.iterStartHint !== ""
            ToolTip.text: control.iterStartHint
        }

        Rectangle {
            id: counter
            objectName: "counter"
            x: panel.LayoutMirroring.enabled ? panel.width - width - 1 : 1
            y: 1
            width: countText.implicitWidth
            height: panel.height - 1
            color: d.counterColor

            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Count %1").arg(loop.count)
            Accessible.description: loop.looping
                ? qsTr("A loop is running, up to %n clicks", "", loop.loopLimit)
                : qsTr("No loop is running; a loop stops at %n clicks", "", loop.loopLimit)
            Accessible.onPressAction: loop.resumeOrStop()

            Text {
                id: countText
                objectName: "countText"
                text: loop.count
                font: control.iterFont
                // Navy on the counter's own white, yellow and red is the design; on the face it
                // follows the guard.
                color: Contrast.legible(d.navy, d.counterColor, d.text,
                                        loop.counterLook !== CyclomatLoop.Idle)
                verticalAlignment: Text.AlignTop
                Accessible.ignored: true
            }

            MouseArea {
                id: counterArea
                objectName: "counterArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: control.iterShowHint
                enabled: control.enabled
                onClicked: (mouse) => d.panelClicked(mouse, loop.resumeOrStop)
                ToolTip.visible: control.iterShowHint && containsMouse
                                 && (control.iterCountHint || control.iterStartHint) !== ""
                ToolTip.text: control.iterCountHint || control.iterStartHint
            }
        }
    }

    Dialog {
        id: settings
        objectName: "settings"
        parent: Overlay.overlay
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        modal: true
        focus: true
        title: control.objectName !== "" ? qsTr("%1 properties").arg(control.objectName)
                                          : qsTr("Cyclomat properties")
        font: control.font
        property string savedLoopLimit
        property int shownCount

        onAboutToShow: {
            intervalField.text = loop.interval
            loopLimitField.text = loop.loopLimit
            shownCount = loop.count
            setDefault.checked = false
            resetCount.checked = false
            message.text = ""
            intervalField.forceActiveFocus()
        }

        // OK applies the values once they are valid: an interval beyond the largest is set to
        // the largest, and said, and OK waits to be pressed again. A number too large to read is
        // the largest of its box.
        function tryAccept() {
            const largest = 65535
            const most = 2147483647
            let interval = intervalField.text === "" ? 0 : parseInt(intervalField.text, 10)
            if (interval > most)
                interval = largest
            let limit = loopLimitField.text === "" ? 0 : parseInt(loopLimitField.text, 10)
            if (limit > most)
                limit = most
            loopLimitField.text = limit
            if (interval > largest) {
                message.text = qsTr("Wrong Interval value %1. Changed to %2").arg(interval)
                                                                            .arg(largest)
                intervalField.text = largest
                return
            }
            intervalField.text = interval
            loop.interval = interval
            loop.loopLimit = limit
            if (resetCount.checked)
                loop.resetCount()
            settings.accept()
        }

        footer: DialogButtonBox {
            Button {
                objectName: "ok"
                text: qsTr("OK")
                onClicked: settings.tryAccept()
            }
            Button {
                objectName: "cancel"
                text: qsTr("Cancel")
                onClicked: settings.reject()
            }
        }

        GridLayout {
            columns: 3
            columnSpacing: 7
            rowSpacing: 4

            Label { text: qsTr("Interval :") }
            TextField {
                id: intervalField
                objectName: "intervalField"
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                inputMethodHints: Qt.ImhDigitsOnly
                onAccepted: settings.tryAccept()
                Accessible.name: qsTr("Interval")
                ToolTip.text: qsTr("Interval property value in milliseconds (0-65535)")
                ToolTip.visible: hovered
                ToolTip.delay: d.hintDelay
            }
            Label { text: qsTr("milliseconds") }

            Label { text: qsTr("LoopLimit :") }
            TextField {
                id: loopLimitField
                objectName: "loopLimitField"
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                inputMethodHints: Qt.ImhDigitsOnly
                onAccepted: settings.tryAccept()
                Accessible.name: qsTr("LoopLimit")
                ToolTip.text: qsTr("LoopLimit property value")
                ToolTip.visible: hovered
                ToolTip.delay: d.hintDelay
            }
            CheckBox {
                id: setDefault
                objectName: "setDefault"
                text: qsTr("Set Default")
                ToolTip.text: qsTr("Set LoopLimit default value, i.e. 1000000")
                ToolTip.visible: hovered
                ToolTip.delay: d.hintDelay
                onToggled: {
                    if (checked) {
                        settings.savedLoopLimit = loopLimitField.text
                        loopLimitField.text = "1000000"
                    } else {
                        loopLimitField.text = settings.savedLoopLimit
                    }
                }
            }

            Label { text: qsTr("Count :") }
            Label {
                objectName: "countValue"
                text: resetCount.checked ? "0" : settings.shownCount
                Accessible.description: qsTr("Count")
            }
            CheckBox {
                id: resetCount
                objectName: "resetCount"
                text: qsTr("Reset Count")
                ToolTip.text: qsTr("Set Count property value to 0")
                ToolTip.visible: hovered
                ToolTip.delay: d.hintDelay
            }

            Label {
                id: message
                objectName: "message"
                Layout.columnSpan: 3
                visible: text !== ""
                color: control.palette.windowText
            }
        }
    }
}
