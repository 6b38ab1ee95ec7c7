// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import QtTest
import Cyclomat
import CyclomatTest

// ClickStatisticsView: the verdict and the plots of a loop's clicks, a point a pixel column at
// most, in lines and texts that stand apart from what they are drawn on.
Item {
    id: root
    width: 640
    height: 560

    Component {
        id: fixture
        Item {
            property alias button: button
            property alias view: view
            anchors.fill: parent
            Component {
                id: leaked
                QtObject {}
            }
            Button {
                id: button
                text: "Leak"
                // Each click leaves an object behind, a child of the button.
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
        name: "ClickStatisticsView"
        when: windowShown

        function test_aLeakingLoopIsShown_data() {
            return [
                {tag: "light palette", palette: null},
                {tag: "dark palette", palette: {window: "#202020", windowText: "#f0f0f0",
                                                base: "#101010", text: "#f0f0f0",
                                                highlight: "#1c3d8a"}},
            ]
        }
        function test_aLeakingLoopIsShown(data) {
            const scene = createTemporaryObject(fixture, root)
            const view = scene.view
            if (data.palette)
                for (const role in data.palette)
                    view.palette[role] = data.palette[role]
            const plot = findChild(view, "objectsPlot")
            verify(plot)
            compare(plot.points, 0)
            const loop = view.loop
            loop.loopLimit = 600
            loop.start()
            for (let i = 1; i < 600; ++i)
                Engine.tick(loop)
            tryVerify(() => view.verdict.indexOf("grows about 1 object") === 0, 5000,
                      "the verdict names the leak: " + view.verdict)
            verify(plot.points > 1 && plot.points <= plot.width,
                   "a point a pixel column at most: " + plot.points + " in " + plot.width)
            compare(plot.firstClick, 1)
            compare(plot.lastClick, 600)
            verify(plot.high - plot.low >= 590, "the live objects grow: " + plot.low + " to " + plot.high)
            compare(findChild(view, "durationPlot").points > 0, true)

            const line = Engine.shown(plot, 0, -1, view.palette.base)
            verify(line.contrast >= 3, "the line " + line.text + " on " + line.background)
            for (const name of ["verdict", "summary"]) {
                const text = Engine.shown(findChild(view, name), 0, -1, view.palette.window)
                verify(text.contrast >= 4.5,
                       "the " + name + " " + text.text + " on " + text.background)
            }
        }

        function test_anEmptyLoopSaysSo() {
            const scene = createTemporaryObject(fixture, root)
            compare(scene.view.verdict, "no clicks recorded")
            scene.view.loop = null
            compare(scene.view.verdict, "")
        }
    }
}
