// The new-installation dialog: the catalogue's choices, their cascade and what OK hands back.
#include "app/shell/frm_new_panel.h"
#include "app/shell/new_panel_presenter.h"
#include "common/codecs/file_compression.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "test_support/app/gui_test_support.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Reads every entry of the list in display order, so a test can compare the whole list in one
// check.
QStringList Items(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items.append(list.itemText(i));
    return items;
}

// Picks an entry as the user does.
void Choose(QComboBox& list, const QString& text)
{
    // findText gives -1 when no entry matches; the assertion then records a failure and returns
    // from this helper only, and the test itself carries on.
    const int index = list.findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list.setCurrentIndex(index);
    // setCurrentIndex alone never emits activated, which Qt sends only for a user's pick, so it is
    // emitted by hand for the presenter to react. It is sent even when the index did not change,
    // which the re-pick in the first test relies on.
    emit list.activated(index);
}

QString ShippedCatalogue()
{
    // The compressed catalogue in the runtime folder's resources, the file TCfgDb reads.
    return RuntimeDir() + QStringLiteral("/resources/Configurations.dat");
}

// The shipped catalogue without the first family and without the firmwares of one variant.
class SecondFamilyOnlyCatalogue
{
public:
    // Reads the XML source of the catalogue and strips two blocks from it. It writes the rest as
    // plain XML into the temporary folder, then compresses that into Configurations.dat, the
    // format TCfgDb reads.
    SecondFamilyOnlyCatalogue()
    {
        QFile source(SourceDir() + QStringLiteral("/resources/catalogue/Configurations.xml"));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        QString xml = QString::fromUtf8(source.readAll());
        // The lazy ".*?" with DotMatchesEverything spans line breaks but stops at the first
        // closing tag, so only the QV733 panel goes.
        xml.remove(QRegularExpression(QStringLiteral("<Panel id=\"ptQV733\".*?</Panel>"),
                                      QRegularExpression::DotMatchesEverythingOption));
        // The lookbehind keeps the variant's own element and removes only the ManagedFirmwares
        // block after it. That variant is the one the dialog shows as QV736-GZD: picking it gives
        // pvQV736NE in the first test and an empty firmware list in the third.
        xml.remove(QRegularExpression(QStringLiteral("(?<=languageFilesPrefix=\"QV736NE\" firmwareFilePrefix=\"QV736NE_MAIN\">)\\s*<ManagedFirmwares>.*?</ManagedFirmwares>"),
                                      QRegularExpression::DotMatchesEverythingOption));
        QFile plain(dir_.filePath(QStringLiteral("catalogue.xml")));
        EXPECT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write(xml.toUtf8());
        plain.close();
        CompressFile(plain.fileName(), path());
    }
    // Valid only while this object lives, because QTemporaryDir deletes its folder when destroyed.
    QString path() const { return dir_.filePath(QStringLiteral("Configurations.dat")); }

private:
    QTemporaryDir dir_;
};
} // namespace

TEST(NewPanelDialog, OffersTheCatalogueAndPreselectsLowestTypeAndVariantAndNewestFirmware)
{
    const TCfgDb catalogue(ShippedCatalogue());
    // Declared after the catalogue, so it is destroyed first and never outlives the database it
    // was given.
    const ScopedCfgDb installed(catalogue);
    TfrmNewPanel form;
    // The checks below read the lists that the presenter has filled for this form.
    TNewPanelPresenter presenter(&form, EnglishLanguage());
    form.show();

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Create new installation"));
    EXPECT_EQ(form.pnlTitle->text(), QStringLiteral("Choose master panel"));
    EXPECT_EQ(Items(*form.cmbPanelChoice), (QStringList{QStringLiteral("QV733"), QStringLiteral("QV736")}));
    EXPECT_EQ(form.cmbPanelChoice->currentText(), QStringLiteral("QV733"));
    EXPECT_EQ(Items(*form.cbModel), (QStringList{QStringLiteral("QV763"), QStringLiteral("QV783")}));
    EXPECT_EQ(form.cmbFwChoice->currentText(), QStringLiteral("2.5.1.0"));
    EXPECT_TRUE(form.lblPanelDescription->text().isEmpty());
    EXPECT_TRUE(form.tbtnOk->isEnabled());
    EXPECT_TRUE(form.cmbNetType->isHidden());

    Choose(*form.cmbPanelChoice, QStringLiteral("QV736"));
    EXPECT_EQ(Items(*form.cbModel), (QStringList{QStringLiteral("QV736-E"), QStringLiteral("QV736-G"), QStringLiteral("QV736-GZD")}));
    EXPECT_EQ(form.cbModel->currentText(), QStringLiteral("QV736-E"));
    EXPECT_EQ(Items(*form.cmbFwChoice).size(), 5);
    EXPECT_EQ(form.cmbFwChoice->currentText(), QStringLiteral("1.14.2.0"));
    EXPECT_TRUE(form.lblPanelDescription->text().startsWith(QStringLiteral("QV736-E is an addressable")));

    Choose(*form.cbModel, QStringLiteral("QV736-GZD"));
    EXPECT_EQ(Items(*form.cmbFwChoice), (QStringList{QStringLiteral("1.13.2.0"), QStringLiteral("1.14.2.0")}));
    EXPECT_EQ(form.cmbFwChoice->currentText(), QStringLiteral("1.14.2.0"));
    Choose(*form.cmbFwChoice, QStringLiteral("1.13.2.0"));
    Choose(*form.cbModel, QStringLiteral("QV736-GZD"));  // the same variant again changes nothing
    EXPECT_EQ(form.cmbFwChoice->currentText(), QStringLiteral("1.13.2.0"));

    // Nothing is chosen until OK is clicked.
    EXPECT_EQ(presenter.ChosenConfiguration(), nullptr);
    form.tbtnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(presenter.ChosenVariant(), Epanel_Variant::pvQV736NE);
    ASSERT_NE(presenter.ChosenConfiguration(), nullptr);
    EXPECT_EQ(presenter.ChosenConfiguration()->Version().AsString(), QStringLiteral("1.13.2.0"));
    // The net-type list stays hidden, and the chosen address is always master.
    EXPECT_EQ(presenter.ChosenNetAddress(), EpanelNet_Type::pntMASTER);
}

TEST(NewPanelDialog, CancelChoosesNothing)
{
    const TCfgDb catalogue(ShippedCatalogue());
    const ScopedCfgDb installed(catalogue);
    TfrmNewPanel form;
    TNewPanelPresenter presenter(&form, EnglishLanguage());
    form.show();
    form.tbtnCancel->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(presenter.ChosenConfiguration(), nullptr);
}

TEST(NewPanelDialog, VariantWithoutFirmwareHidesTheListAndKeepsOkDisabled)
{
    // The reduced catalogue must outlive the TCfgDb built from its path, so it is declared first.
    const SecondFamilyOnlyCatalogue file;
    const TCfgDb catalogue(file.path());
    const ScopedCfgDb installed(catalogue);
    TfrmNewPanel form;
    TNewPanelPresenter presenter(&form, EnglishLanguage());
    form.show();
    EXPECT_EQ(Items(*form.cmbPanelChoice), QStringList{QStringLiteral("QV736")});
    EXPECT_EQ(form.cbModel->currentText(), QStringLiteral("QV736-E"));

    Choose(*form.cbModel, QStringLiteral("QV736-GZD"));
    EXPECT_TRUE(form.cmbFwChoice->isHidden());
    // With no firmware listed, the subject keeps the firmware of the variant shown before.
    EXPECT_EQ(presenter.TheSubject().SelectedFirmware(), QStringLiteral("1.14.2.0"));  // kept from before
    EXPECT_FALSE(form.tbtnOk->isEnabled());
    // click() on a disabled button does nothing, so the dialog stays open and nothing is chosen.
    form.tbtnOk->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(presenter.ChosenConfiguration(), nullptr);

    Choose(*form.cbModel, QStringLiteral("QV736-G"));
    EXPECT_TRUE(form.tbtnOk->isEnabled());
}
