// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import QtTest
import Cyclomat
import CyclomatTest

// CyclomatButton, its settings and ClickStatisticsView in German, as the suite runs them
// (LANGUAGE=de): what they show and what a screen reader hears is the German catalog's, plurals
// included, and no text is elided or has less room than it needs.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: buttonFixture
        CyclomatButton {
            x: 20
            y: 20
            width: 160
            height: 60
            text: "Step"
            objectName: "stepper"
            interval: 60000
        }
    }

    Component {
        id: statisticsFixture
        Item {
            property alias view: view
            anchors.fill: parent
            Component {
                id: leaked
                QtObject {}
            }
            Button {
                id: button
                text: "Leak"
                onClicked: leaked.createObject(button)
            }
            CyclomatLoop {
                id: loop
                objectName: "leak"
                target: button
                interval: 60000
            }
            ClickStatisticsView {
                id: view
                y: 60
                width: 360
                loop: loop
            }
        }
    }

    TestCase {
        name: "German"
        when: windowShown

        property var made: null

        function cleanup() {
            const settings = made ? findChild(made, "settings") : null
            if (settings && settings.visible) {
                settings.close()
                tryCompare(settings, "visible", false)
            }
            made = null
        }
        function child(item, name) {
            const found = findChild(item, name)
            verify(found, name)
            return found
        }
        function makeButton() {
            made = createTemporaryObject(buttonFixture, root)
            verify(made)
            return made
        }

        // The texts that `item` and the items beneath it show, each as {text, item}: the Text
        // items (a Label, a control's own contentItem) that are visible and say something.
        function shownTexts(item) {
            const found = []
            const walk = (node) => {
                if (!node || !node.visible)
                    return
                if (node.truncated !== undefined && node.text !== "")
                    found.push({text: node.text, item: node})
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(item)
            return found
        }
        // Each of them has the room that its text needs: it is not elided, and a line that does
        // not wrap is no wider than its item.
        function verifyRoomFor(shown) {
            for (const {text, item} of shown) {
                verify(!item.truncated, "'" + text + "' is elided")
                if (item.wrapMode === Text.NoWrap)
                    verify(item.implicitWidth <= item.width + 0.5,
                           "'" + text + "' needs " + item.implicitWidth + " and has " + item.width)
            }
        }
        function textsIn(shown) {
            return shown.map((entry) => entry.text)
        }

        function test_panelSpeaksGerman_data() {
            return [
                {tag: "idle", act: (b) => {}, caption: "Start ", looping: false},
                {tag: "running", act: (b) => b.start(), caption: "Stopp ", looping: true},
                {tag: "suspended while its settings are open", act: (b) => {
                    b.start()
                    b.openSettings()
                }, caption: "Pause", looping: true},
            ]
        }
        function test_panelSpeaksGerman(data) {
            const button = makeButton()
            data.act(button)
            const panelText = child(button, "panelText")
            tryCompare(panelText, "text", data.caption)
            verifyRoomFor(shownTexts(child(button, "panel")))
            const heard = Engine.accessible(child(button, "panel"))
            compare(heard.name, "Schleife")
            compare(heard.description, data.caption.trim())
            compare(Engine.accessible(child(button, "counter")).description,
                    data.looping ? "Eine Schleife läuft, bis zu 1000000 Klicks"
                                 : "Keine Schleife läuft; eine Schleife endet nach 1000000 Klicks")
        }

        function test_screenReaderHearsGermanPlurals_data() {
            return [
                {tag: "one click", limit: 1,
                 description: "Keine Schleife läuft; eine Schleife endet nach 1 Klick"},
                {tag: "two clicks", limit: 2,
                 description: "Keine Schleife läuft; eine Schleife endet nach 2 Klicks"},
            ]
        }
        function test_screenReaderHearsGermanPlurals(data) {
            const button = makeButton()
            button.loopLimit = data.limit
            const heard = Engine.accessible(child(button, "counter"))
            compare(heard.name, "Zählerstand 0")
            compare(heard.description, data.description)
        }

        function test_settingsSpeakGermanAndFit() {
            const button = makeButton()
            const settings = child(button, "settings")
            button.openSettings()
            tryCompare(settings, "opened", true)
            compare(settings.title, "Eigenschaften von stepper")
            const popup = settings.contentItem.parent
            const shown = shownTexts(popup)
            // The count is a number, the program's own.
            compare(textsIn(shown).sort(), ["0", "Abbrechen", "Eigenschaften von stepper",
                                            "Intervall:", "Klickgrenze:", "Millisekunden", "OK",
                                            "Standardwert", "Zähler zurücksetzen",
                                            "Zählerstand:"].sort())
            verifyRoomFor(shown)
            compare(child(button, "intervalField").ToolTip.text,
                    "Wert der Eigenschaft Interval in Millisekunden (0–65535)")
            compare(child(button, "setDefault").ToolTip.text,
                    "LoopLimit auf den Standardwert setzen, also 1000000")

            // The longest text that they show, a correction, has its room as well.
            const interval = child(button, "intervalField")
            interval.text = "99999"
            interval.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(child(button, "message").text,
                    "Ungültiger Wert 99999 für Interval. Auf 65535 geändert")
            verifyRoomFor(shownTexts(popup))
        }

        function test_statisticsSpeakGermanAndFit() {
            const scene = createTemporaryObject(statisticsFixture, root)
            const view = scene.view
            compare(Engine.accessible(view).name, "Klickstatistik")
            const shown = textsIn(shownTexts(view))
            for (const title of ["Klickdauer", "Belegter Heap", "Lebende Objekte"])
                verify(shown.includes(title), title + " in " + JSON.stringify(shown))
            compare(shown.filter((text) => text === "Keine Klicks aufgezeichnet").length, 3)
            compare(child(view, "verdict").text, "keine Klicks aufgezeichnet")
            verifyRoomFor(shownTexts(view))

            const loop = view.loop
            loop.loopLimit = 600
            loop.start()
            for (let i = 1; i < 600; ++i)
                Engine.tick(loop)
            tryVerify(() => child(view, "summary").text.startsWith("Klicks: 600,"), 5000)
            // The verdict in words for its reader; the view's verdict stays the report's.
            verify(child(view, "verdict").text.startsWith("wächst um etwa 1 Objekt"),
                   child(view, "verdict").text)
            verify(view.verdict.startsWith("grows about 1 object"), view.verdict)
            const summary = child(view, "summary").text.split("\n")
            compare(summary[0], "Klicks: 600, fehlgeschlagen: 0")
            const duration = /^Dauer: Median [0-9,]+ [µm]?s, 99\. Perzentil [0-9,]+ [µm]?s$/
            verify(duration.test(summary[1]),
                   summary[1])
            verify(summary[2].startsWith("Pro Klick: Heap "), summary[2])
            verify(/^Dauer pro 1.000 Klicks: ([+-]?[0-9]+,[0-9] %|unbekannt)$/.test(summary[3]),
                   summary[3])
            verify(Engine.accessible(child(view, "objectsPlot")).description
                       .startsWith("Von "))
            verifyRoomFor(shownTexts(view))
        }
    }
}
