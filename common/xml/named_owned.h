#pragma once
// A model object that belongs to another: the owner is a plain link (it owns this object,
// not the reverse). Setting the owner to none is ignored: an object never loses its owner.
#include "common/xml/named.h"

class TNamedOwned : public TNamed
{
public:
    TNamedOwned(const QString& name, TNamed* owner);

    TNamed* Parent() const { return Fparent; }
    void SetParent(TNamed* owner);

    // The owner as the class the caller knows it to be; nullptr when it is not one.
    template <class Owner>
    Owner* ParentAs() const
    {
        return dynamic_cast<Owner*>(Fparent);
    }

private:
    TNamed* Fparent;
};
