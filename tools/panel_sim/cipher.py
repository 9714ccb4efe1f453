"""AES-128 in electronic-codebook mode, as the panel's IP interface enciphers frames.

The key is given as 32 hexadecimal characters; a pair that is not hexadecimal gives the byte 0.
A last block shorter than 16 bytes is filled with zero bytes.
"""

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

CLEAR_KEY = "0" * 32


def key_bytes(key_text):
    out = bytearray()
    for i in range(16):
        pair = key_text[2 * i:2 * i + 2]
        try:
            out.append(int(pair, 16) if len(pair) == 2 and pair.isascii() and pair.strip() == pair else 0)
        except ValueError:
            out.append(0)
    return bytes(out)


def is_clear(key_text):
    return key_text[:32] == CLEAR_KEY


def _pad(data):
    rest = len(data) % 16
    return data + bytes(16 - rest) if rest else data


def encrypt(data, key_text):
    enc = Cipher(algorithms.AES(key_bytes(key_text)), modes.ECB()).encryptor()
    return enc.update(_pad(data)) + enc.finalize()


def decrypt(data, key_text):
    dec = Cipher(algorithms.AES(key_bytes(key_text)), modes.ECB()).decryptor()
    return dec.update(_pad(data)) + dec.finalize()
