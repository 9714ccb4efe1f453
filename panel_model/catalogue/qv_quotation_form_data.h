#pragma once
// The request for quotation of an installation: the texts of the request (sender, receiver,
// to the attention of, notes, date needed), saved with the installation, and the list of
// quoted items built on demand from the installation's panels and devices (never saved).
//
// XML: the common attributes, "sender", "receiver", "attnOf", "notes", "dateNeeded".
#include "common/xml/named_owned.h"
#include "panel_model/catalogue/quot_form_element.h"

#include <QString>
#include <memory>
#include <vector>

class TQVQuotationFormData : public TNamedOwned
{
public:
    TQVQuotationFormData(const QString& name, TNamed* owner);
    ~TQVQuotationFormData() override;

    const std::vector<std::unique_ptr<TQuotFormElement>>& ListForQuotation() const { return FListForQuotation; }
    void ClearList() { FListForQuotation.clear(); }
    // Removes the item at that position of the list; nothing for a position outside it.
    void RemoveQuotedItem(int index);
    // The list and the five texts become empty.
    void ClearAll();

    // Rebuilds the list from the owning installation, panel by panel: the panel, its IP and
    // PSTN communicators and its repeaters and MFIs without a supply of their own, then per
    // logic loop the devices by model and sub-model (only models the loop allows), the bases by
    // type and the remote LEDs. Equal codes are never merged. A device or panel without a
    // product code is listed with code 0 under its catalogue name. Raises "TQVQuotationFormData:
    // parent is not a TQVInstallation" for a form of anything else.
    void CreateQuotationList();
    // Appends an item of the code, named by ProductCodeName (or by `name` when given), linked to
    // the price-list products of the code (none for code 0).
    TQuotFormElement& AddQuotedItem(qint32 productCode, qint32 quantity, const QString& name = QString());
    static QString ProductCodeName(qint32 productCode);

    QString Sender;
    QString Receiver;
    QString ToTheAttentionOf;
    QString Notes;
    QString DateNeeded;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    std::vector<std::unique_ptr<TQuotFormElement>> FListForQuotation;
};
