#!/usr/bin/env python3
"""Lays out the product catalogue beside the program at build time.

- Configurations.xml is compressed into one zlib stream, resources/Configurations.dat.
- For every firmware that a variant offers, the variant's panel-language files are copied from
  resources/panel_language/<LANGUAGE>/<prefix>.lcd to
  language/<LANGUAGE>/<LANGUAGE>_<prefix>-<version with "_">.lcd, the names under which the
  console looks them up.

Usage: build_catalogue.py <Configurations.xml> <panel_language folder> <runtime folder> <stamp>
"""
import pathlib
import sys
import xml.etree.ElementTree as ET
import zlib


def write_if_changed(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def panel_language_files(catalogue):
    """(prefix, version text with "_") of every firmware of every variant."""
    brand = next(b for b in catalogue.findall("Brand") if b.get("id") == "Quorvanta")
    for panel in brand.findall("Panel"):
        versions = {f.get("id"): f.get("ver") for f in panel.find("Firmwares").findall("Firmware")}
        for variant in panel.find("Variants").findall("Variant"):
            for ref in variant.find("ManagedFirmwares").findall("Firmware"):
                yield variant.get("languageFilesPrefix"), versions[ref.get("ref")].replace(".", "_")


def main(xml_path, languages_dir, runtime_dir, stamp):
    xml_path, languages_dir, runtime_dir = map(pathlib.Path, (xml_path, languages_dir, runtime_dir))
    source = xml_path.read_bytes()
    write_if_changed(runtime_dir / "resources" / "Configurations.dat", zlib.compress(source, 9))
    for language_dir in sorted(p for p in languages_dir.iterdir() if p.is_dir()):
        language = language_dir.name
        for prefix, version in sorted(set(panel_language_files(ET.fromstring(source)))):
            text = (language_dir / f"{prefix}.lcd").read_bytes()
            write_if_changed(runtime_dir / "language" / language / f"{language}_{prefix}-{version}.lcd", text)
    pathlib.Path(stamp).touch()


if __name__ == "__main__":
    main(*sys.argv[1:])
