#!/usr/bin/env python3
"""An independent reader of the catalogue file "Configurations.dat", written from the
catalogue's description alone (it shares nothing with the console's C++ reader). It prints the
catalogue in the dump format that the C++ test prints too; the test compares the two texts.

Dump format (one line each, two blanks of indent below a panel):
  panel <type> name=<display name>
    datasheet <language>=<file name>                       by language
    psu <supply>=<display name>                            by ordinal
    device <model> name=<..> typeId=<n> subId=<n> datasheet=<..>   in file order
    subtype <sub-model>=<display name>                     by ordinal
    base <base>=<display name>                             by ordinal
    firmware id=<..> name=<..> ver=<..> deny=<..> devices=<a,b> bases=<a,b> subtypes=<a,b>
    variant <variant> name=<..> languageFilesPrefix=<..> firmwareFilePrefix=<..> psu=<..> firmwares=<id,id>
  names
    <Type.value>=<display name>                            by key
Panels come by type ordinal. An enumeration value that has no name prints as its number.

Usage: catalogue_reader.py <Configurations.dat>
"""
import re
import sys
import xml.etree.ElementTree as ET
import zlib

# Value names of the enumerations the catalogue uses, in ordinal order.
ENUMS = {
    "Epanel_Type": ["ptNONE", "ptRESERVED", "ptQV733", "ptQV736"],
    "Epanel_Variant": ["pvNONE", "pvQV736E", "pvQV736G", "pvQV736NE", "pvQV763", "pvQV783"],
    "EpanelPsu_Type": ["pstNONE", "pstVEM46R62", "pstVEM72R62", "pstVEM183R62"],
    "ELoopDeviceBase_Type": ["btNONE", "btNORMAL", "btISOLATOR", "btRELAY", "btSOUNDER", "btADDRESSABLE"],
    "ELoopDevice_Type": [
        "dtNONE", "dt326KM", "dt365K", "dt326M", "dt326WM", "dt326KW", "dtKEW322", "dtKEZ322", "dtKEZ326",
        "dtTOF322", "dtLH346", "dtLH356", "dtROF322", "dtZOF322", "dtHAX322", "dtNXB322", "dtYOF322",
        "dtVKH322", "dtJEV372", "dtJUK372", "dtHOQ322", "dtWUZ322", "dtVRGE3nn", "dtVRNO3nn", "dtVRGT5k",
        "dtVRNO5k", "dtPAX322", "dtJAX372", "dtVRTG322", "dtVRTG397", "dtVRTG5k", "dtQV122KM", "dtQV122K",
        "dtQV122M", "dtQV122KW", "dtQV182KF", "dtQV112FG", "dtQV112Fn", "dtQV112UEG", "dtQV112UEn",
        "dtQV112UOG", "dtQV116UOG", "dtQV112UOn", "dtQV117UOD", "dt372KM", "dt372K", "dt372M", "dt372KW",
        "dtUNKNOWN"],
    "ELoopDeviceSub_Type": [
        "dstNONE", "dstVRGE322D", "dstVRGE322Y", "dstVRGE372", "dstVRNO322D", "dstVRNO322Y", "dstVRNO372",
        "dstVRTG322D", "dstVRTG322Y", "dst112FD", "dst112FY", "dst117FD", "dst112UED", "dst112UEY",
        "dst117UED", "dst112UOD", "dst112UOY"],
}
NO_VALUE = 255  # an "id" that names no value of its enumeration


class CatalogueError(Exception):
    pass


def ordinal(enum, name):
    names = ENUMS[enum]
    return names.index(name) if name in names else NO_VALUE


def value_name(enum, value):
    names = ENUMS[enum]
    return names[value] if value < len(names) else str(value)


def first_child(element, tag):
    return element.find(tag)


def items(element, section, item):
    """Every child `item` of the first child `section`, in document order."""
    container = element.find(section)
    return [] if container is None else container.findall(item)


def version_from_text(text, parts):
    """Four parts cut at "."; a non-integer piece is the wildcard 65535; missing parts 0.
    An empty text leaves the version as it was."""
    if not text:
        return parts
    pieces = text.split(".")
    if pieces and pieces[-1] == "" and len(pieces) > 1:
        pieces = pieces[:-1]
    result = [0, 0, 0, 0]
    for i, piece in enumerate(pieces[:4]):
        result[i] = int(piece) if re.fullmatch(r"[+-]?[0-9]+", piece) else 65535
    return result


def version_text(parts):
    out = ""
    for i, part in enumerate(parts):
        if part == 65535:
            return out + "x"
        out += str(part) + ("." if i < 3 else "")
    return out


def keyed(element, section, item, enum, panel_type):
    """A dictionary section: "id" (value name) to "name"; a repeated id is a duplicate key."""
    table = {}
    for entry in items(element, section, item):
        key = ordinal(enum, entry.get("id")) if entry.get("id") is not None else 0
        if key in table:
            raise CatalogueError(f"duplicate {item} {key} in panel {panel_type}")
        table[key] = entry.get("name", "")
    return table


def read_panel(element):
    panel = {"name": element.get("name", ""), "type": 0}
    if element.get("id") is not None:
        panel["type"] = ordinal("Epanel_Type", element.get("id"))

    sheets = {}
    for sheet in items(element, "Datasheets", "Datasheet"):
        language = sheet.get("language")
        if language is not None and language not in sheets:
            sheets[language] = sheet.get("filename", "")
    panel["datasheets"] = sheets

    panel["psus"] = keyed(element, "PowerSupplyUnits", "PowerSupply", "EpanelPsu_Type", panel["type"])

    devices = []
    for entry in items(element, "LoopDevices", "LoopDevice"):
        if entry.get("id") is None:
            continue
        devices.append({
            "name": entry.get("name", entry.get("id")),
            "type": ordinal("ELoopDevice_Type", entry.get("id")),
            "typeId": int(entry.get("typeId", "0")),
            "subId": int(entry.get("subId", "0")),
            "datasheet": entry.get("datasheetFileName", ""),
        })
    panel["devices"] = devices

    panel["subtypes"] = keyed(element, "LoopDeviceSubtypes", "LoopDeviceSubtype", "ELoopDeviceSub_Type",
                              panel["type"])
    panel["bases"] = keyed(element, "LoopDeviceBases", "LoopDeviceBase", "ELoopDeviceBase_Type", panel["type"])

    firmwares = []
    for entry in items(element, "Firmwares", "Firmware"):
        if entry.get("id") is None:
            continue
        firmware = {
            "id": entry.get("id"),
            "name": entry.get("name", entry.get("id")),
            "ver": version_from_text(entry.get("ver", ""), [0, 0, 0, 0]),
            "deny": entry.get("denyDowngradeBelowVer", ""),
            "devices": [],
            "bases": set(),
            "subtypes": set(),
        }
        for ref in items(entry, "ManagedLoopDevices", "LoopDevice"):
            match = next((d for d in devices if value_name("ELoopDevice_Type", d["type"]) == ref.get("ref")), None)
            if match is not None:
                firmware["devices"].append(match["type"])
        for ref in items(entry, "ManagedLoopDeviceBases", "LoopDeviceBase"):
            for base in panel["bases"]:
                if value_name("ELoopDeviceBase_Type", base) == ref.get("ref"):
                    firmware["bases"].add(base)
        for ref in items(entry, "ManagedLoopDeviceSubtypes", "LoopDeviceSubtype"):
            for sub in panel["subtypes"]:
                if value_name("ELoopDeviceSub_Type", sub) == ref.get("ref"):
                    firmware["subtypes"].add(sub)
        firmwares.append(firmware)
    panel["firmwares"] = firmwares

    variants = []
    for entry in items(element, "Variants", "Variant"):
        if entry.get("id") is None:
            continue
        variant = {
            "name": entry.get("name", entry.get("id")),
            "variant": ordinal("Epanel_Variant", entry.get("id")),
            "languageFilesPrefix": entry.get("languageFilesPrefix", ""),
            "firmwareFilePrefix": "",
            "firmwares": [],
            "psu": 0,
        }
        managed = first_child(entry, "ManagedFirmwares")
        if managed is not None:
            variant["firmwareFilePrefix"] = entry.get("firmwareFilePrefix", "")
            for ref in managed.findall("Firmware"):
                match = next((f for f in firmwares if f["id"] == ref.get("ref")), None)
                if match is not None:
                    variant["firmwares"].append(match["id"])
        supply = first_child(entry, "PowerSupply")
        if supply is not None and supply.get("ref") is not None:
            variant["psu"] = ordinal("EpanelPsu_Type", supply.get("ref"))
        variants.append(variant)
    panel["variants"] = variants
    return panel


def read_catalogue(data):
    root = ET.fromstring(zlib.decompress(data))
    panels = {}
    if root.tag != "Configuration":
        return panels
    brand = next((b for b in root.findall("Brand") if b.get("id") == "Quorvanta"), None)
    if brand is None:
        return panels
    for element in brand.findall("Panel"):
        panel = read_panel(element)
        if panel["type"] in panels:
            raise CatalogueError(f"duplicate panel type {panel['type']}")
        panels[panel["type"]] = panel
    return panels


def name_table(panels):
    table = {}

    def add(enum, value, text):
        if value < len(ENUMS[enum]):
            table.setdefault(f"{enum}.{ENUMS[enum][value]}", text)

    for panel_type in range(len(ENUMS["Epanel_Type"])):
        panel = panels.get(panel_type)
        if panel is None:
            continue
        add("Epanel_Type", panel_type, panel["name"])
        for variant in panel["variants"]:
            add("Epanel_Variant", variant["variant"], variant["name"])
        for device in panel["devices"]:
            add("ELoopDevice_Type", device["type"], device["name"])
        for sub, text in panel["subtypes"].items():
            add("ELoopDeviceSub_Type", sub, text)
    return table


def dump(panels):
    lines = []
    for panel_type in sorted(panels):
        panel = panels[panel_type]
        lines.append(f"panel {value_name('Epanel_Type', panel_type)} name={panel['name']}")
        for language in sorted(panel["datasheets"]):
            lines.append(f"  datasheet {language}={panel['datasheets'][language]}")
        for psu in sorted(panel["psus"]):
            lines.append(f"  psu {value_name('EpanelPsu_Type', psu)}={panel['psus'][psu]}")
        for d in panel["devices"]:
            lines.append(f"  device {value_name('ELoopDevice_Type', d['type'])} name={d['name']} "
                         f"typeId={d['typeId']} subId={d['subId']} datasheet={d['datasheet']}")
        for sub in sorted(panel["subtypes"]):
            lines.append(f"  subtype {value_name('ELoopDeviceSub_Type', sub)}={panel['subtypes'][sub]}")
        for base in sorted(panel["bases"]):
            lines.append(f"  base {value_name('ELoopDeviceBase_Type', base)}={panel['bases'][base]}")
        for f in panel["firmwares"]:
            devices = ",".join(value_name("ELoopDevice_Type", t) for t in f["devices"])
            bases = ",".join(value_name("ELoopDeviceBase_Type", b) for b in sorted(f["bases"]))
            subs = ",".join(value_name("ELoopDeviceSub_Type", s) for s in sorted(f["subtypes"]))
            lines.append(f"  firmware id={f['id']} name={f['name']} ver={version_text(f['ver'])} "
                         f"deny={f['deny']} devices={devices} bases={bases} subtypes={subs}")
        for v in panel["variants"]:
            lines.append(f"  variant {value_name('Epanel_Variant', v['variant'])} name={v['name']} "
                         f"languageFilesPrefix={v['languageFilesPrefix']} "
                         f"firmwareFilePrefix={v['firmwareFilePrefix']} "
                         f"psu={value_name('EpanelPsu_Type', v['psu'])} firmwares={','.join(v['firmwares'])}")
    lines.append("names")
    table = name_table(panels)
    for key in sorted(table):
        lines.append(f"  {key}={table[key]}")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as catalogue_file:
        sys.stdout.write(dump(read_catalogue(catalogue_file.read())))
