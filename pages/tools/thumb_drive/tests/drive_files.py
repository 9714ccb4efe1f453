"""Checks thumb-drive files as the panel would, apart from the console's own code.

  drive_files.py prog <file> <key hex>   deciphers with openssl (AES-128-ECB, no padding),
                                         checks the CRC and prints "ok <panel id hex> <crc hex>"
  drive_files.py audio <file> <slots>    checks the size and the CRC and prints
                                         "ok <samples of slot 0> <samples of slot 1> ..."
Any fault is printed as "bad <what>".
"""
import struct
import subprocess
import sys
import zlib

HEADER = 4096
IDENTITY = 32
FIRST_SLOT = 98304
SLOT = 49152


def check_prog(path, key):
    plain = subprocess.run(['openssl', 'enc', '-d', '-aes-128-ecb', '-nopad', '-K', key, '-in', path],
                           check=True, capture_output=True).stdout
    if len(plain) <= HEADER:
        return 'bad size %d' % len(plain)
    stored = struct.unpack('>I', plain[16:20])[0]
    computed = zlib.crc32(plain[IDENTITY:]) & 0xFFFFFFFF
    if stored != computed:
        return 'bad crc %08x %08x' % (stored, computed)
    return 'ok %s %08x' % (plain[4:8].hex(), stored)


def check_audio(path, slots):
    data = open(path, 'rb').read()
    size = FIRST_SLOT + (slots - 1) * SLOT + 4
    if len(data) != size:
        return 'bad size %d %d' % (len(data), size)
    if struct.unpack('>I', data[-4:])[0] != zlib.crc32(data[:-4]) & 0xFFFFFFFF:
        return 'bad crc'
    counts = []
    offset = 0
    for slot in range(slots):
        if data[offset:offset + 3] != b'TAF':
            return 'bad slot %d' % slot
        counts.append(str(struct.unpack('<I', data[offset + 4:offset + 8])[0]))
        offset += FIRST_SLOT if slot == 0 else SLOT
    return 'ok ' + ' '.join(counts)


if __name__ == '__main__':
    if sys.argv[1] == 'prog':
        print(check_prog(sys.argv[2], sys.argv[3]))
    else:
        print(check_audio(sys.argv[2], int(sys.argv[3])))
