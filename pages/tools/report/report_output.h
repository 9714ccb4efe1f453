#pragma once
// A report page's HTML laid out on A4 by Qt's text document, for the preview and the PDF.
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// The document of the HTML laid out for pages of the device (A4 at its resolution), with
// {{PageCount}} replaced by the number of pages. The document draws on the device: it must
// not outlive it.
std::unique_ptr<QTextDocument> ReportDocument(const QString& html, QPagedPaintDevice& device);

// Writes the HTML as a PDF through a temporary file renamed into place. Raises a QvException
// naming the file when it cannot be written.
void WriteReportPdf(const QString& html, const QString& filePath, const QString& title);
