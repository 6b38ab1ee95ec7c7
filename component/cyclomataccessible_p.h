// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

class QWidget;

namespace Cyclomat {

class TCyclomat;

// What assistive technology is told about a TCyclomat: the component is a group named by its
// caption; its iterator panel is a button whose Press action starts or stops the loop and whose
// ShowMenu action opens the property dialog; its counter is a text whose value is the count and
// whose Press action resumes or stops the loop; the inner button describes the component's keys.
class CyclomatAccessible {
public:
    // Gives the component's widgets their accessible interfaces, once its children exist.
    static void Register(TCyclomat& cyclomat, QWidget& component, QWidget& panel, QWidget& counter,
                         QWidget& button);
    // Tells assistive technology that the counter shows a new count.
    static void CountChanged(QWidget& counter, qint32 count);

    // The component's own actions, as the interfaces ask for them.
    static void PressPanel(TCyclomat& cyclomat);
    static void PressCounter(TCyclomat& cyclomat);
    static void ShowPropertyDialog(TCyclomat& cyclomat);
    static qint32 Count(const TCyclomat& cyclomat);
};

} // namespace Cyclomat
