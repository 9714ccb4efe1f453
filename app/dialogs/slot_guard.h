#pragma once
// The last line of a Qt slot of the installation view and the main window: whatever the work
// raises is shown as a plain message (the class of what was raised, " Exception Occurred:
// with message: ", its text, a line break and the slot's name) and goes no further, so the
// console stays usable. A page updating its own display names the failure in its own words.
#include <QString>
#include <exception>
#include <functional>

// The class name and the text of what was raised: "Exception" and no text for what is no
// std::exception.
struct SRaised {
    QString className;
    QString text;
};
SRaised DescribeRaised(const std::exception_ptr& failure);

// The plain message of a failure raised in the slot named `where`.
QString SlotFailureMessage(const std::exception_ptr& failure, const QString& where);

// Runs the work; false when it raised (the message was shown).
bool GuardSlot(const QString& where, const std::function<void()>& work);

// The plain message of a failure raised while a page updates its own display in the method
// named `where` (class and method): "Exception occurred in ", that name, ": ", the text of what
// was raised, "-" and its class name.
QString UpdateFailureMessage(const std::exception_ptr& failure, const QString& where);

// Runs the work; false when it raised (UpdateFailureMessage was shown).
bool GuardUpdate(const QString& where, const std::function<void()>& work);
