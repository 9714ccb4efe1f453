/*
 * Shows a report page as it will print. The preview widget asks for its pages through
 * paintRequested, and the handler prints the document laid out by the last Show onto the printer
 * it was laid out for.
 */
#include "pages/tools/report/report_preview.h"

#include "pages/tools/report/report_output.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>
#include <QVBoxLayout>

TReportPreview::TReportPreview(QWidget* parent)
    : QWidget(parent), printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)),
      preview_(new QPrintPreviewWidget(printer_.get(), this))
{
    printer_->setOutputFormat(QPrinter::PdfFormat);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preview_);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        if (document_)
            document_->print(printer);
    });
}

// Members are destroyed in reverse order of declaration, so the document goes before the printer
// it draws on.
TReportPreview::~TReportPreview() = default;

void TReportPreview::Show(const QString& html)
{
    document_ = ReportDocument(html, *printer_);
    preview_->fitToWidth();
    preview_->updatePreview();
}
