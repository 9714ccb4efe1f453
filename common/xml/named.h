#pragma once
// The root of the persistent model: an object with a name. Owners free the model objects
// they hold (std::unique_ptr); links between objects are plain pointers.
//
// XML: "name" (only when not empty), then "dt" (the actual class's name). Reading takes "name"
// when present and not empty (an empty one reads as the left-out one); "dt" is for information
// and never read.
#include "common/xml/xml_taggable.h"

#include <QString>

class TNamed : public IXmlTaggable
{
public:
    explicit TNamed(const QString& name = QString());
    TNamed(const TNamed&) = delete;
    TNamed& operator=(const TNamed&) = delete;
    ~TNamed() override = default;

    const QString& name() const { return Fname; }
    void SetName(const QString& name) { Fname = name; }

    // Puts the object's settings back to their defaults; each model class says what they are.
    virtual void SetAtDefault() {}

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    QString Fname;
};
