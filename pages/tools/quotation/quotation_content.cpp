/*
 * Turns the quoted items into the content list's groups and the report's data-set records, both
 * walking ListForQuotation in list order. QuotationContent sorts each item into one of three fixed
 * groups by its number of matches and its Swelid, and appends a separate group for each item with
 * two or more matches. Every row keeps the item's position and match index, so a selected row
 * leads back to its item. HasMultipleMappings tells whether any such extra group would appear, and
 * QuotationRecords gives exactly one record per item.
 */
#include "pages/tools/quotation/quotation_content.h"

#include "common/text/translated.h"
#include "panel_model/catalogue/products_list_element.h"
#include "panel_model/catalogue/qv_quotation_form_data.h"

#include <algorithm>

QList<SQuotationGroup> QuotationContent(const TQVQuotationFormData& form, const TlanguageMngr* language)
{
    // The three fixed groups come first and stay even when empty, so indices 0, 1 and 2 always
    // name them and a cleared list still shows their three captions.
    QList<SQuotationGroup> groups = {{Tr(language, "Configuration Items"), {}},
                                     {Tr(language, "Extra Configuration Items"), {}},
                                     {Tr(language, "Configuration Items not present in the product list"), {}}};
    const auto& items = form.ListForQuotation();
    for (int position = 0; position < static_cast<int>(items.size()); ++position) {
        const TQuotFormElement& item = *items[static_cast<std::size_t>(position)];
        const QString quantity = QString::number(item.Quantity);
        const auto matches = item.ProductsListElements.size();
        // An item without a product shows "Not Present" in place of a code and its own name as
        // description, with match index 0.
        if (matches == 0) {
            groups[2].rows.append({position, 0, {Tr(language, "Not Present"), item.name(), quantity, item.Notes}});
            continue;
        }
        // With a single match, a nonzero Swelid chooses "Configuration Items" and Swelid 0 chooses
        // the extras group.
        SQuotationGroup* group = &groups[item.Swelid != 0 ? 0 : 1];
        if (matches >= 2) {
            groups.append({Tr(language, "Multiple Mapping for") + QStringLiteral(": ") + item.name() + QStringLiteral(" - ") +
                               Tr(language, "Quantity") + QStringLiteral(": ") + quantity + QStringLiteral(" - ") +
                               Tr(language, "Please leave 1 item"),
                           {}});
            // The pointer is taken again after the append, because appending may move the list's
            // elements and leave the earlier pointer dangling.
            group = &groups.back();
        }
        // Each match gets its own row, and every row shares the item's position, quantity and
        // notes.
        for (int match = 0; match < matches; ++match) {
            const SListinoElement& product = item.ProductsListElements[match]->Data();
            group->rows.append({position, match, {product.Code, product.Description, quantity, item.Notes}});
        }
    }
    return groups;
}

bool HasMultipleMappings(const TQVQuotationFormData& form)
{
    return std::ranges::any_of(form.ListForQuotation(), [](const auto& item) { return item->ProductsListElements.size() >= 2; });
}

QList<ReportRecord> QuotationRecords(const TQVQuotationFormData& form, const TlanguageMngr* language)
{
    QList<ReportRecord> records;
    for (const auto& item : form.ListForQuotation()) {
        ReportRecord record;
        // The quantity carries a trailing space, so a quantity of 1 is exported as "1 ".
        record[QStringLiteral("ItmQty")] = QString::number(item->Quantity) + u' ';
        if (item->ProductsListElements.isEmpty()) {
            record[QStringLiteral("ItmCode")] = QStringLiteral("-- ") + Tr(language, "Not Present") + QStringLiteral(" --");
            record[QStringLiteral("ItmDesc")] = item->name();
            record[QStringLiteral("ItmNotes")] = Tr(language, "Not present in the product list");
        } else {
            // Only the first match is printed and the others are left out, with the notes replaced
            // by the multiple-mapping text.
            const SListinoElement& first = item->ProductsListElements.first()->Data();
            record[QStringLiteral("ItmCode")] = first.Code;
            record[QStringLiteral("ItmDesc")] = first.Description;
            record[QStringLiteral("ItmNotes")] = item->ProductsListElements.size() >= 2
                                                     ? Tr(language, "First Choice of a Multiple Mapping")
                                                     : item->Notes;
        }
        records << record;
    }
    return records;
}
