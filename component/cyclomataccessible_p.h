// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace Cyclomat {

// What assistive technology is told about a TCyclomat: the component is a group named by its
// caption; its iterator panel is a button whose Press action starts or stops the loop and whose
// ShowMenu action opens the property dialog; its counter is a text whose value is the count and
// whose Press action resumes or stops the loop; the inner button describes the component's keys.
class CyclomatAccessible {
public:
    // What the interfaces read from the component and ask it to do, from its own interface.
    struct Face {
        std::function<QString()> name;
        std::function<qint32()> count;
        std::function<qint32()> loopLimit;
        std::function<void()> pressPanel;
        std::function<void()> pressCounter;
        std::function<void()> showPropertyDialog;
    };

    // Gives the component's widgets their accessible interfaces, once its children exist. They
    // ask `face` nothing once `component` is gone.
    static void Register(QObject& component, Face face, QWidget& componentWidget, QWidget& panel,
                         QWidget& counter, QWidget& button);
    // Tells assistive technology that the counter shows a new count.
    static void CountChanged(QWidget& counter, qint32 count);
};

} // namespace Cyclomat
