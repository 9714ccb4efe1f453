#pragma once
// The quotation tab's behaviour when the master panel is of the second family: the content
// list and price list, the item editor, the warning strip, the preview and the exports.
#include "app/page_framework/gui_manager.h"
#include "pages/tools/quotation/frame_quotation.h"
#include "pages/tools/report/report_template.h"

#include <optional>

class TProductsListElement;
class TQVQuotationFormData;

class TFrameQuotationManagerQV736 : public TGuiManager<TFrameQuotation>
{
public:
    explicit TFrameQuotationManagerQV736(TFrameQuotation* gui);

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    // The report's named values (labels translated, the header texts, the creator line).
    QString ReportValue(const QString& name) const;
    // The header texts and the content list, from the quotation data.
    void ShowContent();

    // The selected item has several matches / none.
    bool multiple = false;
    bool notExistingInProductList = false;

private:
    QString Tr(const char* english) const;
    TQVQuotationFormData& Form() const;
    void FillListino();
    void ClearSelections();
    void lvQuotationContentSelect();
    void lvListinoSelect();
    void ShowInEditor(const QString& code, const QString& description, const QString& quantity, const QString& notes);
    void tbtnGenerateClick();
    void tbtnClearContentClick();
    void btnAddToQuotationClick();
    void btnApplyClick();
    void btnDelSelectedClick();
    void pcQuotationChange(int index);
    void BuildPreview();
    QString PreviewHtml(const TReportTemplate& report) const;
    void tbtnPrintQuotationClick();

    std::optional<TReportTemplate> template_;
    int selectedItem_ = -1;   // position of the quoted item of the selected content row
    int selectedMatch_ = 0;   // its match shown in that row
    const TProductsListElement* selectedProduct_ = nullptr;  // the selected price-list product
};
