#pragma once
// One event-log record exactly as the panel sends it; its last byte is the 8-bit additive sum
// of the bytes before it. The fire-panel model decodes the fields.
// XML: the bytes as base64 text in a CDATA section, the element's first child.
#include "common/xml/named_indexed.h"

#include <QByteArray>

class TLogEntry : public TNamedIndexed
{
public:
    TLogEntry(const QString& name, TNamed* owner, int index, const QByteArray& data);

    const QByteArray& RawData() const { return FRawData; }
    void SetRawData(const QByteArray& data) { FRawData = data; }
    // False for no bytes; otherwise whether the last byte closes the sum of the others.
    virtual bool isValid() const;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    QByteArray FRawData;
};
