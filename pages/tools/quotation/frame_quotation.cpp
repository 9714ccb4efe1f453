/*
 * Builds the quotation tab's widgets and layouts, gives them their captions and hands their
 * behaviour to a TFrameQuotationManagerQV736. The widgets are created in the constructor's
 * initialiser list in declaration order, each object name equal to its member name. The two item
 * models are declared before them, so the trees that receive them at construction get models that
 * already exist. LinkInstallation drops any earlier manager and makes a new one only for a QV736
 * master panel with an owning installation. ComputeVisibility, DataToForm and FormToData forward
 * to that manager and do nothing without one.
 */
#include "pages/tools/quotation/frame_quotation.h"

#include "app/installation_view/viewed_installation.h"
#include "common/text/translated.h"
#include "pages/tools/quotation/frame_quotation_manager_qv736.h"
#include "pages/tools/report/report_preview.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// Returns the widget it was given, so creation and naming fit in one initialiser.
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

// maximum is the line edit's own maximum length, such as 50 for the header lines and 3 for the
// quantity.
QLineEdit* LineEdit(QWidget* parent, const char* name, int maximum)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setMaxLength(maximum);
    return edit;
}

// Tab moves focus instead of inserting a tab character; a maximum of 0 or less sets no limit, as
// for the description and the entry notes.
QPlainTextEdit* TextBox(QWidget* parent, const char* name, int maximum)
{
    auto* box = Named(new QPlainTextEdit(parent), name);
    box->setTabChangesFocus(true);
    if (maximum > 0)
        LimitPlainText(box, maximum);
    return box;
}

// Rows are selected whole, one at a time, and cannot be edited; the root decoration lets group
// rows be expanded and collapsed.
QTreeView* GroupedList(QWidget* parent, const char* name, QStandardItemModel& model)
{
    auto* list = Named(new QTreeView(parent), name);
    list->setModel(&model);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setRootIsDecorated(true);
    list->setUniformRowHeights(true);
    return list;
}
} // namespace

// QPlainTextEdit has no maximum length of its own, so the text is cut after each change: with
// maximum 150, pasting 180 characters keeps the first 150.
void LimitPlainText(QPlainTextEdit* box, int maximum)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maximum] {
        const QString text = box->toPlainText();
        if (text.size() <= maximum)
            return;
        // Blocking the box's signals keeps setPlainText from running this handler again through
        // textChanged.
        const QSignalBlocker blocker(box);
        box->setPlainText(text.left(maximum));
        // The cursor is put at the end of the cut text so that typing goes on from there.
        box->moveCursor(QTextCursor::End);
    });
}

// Initialisers run in member declaration order, so each widget's parent is built before the widget
// itself; the toolbar actions are made through AddToolAction with their image indices.
TFrameQuotation::TFrameQuotation(QWidget* parent)
    : TToolTabPage(parent),
      pcQuotation(Named(new QTabWidget(this), "pcQuotation")),
      tsQuotHeader(Named(new QWidget(pcQuotation), "tsQuotHeader")),
      lblFrom(Named(new QLabel(tsQuotHeader), "lblFrom")),
      mmoFrom(TextBox(tsQuotHeader, "mmoFrom", 150)),
      lblTo(Named(new QLabel(tsQuotHeader), "lblTo")),
      mmoTo(TextBox(tsQuotHeader, "mmoTo", 150)),
      lblToAttnOf(Named(new QLabel(tsQuotHeader), "lblToAttnOf")),
      eToAttnOf(LineEdit(tsQuotHeader, "eToAttnOf", 50)),
      lblDateNeeded(Named(new QLabel(tsQuotHeader), "lblDateNeeded")),
      eDateNeeded(LineEdit(tsQuotHeader, "eDateNeeded", 50)),
      lblNotes(Named(new QLabel(tsQuotHeader), "lblNotes")),
      mmoNotes(TextBox(tsQuotHeader, "mmoNotes", 200)),
      tsQuotContent(Named(new QWidget(pcQuotation), "tsQuotContent")),
      tbQuotationContent(Named(new QToolBar(tsQuotContent), "tbQuotationContent")),
      tbtnGenerate(AddToolAction(tbQuotationContent, "tbtnGenerate", kGenerateImage)),
      tbtnClearContent(AddToolAction(tbQuotationContent, "tbtnClearContent", kClearImage)),
      tbtnAddExtra(AddToolAction(tbQuotationContent, "tbtnAddExtra", kAddExtraImage)),
      pnlQuotWarnings(Named(new QWidget(tsQuotContent), "pnlQuotWarnings")),
      pbxMultipleWrn(Named(new QLabel(pnlQuotWarnings), "pbxMultipleWrn")),
      lblTitle(Named(new QLabel(pnlQuotWarnings), "lblTitle")),
      spl1(Named(new QSplitter(tsQuotContent), "spl1")),
      lvQuotationContent(GroupedList(spl1, "lvQuotationContent", contentModel)),
      lvListino(GroupedList(spl1, "lvListino", listinoModel)),
      pnlQuotEntryEditor(Named(new QWidget(tsQuotContent), "pnlQuotEntryEditor")),
      lblCodeCaption(Named(new QLabel(pnlQuotEntryEditor), "lblCodeCaption")),
      lblEntryCode(Named(new QLabel(pnlQuotEntryEditor), "lblEntryCode")),
      lblDescriptionCaption(Named(new QLabel(pnlQuotEntryEditor), "lblDescriptionCaption")),
      mmoDescription(TextBox(pnlQuotEntryEditor, "mmoDescription", 0)),
      lblQuantityCaption(Named(new QLabel(pnlQuotEntryEditor), "lblQuantityCaption")),
      eEntryQuantity(LineEdit(pnlQuotEntryEditor, "eEntryQuantity", 3)),
      lblNotesCaption(Named(new QLabel(pnlQuotEntryEditor), "lblNotesCaption")),
      mmoEntryNotes(TextBox(pnlQuotEntryEditor, "mmoEntryNotes", 0)),
      btnApply(Named(new QPushButton(pnlQuotEntryEditor), "btnApply")),
      btnDelSelected(Named(new QPushButton(pnlQuotEntryEditor), "btnDelSelected")),
      btnAddToQuotation(Named(new QPushButton(pnlQuotEntryEditor), "btnAddToQuotation")),
      tsQuotPreview(Named(new QWidget(pcQuotation), "tsQuotPreview")),
      tbQuotationPreview(Named(new QToolBar(tsQuotPreview), "tbQuotationPreview")),
      tbtnPrintQuotation(AddToolAction(tbQuotationPreview, "tbtnPrintQuotation", kPrintImage)),
      previewQuotationForm(Named(new TReportPreview(tsQuotPreview), "previewQuotationForm"))
{
    // The header's three plain-text boxes are kept at most 90 pixels high, so the stretch below
    // the form takes the spare height.
    for (QPlainTextEdit* box : {mmoFrom, mmoTo, mmoNotes})
        box->setMaximumHeight(90);
    auto* headerPage = new QVBoxLayout(tsQuotHeader);
    auto* header = new QFormLayout;
    headerPage->addLayout(header);
    headerPage->addStretch(1);
    header->addRow(lblFrom, mmoFrom);
    header->addRow(lblTo, mmoTo);
    header->addRow(lblToAttnOf, eToAttnOf);
    header->addRow(lblDateNeeded, eDateNeeded);
    header->addRow(lblNotes, mmoNotes);

    // The checked state selects between editing the quoted items and adding products from the
    // price list; the manager's ComputeEnablings reads it.
    tbtnAddExtra->setCheckable(true);
    tbQuotationContent->setIconSize(QSize(28, 28));
    auto* warnings = new QHBoxLayout(pnlQuotWarnings);
    warnings->setContentsMargins(0, 0, 0, 0);
    warnings->addWidget(pbxMultipleWrn);
    warnings->addWidget(lblTitle, 1);
    lvListino->setHeaderHidden(false);
    spl1->addWidget(lvQuotationContent);
    spl1->addWidget(lvListino);
    mmoDescription->setReadOnly(true);
    mmoDescription->setMaximumHeight(60);
    mmoEntryNotes->setMaximumHeight(60);
    // Together with the maximum length of 3, the quantity takes from zero to three digits: "12"
    // and "" are accepted, "1a" and "1234" are not.
    eEntryQuantity->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), eEntryQuantity));
    auto* editor = new QGridLayout(pnlQuotEntryEditor);
    editor->addWidget(lblCodeCaption, 0, 0);
    editor->addWidget(lblEntryCode, 0, 1);
    editor->addWidget(lblQuantityCaption, 0, 2);
    editor->addWidget(eEntryQuantity, 0, 3);
    editor->addWidget(lblDescriptionCaption, 1, 0);
    editor->addWidget(mmoDescription, 1, 1);
    editor->addWidget(lblNotesCaption, 1, 2);
    editor->addWidget(mmoEntryNotes, 1, 3);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnApply);
    buttons->addWidget(btnDelSelected);
    buttons->addWidget(btnAddToQuotation);
    buttons->addStretch(1);
    // The button column spans both editor rows at column 4, while columns 1 and 3, the description
    // and the notes, take the extra width.
    editor->addLayout(buttons, 0, 4, 2, 1);
    editor->setColumnStretch(1, 1);
    editor->setColumnStretch(3, 1);
    auto* content = new QVBoxLayout(tsQuotContent);
    content->addWidget(tbQuotationContent);
    content->addWidget(pnlQuotWarnings);
    content->addWidget(spl1, 1);
    content->addWidget(pnlQuotEntryEditor);

    tbQuotationPreview->setIconSize(QSize(28, 28));
    auto* preview = new QVBoxLayout(tsQuotPreview);
    preview->addWidget(tbQuotationPreview);
    preview->addWidget(previewQuotationForm, 1);

    // The tabs are added without text; SetCaptions names them by index 0 to 2, the order the
    // manager's preview tab index relies on.
    pcQuotation->addTab(tsQuotHeader, QString());
    pcQuotation->addTab(tsQuotContent, QString());
    pcQuotation->addTab(tsQuotPreview, QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcQuotation);
    SetCaptions(nullptr);
}

void TFrameQuotation::SetCaptions(const TlanguageMngr* language)
{
    const auto tr = [language](const char* english) { return Tr(language, english); };
    pcQuotation->setTabText(0, tr("Setup"));
    pcQuotation->setTabText(1, tr("Content"));
    pcQuotation->setTabText(2, tr("Preview"));
    lblFrom->setText(tr("From") + u':');
    lblTo->setText(tr("To") + u':');
    lblNotes->setText(tr("Notes") + u':');
    lblToAttnOf->setText(tr("To the attention of") + u':');
    lblDateNeeded->setText(tr("Needed before") + u':');
    // Five headings, whose last, "Info", heads the hidden match column at kInfoColumn; the
    // editor's captions reuse the first four.
    QStringList content;
    for (const char* column : {"Code", "Description", "Quantity", "Notes", "Info"})
        content << tr(column);
    contentModel.setHorizontalHeaderLabels(content);
    listinoModel.setHorizontalHeaderLabels({tr("Code"), tr("Description")});
    lblCodeCaption->setText(content[0]);
    lblDescriptionCaption->setText(content[1]);
    lblQuantityCaption->setText(content[2]);
    lblNotesCaption->setText(content[3]);
    btnDelSelected->setText(tr("Remove"));
    btnApply->setText(tr("Apply"));
    btnAddToQuotation->setText(tr("Add"));
}

TFrameQuotation::~TFrameQuotation() = default;

// The installation is found through the master panel's parent; without a linked installation or a
// master panel it is nullptr.
TQVInstallation* TFrameQuotation::Installation() const
{
    const TQVPanel* master = linkedInstallation != nullptr ? linkedInstallation->GetPanel(EpanelNet_Type::pntMASTER) : nullptr;
    return master != nullptr ? master->ParentAs<TQVInstallation>() : nullptr;
}

void TFrameQuotation::LinkInstallation(IViewedInstallation* InstTolink)
{
    TToolTabPage::LinkInstallation(InstTolink);
    // The previous installation's manager is dropped first, so an installation whose master panel
    // is not a QV736 is left with none.
    manager_.reset();
    const TQVPanel* master = InstTolink != nullptr ? InstTolink->GetPanel(EpanelNet_Type::pntMASTER) : nullptr;
    if (master != nullptr && master->PanelType() == Epanel_Type::ptQV736 && Installation() != nullptr) {
        manager_ = std::make_unique<TFrameQuotationManagerQV736>(this);
        // Handlers are attached once for each new manager, right after it is made.
        manager_->AttachHandlers();
    }
    // The note takes the place of the content exactly when no manager was made.
    ShowNoteInPlaceOfContent(manager_ == nullptr, "No quotation is made here for the panels of this installation");
}

void TFrameQuotation::ComputeVisibility()
{
    if (manager_)
        manager_->ComputeVisibility();
}

void TFrameQuotation::DataToForm()
{
    if (manager_)
        manager_->DataToForm();
}

void TFrameQuotation::FormToData()
{
    if (manager_)
        manager_->FormToData();
}
