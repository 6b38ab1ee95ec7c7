// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"
#include "event_p.h"

#include <QList>
#include <QString>

namespace Cyclomat {

// An object with attributes that can be copied from another of its class and stored in a form
// definition.
class CYCLOMAT_EXPORT TPersistent : public TObject {
    Q_OBJECT
public:
    using TObject::TObject;
};

// The component model: an owner frees what it owns, and every component has a Name and a Tag.
// While a form definition is being read, its components are "loading": property writers that
// would otherwise act on the screen or ask the user only store the value, and Loaded() follows
// once the whole definition is in.
class CYCLOMAT_EXPORT TComponent : public TPersistent {
    Q_OBJECT
    Q_CLASSINFO("Default:Tag", "0")
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const;
    QList<TComponent*> Components() const;
    TComponent* FindComponent(const QString& name) const;

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    bool Loading() const { return loading_; }
    void BeginLoading() { loading_ = true; }
    // Ends the loading state and gives the component its Loaded() notification.
    void EndLoading();
    // Ends the loading state of a definition that could not be read; no Loaded() follows.
    void CancelLoading() { loading_ = false; }

protected:
    virtual void Loaded() {}
    // Frees the owned components now, before the derived parts of this one are gone.
    void DestroyComponents();

private:
    int tag_ = 0;
    bool loading_ = false;
};

} // namespace Cyclomat
