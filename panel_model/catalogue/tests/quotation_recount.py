#!/usr/bin/env python3
"""Recounts the request for quotation of an installation file, from the file alone.

Reads the installation element of the file given and prints "code quantity" per product code,
codes ascending, quantities summed over the whole installation. The rules are those of the
quotation: the panel by family and variant; IP (10) and PSTN (11) communicators and the
repeaters (20) and MFIs (21) that are fitted and draw on the panel's supply; per logic loop the
devices of the models the loop allows, by model and sub-model; the bases of the devices that
need one (500-503); the remote LEDs (30). A device or panel without a product code counts
under code 0.
"""
import sys
import xml.etree.ElementTree as ET
from collections import Counter

PANEL_CODES = {(2, 4): 1, (2, 5): 2, (3, 1): 3, (3, 2): 4, (3, 3): 5}
MODEL_CODES = {
    1: 100, 2: 101, 3: 102, 4: 103, 5: 104, 6: 105, 7: 106, 8: 106, 9: 108, 10: 109, 11: 110,
    12: 111, 13: 112, 14: 113, 15: 114, 16: 115, 17: 116, 18: 117, 19: 118, 20: 119, 21: 120,
    24: 123, 25: 124, 26: 125, 27: 126, 29: 128, 30: 129, 31: 200, 33: 202, 36: 205, 38: 209,
    40: 213, 41: 214, 43: 217,
}
SUB_MODEL_CODES = {1: 130, 2: 131, 3: 132, 4: 133, 5: 134, 6: 135, 7: 136, 8: 137, 9: 206,
                   10: 207, 11: 208, 12: 210, 13: 211, 14: 212, 15: 215, 16: 216}
BASE_CODES = {1: 500, 2: 501, 3: 502, 4: 503}
PSTN, IP = 1, 2
PRESENT = {2, 3}


def number(element, name, default=0):
    text = element.get(name)
    return default if text is None else int(text)


def flag(element, name):
    return element.get(name, "false").lower() in ("true", "1")


def fitted_on_panel_supply(element, presence):
    return number(element, presence) in PRESENT and not flag(element, "hasOwnPsu")


def recount(installation):
    totals = Counter()
    for panel in installation.find("panels").findall("panel"):
        totals[PANEL_CODES.get((number(panel, "type"), number(panel, "variant")), 0)] += 1
        for communicator in panel.find("communicators").findall("communicator"):
            if fitted_on_panel_supply(communicator, "presence"):
                kind = number(communicator, "type")
                if kind == IP:
                    totals[10] += 1
                elif kind == PSTN:
                    totals[11] += 1
        for container, item, code in (("reps", "rep", 20), ("mfis", "mfi", 21)):
            devices = panel.find(container)
            if devices is not None:
                totals[code] += sum(fitted_on_panel_supply(d, "present") for d in devices.findall(item))
        for loop in panel.find("logicLoops"):
            allowed_element = loop.find("allowedDeviceTypes")
            allowed = set() if allowed_element is None else {number(d, "type") for d in allowed_element}
            devices = loop.find("devices")
            for device in ([] if devices is None else devices.findall("device")):
                model = number(device, "deviceType")
                if model in allowed:
                    sub_model = number(device, "subType")
                    code = SUB_MODEL_CODES[sub_model] if sub_model else MODEL_CODES.get(model, 0)
                    totals[code] += 1
                if flag(device, "needsBase") and number(device, "baseType") in BASE_CODES:
                    totals[BASE_CODES[number(device, "baseType")]] += 1
            physical = loop.find("pLoops")
            totals[30] += sum(number(p, "remoteLedsNum") for p in ([] if physical is None else physical))
    return {code: quantity for code, quantity in totals.items() if quantity}


def main():
    root = ET.parse(sys.argv[1]).getroot()
    installation = root if root.tag == "installation" else root.find("installation")
    for code, quantity in sorted(recount(installation).items()):
        print(code, quantity)


if __name__ == "__main__":
    main()
