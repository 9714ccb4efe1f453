/*
 * Turns whatever a slot's work raises into a plain message, shows it with one OK button, and
 * swallows it. The two guards share Guard and differ only in the message builder they pass to it.
 * DescribeRaised gives both builders the class name and text of the failure.
 */
#include "app/dialogs/slot_guard.h"

#include "common/presentation/translated_message_dlg.h"
#include "common/xml/class_name.h"

SRaised DescribeRaised(const std::exception_ptr& failure)
{
    try {
        // Rethrowing is the way to inspect what an exception_ptr holds. The class name comes from
        // typeid of the caught object, so it is the dynamic type's name.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return {ClassNameOf(typeid(error)), QString::fromUtf8(error.what())};
    } catch (...) {
        // A non-std throw, such as an int, has no text, so its message shows only the class word
        // "Exception".
        return {QStringLiteral("Exception"), QString()};
    }
}

QString SlotFailureMessage(const std::exception_ptr& failure, const QString& where)
{
    const SRaised raised = DescribeRaised(failure);
    return raised.className + QStringLiteral(" Exception Occurred: with message: ") + raised.text + u'\n' + where;
}

namespace {
// Takes the message builder as a plain function pointer so each public guard picks its own layout.
// Catching everything keeps any exception from leaving the slot.
bool Guard(const std::function<void()>& work, QString (*message)(const std::exception_ptr&, const QString&), const QString& where)
{
    try {
        work();
        return true;
    } catch (...) {
        // Custom kind with an empty caption and no language manager passed, one OK button that is
        // also the default.
        TranslatedMessageDlg(MsgDlgType::Custom, QString(), message(std::current_exception(), where), {MsgDlgBtn::OK},
                             MsgDlgBtn::OK, nullptr);
        return false;
    }
}
} // namespace

bool GuardSlot(const QString& where, const std::function<void()>& work)
{
    return Guard(work, SlotFailureMessage, where);
}

QString UpdateFailureMessage(const std::exception_ptr& failure, const QString& where)
{
    const SRaised raised = DescribeRaised(failure);
    // E.g. a QvException with text "bad" raised in "T.M" reads "Exception occurred in T.M:
    // bad-QvException".
    return QStringLiteral("Exception occurred in ") + where + QStringLiteral(": ") + raised.text + u'-' + raised.className;
}

bool GuardUpdate(const QString& where, const std::function<void()>& work)
{
    return Guard(work, UpdateFailureMessage, where);
}
