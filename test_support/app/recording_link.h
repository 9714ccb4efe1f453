#pragma once
// A whole-panel link for the tests that plays no panel.
#include "app/installation_view/installation_progress.h"
#include "app/panel_commands/whole_panel_link.h"
#include "common/settings/qv_exception.h"

#include <QLabel>
#include <QStringList>
#include <map>
#include <utility>

// Records each call as "<name> <index>[/<address>][ close]", fails the calls it is told to
// (or raises at one), and notes the progress lines at every call.
class RecordingLink : public IWholePanelLink
{
public:
    explicit RecordingLink(const TInstallationProgress& progress) : progress_(progress) {}

    bool CheckPanelAndVersion(EmmErrorCode& errorCode) override { return Answer(QStringLiteral("CheckPanelAndVersion"), errorCode); }
    bool ReadPanelId(EmmErrorCode& errorCode) override { return Answer(QStringLiteral("ReadPanelId"), errorCode); }
    bool VerifyCentrale(EmmErrorCode& errorCode, quint8& ActiveLangIdx) override
    {
        ActiveLangIdx = reportedLanguage;
        return Answer(QStringLiteral("VerifyCentrale"), errorCode);
    }
    bool Execute(const SWholePanelCall& call, EmmErrorCode& errorCode) override
    {
        QString text = WholePanelOpName(call.op);
        const bool withIndex = call.op == EWholePanelOp::opReadDispositivoLoop || call.op == EWholePanelOp::opWriteDispositivoLoop ||
                               call.op == EWholePanelOp::opReadRtLogicalLoopStatus || call.op == EWholePanelOp::opReadZona ||
                               call.op == EWholePanelOp::opWriteZona || call.op == EWholePanelOp::opReadUscita ||
                               call.op == EWholePanelOp::opWriteUscita;
        if (withIndex)
            text += u' ' + QString::number(call.index);
        if (call.address > 0)
            text += u'/' + QString::number(call.address);
        if (call.closeOnTermination)
            text += QStringLiteral(" close");
        progressAt[text] = progress_.lblProgressInfo1->text() + u'|' + progress_.lblProgressInfo2->text() + u'|' +
                           QString::number(progress_.Position()) + u'/' + QString::number(progress_.Maximum());
        return Answer(text, errorCode);
    }
    QString LastAdditionalErrorInfo() const override { return detail; }
    void ShowErrorMessageDialog(EmmErrorCode errorCode, const QString& epilogue = {}) override
    {
        calls << QStringLiteral("Error %1").arg(errorCode);
        epilogues << epilogue;
    }
    QList<SSkippedLoopDevice> TakeSkippedLoopDevices() override { return std::exchange(skipped_, {}); }

    QStringList calls;
    // The epilogue of each error box, empty where none.
    QStringList epilogues;
    // Calls that skip a device, and the device each skips.
    std::map<QString, SSkippedLoopDevice> skips;
    std::map<QString, EmmErrorCode> failures;
    std::map<QString, QString> progressAt;
    QString detail;
    quint8 reportedLanguage = 0;
    // The call that raises a QvException "injected failure" instead of answering.
    QString raisesAt;

private:
    bool Answer(const QString& call, EmmErrorCode& errorCode)
    {
        calls << call;
        if (const auto skip = skips.find(call); skip != skips.end())
            skipped_.append(skip->second);
        if (call == raisesAt)
            throw QvException(QStringLiteral("injected failure"));
        const auto failure = failures.find(call);
        errorCode = failure != failures.end() ? failure->second : mmeNONE;
        return errorCode == mmeNONE;
    }

    const TInstallationProgress& progress_;
    QList<SSkippedLoopDevice> skipped_;
};
