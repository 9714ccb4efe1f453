#pragma once
// The presenter of a dialog form: the form forwards each event (a list changed, a button
// clicked, the form shown) to HandleTheEvent with the control that raised it, and the
// presenter decides by that control's class and object name. It may own its form.
#include "common/presentation/gui_events_mediator.h"
#include "common/settings/qv_exception.h"
#include "common/xml/class_name.h"

#include <typeinfo>

template <class T>
class TGuiPresenter : public IGuiEventsMediator
{
public:
    TGuiPresenter(const TGuiPresenter&) = delete;
    TGuiPresenter& operator=(const TGuiPresenter&) = delete;
    virtual ~TGuiPresenter()
    {
        if (FOwnsTheGui)
            delete FTheGui;
    }

    T* TheGui() const { return FTheGui; }
    bool OwnsTheGui() const { return FOwnsTheGui; }

    virtual void CaricaLingua() = 0;

protected:
    // `concreteType` names the presenter in the refusal of a missing form.
    TGuiPresenter(T* AGui, bool AOwnsTheGui, const std::type_info& concreteType)
        : FTheGui(AGui), FOwnsTheGui(AOwnsTheGui)
    {
        if (AGui == nullptr)
            throw QvException(ClassNameOf(concreteType) + QStringLiteral("Create: Error: AGuiToManage parameter is nil"));
    }

private:
    T* FTheGui;
    bool FOwnsTheGui;
};
