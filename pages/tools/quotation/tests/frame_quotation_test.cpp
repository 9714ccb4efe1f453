// The quotation tab with real widgets: the content groups, Add Extra, Apply and Remove, the
// warning strip, and the exports: the PDF read back by pdftotext (then handed to the desktop's
// viewer, caught here) and the CSV read by Python's csv.
#include "pages/tools/quotation/frame_quotation.h"

#include "app/installation_view/viewed_qv_installation.h"
#include "app/shell/qon_core.h"
#include "pages/tools/quotation/frame_quotation_manager_qv736.h"
#include "pages/tools/quotation/quotation_content.h"
#include "pages/tools/tests/tool_page_fixture.h"
#include "panel_model/catalogue/products_list_element.h"
#include "panel_model/catalogue/qv_quotation_form_data.h"
#include "panel_model/installation/qv_installation.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace Qt::StringLiterals;

namespace {
// Test services whose price list is made of products built here instead of read from a catalogue.
class PricedServices : public PanelTestServices
{
public:
    QList<const TProductsListElement*> PriceList() const override
    {
        QList<const TProductsListElement*> list;
        for (const auto& product : products)
            list.append(product.get());
        return list;
    }

    // Reads the product from a small XML node through FromXmlNode, then returns the stored
    // pointer, which stays valid while the fixture lives.
    const TProductsListElement* Add(const char* code, qint32 swelid, const char* description, const char* cat1)
    {
        pugi::xml_document document;
        pugi::xml_node node = document.append_child("product");
        node.append_attribute("code").set_value(code);
        node.append_attribute("description").set_value(description);
        node.append_child("swelid").text().set(swelid);
        node.append_child("cat1").text().set(cat1);
        auto product = std::make_unique<TProductsListElement>();
        product->FromXmlNode(node);
        products.push_back(std::move(product));
        return products.back().get();
    }

    // Each product is held by a unique_ptr, so the pointers handed to PriceList and to quoted
    // items stay put as the vector grows.
    std::vector<std::unique_ptr<TProductsListElement>> products;
};

class QuotationTab : public ::testing::Test
{
protected:
    // Two products share Swelid 11, and that is what gives the quoted PSTN item its two matches.
    // The cable is the only product under Accessories.
    QuotationTab()
    {
        services.Add("QV-PNL-E", 3, "Panel 1.5A", "Panels");
        services.Add("QV-IP", 10, "IP board", "Communicators");
        services.Add("QV-PSTN-A", 11, "PSTN board A", "Communicators");
        services.Add("QV-PSTN-B", 11, "PSTN board B", "Communicators");
        services.Add("QV-CABLE", 900, "Loop cable", "Accessories");
    }

    // Computes visibility before DataToForm, shows the page, then moves pcQuotation to index 1,
    // where the content tests work.
    void Open()
    {
        page.LinkHost(&host);
        page.LinkInstallation(&viewed);
        page.ComputeVisibility();
        page.DataToForm();
        page.resize(900, 700);
        page.show();
        page.pcQuotation->setCurrentIndex(1);
    }

    TQVQuotationFormData& Form() { return installation->QuotationFormData(); }

    // A quoted list of every kind: one match, an extra, none, two matches.
    void Quote()
    {
        // The items are, in order: one match (10), an extra with Swelid 0, an item with no product
        // (777), and an item with two matches (11). ShowContent is called because the data was
        // changed directly rather than through the page.
        Form().ClearList();
        Form().AddQuotedItem(10, 1);
        TQuotFormElement& extra = Form().AddQuotedItem(0, 5, u"Loop cable"_s);
        // The extra's match is set by hand to the cable, the fifth product added.
        extra.ProductsListElements = {services.products[4].get()};
        Form().AddQuotedItem(777, 2, u"Odd <device> & co"_s);
        Form().AddQuotedItem(11, 1);
        page.TheManager()->ShowContent();
    }

    // Group captions with their rows' first four texts.
    QStringList Shown() const
    {
        // Each caption is a line of its own, and each of its rows follows as two spaces plus the
        // first four column texts joined by "|".
        QStringList lines;
        const QStandardItemModel& model = page.contentModel;
        for (int group = 0; group < model.rowCount(); ++group) {
            const QStandardItem* header = model.item(group);
            lines << header->text();
            for (int row = 0; row < header->rowCount(); ++row) {
                QStringList texts;
                for (int column = 0; column < 4; ++column)
                    texts << header->child(row, column)->text();
                lines << u"  "_s + texts.join(u'|');
            }
        }
        return lines;
    }

    void SelectContent(int group, int row)
    {
        // The group is a top-level row and the row is its child. Selecting through the selection
        // model runs the page's selection handling just as a click would.
        const QModelIndex index = page.contentModel.index(row, 0, page.contentModel.index(group, 0));
        page.lvQuotationContent->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    QString Export(const char* name)
    {
        const QString file = folder.filePath(QString::fromLatin1(name));
        // The path is queued as the scripted save dialog's answer before the print action runs, so
        // the export writes there.
        dialogs.fileAnswers.push_back(file);
        page.tbtnPrintQuotation->trigger();
        return file;
    }

    PricedServices services;
    ScriptedDialogs dialogs;
    BarePageHost host;
    std::unique_ptr<TQVInstallation> installation = NewInstallation(Epanel_Variant::pvQV736E);
    // viewed is built from *installation, so it must be declared after it. page comes after both,
    // so it is destroyed before them.
    TViewedQVInstallation viewed{*installation};
    TFrameQuotation page;
    QTemporaryDir folder;
};
} // namespace

// The request for quotation is made for a second-family master panel only: beside a first-family
// one a note takes the place of the form and its buttons, which would neither show nor keep
// anything.
TEST_F(QuotationTab, AFirstFamilyInstallationShowsANoteInPlaceOfTheForm)
{
    const std::unique_ptr<TQVInstallation> first = NewInstallation(Epanel_Variant::pvQV763);
    TViewedQVInstallation firstViewed{*first};
    const struct {
        IViewedInstallation* linked;
        QString note;
    } cases[] = {{&firstViewed, u"No quotation is made here for the panels of this installation"_s}, {&viewed, QString()}};
    for (const auto& c : cases) {
        // Each case gets a fresh page that is linked to no host.
        TFrameQuotation shown;
        shown.LinkInstallation(c.linked);
        shown.ComputeVisibility();
        shown.DataToForm();
        shown.show();
        EXPECT_EQ(ShownNote(shown), c.note);
        EXPECT_EQ(shown.pcQuotation->isVisible(), c.note.isEmpty());
    }
}

TEST_F(QuotationTab, TheContentListGroupsItemsByTheirMatches)
{
    Open();
    Quote();
    // Empty notes leave a trailing "|". The multiply mapped item's group comes after the three
    // fixed ones and names the item by item.name().
    EXPECT_EQ(Shown(), (QStringList{u"Configuration Items"_s, u"  QV-IP|IP board|1|"_s, u"Extra Configuration Items"_s,
                                    u"  QV-CABLE|Loop cable|5|"_s,
                                    u"Configuration Items not present in the product list"_s,
                                    u"  Not Present|Odd <device> & co|2|"_s,
                                    u"Multiple Mapping for: PSTN Communicator - Quantity: 1 - Please leave 1 item"_s,
                                    u"  QV-PSTN-A|PSTN board A|1|"_s, u"  QV-PSTN-B|PSTN board B|1|"_s}));
    // While any item still has two matches, the warning strip shows this text.
    EXPECT_EQ(page.lblTitle->text(), u"Warning - Multiple mapped items are present");
}

TEST_F(QuotationTab, GenerateQuotesTheInstallationAndClearEmptiesIt)
{
    Open();
    // Generate fills the list from the installation, and its first configuration row is the panel.
    page.tbtnGenerate->trigger();
    EXPECT_FALSE(Form().ListForQuotation().empty());
    EXPECT_EQ(Shown()[1], u"  QV-PNL-E|Panel 1.5A|1|");
    // Clear empties the data, but the three fixed captions remain.
    page.tbtnClearContent->trigger();
    EXPECT_TRUE(Form().ListForQuotation().empty());
    EXPECT_EQ(Shown(), (QStringList{u"Configuration Items"_s, u"Extra Configuration Items"_s,
                                    u"Configuration Items not present in the product list"_s}));
}

TEST_F(QuotationTab, AddExtraAddsTheSelectedProductWithTheTypedQuantity)
{
    Open();
    Quote();
    // Add Extra shows the price list and locks the content list, and the editor stays hidden until
    // a product is picked.
    page.tbtnAddExtra->trigger();
    EXPECT_TRUE(page.lvListino->isVisible());
    EXPECT_FALSE(page.lvQuotationContent->isEnabled());
    EXPECT_FALSE(page.pnlQuotEntryEditor->isVisible());
    // Selects the first child of the Accessories category, which is the cable.
    const QModelIndex accessories = page.listinoModel.findItems(u"Accessories"_s).first()->index();
    page.lvListino->selectionModel()->select(page.listinoModel.index(0, 0, accessories),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_TRUE(page.pnlQuotEntryEditor->isVisible());
    EXPECT_TRUE(page.btnAddToQuotation->isVisible());
    EXPECT_FALSE(page.btnApply->isVisible());
    EXPECT_EQ(page.eEntryQuantity->text(), u"1");
    page.eEntryQuantity->setText(u"12"_s);
    page.mmoEntryNotes->setPlainText(u"spare"_s);
    page.btnAddToQuotation->click();
    // The new extra becomes a row of its own instead of merging with the existing cable row, so
    // row 3 keeps quantity 5 and row 4 holds 12 with the notes.
    EXPECT_EQ(Shown()[3], u"  QV-CABLE|Loop cable|5|");
    EXPECT_EQ(Shown()[4], u"  QV-CABLE|Loop cable|12|spare");
}

TEST_F(QuotationTab, ApplyChangesNotesAndAReadableQuantity)
{
    Open();
    Quote();
    SelectContent(0, 0);
    EXPECT_TRUE(page.pnlQuotEntryEditor->isVisible());
    EXPECT_EQ(page.lblEntryCode->text(), u"QV-IP");
    page.eEntryQuantity->setText(u"4"_s);
    page.mmoEntryNotes->setPlainText(u"rack mount"_s);
    page.btnApply->click();
    EXPECT_EQ(Shown()[1], u"  QV-IP|IP board|4|rack mount");
    SelectContent(0, 0);
    // Applying with an empty quantity keeps the earlier 4 and the notes "rack mount".
    page.eEntryQuantity->clear();
    page.btnApply->click();
    EXPECT_EQ(Shown()[1], u"  QV-IP|IP board|4|rack mount");

    // The row in the not-present group gives no editor and sets the flag.
    SelectContent(2, 0);
    EXPECT_FALSE(page.pnlQuotEntryEditor->isVisible());
    EXPECT_TRUE(page.TheManager()->notExistingInProductList);
}

TEST_F(QuotationTab, RemovingOneOfTwoMatchesMovesTheItemAndEndsTheWarning)
{
    Open();
    Quote();
    // This is the second match of the multiply mapped item. Quantity cannot be edited on such a
    // row.
    SelectContent(3, 1);
    EXPECT_TRUE(page.TheManager()->multiple);
    EXPECT_EQ(page.lblEntryCode->text(), u"QV-PSTN-B");
    EXPECT_FALSE(page.eEntryQuantity->isEnabled());
    // With one match left, the item moves to "Configuration Items" after the IP board and its own
    // group is gone. That leaves 3 captions plus 4 rows, so 7 lines, and the warning ends.
    page.btnDelSelected->click();
    EXPECT_EQ(Shown()[1], u"  QV-IP|IP board|1|");
    EXPECT_EQ(Shown()[2], u"  QV-PSTN-A|PSTN board A|1|");
    EXPECT_EQ(Shown().size(), 7);
    EXPECT_EQ(page.lblTitle->text(), QString());

    // Deleting the moved row removes the whole item, so 4 items become 3.
    SelectContent(0, 1);
    page.btnDelSelected->click();
    EXPECT_EQ(Form().ListForQuotation().size(), 3u);
}

TEST_F(QuotationTab, ThePdfHoldsTheHeaderEveryCodeAndTheMissingProductAndIsOpened)
{
    InstallShippedReportTemplate();
    Open();
    Quote();
    // The header texts contain "&" and "<" to check that they print literally.
    page.mmoFrom->setPlainText(u"Installer & Sons\nMain street 1"_s);
    page.mmoTo->setPlainText(u"Distributor <north>"_s);
    page.eToAttnOf->setText(u"Ms. Quote"_s);
    page.eDateNeeded->setText(u"next Friday"_s);
    page.mmoNotes->setPlainText(u"deliver to site"_s);
    // Leaving the form tab stores the header texts into the quotation data.
    page.pcQuotation->setCurrentIndex(2);
    EXPECT_EQ(Form().Sender, u"Installer & Sons\nMain street 1");

    // Catches the request that would open the file in the desktop's viewer.
    OpenedUrls opened;
    const QString file = Export("quotation.pdf");
    EXPECT_EQ(dialogs.fileRequests[0].caption, u"Save Quotation Form");
    EXPECT_EQ(dialogs.Messages(), QStringList{u"Successfully exported to file\n"_s + file});
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(file)});
    const QString text = PdfText(file);
    for (const QString& expected :
         {u"Request for quotation"_s, u"Installer & Sons"_s, u"Main street 1"_s, u"Distributor <north>"_s, u"Ms. Quote"_s,
          u"next Friday"_s, u"deliver to site"_s, u"QV-IP"_s, u"QV-CABLE"_s, u"QV-PSTN-A"_s, u"-- Not Present --"_s,
          u"Not present in the product list"_s, u"First Choice of a Multiple Mapping"_s, u"Odd <device> & co"_s,
          u"Total pages: 1"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // Only the first of the two PSTN matches is printed.
    EXPECT_FALSE(text.contains(u"QV-PSTN-B"_s));
}

TEST_F(QuotationTab, TheCsvHoldsTheDataSetRecords)
{
    InstallShippedReportTemplate();
    Open();
    Quote();
    page.pcQuotation->setCurrentIndex(2);
    const QString file = Export("quotation.csv");
    EXPECT_EQ(dialogs.Messages(), QStringList{u"Successfully exported to file\n"_s + file});
    // The header row comes first, then one record per item in list order, each quantity with its
    // trailing space.
    const QList<QStringList> expected = {
        {u"Code"_s, u"Description"_s, u"Quantity"_s, u"Notes"_s},
        {u"QV-IP"_s, u"IP board"_s, u"1 "_s, QString()},
        {u"QV-CABLE"_s, u"Loop cable"_s, u"5 "_s, QString()},
        {u"-- Not Present --"_s, u"Odd <device> & co"_s, u"2 "_s, u"Not present in the product list"_s},
        {u"QV-PSTN-A"_s, u"PSTN board A"_s, u"1 "_s, u"First Choice of a Multiple Mapping"_s},
    };
    EXPECT_EQ(ReadCsvWithPython(file, TQONCore::ListSeparator()), expected);
}

TEST_F(QuotationTab, WithoutTemplateThePreviewSaysFileNotFoundAndTheExportFails)
{
    Open();
    page.pcQuotation->setCurrentIndex(2);
    // With no template installed, moving to the preview shows "File not found" exactly once.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].message.startsWith(u"File not found\n"_s));
    const QString file = Export("quotation.pdf");
    // The preview is built again after the export, which asks for the template once more.
    EXPECT_EQ(dialogs.Messages().mid(1), (QStringList{u"File Save failed\n"_s + file, dialogs.Messages()[0]}));
    // A failed export leaves no file behind.
    EXPECT_FALSE(QFile::exists(file));
}
