/*
 * Lays out report HTML on A4 portrait pages with 15 mm margins and prints it to a PDF.
 * ReportDocument sets the device's page layout first, because the page size it gives the document
 * is read back from that layout. WriteReportPdf hands it the PDF writer and writes through a
 * QSaveFile.
 */
#include "pages/tools/report/report_output.h"

#include "common/settings/qv_exception.h"
#include "pages/tools/report/report_template.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

std::unique_ptr<QTextDocument> ReportDocument(const QString& html, QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    auto document = std::make_unique<QTextDocument>();
    // Laid out at the device's resolution, so fonts in points and the page agree.
    document->documentLayout()->setPaintDevice(&device);
    // This is the printable area in device pixels at the device's horizontal logical DPI.
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    document->setPageSize(page.size());
    document->setHtml(html);
    const QString placeholder = QStringLiteral("{{") + kPageCountName + QStringLiteral("}}");
    // When the page-count placeholder appears, the HTML is laid out once to count the pages and
    // then set again with the number filled in.
    if (html.contains(placeholder)) {
        QString counted = html;
        counted.replace(placeholder, QString::number(document->pageCount()));
        document->setHtml(counted);
    }
    return document;
}

void WriteReportPdf(const QString& html, const QString& filePath, const QString& title)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw QvException(QStringLiteral("Cannot write ") + filePath + QStringLiteral(": ") + file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("QuorVanta Console"));
        const std::unique_ptr<QTextDocument> document = ReportDocument(html, writer);
        document->print(&writer);
    }
    // The target file is replaced only on commit. A failed open or commit throws QvException with
    // the path and the error text.
    if (!file.commit())
        throw QvException(QStringLiteral("Cannot write ") + filePath + QStringLiteral(": ") + file.errorString());
}
