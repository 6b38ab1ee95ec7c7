// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "component_p.h"

#include <QByteArray>

namespace Cyclomat {

TComponent::TComponent(TComponent* owner) : TPersistent(owner) {}

TComponent::~TComponent()
{
    // Run here, not left to ~QObject: by then this object is no longer a TComponent, and Owner()
    // of a dying child would yield null.
    DestroyComponents();
}

TComponent* TComponent::Owner() const
{
    // Null without a parent, and also when the parent is a QObject of another kind.
    return qobject_cast<TComponent*>(parent());
}

QList<TComponent*> TComponent::Components() const
{
    return findChildren<TComponent*>(Qt::FindDirectChildrenOnly);
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    return findChild<TComponent*>(name, Qt::FindDirectChildrenOnly);
}

void TComponent::EndLoading()
{
    // Cleared first, so that property writers called from Loaded() act instead of only storing.
    loading_ = false;
    Loaded();
}

void TComponent::DestroyComponents()
{
    // Deleting a component takes it out of the children of its owner.
    while (TComponent* owned = findChild<TComponent*>(QString(), Qt::FindDirectChildrenOnly))
        delete owned;
}

namespace {
QByteArray Unqualified(QByteArray name)
{
    // "Cyclomat::TObject*" becomes "TObject*"; a name without a scope stays whole.
    const qsizetype scope = name.lastIndexOf("::");
    if (scope >= 0)
        name.remove(0, scope + 2);
    return name;
}
} // namespace

bool detail::ParameterHasType(const QByteArray& spelling, QMetaType type, bool byReference)
{
    // Flag types are typedefs that moc keeps by their own name.
    static const bool aliasesRegistered = [] {
        qRegisterMetaType<TShiftState>("TShiftState");
        qRegisterMetaType<TFontStyles>("TFontStyles");
        return true;
    }();
    Q_UNUSED(aliasesRegistered);

    QByteArray name = spelling;
    // moc drops const references, so a trailing '&' marks a parameter that the handler may change.
    if (name.endsWith('&') != byReference)
        return false;
    if (byReference)
        name.chop(1);
    if (Unqualified(name) == Unqualified(type.name()))
        return true;
    // Resolves aliases whose spelling differs from the type's own name: "quint16" names the type
    // that Qt calls "ushort".
    return QMetaType::fromName(name) == type;
}

} // namespace Cyclomat
