// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "cyclomatwidgetplugin.h"

#include <Cyclomat/cyclomatwidget.h>
#include <QIcon>

// Answers a form tool's questions about one widget class with fixed values and builds instances on
// request, keeping no state of its own. The class name from name() and the header path from
// includeFile() recur in domXml(), so each must change in both places.
CyclomatWidgetPlugin::CyclomatWidgetPlugin(QObject* parent) : QObject(parent) {}

QString CyclomatWidgetPlugin::name() const
{
    return QStringLiteral("Cyclomat::CyclomatWidget");
}

QString CyclomatWidgetPlugin::group() const
{
    return QStringLiteral("Cyclomat");
}

QString CyclomatWidgetPlugin::toolTip() const
{
    return tr("A push button that clicks itself");
}

QString CyclomatWidgetPlugin::whatsThis() const
{
    return tr("A push button with a start/stop panel and a click counter: a timer clicks it every "
              "interval until the loop limit is reached.");
}

QString CyclomatWidgetPlugin::includeFile() const
{
    return QStringLiteral("Cyclomat/cyclomatwidget.h");
}

QIcon CyclomatWidgetPlugin::icon() const
{
    // The component's picture, as the demo's about box shows it.
    QIcon icon;
    // Both files go into one QIcon, which picks by the size asked for; "24" yields
    // cyclomatwidget-24.png.
    for (const char* size : {"24", "48"})
        icon.addFile(
            QStringLiteral(":/cyclomat/designer/cyclomatwidget-%1.png").arg(QLatin1String(size)));
    return icon;
}

bool CyclomatWidgetPlugin::isContainer() const
{
    return false;
}

QWidget* CyclomatWidgetPlugin::createWidget(QWidget* parent)
{
    // A non-null parent owns the new widget and deletes it with itself.
    return new Cyclomat::CyclomatWidget(parent);
}

QString CyclomatWidgetPlugin::domXml() const
{
    // The global location makes uic write the include in angle brackets.
    return QStringLiteral(R"(<ui language="c++" displayname="CyclomatWidget">
  <widget class="Cyclomat::CyclomatWidget" name="cyclomatWidget"/>
  <customwidgets>
    <customwidget>
      <class>Cyclomat::CyclomatWidget</class>
      <header location="global">Cyclomat/cyclomatwidget.h</header>
    </customwidget>
  </customwidgets>
</ui>
)");
}
