/*
 * Provides the quotation tab's behaviour for a QV736 master panel, keeping the header texts in the
 * installation's TQVQuotationFormData. It shows the quoted items, grouped and paired with their
 * price-list matches, lets them be edited, and previews and exports the request. DataToForm fills
 * the header, content and price lists; every tab change writes the header back through FormToData
 * before a switch to the preview renders it. Selections in the two lists set selectedItem_,
 * selectedMatch_, selectedProduct_, multiple and notExistingInProductList, which ComputeEnablings
 * reads; each editing command changes the form, clears these and rebuilds the content list. The
 * report template is loaded once into template_ and shared by the preview and the PDF export.
 */
#include "pages/tools/quotation/frame_quotation_manager_qv736.h"

#include "app/dialogs/dialog_service.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/shown_failure.h"
#include "app/pictures/gui_shared.h"
#include "app/shell/qon_core.h"
#include "common/settings/core_services.h"
#include "common/settings/program_identity.h"
#include "common/settings/qv_exception.h"
#include "common/text/csv_writer.h"
#include "common/text/translated.h"
#include "pages/tools/quotation/quotation_content.h"
#include "pages/tools/report/report_file.h"
#include "pages/tools/report/report_output.h"
#include "pages/tools/report/report_preview.h"
#include "pages/tools/tool_export.h"
#include "panel_model/catalogue/products_list_element.h"
#include "panel_model/catalogue/qv_quotation_form_data.h"
#include "panel_model/installation/qv_installation.h"

#include <QAction>
#include <QDate>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QScopeGuard>
#include <QUrl>

namespace {
// The third tab, "Preview"; a change to it builds the preview.
constexpr int kPreviewTab = 2;
// Price-list rows store their index into CoreServices().PriceList() under this role, next to
// kItemRole used by the content rows.
constexpr int kProductRole = Qt::UserRole + 2;
const QString kQuotationPage = QStringLiteral("QV736_Quotation");

// A template label field: its name, its English text, and whether ':' follows the translated text.
struct SReportLabel {
    const char* name;
    const char* english;
    bool colon;
};
// "FromLbl" gives the translated "From" followed by ':', while "CodeLbl" gives "Code" alone;
// ReportValue looks these up before the form values.
constexpr SReportLabel kReportLabels[] = {
    {"QuotationTitleLbl", "Request for quotation", false}, {"FromLbl", "From", true},
    {"ToLbl", "To", true},                                 {"DateLbl", "Date", true},
    {"PageCountLbl", "Total pages", true},                 {"ToAttnOfLbl", "To the attention of", true},
    {"NotesLbl", "Notes", true},                           {"DateNeededLbl", "Needed before", true},
    {"SignatureLbl", "Signature", true},                   {"CodeLbl", "Code", false},
    {"ItemDescLbl", "Description", false},                 {"ItemQtyLbl", "Quantity", false},
    {"ItemNotesLbl", "Notes", false},
};

// Each item becomes the model's once the row is appended.
QList<QStandardItem*> RowItems(const QStringList& texts)
{
    QList<QStandardItem*> items;
    for (const QString& text : texts)
        items << new QStandardItem(text);
    return items;
}

// The match ignores case, so "offer.CSV" is written as CSV; any other name is written as PDF.
bool IsCsv(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}
} // namespace

TFrameQuotationManagerQV736::TFrameQuotationManagerQV736(TFrameQuotation* gui)
    : TGuiManager(gui, typeid(TFrameQuotationManagerQV736))
{
}

QString TFrameQuotationManagerQV736::Tr(const char* english) const
{
    return ::Tr(TheGui()->LinkedLang(), english);
}

// Every use of the form goes through here, so a lost installation throws a QvException instead of
// giving a null reference.
TQVQuotationFormData& TFrameQuotationManagerQV736::Form() const
{
    TQVInstallation* installation = TheGui()->Installation();
    if (installation == nullptr)
        throw QvException(QStringLiteral("TFrameQuotation: no installation"));
    return installation->QuotationFormData();
}

void TFrameQuotationManagerQV736::AttachHandlers()
{
    TFrameQuotation* gui = TheGui();
    // Wraps a command so that it runs inside RunShowingFailure with the page's language.
    const auto guarded = [this](void (TFrameQuotationManagerQV736::*command)()) {
        return [this, command] { RunShowingFailure(TheGui()->LinkedLang(), [this, command] { (this->*command)(); }); };
    };
    Bind(gui->tbtnGenerate, &QAction::triggered, guarded(&TFrameQuotationManagerQV736::tbtnGenerateClick));
    Bind(gui->tbtnClearContent, &QAction::triggered, guarded(&TFrameQuotationManagerQV736::tbtnClearContentClick));
    // Switching modes clears both lists' selections, so the editor never keeps an entry from the
    // other mode.
    Bind(gui->tbtnAddExtra, &QAction::triggered, [this] {
        ClearSelections();
        ComputeEnablings();
    });
    Bind(gui->btnAddToQuotation, &QPushButton::clicked, guarded(&TFrameQuotationManagerQV736::btnAddToQuotationClick));
    Bind(gui->btnApply, &QPushButton::clicked, guarded(&TFrameQuotationManagerQV736::btnApplyClick));
    Bind(gui->btnDelSelected, &QPushButton::clicked, guarded(&TFrameQuotationManagerQV736::btnDelSelectedClick));
    Bind(gui->lvQuotationContent->selectionModel(), &QItemSelectionModel::selectionChanged,
         [this] { lvQuotationContentSelect(); });
    Bind(gui->lvListino->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { lvListinoSelect(); });
    // FormToData and the preview build can throw, so the tab change runs inside RunShowingFailure
    // too.
    Bind(gui->pcQuotation, &QTabWidget::currentChanged, [this](int index) {
        RunShowingFailure(TheGui()->LinkedLang(), [this, index] { pcQuotationChange(index); });
    });
    Bind(gui->tbtnPrintQuotation, &QAction::triggered, guarded(&TFrameQuotationManagerQV736::tbtnPrintQuotationClick));
}

void TFrameQuotationManagerQV736::CaricaLingua()
{
    TFrameQuotation* gui = TheGui();
    gui->SetCaptions(gui->LinkedLang());
    SetControlHint(gui->tbtnGenerate, Tr("Generate") + u'|' + Tr("Produces the list of items needed for the configuration") +
                                          QStringLiteral("|4"));
    SetControlHint(gui->tbtnClearContent, Tr("Clear") + u'|' + Tr("Clears the list") + QStringLiteral("|4"));
    SetControlHint(gui->tbtnAddExtra,
                   Tr("Add Extra") + u'|' + Tr("Add extra items not present in the configuration") + QStringLiteral("|4"));
    SetControlHint(gui->tbtnPrintQuotation,
                   Tr("Print Quotation Form") + u'|' + Tr("Print to PDF file the quotation form") + QStringLiteral("|4"));
}

void TFrameQuotationManagerQV736::ComputeVisibility()
{
    CaricaLingua();
    TFrameQuotation* gui = TheGui();
    // Both start hidden until ComputeEnablings decides from the mode and selection.
    gui->pnlQuotEntryEditor->hide();
    gui->lvListino->hide();
    // Not a tab change of the user's: the header is not written back before it was shown.
    const QSignalBlocker blocker(gui->pcQuotation);
    gui->pcQuotation->setCurrentIndex(0);
}

void TFrameQuotationManagerQV736::DataToForm()
{
    // The content rows are filled first, then the price list, then enablings computed from both.
    ShowContent();
    FillListino();
    ComputeEnablings();
}

void TFrameQuotationManagerQV736::FormToData()
{
    TFrameQuotation* gui = TheGui();
    TQVQuotationFormData& form = Form();
    // Each header widget's text is copied back to the form, replacing what was there before.
    form.Sender = gui->mmoFrom->toPlainText();
    form.Receiver = gui->mmoTo->toPlainText();
    form.ToTheAttentionOf = gui->eToAttnOf->text();
    form.Notes = gui->mmoNotes->toPlainText();
    form.DateNeeded = gui->eDateNeeded->text();
}

void TFrameQuotationManagerQV736::ShowContent()
{
    TFrameQuotation* gui = TheGui();
    const TQVQuotationFormData& form = Form();
    {
        // The three plain-text boxes have their signals blocked while filled, so their textChanged
        // handlers, such as the length limit, do not run on the loaded text.
        const QSignalBlocker from(gui->mmoFrom);
        const QSignalBlocker to(gui->mmoTo);
        const QSignalBlocker notes(gui->mmoNotes);
        gui->mmoFrom->setPlainText(form.Sender);
        gui->mmoTo->setPlainText(form.Receiver);
        gui->eToAttnOf->setText(form.ToTheAttentionOf);
        gui->eDateNeeded->setText(form.DateNeeded);
        gui->mmoNotes->setPlainText(form.Notes);
    }
    QStandardItemModel& model = gui->contentModel;
    model.removeRows(0, model.rowCount());
    // Each group becomes a bold, unselectable header with its rows as children; a row stores its
    // item position under kItemRole and its match index as a fifth column.
    for (const SQuotationGroup& group : QuotationContent(form, gui->LinkedLang())) {
        auto* header = new QStandardItem(group.caption);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        header->setSelectable(false);
        for (const SQuotationRow& row : group.rows) {
            // Four texts plus the match index give five columns, for example with match "1";
            // column 4 is hidden below.
            QList<QStandardItem*> items = RowItems(row.texts + QStringList{QString::number(row.match)});
            items[0]->setData(row.item, TFrameQuotation::kItemRole);
            header->appendRow(items);
        }
        model.appendRow(header);
        // The group's caption spans every column of its row.
        gui->lvQuotationContent->setFirstColumnSpanned(model.rowCount() - 1, {}, true);
    }
    gui->lvQuotationContent->expandAll();
    gui->lvQuotationContent->setColumnHidden(TFrameQuotation::kInfoColumn, true);
    // The rebuilt rows no longer carry the old selection, so no item is taken as selected.
    selectedItem_ = -1;
    ComputeEnablings();
}

// Groups the price list by "cat1", or by "cat1 - cat2" when cat2 is set: A with B gives "A - B".
// findItems searches only top-level captions, so a group is made at its first product and reused
// afterwards.
void TFrameQuotationManagerQV736::FillListino()
{
    TFrameQuotation* gui = TheGui();
    QStandardItemModel& model = gui->listinoModel;
    model.removeRows(0, model.rowCount());
    const QList<const TProductsListElement*> products = CoreServices().PriceList();
    for (int index = 0; index < products.size(); ++index) {
        const SListinoElement& product = products[index]->Data();
        const QString caption = product.cat2.isEmpty() ? product.cat1 : product.cat1 + QStringLiteral(" - ") + product.cat2;
        QList<QStandardItem*> found = model.findItems(caption);
        QStandardItem* group = found.isEmpty() ? nullptr : found.first();
        if (group == nullptr) {
            group = new QStandardItem(caption);
            group->setSelectable(false);
            model.appendRow(group);
            gui->lvListino->setFirstColumnSpanned(model.rowCount() - 1, {}, true);
        }
        QList<QStandardItem*> items = RowItems({product.Code, product.Description});
        // The product's index into the price list, which lvListinoSelect reads back.
        items[0]->setData(index, kProductRole);
        group->appendRow(items);
    }
    gui->lvListino->collapseAll();
}

void TFrameQuotationManagerQV736::ComputeEnablings()
{
    TFrameQuotation* gui = TheGui();
    const bool addExtra = gui->tbtnAddExtra->isChecked();
    gui->lvListino->setVisible(addExtra);
    gui->lvQuotationContent->setEnabled(!addExtra);
    // The editor shows only for a content item with at least one match, or for a chosen product in
    // add-extra mode.
    const bool contentWithMatch = !addExtra && selectedItem_ >= 0 && !notExistingInProductList;
    const bool product = addExtra && selectedProduct_ != nullptr;
    gui->pnlQuotEntryEditor->setVisible(contentWithMatch || product);
    gui->btnDelSelected->setVisible(!addExtra);
    gui->btnApply->setVisible(!addExtra);
    gui->btnAddToQuotation->setVisible(addExtra);
    // With several matches selected, quantity and notes cannot be edited.
    gui->eEntryQuantity->setEnabled(!multiple);
    gui->mmoEntryNotes->setEnabled(!multiple);
    gui->lblNotesCaption->setEnabled(!multiple);
    const bool warn = HasMultipleMappings(Form());
    const TguiShared* shared = guiShared();
    // The warning picture needs the shared images; without them it stays empty even when the
    // warning text is shown.
    gui->pbxMultipleWrn->setPixmap(warn && shared != nullptr ? shared->img20x20.Pixmap(TFrameQuotation::kWarningImage) : QPixmap());
    gui->lblTitle->setText(warn ? Tr("Warning") + QStringLiteral(" - ") + Tr("Multiple mapped items are present") : QString());
}

void TFrameQuotationManagerQV736::ClearSelections()
{
    TFrameQuotation* gui = TheGui();
    for (QTreeView* list : {gui->lvQuotationContent, gui->lvListino}) {
        // Blocking the selection models keeps the two select handlers from running on the clear;
        // the state is reset directly below.
        const QSignalBlocker blocker(list->selectionModel());
        list->selectionModel()->clear();
    }
    selectedItem_ = -1;
    selectedProduct_ = nullptr;
    multiple = false;
    notExistingInProductList = false;
}

void TFrameQuotationManagerQV736::ShowInEditor(const QString& code, const QString& description, const QString& quantity,
                                               const QString& notes)
{
    TFrameQuotation* gui = TheGui();
    gui->lblEntryCode->setText(code);
    gui->mmoDescription->setPlainText(description);
    gui->eEntryQuantity->setText(quantity);
    gui->mmoEntryNotes->setPlainText(notes);
}

void TFrameQuotationManagerQV736::lvListinoSelect()
{
    TFrameQuotation* gui = TheGui();
    const QModelIndexList rows = gui->lvListino->selectionModel()->selectedRows();
    const QList<const TProductsListElement*> products = CoreServices().PriceList();
    const QVariant index = rows.isEmpty() ? QVariant() : rows.first().data(kProductRole);
    // The stored index is checked against the current price list, so a stale row gives no product.
    selectedProduct_ = index.isValid() && index.toInt() < products.size() ? products[index.toInt()] : nullptr;
    multiple = false;
    if (selectedProduct_ != nullptr)
        ShowInEditor(selectedProduct_->Data().Code, selectedProduct_->Data().Description, QStringLiteral("1"), QString());
    ComputeEnablings();
}

void TFrameQuotationManagerQV736::lvQuotationContentSelect()
{
    TFrameQuotation* gui = TheGui();
    multiple = false;
    notExistingInProductList = false;
    selectedItem_ = -1;
    const QModelIndexList rows = gui->lvQuotationContent->selectionModel()->selectedRows();
    // Group rows carry no kItemRole, so selecting one gives an invalid value and no item.
    const QVariant position = rows.isEmpty() ? QVariant() : rows.first().data(TFrameQuotation::kItemRole);
    const auto& items = Form().ListForQuotation();
    if (position.isValid() && position.toInt() < static_cast<int>(items.size())) {
        selectedItem_ = position.toInt();
        const TQuotFormElement& item = *items[static_cast<std::size_t>(selectedItem_)];
        const QModelIndex row = rows.first();
        // The hidden column gives the match the row shows: for an item with three matches, the row
        // of match 2 makes the editor show ProductsListElements[2].
        selectedMatch_ = row.siblingAtColumn(TFrameQuotation::kInfoColumn).data().toInt();
        notExistingInProductList = item.ProductsListElements.isEmpty();
        multiple = item.ProductsListElements.size() >= 2;
        if (!notExistingInProductList) {
            const TProductsListElement* shown =
                item.ProductsListElements.value(multiple ? selectedMatch_ : 0, item.ProductsListElements.first());
            ShowInEditor(shown->Data().Code, shown->Data().Description, QString::number(item.Quantity), item.Notes);
        }
    }
    ComputeEnablings();
}

void TFrameQuotationManagerQV736::tbtnGenerateClick()
{
    // The list is made again from the installation, then shown with no item selected.
    Form().CreateQuotationList();
    ShowContent();
}

void TFrameQuotationManagerQV736::tbtnClearContentClick()
{
    Form().ClearList();
    ShowContent();
}

void TFrameQuotationManagerQV736::btnAddToQuotationClick()
{
    TFrameQuotation* gui = TheGui();
    if (selectedProduct_ == nullptr)
        return;
    // A quantity that does not read as a number is 0.
    TQuotFormElement& item = Form().AddQuotedItem(0, gui->eEntryQuantity->text().toInt(), selectedProduct_->Data().Description);
    item.Notes = gui->mmoEntryNotes->toPlainText();
    item.ProductsListElements = {selectedProduct_};
    ClearSelections();
    ShowContent();
}

void TFrameQuotationManagerQV736::btnApplyClick()
{
    TFrameQuotation* gui = TheGui();
    const auto& items = Form().ListForQuotation();
    if (selectedItem_ < 0 || selectedItem_ >= static_cast<int>(items.size()))
        return;
    TQuotFormElement& item = *items[static_cast<std::size_t>(selectedItem_)];
    item.Notes = gui->mmoEntryNotes->toPlainText();
    bool readable = false;
    // An unreadable quantity leaves the old one; the notes are written in any case. An empty box
    // keeps the quantity, while "12" sets it to 12.
    const int quantity = gui->eEntryQuantity->text().toInt(&readable);
    if (readable)
        item.Quantity = quantity;
    ClearSelections();
    ShowContent();
}

void TFrameQuotationManagerQV736::btnDelSelectedClick()
{
    TQVQuotationFormData& form = Form();
    const auto& items = form.ListForQuotation();
    if (selectedItem_ < 0 || selectedItem_ >= static_cast<int>(items.size()))
        return;
    TQuotFormElement& item = *items[static_cast<std::size_t>(selectedItem_)];
    // Only the match the row shows is removed: matches [A, B] with match 1 leave [A]. Removing
    // that last match removes the item.
    if (selectedMatch_ >= 0 && selectedMatch_ < item.ProductsListElements.size())
        item.ProductsListElements.removeAt(selectedMatch_);
    if (item.ProductsListElements.isEmpty())
        form.RemoveQuotedItem(selectedItem_);
    ClearSelections();
    ShowContent();
}

void TFrameQuotationManagerQV736::pcQuotationChange(int index)
{
    // The header is written back on every tab change, so the preview shows the texts just typed.
    FormToData();
    if (index == kPreviewTab)
        BuildPreview();
}

QString TFrameQuotationManagerQV736::ReportValue(const QString& name) const
{
    // Label fields come first; a name matching no label goes on to the form values.
    for (const SReportLabel& label : kReportLabels) {
        if (name == QLatin1StringView(label.name))
            return Tr(label.english) + (label.colon ? QStringLiteral(":") : QString());
    }
    const TQVQuotationFormData& form = Form();
    if (name == u"FromValue")
        return form.Sender;
    if (name == u"ToValue")
        return form.Receiver;
    if (name == u"ToAttnOfValue")
        return form.ToTheAttentionOf;
    if (name == u"NotesValue")
        return form.Notes;
    if (name == u"DateNeededValue")
        return form.DateNeeded;
    // Today's date in the locale's short format, taken when the report is rendered.
    if (name == u"DateValue")
        return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    if (name == u"CreatorLbl") {
        // Without a core the date is invalid and formats as an empty string.
        const QDate date = QONCore() != nullptr ? QONCore()->PriceListDate() : QDate();
        return QStringLiteral("QuorVanta Console-") + GetFileVersionText() + u' ' + Tr("Product List") + u':' +
               QLocale().toString(date, QLocale::ShortFormat);
    }
    return {};
}

QString TFrameQuotationManagerQV736::PreviewHtml(const TReportTemplate& report) const
{
    // The same page renders both the preview and the PDF, with one record per quoted row under
    // kQuotationDataSet.
    return report.Html(kQuotationPage, [this](const QString& name) { return ReportValue(name); }, kQuotationDataSet,
                       QuotationRecords(Form(), TheGui()->LinkedLang()));
}

void TFrameQuotationManagerQV736::BuildPreview()
{
    if (!template_) {
        template_ = LoadReportTemplate(TheGui()->LinkedLang());
        // A failed load leaves template_ empty and the preview as it was; the next switch to the
        // preview tries again.
        if (!template_)
            return;
    }
    TheGui()->previewQuotationForm->Show(PreviewHtml(*template_));
}

void TFrameQuotationManagerQV736::tbtnPrintQuotationClick()
{
    TFrameQuotation* gui = TheGui();
    // The preview is built again whatever the export's outcome.
    const auto rebuild = qScopeGuard([this] { BuildPreview(); });
    FileDialogRequest request;
    request.caption = Tr("Save Quotation Form");
    request.filters = {QStringLiteral("PDF File (*.pdf)"), QStringLiteral("CSV File (*.csv)")};
    request.defaultSuffix = QStringLiteral("pdf");
    const QString fileName = DialogService().GetSaveFileName(request);
    if (fileName.isEmpty())
        return;
    try {
        // Both formats need the template an earlier preview loaded; without it, a CSV export also
        // ends in the save-failed warning.
        if (!template_)
            throw QvException(QStringLiteral("File not found"));
        if (IsCsv(fileName)) {
            // The first CSV row holds the four translated headings; each record then gives one row
            // in the order of kQuotationFields.
            CsvRows rows{{Tr("Code"), Tr("Description"), Tr("Quantity"), Tr("Notes")}};
            for (const ReportRecord& record : QuotationRecords(Form(), gui->LinkedLang())) {
                QStringList fields;
                for (const QString& field : kQuotationFields)
                    fields << record.value(field);
                rows << fields;
            }
            // Fields are separated by the core's list separator rather than a fixed comma.
            WriteCsvFile(fileName, rows, TQONCore::ListSeparator());
        } else {
            WriteReportPdf(PreviewHtml(*template_), fileName, Tr("Request for quotation"));
            // Only a PDF is opened afterwards, by whatever application the system has for the
            // file.
            QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
        }
    } catch (const QvException&) {
        // The return skips the exported notice.
        ShowSaveFailedWarning(gui->LinkedLang(), fileName);
        return;
    }
    ShowExportedNotice(gui->LinkedLang(), fileName);
}
