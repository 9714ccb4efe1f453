#pragma once
// What the quotation page shows and prints of the quoted items, as pure functions of the
// quotation data: the content list's groups and rows, and the report's data-set records.
#include "pages/tools/report/report_template.h"

#include <QList>
#include <QString>
#include <QStringList>

class TlanguageMngr;
class TQVQuotationFormData;

struct SQuotationRow {
    int item = 0;    // position of the quoted item in the list
    int match = 0;   // index of the price-list product shown (the Info column)
    QStringList texts;  // Code, Description, Quantity, Notes
};

struct SQuotationGroup {
    QString caption;
    QList<SQuotationRow> rows;
};

// "Configuration Items" (one match, product code not 0), "Extra Configuration Items" (one
// match, code 0), "Configuration Items not present in the product list" (no match), then one
// group per item with several matches, one row per match.
QList<SQuotationGroup> QuotationContent(const TQVQuotationFormData& form, const TlanguageMngr* language);

// Whether any quoted item still has several matches.
bool HasMultipleMappings(const TQVQuotationFormData& form);

// The data set "frxUserDataSet1": per item "ItmCode", "ItmDesc", "ItmQty", "ItmNotes"; an item
// with several matches prints its first match with "First Choice of a Multiple Mapping".
QList<ReportRecord> QuotationRecords(const TQVQuotationFormData& form, const TlanguageMngr* language);
inline const QString kQuotationDataSet = QStringLiteral("frxUserDataSet1");
inline const QStringList kQuotationFields = {QStringLiteral("ItmCode"), QStringLiteral("ItmDesc"),
                                             QStringLiteral("ItmQty"), QStringLiteral("ItmNotes")};
