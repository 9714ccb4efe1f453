#pragma once
// The zone numbers (from 1; 0 = none) a device or channel belongs to, a fixed number of them.
// XML: a child "zones" with "num" and one child "zone" per slot with "id" (0 included);
// reading takes the i-th child's "id" into slot i for i below both counts.
#include <QList>
#include <QtGlobal>
#include <pugixml.hpp>

class TZoneList
{
public:
    explicit TZoneList(int count) : Fzones(count, 0) {}

    int Count() const { return static_cast<int>(Fzones.size()); }
    // A slot outside the list raises "Zone index out of range".
    quint16 Zone(int slot) const;
    void SetZone(int slot, quint16 zoneNumber);
    bool Holds(quint16 zoneNumber) const { return Fzones.contains(zoneNumber); }
    const QList<quint16>& Zones() const { return Fzones; }

    void ToXmlNode(pugi::xml_node parent) const;
    void FromXmlNode(const pugi::xml_node& parent);

private:
    QList<quint16> Fzones;
};
