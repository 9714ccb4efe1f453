/*
 * Construction may store a null owner; only SetParent skips null.
 */
#include "common/xml/named_owned.h"

TNamedOwned::TNamedOwned(const QString& name, TNamed* owner) : TNamed(name), Fparent(owner) {}

void TNamedOwned::SetParent(TNamed* owner)
{
    if (owner)
        Fparent = owner;
}
