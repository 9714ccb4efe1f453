/*
 * Tests TranslatedMessageDlg through a fake presenter that records each request and answers with a
 * scripted button or with none. They check ampersand escaping, button order and captions, result
 * codes, the fallback when no button closes the dialog, the bit layout of button sets and the
 * error raised without a presenter.
 */
#include "common/presentation/message_dialog_presenter.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "test_support/common/language_files_fixture.h"

#include <gtest/gtest.h>

namespace {
// Records what it was asked to show and closes the dialog with the scripted button.
class FakePresenter : public IMessageDialogPresenter
{
public:
    // The constructor installs the fake and the destructor uninstalls it, so each loop iteration
    // below gets its own presenter and none outlives its test.
    explicit FakePresenter(std::optional<MsgDlgBtn> answer) : answer_(answer) { SetMessageDialogPresenter(this); }
    ~FakePresenter() override { SetMessageDialogPresenter(nullptr); }
    std::optional<MsgDlgBtn> ShowModal(const MsgDlgRequest& request) override
    {
        requests.append(request);
        return answer_;
    }
    QList<MsgDlgRequest> requests;

private:
    std::optional<MsgDlgBtn> answer_;
};

QList<MsgDlgBtn> ButtonsOf(const MsgDlgRequest& request)
{
    QList<MsgDlgBtn> buttons;
    for (const auto& b : request.buttons)
        buttons.append(b.button);
    return buttons;
}

QStringList CaptionsOf(const MsgDlgRequest& request)
{
    QStringList captions;
    for (const auto& b : request.buttons)
        captions.append(b.caption);
    return captions;
}
} // namespace

TEST(TranslatedMessageDlg, DoublesAmpersandsAndKeepsCaptionKindAndDefault)
{
    FakePresenter presenter(MsgDlgBtn::No);
    TranslatedMessageDlg(MsgDlgType::Warning, QStringLiteral("Save & Close"), QStringLiteral("Tom & Jerry &&"),
                         {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, nullptr);
    ASSERT_EQ(presenter.requests.size(), 1);
    const MsgDlgRequest& shown = presenter.requests.front();
    EXPECT_EQ(shown.kind, MsgDlgType::Warning);
    EXPECT_EQ(shown.caption, QStringLiteral("Save & Close"));
    // Every "&" is doubled, so "Tom & Jerry &&" becomes "Tom && Jerry &&&&", while the window
    // caption is passed unchanged.
    EXPECT_EQ(shown.message, QStringLiteral("Tom && Jerry &&&&"));
    EXPECT_EQ(shown.defaultButton, MsgDlgBtn::No);
}

TEST(TranslatedMessageDlg, ShowsButtonsInFixedOrderWithTranslatedCaptions)
{
    LanguageTree tree;
    AddEnglishAndItalian(tree);
    const TlanguageMngr italian(tree.Root(), QStringLiteral("ENGLISH"), QStringLiteral("ITALIANO"), QStringLiteral("ln1"));
    FakePresenter presenter(MsgDlgBtn::Yes);

    // Given out of order; the request must list them in enum order: Yes, OK, Cancel, Retry.
    const MsgDlgButtons buttons{MsgDlgBtn::Retry, MsgDlgBtn::Cancel, MsgDlgBtn::OK, MsgDlgBtn::Yes};
    TranslatedMessageDlg(MsgDlgType::Confirmation, {}, {}, buttons, MsgDlgBtn::Cancel, &italian);
    TranslatedMessageDlg(MsgDlgType::Confirmation, {}, {}, buttons, MsgDlgBtn::Cancel, nullptr);

    ASSERT_EQ(presenter.requests.size(), 2);
    const QList<MsgDlgBtn> order{MsgDlgBtn::Yes, MsgDlgBtn::OK, MsgDlgBtn::Cancel, MsgDlgBtn::Retry};
    EXPECT_EQ(ButtonsOf(presenter.requests[0]), order);
    // Retry is not in the English file, OK not in the Italian one.
    EXPECT_EQ(CaptionsOf(presenter.requests[0]),
              (QStringList{QStringLiteral("&Sì"), QStringLiteral("&#OK#"), QStringLiteral("&Annulla"),
                           QStringLiteral("&§Retry§")}));
    EXPECT_EQ(ButtonsOf(presenter.requests[1]), order);
    // Without a language manager every caption is empty, which keeps the platform's own captions.
    EXPECT_EQ(CaptionsOf(presenter.requests[1]), (QStringList{{}, {}, {}, {}}));
}

TEST(TranslatedMessageDlg, ReturnsTheResultCodeOfThePressedButton)
{
    const std::pair<MsgDlgBtn, int> kResults[] = {
        {MsgDlgBtn::Yes, 6},     {MsgDlgBtn::No, 7},       {MsgDlgBtn::OK, 1},       {MsgDlgBtn::Cancel, 2},
        {MsgDlgBtn::Abort, 3},   {MsgDlgBtn::Retry, 4},    {MsgDlgBtn::Ignore, 5},   {MsgDlgBtn::All, 12},
        {MsgDlgBtn::NoToAll, 13}, {MsgDlgBtn::YesToAll, 14}, {MsgDlgBtn::Help, 0},  {MsgDlgBtn::Close, 8},
    };
    // Each button's result must match the numeric codes in ModalResult; Help gives 0 because it
    // closes nothing.
    for (const auto& [button, code] : kResults) {
        FakePresenter presenter(button);
        const ModalResult result =
            TranslatedMessageDlg(MsgDlgType::Information, {}, {}, {button}, button, nullptr);
        EXPECT_EQ(static_cast<int>(result), code) << MsgDlgButtonName(button).toStdString();
    }
}

TEST(TranslatedMessageDlg, ClosedWithoutAButtonGivesTheEscapeButtonsResult)
{
    struct Case {
        MsgDlgButtons buttons;
        ModalResult result;
    };
    // A nullopt answer means no button closed the dialog. Cancel wins over No and No over OK, and
    // a set with none of them gives None whatever the default button is.
    const Case kCases[] = {
        {{MsgDlgBtn::Yes, MsgDlgBtn::No, MsgDlgBtn::Cancel}, ModalResult::Cancel},
        {{MsgDlgBtn::Yes, MsgDlgBtn::No}, ModalResult::No},
        {{MsgDlgBtn::OK}, ModalResult::OK},
        {{MsgDlgBtn::Abort, MsgDlgBtn::Retry, MsgDlgBtn::Ignore}, ModalResult::None},
    };
    for (const Case& c : kCases) {
        FakePresenter presenter(std::nullopt);
        EXPECT_EQ(TranslatedMessageDlg(MsgDlgType::Confirmation, {}, {}, c.buttons, MsgDlgBtn::Yes, nullptr), c.result)
            << c.buttons.Bits();
    }
}

TEST(TranslatedMessageDlg, ButtonSetHasOneBitPerButtonInOrder)
{
    // Yes is bit 0 and Cancel is bit 3, giving 0b1001; Close, the twelfth button, is bit 11.
    EXPECT_EQ((MsgDlgButtons{MsgDlgBtn::Yes, MsgDlgBtn::Cancel}).Bits(), 0b1001);
    EXPECT_EQ((MsgDlgButtons{MsgDlgBtn::Close}).Bits(), 1 << 11);
}

TEST(TranslatedMessageDlg, WithoutPresenterThrows)
{
    // Clears any presenter a previous test left, so the call finds none.
    SetMessageDialogPresenter(nullptr);
    EXPECT_THROW(TranslatedMessageDlg(MsgDlgType::Error, {}, {}, {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr), QvException);
}
