// The firmware-version dialog offers the catalogue versions the configuration converts to and
// warns when the choice is lower than the current one.
#include "pages/maintenance/change_fw_version/frm_change_fw_ver.h"

#include "panel_model/panel/qv736p.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FrmChangeFwVer, OffersTheConvertibleVersionsAndWarnsOfALowerOne)
{
    PanelTestServices services;
    // The panel is built on its variant's latest firmware, so the current-version field is
    // expected to read 1.14.2.0.
    const TQV736P panel(u"Panel"_s, nullptr, 0, Epanel_Variant::pvQV736E, LatestFirmware(Epanel_Variant::pvQV736E));
    // The dialog has no owner and no language manager, so its texts stay in English, which the
    // "Warning!" check below depends on.
    TFrmChangeFwVer dialog(nullptr, nullptr, panel);
    EXPECT_EQ(dialog.eCurrentFwVersion->text(), u"1.14.2.0"_s);
    ASSERT_GT(dialog.cbNewFwVersion->count(), 0);
    for (int i = 0; i < dialog.cbNewFwVersion->count(); ++i)
        EXPECT_TRUE(panel.CanConvertToFwVersion(dialog.cbNewFwVersion->itemText(i))) << i;
    EXPECT_FALSE(dialog.tbtnOk->isEnabled());

    // setCurrentIndex does not emit activated, so the handler is called by hand; item 0 is
    // expected to be lower than the current version.
    dialog.cbNewFwVersion->setCurrentIndex(0);
    dialog.cbNewFwVersionChange();
    EXPECT_TRUE(dialog.tbtnOk->isEnabled());
    EXPECT_TRUE(dialog.lblInfo->text().startsWith(u"Warning!\n"_s)) << dialog.lblInfo->text().toStdString();

    // Cancel rejects without storing anything; OK on the still-selected item then stores it.
    dialog.tbtnCancel->click();
    EXPECT_FALSE(dialog.ChosenFirmware().has_value());
    dialog.tbtnOk->click();
    ASSERT_TRUE(dialog.ChosenFirmware().has_value());
    EXPECT_EQ(dialog.ChosenFirmware()->AsString(), dialog.cbNewFwVersion->itemText(0));
}
