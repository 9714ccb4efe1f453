#!/usr/bin/python3
"""Writes a firmware package as the maker's tool lays it out, for the upgrade tests.

Usage: make_fw_package.py IMAGES_JSON_FILE KEY_HEX OUT

IMAGES_JSON_FILE holds a list of {"product": n, "fw": n, "version": [a, b, c, d], "data": hex}.
Layout: a 4096-byte table of 128 entries of 32 bytes (product code 16-bit little-endian,
firmware identifier, spare, the image's CRC-32 complemented, 4 spare bytes, length, version
a.b.c.d, offset in the image area, 8 spare bytes; numbers big-endian), then the images one
after the other; the whole file AES-128 ECB, zero-padded to whole blocks.
"""

import json
import sys
import zlib

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes


def main():
    with open(sys.argv[1]) as file:
        images = json.load(file)
    key, out = bytes.fromhex(sys.argv[2]), sys.argv[3]
    header, area = bytearray(4096), bytearray()
    for i, image in enumerate(images):
        data = bytes.fromhex(image["data"])
        recorded = zlib.crc32(data) ^ 0xFFFFFFFF
        header[32 * i:32 * i + 32] = (image["product"].to_bytes(2, "little") + bytes([image["fw"], 0])
                                      + recorded.to_bytes(4, "big") + bytes(4) + len(data).to_bytes(4, "big")
                                      + bytes(image["version"]) + len(area).to_bytes(4, "big") + bytes(8))
        area += data
    plain = bytes(header) + bytes(area)
    plain += bytes(-len(plain) % 16)
    encryptor = Cipher(algorithms.AES(key), modes.ECB()).encryptor()
    with open(out, "wb") as file:
        file.write(encryptor.update(plain) + encryptor.finalize())


if __name__ == "__main__":
    main()
