// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "control_p.h"
#include "cyclomat_export.h"

namespace Cyclomat {

// A windowed control that lives inside a plain Qt widget instead of on a form, so that a Qt
// program can place controls in its own windows and layouts. Its window fills the Qt widget and
// follows its size; a control placed on it with Align alClient fills it in turn and lays itself
// out the usual way. Its font is the Qt widget's, as Qt passes fonts on, once the program or a
// parent widget sets one: until then its controls show the font that forms are laid out for.
// Enter and Return click the button that has the focus, as on a form; other keys that its
// controls leave alone go on up to the Qt widget.
class CYCLOMAT_EXPORT TWidgetHost : public TWinControl {
    Q_OBJECT
public:
    explicit TWidgetHost(QWidget& container);
    ~TWidgetHost() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool DialogKey(quint16 key) override;

private:
    void FollowContainerFont();

    QPointer<QWidget> container_;
};

} // namespace Cyclomat
