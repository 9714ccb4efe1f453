#pragma once
// The name of an object's actual class, as the model XML writes it in "dt" (for example
// "TQVZone"): taken from the compiler's run-time type information, so a new model class needs
// no code for it. Namespaces are left out.
#include <QString>
#include <typeinfo>

QString ClassNameOf(const std::type_info& type);
