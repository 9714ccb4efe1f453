"""The panel's IP interface board as it answers on its own TCP port.

Its settings live in numbered sections of a small EEPROM. The console asks where a section lies
(PROG_DATA_RQST, answered with PROG_DATA_REPLY: section, a spare byte, start address, length;
length 0 for a section the board does not have), then reads the bytes (EEPROM_READ_RQST: address
and count, answered with EEPROM_READ_REPLY: the address again and the bytes) or writes them
(EEPROM_WRITE: address and bytes, answered with ACK, or NACK when refused).

Writing 55 55 55 55 to section 700 restarts the board, 96 96 96 96 restores the factory settings
and restarts it. A restart takes the board code (section 6, two BCD bytes) and the cipher key
(sections 4 and 5, sixteen bytes) from the EEPROM. Firmware blocks are written with EEPROM_WRITE
at block numbers from the address of section 709 on, each as long as section 711 says.
"""

import ipaddress

import cipher

ACK = 4
NACK = 5
PROG_DATA_RQST = 8
PROG_DATA_REPLY = 9
EEPROM_READ_RQST = 10
EEPROM_READ_REPLY = 11
EEPROM_WRITE = 12

LINK_COMMANDS = {PROG_DATA_RQST: "PROG_DATA_RQST", EEPROM_READ_RQST: "EEPROM_READ_RQST",
                 EEPROM_WRITE: "EEPROM_WRITE", PROG_DATA_REPLY: "PROG_DATA_REPLY",
                 EEPROM_READ_REPLY: "EEPROM_READ_REPLY", ACK: "ACK", NACK: "NACK"}

EEPROM_SIZE = 0x400
FIRMWARE_START = 0x1000
BLOCK_SIZE = 256
RESET = bytes((0x55,) * 4)
FACTORY_RESET = bytes((0x96,) * 4)


def dotted(text):
    return ipaddress.IPv4Address(text).packed


def word(value):
    return value.to_bytes(2, "big")


def bcd(code):
    digits = "%04d" % code
    return bytes((int(digits[0]) << 4 | int(digits[1]), int(digits[2]) << 4 | int(digits[3])))


# Section: (length, factory value or None for zeros). The EEPROM holds them in this order.
SECTIONS = {
    712: (1, b"\x05"),
    1: (4, dotted("0.0.0.0")),                  # board address, 0.0.0.0 = DHCP
    2: (4, dotted("255.0.0.0")),                # subnet mask
    8: (4, dotted("0.0.0.0")),                  # gateway
    703: (1, b"\x00"),                          # bit 0 fixed speed, bit 1 100 Mbps, bit 2 full duplex
    4: (8, None),                               # cipher key bytes 1-8
    5: (8, None),                               # cipher key bytes 9-16
    19: (2, word(3064)),                        # board port
    21: (2, word(3062)),                        # pass-through port
    6: (2, bcd(2571)),                          # board code
    702: (1, b"\x14"),                          # idle time-out, s
    805: (6, bytes.fromhex("001B7A000102")),    # MAC address
    806: (4, bytes((1, 0, 2, 0))),              # board firmware
    808: (4, bytes((1, 0, 0, 0))),              # boot loader
    901: (4, dotted("192.168.1.50")),           # address in use
    3: (5, bytes(5)),                           # customer code, ten hex digits
    7: (4, dotted("0.0.0.0")),                  # receiver 1 address
    9: (2, word(3060)),                         # receiver 1 local port
    10: (2, word(3061)),                        # receiver 1 remote port
    11: (4, dotted("0.0.0.0")),
    13: (2, word(3065)),
    14: (2, word(3066)),
    15: (4, dotted("0.0.0.0")),
    17: (2, word(40000)),
    18: (2, word(40001)),
    23: (1, b"\x01"),                           # supervision on
    701: (1, b"\x05"),                          # supervision period, s
    24: (2, word(70)),                          # receiver failure time, s
    25: (2, word(70)),                          # receiver restoral time, s
    713: (1, b"\x00"),                          # output closes on trouble
    716: (1, b"\x00"),                          # LED on link trouble (firmware above 0.9.12)
    717: (1, b"\x02"),                          # LED on network trouble (firmware above 0.9.12)
    35: (1, b"\x00"),                           # the same two on older firmware
    36: (1, b"\x02"),
    33: (1, b"\x00"),                           # output on link trouble, bit 2
    34: (1, b"\x01"),                           # output on network trouble, bit 0
    700: (4, None),                             # command: restart or factory settings
    711: (2, word(BLOCK_SIZE)),                 # firmware block size
}


class IpBoard:
    def __init__(self, code=2571, key_text="0" * 32, presets=None):
        self.layout = {}
        address = 0
        for section, (length, _) in SECTIONS.items():
            self.layout[section] = (address, length)
            address += length
        assert address <= EEPROM_SIZE
        self.factory = bytearray(EEPROM_SIZE)
        for section, (length, value) in SECTIONS.items():
            if value is not None:
                self.put(self.factory, section, value)
        self.put(self.factory, 6, bcd(code))
        key = cipher.key_bytes(key_text)
        self.put(self.factory, 4, key[:8])
        self.put(self.factory, 5, key[8:])
        self.eeprom = bytearray(self.factory)
        for section, value in (presets or {}).items():
            self.put(self.eeprom, section, value)
        self.firmware = {}
        self.busy = False
        self.restarts = 0
        self.apply()

    def put(self, memory, section, value):
        address, length = self.layout[section]
        if len(value) != length:
            raise ValueError("section %d holds %d bytes" % (section, length))
        memory[address:address + length] = value

    def section(self, number):
        address, length = self.layout[number]
        return bytes(self.eeprom[address:address + length])

    def apply(self):
        """What a restart reads from the EEPROM."""
        self.code_bcd = self.section(6)
        self.key_text = (self.section(4) + self.section(5)).hex().upper()

    def answer(self, command, data):
        """Returns (link command, data) of the reply to one request, and whether it restarts."""
        if command == PROG_DATA_RQST and len(data) >= 2:
            number = int.from_bytes(data[:2], "big")
            address, length = self.layout.get(number, (0, 0))
            if number == 709:
                address, length = FIRMWARE_START, 1
            return (PROG_DATA_REPLY, data[:2] + b"\0" + word(address) + bytes((length,))), None
        if command == EEPROM_READ_RQST and len(data) >= 3:
            address, count = int.from_bytes(data[:2], "big"), data[2]
            if address + count > EEPROM_SIZE:
                return (NACK, b""), None
            return (EEPROM_READ_REPLY, data[:2] + bytes(self.eeprom[address:address + count])), None
        if command == EEPROM_WRITE and len(data) >= 2:
            return self.write(int.from_bytes(data[:2], "big"), bytes(data[2:]))
        return (NACK, b""), None

    def write(self, address, data):
        if address >= FIRMWARE_START:
            if len(data) != BLOCK_SIZE:
                return (NACK, b""), None
            self.firmware[address] = data
            return (ACK, b""), None
        if not data or address + len(data) > EEPROM_SIZE:
            return (NACK, b""), None
        self.eeprom[address:address + len(data)] = data
        command_at, _ = self.layout[700]
        if address == command_at and data == RESET:
            return (ACK, b""), "restart"
        if address == command_at and data == FACTORY_RESET:
            self.eeprom[:] = self.factory
            return (ACK, b""), "factory settings"
        return (ACK, b""), None

    def restart(self):
        self.restarts += 1
        self.apply()

    def firmware_image(self):
        return b"".join(self.firmware[a] for a in sorted(self.firmware))
