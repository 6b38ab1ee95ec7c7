// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import QtTest
import Cyclomat
import CyclomatTest

// The attached form of the loop: the words of CyclomatLoop on the button that it is attached to.
Item {
    id: root
    width: 300
    height: 200

    Component {
        id: attached
        Button {
            id: button
            property var log: []
            property int clicks: 0
            text: "Step"
            Cyclomat.interval: 60000
            Cyclomat.loopLimit: 3
            Cyclomat.onIterEvent: (state) => log.push(state)
            onClicked: {
                ++clicks
                log.push("clicked " + Cyclomat.count)
            }
        }
    }

    TestCase {
        name: "AttachedLoop"
        when: windowShown

        function test_theButtonLoopsOnItself() {
            const button = createTemporaryObject(attached, root)
            const loop = button.Cyclomat
            compare(loop.target, button)
            compare(loop.interval, 60000)
            compare(loop.loopLimit, 3)
            loop.start()
            compare(loop.looping, true)
            verify(Engine.tick(button))
            verify(Engine.tick(button))
            compare(button.clicks, 3)
            compare(loop.count, 3)
            compare(loop.looping, false)
            compare(button.log, [CyclomatLoop.LoopStart, CyclomatLoop.BeforeClick, "clicked 1",
                                 CyclomatLoop.AfterClick, CyclomatLoop.BeforeClick, "clicked 2",
                                 CyclomatLoop.AfterClick, CyclomatLoop.BeforeClick, "clicked 3",
                                 CyclomatLoop.LoopStop, CyclomatLoop.AfterClick])
            compare(loop.counterLook, CyclomatLoop.AtLimit)
            loop.resetCount()
            compare(loop.count, 0)
            loop.resume()
            compare(loop.count, 1)
            loop.stop()
            compare(loop.looping, false)
        }

        function test_theLoopGoesWithTheButton() {
            const button = createTemporaryObject(attached, root)
            const loop = button.Cyclomat
            loop.start()
            Engine.destroyNow(button)
            // Nothing is left to tick, and nothing crashes.
            wait(0)
        }

        function test_eachButtonHasItsOwnLoop() {
            const first = createTemporaryObject(attached, root)
            const second = createTemporaryObject(attached, root)
            second.x = 150
            first.Cyclomat.start()
            compare(first.clicks, 1)
            compare(second.clicks, 0)
            compare(second.Cyclomat.looping, false)
        }
    }
}
