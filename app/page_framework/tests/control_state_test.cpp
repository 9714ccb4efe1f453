/*
 * Checks the four control-state helpers on a form built like the real pages: the shallow ones
 * reach the given widget's direct children, the deep ones reach every nested control, even on tab
 * pages and in scroll areas. After each deep call InternalsAsQtLeftThem confirms that the inner
 * widgets Qt manages itself keep their own state. Calls on a non-widget object or on null must do
 * nothing.
 */
#include "app/page_framework/control_state.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
// A page as forms build it: a group with fields, a nested group, tabs and a scroll area.
struct Form {
    // Layouts reparent each added widget, so every raw pointer below ends up owned by group and is
    // freed with it.
    Form()
    {
        auto* layout = new QVBoxLayout(&group);
        layout->addWidget(edit);
        layout->addWidget(spin);
        layout->addWidget(combo);
        layout->addWidget(nested);
        (new QVBoxLayout(nested))->addWidget(check);
        layout->addWidget(tabs);
        tabs->addTab(firstPage, QStringLiteral("One"));
        tabs->addTab(secondPage, QStringLiteral("Two"));
        (new QVBoxLayout(secondPage))->addWidget(pageEdit);
        layout->addWidget(scroll);
        scroll->setWidget(scrolled);
        // The horizontal bar is forced off, so a deep show must leave it hidden for
        // InternalsAsQtLeftThem to hold.
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        group.show();
    }

    // True when Qt's inner widgets kept their own state: the spin box's line edit follows the spin
    // box, the forced-off bar and the combo popup stay hidden, and only one tab page is visible
    // while the tabs are shown.
    bool InternalsAsQtLeftThem() const
    {
        return spin->findChild<QLineEdit*>()->isEnabled() == spin->isEnabled()
               && !scroll->horizontalScrollBar()->isVisible() && !combo->view()->window()->isVisible()
               && (firstPage->isVisible() != secondPage->isVisible() || !tabs->isVisible());
    }

    QGroupBox group;
    QLineEdit* edit = new QLineEdit;
    QSpinBox* spin = new QSpinBox;
    QComboBox* combo = new QComboBox;
    QGroupBox* nested = new QGroupBox;
    QCheckBox* check = new QCheckBox;
    QTabWidget* tabs = new QTabWidget;
    QWidget* firstPage = new QWidget;
    QWidget* secondPage = new QWidget;
    QLineEdit* pageEdit = new QLineEdit;
    QScrollArea* scroll = new QScrollArea;
    QWidget* scrolled = new QWidget;
};
} // namespace

TEST(ControlState, ShallowReachesDirectChildrenOnly)
{
    Form form;
    // The nested check starts disabled to see whether re-enabling the group's children touches it.
    form.check->setEnabled(false);
    SetControlsEnabled(&form.group, false);
    // testAttribute(WA_Disabled) reads the widget's own flag, unlike isEnabled, which also
    // reflects its parents.
    EXPECT_TRUE(form.edit->testAttribute(Qt::WA_Disabled));
    EXPECT_TRUE(form.nested->testAttribute(Qt::WA_Disabled));

    SetControlsEnabled(&form.group, true);
    EXPECT_TRUE(form.edit->isEnabled());
    EXPECT_TRUE(form.nested->isEnabled());
    EXPECT_FALSE(form.check->isEnabled()); // a grandchild keeps its own state

    SetControlsVisible(&form.group, false);
    EXPECT_TRUE(form.group.isHidden());
    EXPECT_TRUE(form.edit->isHidden());
    // The grandchild keeps its own hidden flag, though it is no longer visible.
    EXPECT_FALSE(form.check->isHidden());
}

TEST(ControlState, DeepReachesEveryControlOfTheForm)
{
    Form form;
    for (QWidget* w : std::initializer_list<QWidget*>{form.check, form.pageEdit, form.scrolled}) {
        w->setEnabled(false);
    }
    SetControlsEnabledDeep(&form.group, true);
    EXPECT_TRUE(form.check->isEnabled());
    EXPECT_TRUE(form.pageEdit->isEnabled());
    EXPECT_TRUE(form.scrolled->isEnabled());

    form.check->hide();
    form.pageEdit->hide();
    // Hiding then showing deep must also bring back controls that were hidden beforehand.
    SetControlsVisibleDeep(&form.group, false);
    SetControlsVisibleDeep(&form.group, true);
    EXPECT_TRUE(form.check->isVisible());
    // isHidden is used because the page edit sits on the second tab page, which is not current and
    // so not visible.
    EXPECT_FALSE(form.pageEdit->isHidden());
    EXPECT_TRUE(form.scrolled->isVisible());
    EXPECT_TRUE(form.InternalsAsQtLeftThem());

    SetControlsEnabledDeep(&form.group, false);
    EXPECT_TRUE(form.check->testAttribute(Qt::WA_Disabled));
    EXPECT_TRUE(form.InternalsAsQtLeftThem());
}

TEST(ControlState, IgnoresWhatIsNoControl)
{
    QTimer timer;
    SetControlsEnabled(&timer, false);
    SetControlsVisibleDeep(&timer, false);
    // A null root must be accepted without a crash.
    SetControlsEnabledDeep(nullptr, false);
    SUCCEED();
}
