#pragma once
// The behaviour of a page or editor that only one panel family has, kept out of the frame:
// the frame creates its manager when it is linked to a panel of that family and forwards its
// operations to it; without a manager the frame keeps its design state.
//
// A concrete manager binds the frame's control signals in AttachHandlers through Bind, which
// keeps every connection; DetachHandlers (also run by the destructor) cuts them all, so no
// signal reaches a manager that is gone.
#include "common/settings/qv_exception.h"
#include "common/xml/class_name.h"

#include <QMetaObject>
#include <QObject>
#include <typeinfo>
#include <utility>
#include <vector>

template <class T>
class TGuiManager
{
public:
    TGuiManager(const TGuiManager&) = delete;
    TGuiManager& operator=(const TGuiManager&) = delete;
    virtual ~TGuiManager() { DetachHandlers(); }

    T* TheGui() const { return FTheGui; }

    virtual void AttachHandlers() = 0;
    void DetachHandlers()
    {
        for (const QMetaObject::Connection& connection : FConnections)
            QObject::disconnect(connection);
        FConnections.clear();
    }
    bool HandlersAttached() const { return !FConnections.empty(); }

    virtual void CaricaLingua() = 0;
    // Enables or disables the controls that depend on other inputs; the manager's handlers
    // call it after a change.
    virtual void ComputeEnablings() = 0;
    virtual void ComputeVisibility() = 0;
    virtual void DataToForm() = 0;
    virtual void FormToData() = 0;

protected:
    // `concreteType` names the manager in the refusal of a missing frame.
    TGuiManager(T* AGuiToManage, const std::type_info& concreteType)
        : FTheGui(AGuiToManage)
    {
        if (AGuiToManage == nullptr)
            throw QvException(ClassNameOf(concreteType) + QStringLiteral("Create: Error: AGuiToManage parameter is nil"));
    }

    // QObject::connect, keeping the connection for DetachHandlers.
    template <class... Args>
    void Bind(Args&&... args)
    {
        FConnections.push_back(QObject::connect(std::forward<Args>(args)...));
    }

private:
    T* FTheGui;
    std::vector<QMetaObject::Connection> FConnections;
};
