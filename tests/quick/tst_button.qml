// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import QtTest
import Cyclomat
import CyclomatTest

// CyclomatButton under the Controls style that the suite runs with (QT_QUICK_CONTROLS_STYLE):
// its panel's texts and colours on the grabbed pixels, in a light and a dark palette, and the
// panel, the counter, the settings, the keys and the accessibility tree as its users meet them.
Item {
    id: root
    width: 640
    height: 480

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: root.palette.window
    }

    // A dark palette, as a program or a desktop gives it; Material and Universal take their
    // dark themes beside it.
    Palette {
        id: dark
        window: "#202020"
        windowText: "#f0f0f0"
        base: "#181818"
        text: "#f0f0f0"
        button: "#383838"
        buttonText: "#f0f0f0"
        highlight: "#3d7ad6"
        highlightedText: "#ffffff"
        mid: "#505050"
        dark: "#101010"
        light: "#606060"
    }

    function source(darkTheme) {
        return "import QtQuick; import QtQuick.Controls; import Cyclomat;"
                + (darkTheme ? "import QtQuick.Controls.Material; import QtQuick.Controls.Universal;" : "")
                + "CyclomatButton { x: 20; y: 20; width: 160; height: 60; text: 'Step';"
                + " objectName: 'stepper'; interval: 60000;"
                + (darkTheme ? " Material.theme: Material.Dark; Universal.theme: Universal.Dark;" : "")
                + "}"
    }

    TestCase {
        id: tests
        name: "CyclomatButton"
        when: windowShown

        property var made: null

        function make(darkTheme) {
            backdrop.color = darkTheme ? dark.window : root.palette.window
            const button = createTemporaryQmlObject(root.source(darkTheme), root)
            if (darkTheme)
                button.palette = dark
            verify(button)
            made = button
            return button
        }
        // Settings left open are closed, and their way out (the style's transition, the modal
        // dimmer) is over before the next test's clicks.
        function cleanup() {
            const settings = made ? findChild(made, "settings") : null
            if (settings && settings.visible) {
                settings.close()
                tryCompare(settings, "visible", false)
            }
            made = null
        }
        function child(button, name) {
            const found = findChild(button, name)
            verify(found, name)
            return found
        }

        // The relative luminance and the contrast of colours, as the web's guidelines measure.
        function luminance(c) {
            const f = (v) => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
        }
        function contrast(a, b) {
            const la = luminance(a)
            const lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // The looks of the counter, how the loop comes to each, and what it shows then: the
        // counter's own colour where it has one, or the panel's.
        function test_panelIsLegible_data() {
            const rows = []
            const looks = [
                {look: "idle", act: (b) => {}, counter: null, caption: "Start "},
                {look: "running", act: (b) => b.start(), counter: "#ffffff", caption: "Stop "},
                {look: "halted on a failing click", act: (b) => {
                    b.clicked.connect(() => { throw new Error("boom") })
                    b.start()
                }, counter: "#ffff00", caption: "Stop ", fails: true},
                {look: "at the limit", act: (b) => { b.loopLimit = 1; b.start() },
                 counter: "#ff0000", caption: "Start "},
                {look: "suspended", act: (b) => { b.start(); b.loop.suspended = true },
                 counter: "#ffffff", caption: "Suspend"},
            ]
            for (const palette of ["light", "dark"])
                for (const look of looks)
                    rows.push(Object.assign({tag: palette + " palette, " + look.look,
                                             dark: palette === "dark"}, look))
            return rows
        }
        function test_panelIsLegible(data) {
            const button = make(data.dark)
            if (data.fails) {
                ignoreWarning(/boom/)
                ignoreWarning(/failed/)
            }
            data.act(button)
            const panel = child(button, "panel")
            const counter = child(button, "counter")
            const panelText = child(button, "panelText")
            compare(panelText.text, data.caption)

            const caption = Engine.shown(panel, counter.x + counter.width + 2)
            verify(caption.contrast >= 4.5,
                   "the caption's contrast " + caption.contrast.toFixed(2) + ": " + caption.text
                   + " on " + caption.background)
            // The panel takes the button's face, light or dark as the palette and the theme are.
            const faceLuminance = luminance(caption.background)
            verify(data.dark ? faceLuminance < 0.2 : faceLuminance > 0.3,
                   "the panel " + caption.background + " in a " + (data.dark ? "dark" : "light")
                   + " palette")

            const count = Engine.shown(counter)
            if (data.counter) {
                // The counter's own colour, and navy on it: the design.
                verify(Qt.colorEqual(count.background, data.counter),
                       "the counter is " + count.background)
                verify(contrast(count.text, Qt.color("#000080")) < 1.3,
                       "navy on the counter's own colour: " + count.text)
            } else {
                verify(contrast(count.background, caption.background) < 1.05,
                       "an idle counter shows the panel's colour: " + count.background)
                verify(count.contrast >= 4.5, "the count's contrast " + count.contrast.toFixed(2))
            }
        }

        function test_panelAndCounterDriveTheLoop() {
            const button = make(false)
            const panel = child(button, "panel")
            const counter = child(button, "counter")
            let clicks = 0
            button.clicked.connect(() => ++clicks)
            mouseClick(panel, panel.width - 4, panel.height / 2)
            compare(button.looping, true, "a click on the panel starts")
            compare(clicks, 1)
            mouseClick(panel, panel.width - 4, panel.height / 2)
            compare(button.looping, false, "and stops")
            mouseClick(counter, counter.width / 2, counter.height / 2)
            compare(button.looping, true, "a click on the counter resumes")
            compare(button.count, 2)
            mouseClick(counter, counter.width / 2, counter.height / 2)
            compare(button.looping, false)
            compare(clicks, 2, "no click of the panel reaches the button")
            // The loop's click lands on the face, below the panel, however short the button.
            button.height = 30
            button.start()
            compare(clicks, 3)
            compare(button.looping, true)
        }

        function test_keys_data() {
            return [
                {tag: "F5 starts the loop", keys: [[Qt.Key_F5, Qt.NoModifier]], looping: true, count: 1},
                {tag: "F5 twice stops it", keys: [[Qt.Key_F5, Qt.NoModifier], [Qt.Key_F5, Qt.NoModifier]],
                 looping: false, count: 1},
                {tag: "Shift+F5 resumes it", keys: [[Qt.Key_F5, Qt.NoModifier], [Qt.Key_F5, Qt.NoModifier],
                                                     [Qt.Key_F5, Qt.ShiftModifier]],
                 looping: true, count: 2},
                {tag: "Space clicks", keys: [[Qt.Key_Space, Qt.NoModifier]], looping: false, count: 1},
                {tag: "Return clicks", keys: [[Qt.Key_Return, Qt.NoModifier]], looping: false, count: 1},
                {tag: "Enter clicks", keys: [[Qt.Key_Enter, Qt.KeypadModifier]], looping: false, count: 1},
                {tag: "the context-menu key opens the settings", keys: [[Qt.Key_Menu, Qt.NoModifier]],
                 looping: false, count: 0, settings: true},
                {tag: "Shift+F10 opens the settings", keys: [[Qt.Key_F10, Qt.ShiftModifier]],
                 looping: false, count: 0, settings: true},
            ]
        }
        function test_keys(data) {
            const button = make(false)
            button.forceActiveFocus()
            for (const [key, modifiers] of data.keys)
                keyClick(key, modifiers)
            compare(button.looping, data.looping)
            compare(button.count, data.count)
            compare(child(button, "settings").visible, !!data.settings)
        }

        function openSettings(button) {
            const settings = child(button, "settings")
            button.openSettings()
            tryCompare(settings, "opened", true)
            return settings
        }

        function test_settingsSuspendAndApply() {
            const button = make(false)
            button.start()
            const settings = openSettings(button)
            compare(button.loop.panelText, "Suspend", "the loop waits while they are open")
            compare(Engine.tick(button), false)
            const interval = child(button, "intervalField")
            const limit = child(button, "loopLimitField")
            compare(interval.text, "60000")
            compare(limit.text, "1000000")
            interval.text = "99999"
            limit.text = "5"
            // Return in a box is OK, as the button is.
            interval.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(child(button, "message").text, "Wrong Interval value 99999. Changed to 65535")
            compare(interval.text, "65535")
            compare(settings.visible, true, "OK waits for the corrected value")
            compare(button.interval, 60000)
            mouseClick(child(button, "resetCount"))
            compare(child(button, "countValue").text, "0")
            interval.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryCompare(settings, "visible", false)
            compare(button.interval, 65535)
            compare(button.loopLimit, 5)
            compare(button.count, 0)
            compare(button.loop.panelText, "Stop ", "the loop goes on")
            verify(Engine.tick(button))
            compare(button.count, 1)
        }

        function test_settingsSetDefaultAndCancel() {
            const button = make(false)
            button.loopLimit = 7
            const settings = openSettings(button)
            const limit = child(button, "loopLimitField")
            const setDefault = child(button, "setDefault")
            mouseClick(setDefault)
            compare(limit.text, "1000000")
            mouseClick(setDefault)
            compare(limit.text, "7", "unchecked, the limit comes back")
            mouseClick(setDefault)
            mouseClick(child(button, "cancel"))
            tryCompare(settings, "visible", false)
            compare(button.loopLimit, 7, "cancelled, nothing changes")
            openSettings(button)
            compare(setDefault.checked, false)
            keyClick(Qt.Key_Escape)
            tryCompare(settings, "visible", false)
        }

        function test_rightClickOpensTheSettings() {
            const button = make(false)
            const panel = child(button, "panel")
            mouseClick(panel, panel.width - 4, 4, Qt.RightButton)
            tryCompare(child(button, "settings"), "opened", true)
            compare(button.looping, false)
        }

        function test_panelHidesAndFollowsItsFont() {
            const button = make(false)
            const height = button.implicitHeight
            const panel = child(button, "panel")
            mouseClick(panel, panel.width - 4, 4, Qt.RightButton, Qt.ControlModifier)
            compare(button.iterVisible, false)
            compare(button.implicitHeight, height - button.iterHeight - 1)
            compare(button.topInset, button.bottomInset, "the face takes the panel's place")
            button.iterVisible = true
            button.iterFont.pixelSize = 30
            verify(button.iterHeight >= 30, "the panel grows with its font: " + button.iterHeight)
            compare(button.topInset, button.bottomInset + button.iterHeight + 1,
                    "the face begins below the panel and its frame row")
            verify(button.implicitHeight > height)
            button.iterHeight = 12
            compare(button.iterHeight, 12, "written, it stays")
        }

        function test_hintsShowAsToolTips() {
            const button = make(false)
            const panelArea = child(button, "panelArea")
            const counterArea = child(button, "counterArea")
            button.iterStartHint = "Starts the steps"
            mouseMove(panelArea, panelArea.width - 4, 4)
            compare(panelArea.ToolTip.visible, false, "hints show only while iterShowHint holds")
            button.iterShowHint = true
            mouseMove(panelArea, panelArea.width - 6, 5)
            tryCompare(panelArea.ToolTip, "visible", true)
            compare(panelArea.ToolTip.text, "Starts the steps")
            mouseMove(counterArea, 2, 2)
            tryCompare(counterArea.ToolTip, "visible", true)
            compare(counterArea.ToolTip.text, "Starts the steps",
                    "the counter shows the start hint where it has none of its own")
            button.iterCountHint = "The clicks so far"
            compare(counterArea.ToolTip.text, "The clicks so far")
        }

        function test_screenReaderHearsThePanel() {
            const button = make(false)
            const panel = child(button, "panel")
            const counter = child(button, "counter")
            let heard = Engine.accessible(panel)
            compare(heard.role, 0x2B, "a button")
            compare(heard.name, "Loop")
            compare(heard.checkable, true)
            compare(heard.checked, false)
            button.start()
            heard = Engine.accessible(panel)
            compare(heard.checked, true)
            compare(heard.description, "Stop")
            heard = Engine.accessible(counter)
            compare(heard.name, "Count 1")
            compare(heard.description, "A loop is running, up to 1000000 clicks")
        }

        function test_theButtonsWordsAreTheLoops() {
            const button = make(false)
            const states = []
            button.iterEvent.connect((state) => states.push(state))
            const ready = []
            button.summaryReady.connect(() => ready.push(button.summary.clicks))
            button.loopLimit = 2
            button.start()
            verify(Engine.tick(button))
            compare(states, [CyclomatLoop.LoopStart, CyclomatLoop.BeforeClick,
                             CyclomatLoop.AfterClick, CyclomatLoop.BeforeClick,
                             CyclomatLoop.LoopStop, CyclomatLoop.AfterClick])
            tryCompare(ready, "length", 1)
            compare(ready[0], 2)
            button.resetCount()
            compare(button.count, 0)
            button.resume()
            button.stop()
            compare(button.count, 1)
        }
    }
}
