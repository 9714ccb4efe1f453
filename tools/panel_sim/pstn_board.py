"""The PSTN dialler board behind the panel (peripheral 6).

Programming: the console sends the board's 2048-byte memory image as eight PERIPHERAL pages
(first parameter 6, second parameter the part 0 to 7, 256 bytes each, no page checksum), which
the panel keeps, and then starts the peripheral programming of the board. The image is a list
of records from byte 0: address (2 bytes, high first), length (1 byte), data; zero bytes after
the last record; bytes 2046-2047 (high first) bring the 16-bit sum of bytes 0-2045 to 0. Each
record goes to the board's EEPROM section of the same number. The outcome is the panel's
programming result: 0 done (also when the panel holds no image at all: the board keeps its
memory), 2 a record whose length is not its section's (with the section), 3 an image that is
incomplete or whose sum does not close.

The board starts with its factory memory, but for the sections the simulated panel's
--pstn-section sets (a board programmed before).

Reading back: START_BRIDGE_READ (peripheral) opens the panel's bridge to the board,
PACKET_BRIDGE_READ passes a packet to the board and answers with the board's packet,
STOP_BRIDGE_READ (peripheral) closes it; packets and stops outside an open bridge get the
panel's "wrong command" (a start while it is open starts it afresh). The board's packets:
  80 08 SS SS          where section SSSS lies: 80 09 SS SS, data type, EEPROM address (2 bytes),
                       length; a section the board lacks has address 0 and length 0;
  80 0A AA AA NN       NN bytes of the EEPROM from address AAAA: 80 0B AA AA and the bytes.
"""

import commands

PERIPHERAL_PAGE = 8
PSTN = 6
IMAGE_SIZE = 2048
IMAGE_PARTS = 8
DATA_END = 2046
EEPROM_SIZE = 0x800
FIRST_ADDRESS = 0x100
PROG_DATA_RQST = 8
PROG_DATA_REPLY = 9
EEPROM_READ_RQST = 10
EEPROM_READ_REPLY = 11
PACKET = 0x80
WRONG_PERIPHERAL = 0x0B  # the panel's "wrong peripheral index"


def _sections():
    """Section: (length, factory bytes), in the order the EEPROM holds them."""
    table = {}
    for i in range(32):
        table[101 + i] = (20, bytes((0xFF,)) * 20)   # telephone number of entry i, 0xFF after its end
    for i in range(32):
        table[141 + i] = (1, b"\x00")                # behaviour of entry i
    for i in range(32):
        table[181 + i] = (5, bytes(5))               # customer code of entry i, one digit a byte
    table[300] = (2, b"\x10\x00")                   # dialling option flags
    table[320] = (1, b"\x03")                       # call attempts
    table[321] = (1, b"\x00")                       # play delay
    table[322] = (1, b"\x03")                       # iterations
    table[323] = (1, b"\x01")                       # rings
    for k in (1, 2, 3):                             # the board's own events 1-3
        table[610 + k] = (4, bytes(4))              # targets, bit i = entry i
        table[620 + k] = (3, bytes((1, k + 1, 0)))  # voice message record
        table[630 + k] = (3, bytes(3))              # Contact-ID code, three 4-bit digits
        table[640 + k] = (2, bytes(2))              # SIA code
    return table


SECTIONS = _sections()


class PstnBoard:
    def __init__(self, log, presets=None):
        """presets: section number -> the bytes the board's memory holds there at the start
        (as a board programmed before); a section it lacks or of another length is refused."""
        self.log = log
        self.places = {}
        address = FIRST_ADDRESS
        for number in sorted(SECTIONS):
            self.places[number] = address
            address += SECTIONS[number][0]
        self.eeprom = bytearray(EEPROM_SIZE)
        for number, (length, factory) in SECTIONS.items():
            self.eeprom[self.places[number]:self.places[number] + length] = factory
        for number, data in (presets or {}).items():
            if number not in SECTIONS:
                raise ValueError("the PSTN board has no section %d" % number)
            if len(data) != SECTIONS[number][0]:
                raise ValueError("PSTN board section %d holds %d bytes" % (number, SECTIONS[number][0]))
            self.eeprom[self.places[number]:self.places[number] + len(data)] = data
        self.bridge_open = False
        self.sections_asked = []

    def command_table(self):
        return {
            0xBE0E: ("START_BRIDGE_READ", self.start_read),
            0xBE0F: ("PACKET_BRIDGE_READ", self.packet),
            0xBE10: ("STOP_BRIDGE_READ", self.stop_read),
        }

    # --- programming ---------------------------------------------------------------------
    def program(self, pages):
        """Takes the image from the panel's PERIPHERAL pages; returns (result, section)."""
        parts = [pages.get((PERIPHERAL_PAGE, PSTN, part)) for part in range(IMAGE_PARTS)]
        if not any(parts):
            self.log("no image sent: the board keeps its memory")
            return 0, 0
        image = b"".join(part or b"" for part in parts)
        if len(image) != IMAGE_SIZE or (sum(image[:DATA_END]) + int.from_bytes(image[DATA_END:], "big")) & 0xFFFF:
            self.log("no valid image to program")
            return 3, 0
        records = []
        position = 0
        while position + 3 <= DATA_END:
            number, length = int.from_bytes(image[position:position + 2], "big"), image[position + 2]
            if number not in SECTIONS or position + 3 + length > DATA_END:
                break
            if length != SECTIONS[number][0]:
                self.log("section %d: %d bytes, the board keeps %d" % (number, length, SECTIONS[number][0]))
                return 2, number
            records.append((number, image[position + 3:position + 3 + length]))
            position += 3 + length
        for number, data in records:
            self.eeprom[self.places[number]:self.places[number] + len(data)] = data
        self.log("programmed: %d records" % len(records))
        return 0, 0

    # --- the panel's read bridge ------------------------------------------------------------
    def start_read(self, panel, data):
        if len(data) < 1:
            raise commands.PanelError(commands.WRONG_LENGTH)
        if data[0] != PSTN:
            raise commands.PanelError(WRONG_PERIPHERAL)
        self.bridge_open = True
        self.sections_asked = []
        self.log("read bridge open")
        return bytes(data[0:1])

    def stop_read(self, panel, data):
        if len(data) < 1:
            raise commands.PanelError(commands.WRONG_LENGTH)
        if not self.bridge_open or data[0] != PSTN:
            raise commands.PanelError(commands.WRONG_COMMAND)
        self.bridge_open = False
        self.log("read bridge closed after sections %s" % " ".join(map(str, self.sections_asked)))
        return bytes(data[0:1])

    def packet(self, panel, data):
        if not self.bridge_open:
            raise commands.PanelError(commands.WRONG_COMMAND)
        if len(data) >= 4 and data[0] == PACKET and data[1] == PROG_DATA_RQST:
            number = int.from_bytes(data[2:4], "big")
            self.sections_asked.append(number)
            length = SECTIONS[number][0] if number in SECTIONS else 0
            place = self.places.get(number, 0)
            return bytes((PACKET, PROG_DATA_REPLY)) + data[2:4] + bytes((0,)) + place.to_bytes(2, "big") + bytes((length,))
        if len(data) >= 5 and data[0] == PACKET and data[1] == EEPROM_READ_RQST:
            address, count = int.from_bytes(data[2:4], "big"), data[4]
            return bytes((PACKET, EEPROM_READ_REPLY)) + data[2:4] + bytes(self.eeprom[address:address + count])
        raise commands.PanelError(commands.WRONG_LENGTH)
