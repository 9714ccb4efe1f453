#pragma once
// A report page shown as it prints: Qt's print preview of a laid-out report document. The
// document is kept until the next Show, so the preview stays as it was built.
#include <QWidget>
#include <memory>

class QPrintPreviewWidget;
class QPrinter;
class QTextDocument;

class TReportPreview : public QWidget
{
    Q_OBJECT

public:
    explicit TReportPreview(QWidget* parent = nullptr);
    ~TReportPreview() override;

    // Lays out the HTML and shows it.
    void Show(const QString& html);
    // The document shown; nullptr before the first Show.
    const QTextDocument* Document() const { return document_.get(); }
    QPrintPreviewWidget* Widget() const { return preview_; }

private:
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* preview_;
    std::unique_ptr<QTextDocument> document_;
};
