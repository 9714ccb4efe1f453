// Managers keep and cut their signal bindings; managers and presenters refuse a missing form.
#include "app/dialogs/gui_presenter.h"
#include "app/page_framework/gui_manager.h"

#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

namespace {
// A manager over a check box that counts the toggles and clicks it hears through its two bindings.
class CheckManager : public TGuiManager<QCheckBox>
{
public:
    explicit CheckManager(QCheckBox* box)
        : TGuiManager(box, typeid(CheckManager))
    {
    }
    void AttachHandlers() override
    {
        // Bind records each connection with the manager, so DetachHandlers and the manager's
        // destruction can cut them, as the next two tests check.
        Bind(TheGui(), &QCheckBox::toggled, [this] { ++changes; });
        Bind(TheGui(), &QCheckBox::clicked, [this] { ++clicks; });
    }
    void CaricaLingua() override {}
    void ComputeEnablings() override {}
    void ComputeVisibility() override {}
    void DataToForm() override {}
    void FormToData() override {}
    int changes = 0;
    int clicks = 0;
};

class DialogPresenter : public TGuiPresenter<QDialog>
{
public:
    DialogPresenter(QDialog* dialog, bool owns)
        : TGuiPresenter(dialog, owns, typeid(DialogPresenter))
    {
    }
    void CaricaLingua() override {}
    void HandleTheEvent(QObject*) override {}
};
} // namespace

TEST(GuiManager, DetachingCutsEveryBinding)
{
    QCheckBox box;
    CheckManager manager(&box);
    manager.AttachHandlers();
    box.click();
    EXPECT_EQ(manager.changes, 1);
    EXPECT_EQ(manager.clicks, 1);

    manager.DetachHandlers();
    box.click();
    EXPECT_EQ(manager.changes, 1);
    EXPECT_EQ(manager.clicks, 1);
}

TEST(GuiManager, AManagerGoneHearsNothing)
{
    QCheckBox box;
    {
        CheckManager manager(&box);
        // The manager is destroyed here with its bindings still attached.
        manager.AttachHandlers();
    }
    box.click();  // would call into the freed manager if a binding survived
    SUCCEED();
}

TEST(GuiManager, RefusesAMissingFrameWithItsClassName)
{
    try {
        CheckManager manager(nullptr);
        FAIL();
    } catch (const QvException& error) {
        // The class name comes first, joined to Create without a space.
        EXPECT_EQ(error.text(), QStringLiteral("CheckManagerCreate: Error: AGuiToManage parameter is nil"));
    }
    EXPECT_THROW(DialogPresenter(nullptr, true), QvException);
}

TEST(GuiPresenter, FreesTheFormOnlyWhenItOwnsIt)
{
    // QPointer becomes null once the dialog is deleted, which shows whether the owning presenter
    // freed it.
    QPointer<QDialog> owned = new QDialog;
    QDialog kept;
    {
        DialogPresenter owner(owned, true);
        // kept lives on the stack, so a presenter that does not own it must leave it alone.
        DialogPresenter borrower(&kept, false);
        EXPECT_TRUE(owner.OwnsTheGui());
    }
    EXPECT_TRUE(owned.isNull());
}
