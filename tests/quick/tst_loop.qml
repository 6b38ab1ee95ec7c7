// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import QtTest
import Cyclomat
import CyclomatTest

// CyclomatLoop on a Controls button: the order of its events, the count and the limit, the
// failing clicks, the summary, and the hostile handlers that free, hide or move what it clicks.
// The timer is driven by its ticks; its interval is long enough never to tick by itself here.
Item {
    id: root
    width: 400
    height: 300

    // A fresh button and loop for each test, and the log of what they did.
    Component {
        id: fixture
        Item {
            id: scene
            property var log: []
            property alias button: button
            property alias loop: loop
            anchors.fill: parent

            Button {
                id: button
                objectName: "step"
                x: 20
                y: 20
                text: "Step"
                onPressed: scene.log.push("pressed")
                onReleased: scene.log.push("released")
                // The loop may have gone.
                onClicked: scene.log.push(loop ? "clicked " + loop.count + " " + loop.counterLook
                                               : "clicked")
            }
            Item {
                id: elsewhere
                objectName: "elsewhere"
                x: 200
                y: 150
                width: 150
                height: 100
            }
            CyclomatLoop {
                id: loop
                target: button
                interval: 60000
                onIterEvent: (state) => scene.log.push(["start", "resume", "stop", "before",
                                                         "after"][state])
            }
        }
    }

    TestCase {
        id: tests
        name: "CyclomatLoop"
        when: windowShown

        SignalSpy {
            id: failed
            signalName: "clickFailed"
        }
        SignalSpy {
            id: ready
            signalName: "summaryReady"
        }

        function make() {
            const scene = createTemporaryObject(fixture, root)
            verify(scene)
            return scene
        }

        function init() {
            failed.clear()
            ready.clear()
        }

        function test_startNotifiesInOrder_data() {
            return [
                {tag: "limit 1: the first click reaches the limit", limit: 1, ticks: 0,
                 log: ["start", "before", "pressed", "released", "clicked 1 3", "stop", "after"],
                 looping: false, look: CyclomatLoop.AtLimit},
                {tag: "limit 3: the first click comes at once and the loop goes on", limit: 3,
                 ticks: 0, log: ["start", "before", "pressed", "released", "clicked 1 3", "after"],
                 looping: true, look: CyclomatLoop.Running},
                {tag: "limit 2: the tick's click reaches the limit", limit: 2, ticks: 1,
                 log: ["start", "before", "pressed", "released", "clicked 1 3", "after",
                       "before", "pressed", "released", "clicked 2 3", "stop", "after"],
                 looping: false, look: CyclomatLoop.AtLimit},
            ]
        }
        function test_startNotifiesInOrder(data) {
            const scene = make()
            scene.loop.loopLimit = data.limit
            scene.loop.start()
            for (let i = 0; i < data.ticks; ++i)
                verify(Engine.tick(scene.loop))
            // Each click's handlers see the count that includes it, and the counter clicking.
            compare(scene.log, data.log)
            compare(scene.loop.looping, data.looping)
            compare(scene.loop.counterLook, data.look)
            compare(scene.loop.panelText, data.looping ? "Stop " : "Start ")
            compare(Engine.timerActive(scene.loop), data.looping)
        }

        function test_theNotifySignalsComeOnRealChanges() {
            const scene = make()
            const counts = []
            scene.loop.countChanged.connect(() => counts.push(scene.loop.count))
            let looping = 0
            scene.loop.loopingChanged.connect(() => ++looping)
            scene.loop.loopLimit = 3
            scene.loop.start()
            Engine.tick(scene.loop)
            Engine.tick(scene.loop)
            compare(counts, [1, 2, 3])
            compare(looping, 2)
            scene.loop.stop()
            compare(looping, 2, "a stop of no loop changes nothing")
            scene.loop.resetCount()
            compare(counts, [1, 2, 3, 0])
            scene.loop.interval = 70000
            compare(scene.loop.interval, 65535, "clamped to 16 bits")
            scene.loop.interval = -5
            compare(scene.loop.interval, 0)
        }

        function test_resumeGoesOnUnlessAtTheLimit() {
            const scene = make()
            scene.loop.loopLimit = 2
            scene.loop.start()
            scene.loop.stop()
            scene.log = []
            scene.loop.resume()
            compare(scene.log, ["resume", "before", "pressed", "released", "clicked 2 3",
                                "stop", "after"])
            scene.log = []
            scene.loop.resume()
            compare(scene.log, [], "at the limit a resume does nothing at all")
            compare(scene.loop.counterLook, CyclomatLoop.AtLimit)
        }

        function test_anyClickIsCounted() {
            const scene = make()
            mouseClick(scene.button)
            compare(scene.loop.count, 1, "a user's click counts outside a loop")
            scene.loop.start()
            compare(scene.loop.count, 1)
            scene.button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(scene.loop.count, 2, "and inside one, from the keyboard too")
            compare(scene.loop.summary.clicks, 2)
        }

        function test_aFailingClick_data() {
            return [
                {tag: "halts: the loop waits at the failing click", halt: true},
                {tag: "goes on: the loop counts each failure", halt: false},
            ]
        }
        function test_aFailingClick(data) {
            const scene = make()
            scene.loop.haltOnFailure = data.halt
            scene.loop.loopLimit = 4
            failed.target = scene.loop
            ready.target = scene.loop
            scene.button.clicked.connect(() => { if (scene.loop.count === 2) throw new Error("boom") })
            ignoreWarning(/boom/)
            ignoreWarning(/Cyclomat: click 2 of step failed: .*boom/)
            scene.loop.start()
            verify(Engine.tick(scene.loop))
            compare(failed.count, 1)
            compare(failed.signalArguments[0][0], 2)
            verify(failed.signalArguments[0][1].indexOf("boom") >= 0, failed.signalArguments[0][1])
            verify(failed.signalArguments[0][1].indexOf("tst_loop.qml") >= 0,
                   "the message names where: " + failed.signalArguments[0][1])
            compare(scene.loop.looping, true)
            if (data.halt) {
                compare(scene.loop.counterLook, CyclomatLoop.Clicking, "yellow at the fault")
                compare(Engine.timerActive(scene.loop), false)
                compare(Engine.tick(scene.loop), false)
                compare(scene.loop.count, 2)
                ready.wait()
                compare(scene.loop.summary.failures, 1)
                scene.loop.stop()
                compare(scene.loop.counterLook, CyclomatLoop.Idle)
            } else {
                compare(scene.loop.counterLook, CyclomatLoop.Running)
                verify(Engine.tick(scene.loop))
                verify(Engine.tick(scene.loop))
                compare(scene.loop.looping, false)
                compare(scene.loop.count, 4)
                ready.wait()
                compare(scene.loop.summary.clicks, 4)
                compare(scene.loop.summary.failures, 1)
            }
        }

        function test_summaryAfterTheLoop() {
            const scene = make()
            ready.target = scene.loop
            scene.loop.loopLimit = 25
            scene.loop.start()
            for (let i = 1; i < 25; ++i)
                Engine.tick(scene.loop)
            compare(ready.count, 0, "not inside the stop")
            ready.wait()
            compare(ready.count, 1)
            compare(scene.loop.summary.clicks, 25)
            compare(scene.loop.summary.failures, 0)
            verify(scene.loop.summary.durationNsMedian > 0)
            verify(scene.loop.summary.verdict !== "")
            scene.loop.recording = false
            scene.loop.start()
            Engine.tick(scene.loop)
            compare(scene.loop.count, 2)
            compare(scene.loop.summary.clicks, 0, "counted, not recorded")
        }

        function test_suspendedLoopWaits() {
            const scene = make()
            scene.loop.start()
            scene.loop.suspended = true
            compare(scene.loop.panelText, "Suspend")
            compare(Engine.tick(scene.loop), false)
            compare(scene.loop.looping, true)
            scene.loop.suspended = false
            compare(scene.loop.panelText, "Stop ")
            verify(Engine.tick(scene.loop))
            compare(scene.loop.count, 2)
        }

        // What a handler does to the target, and what then must hold: how many clicks the loop
        // counted, and whether it still loops.
        function test_hostileHandlers_data() {
            return [
                {tag: "the target freed before a click: the loop stops", at: "before",
                 act: (s) => Engine.destroyNow(s.button), count: 1, looping: false},
                {tag: "the target disabled: not clicked, the loop waits", at: "after",
                 act: (s) => s.button.enabled = false, count: 1, looping: true,
                 undo: (s) => s.button.enabled = true},
                {tag: "the target hidden: not clicked", at: "after",
                 act: (s) => s.button.visible = false, count: 1, looping: true,
                 undo: (s) => s.button.visible = true},
                {tag: "the target's parent hidden: not clicked", at: "after",
                 act: (s) => s.visible = false, count: 1, looping: true},
                {tag: "the target moved to another parent in the window: clicked there",
                 at: "after", act: (s) => s.button.parent = s.children[1], count: 2, looping: true},
                {tag: "the target taken out of its window: not clicked", at: "after",
                 act: (s) => s.button.parent = null, count: 1, looping: true},
                {tag: "the target set to null: the loop stops", at: "after",
                 act: (s) => s.loop.target = null, count: 1, looping: false},
                {tag: "the target moved out of the window: not clicked", at: "after",
                 act: (s) => s.button.x = 1000, count: 1, looping: true},
            ]
        }
        function test_hostileHandlers(data) {
            const scene = make()
            let done = false
            scene.loop.iterEvent.connect((state) => {
                if (!done && state === (data.at === "before" ? CyclomatLoop.BeforeClick
                                                              : CyclomatLoop.AfterClick)
                        && scene.loop.count === 1) {
                    done = true
                    data.act(scene)
                }
            })
            scene.loop.start()
            Engine.tick(scene.loop)
            compare(scene.loop.count, data.count)
            compare(scene.loop.looping, data.looping)
            compare(Engine.timerActive(scene.loop), data.looping)
            if (data.undo) {
                // Clickable again, it is clicked again.
                data.undo(scene)
                verify(Engine.tick(scene.loop))
                compare(scene.loop.count, data.count + 1)
            }
        }

        function test_aHandlerFreesTheLoop_data() {
            return [
                {tag: "as it starts", signal: "iter", state: CyclomatLoop.LoopStart},
                {tag: "before its click", signal: "iter", state: CyclomatLoop.BeforeClick},
                {tag: "in the click's handler", signal: "clicked"},
                {tag: "after its click", signal: "iter", state: CyclomatLoop.AfterClick},
                {tag: "as its count changes", signal: "count"},
            ]
        }
        function test_aHandlerFreesTheLoop(data) {
            const scene = make()
            const loop = scene.loop
            const free = () => Engine.destroyNow(loop)
            if (data.signal === "iter")
                loop.iterEvent.connect((state) => { if (state === data.state) free() })
            else if (data.signal === "clicked")
                scene.button.clicked.connect(free)
            else
                loop.countChanged.connect(free)
            loop.start()
            // The button lives on, and clicks by itself no more.
            scene.log = []
            wait(0)
            mouseClick(scene.button)
            compare(scene.log, ["pressed", "released", "clicked"])
        }

        // As QML destroys it, once the event loop comes to it: Qt's own delivery of the release
        // that clicked a button does not survive the button's going at once, under a user's
        // click as under the loop's.
        function test_aClickHandlerDestroysTheTarget() {
            const scene = make()
            const loop = scene.loop
            scene.button.clicked.connect(() => { if (loop.count === 2) scene.button.destroy() })
            loop.start()
            verify(Engine.tick(loop))
            compare(loop.count, 2)
            tryCompare(loop, "looping", false)
            compare(loop.target, null)
            compare(Engine.tick(loop), false)
        }

        function test_withoutATargetNothingStarts() {
            const scene = make()
            scene.loop.target = null
            ignoreWarning(/start\(\) without a target/)
            scene.loop.start()
            compare(scene.loop.looping, false)
            compare(scene.log, [])
        }

        function test_aMouseAreaIsClickedToo() {
            const area = createTemporaryQmlObject(
                "import QtQuick; MouseArea { x: 10; y: 200; width: 50; height: 30; property int n: 0; onClicked: ++n }",
                root)
            const loop = createTemporaryQmlObject("import Cyclomat; CyclomatLoop { interval: 60000 }",
                                                  root)
            loop.target = area
            loop.loopLimit = 2
            loop.start()
            Engine.tick(loop)
            compare(area.n, 2)
            compare(loop.count, 2)
            compare(loop.looping, false)
        }
    }
}
