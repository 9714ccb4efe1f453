/*
 * Installs a scripted dialog service that records each request and answers from its queues. The
 * destructor puts back whatever service and presenter were there before. Any request can first
 * raise once when a test asks, as a failing command would.
 */
#include "test_support/app/scripted_dialogs.h"

#include "common/settings/qv_exception.h"

#include <QMetaObject>
#include <utility>

namespace {
// DialogService() raises when no service is installed, and that case becomes null, so the fixture
// works with or without an earlier service.
IDialogService* InstalledService()
{
    try {
        return &DialogService();
    } catch (...) {
        return nullptr;
    }
}
} // namespace

// The previous service and presenter are taken before installing itself, so the destructor can
// restore both.
ScriptedDialogs::ScriptedDialogs()
    : previous_(InstalledService()), previousPresenter_(MessageDialogPresenter())
{
    SetDialogService(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    SetDialogService(previous_);
    SetMessageDialogPresenter(previousPresenter_);
}

void ScriptedDialogs::RaiseIfAsked()
{
    // The flag is cleared as it is read, so only the one next request raises.
    if (std::exchange(raiseNext, false))
        throw QvException(QStringLiteral("injected failure"));
}

std::optional<MsgDlgBtn> ScriptedDialogs::ShowModal(const MsgDlgRequest& request)
{
    RaiseIfAsked();
    shown.append(request);
    // With nothing scripted, the box returns the request's own default button.
    if (answers.empty())
        return request.defaultButton;
    const std::optional<MsgDlgBtn> answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedDialogs::GetOpenFileName(const FileDialogRequest& request)
{
    // Open and save dialogs share one script queue and one record.
    return GetSaveFileName(request);
}

QString ScriptedDialogs::GetSaveFileName(const FileDialogRequest& request)
{
    RaiseIfAsked();
    fileRequests.append(request);
    if (fileAnswers.empty())
        return {};
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

int ScriptedDialogs::ExecModal(QDialog& dialog)
{
    RaiseIfAsked();
    formsShown.append(QString::fromLatin1(dialog.metaObject()->className()));
    if (forms.empty())
        return QDialog::Rejected;
    const auto form = forms.front();
    forms.pop_front();
    // The form is shown before the script acts on it, as a real modal run would show it.
    dialog.show();
    return form(dialog);
}

QStringList ScriptedDialogs::Messages() const
{
    QStringList messages;
    for (const MsgDlgRequest& request : shown)
        messages.append(QString(request.message).replace(QStringLiteral("&&"), QStringLiteral("&")));
    return messages;
}
