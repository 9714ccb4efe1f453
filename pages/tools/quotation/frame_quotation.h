#pragma once
// The quotation tab of the utilities page: the request for quotation of the installation.
// "Setup" edits the header texts, "Content" lists the quoted items matched against the price
// list (generated from the installation, cleared, extended with extra products, edited and
// reduced to one match each), and "Preview" shows the request as printed and exports it as PDF
// or CSV. The behaviour lives in TFrameQuotationManagerQV736, made when the installation's
// master panel is of the second family; otherwise the tab shows only a note that no quotation
// is made here.
#include "pages/tools/tool_tab_page.h"

#include <QStandardItemModel>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTreeView;
class TFrameQuotationManagerQV736;
class TQVInstallation;
class TReportPreview;

class TFrameQuotation : public TToolTabPage
{
    Q_OBJECT

public:
    // The content list's hidden column with the index of the match a row shows.
    static constexpr int kInfoColumn = 4;
    // Roles of the content rows: the quoted item's position (groups have none).
    static constexpr int kItemRole = Qt::UserRole + 1;
    // Pictures: the toolbar's in the shared 32 x 32 list, the warning in the 20 x 20 list.
    static constexpr int kGenerateImage = 0;
    static constexpr int kClearImage = 12;
    static constexpr int kAddExtraImage = 11;
    static constexpr int kPrintImage = 18;
    static constexpr int kWarningImage = 40;

    explicit TFrameQuotation(QWidget* parent = nullptr);
    ~TFrameQuotation() override;

    void LinkInstallation(IViewedInstallation* InstTolink) override;
    // The captions of the tabs, labels, buttons and list headings in the manager's language;
    // English without one, as the page is built, so that no control is ever shown without its
    // caption.
    void SetCaptions(const TlanguageMngr* language);
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    // The installation that owns the master panel; nullptr without one.
    TQVInstallation* Installation() const;
    TFrameQuotationManagerQV736* TheManager() const { return manager_.get(); }

    // Declared first: the lists are built over them.
    QStandardItemModel contentModel;
    QStandardItemModel listinoModel;

    QTabWidget* pcQuotation;
    QWidget* tsQuotHeader;
    QLabel* lblFrom;
    QPlainTextEdit* mmoFrom;
    QLabel* lblTo;
    QPlainTextEdit* mmoTo;
    QLabel* lblToAttnOf;
    QLineEdit* eToAttnOf;
    QLabel* lblDateNeeded;
    QLineEdit* eDateNeeded;
    QLabel* lblNotes;
    QPlainTextEdit* mmoNotes;

    QWidget* tsQuotContent;
    QToolBar* tbQuotationContent;
    QAction* tbtnGenerate;
    QAction* tbtnClearContent;
    QAction* tbtnAddExtra;
    QWidget* pnlQuotWarnings;
    QLabel* pbxMultipleWrn;
    QLabel* lblTitle;
    QSplitter* spl1;
    QTreeView* lvQuotationContent;
    QTreeView* lvListino;
    QWidget* pnlQuotEntryEditor;
    QLabel* lblCodeCaption;
    QLabel* lblEntryCode;
    QLabel* lblDescriptionCaption;
    QPlainTextEdit* mmoDescription;
    QLabel* lblQuantityCaption;
    QLineEdit* eEntryQuantity;
    QLabel* lblNotesCaption;
    QPlainTextEdit* mmoEntryNotes;
    QPushButton* btnApply;
    QPushButton* btnDelSelected;
    QPushButton* btnAddToQuotation;

    QWidget* tsQuotPreview;
    QToolBar* tbQuotationPreview;
    QAction* tbtnPrintQuotation;
    TReportPreview* previewQuotationForm;


private:
    std::unique_ptr<TFrameQuotationManagerQV736> manager_;
};

// Keeps a plain-text box to at most `maximum` characters as the user types.
void LimitPlainText(QPlainTextEdit* box, int maximum);
