"""What the simulated panel remembers: its identity, firmware versions, programming pages,
clock and the language string images sent to it.

Pages are kept by (page id, first parameter, second parameter). A page never written reads as
a page of its size full of zero bytes, which also satisfies the page checksum (sum 0), except
the pages the panel fills when it starts: the general options and the language names.
Block-page writes wait for the writing end; a factory reset brings back the start pages.

The date and time page is the panel's running clock (second, minute, hour, day, month,
year - 2000, sum byte). String pages are not kept as pages but written into the image of
their language: main controller strings (page number = second parameter x 256 + first page
byte, 64 bytes each), display strings (page number = second parameter, 64 bytes) and the
second family's string and help files (as the main controller's, 256 bytes each).
"""

import datetime
import time
import zlib

# Page id: (name, size on the first family, size on the second family, checksum rule)
# Rules: "neg" the 8-bit sum of the whole page is 0; None: the panel checks nothing.
PAGES = {
    1: ("LOOP_DEVICE", 64, 256, "neg"),
    2: ("ZONE", 64, 64, "neg"),
    3: ("PANEL_OUTPUT", 64, 64, "neg"),
    4: ("PANEL_OPTIONS", 64, 256, "neg"),
    5: ("DATE_TIME", 7, 7, None),
    6: ("STRINGS_MAIN_CTRLR", 65, 65, None),
    7: ("LABELS", 256, 256, "neg"),
    8: ("PERIPHERAL", 256, 256, None),
    9: ("STRINGS_UI_REP", 64, 64, None),
    10: ("LABELS_ADDRESS_BOOK_PSTN", 256, 256, None),  # one of three parts, first parameter 1-3
    11: ("LABELS_MESSAGES_PSTN", 256, 256, None),      # the same
    12: ("EVENT_CODE_SIA", 64, 64, "neg"),
    13: ("EVENT_CODE_CID", 64, 64, "neg"),
    14: ("PHONE_NUM_PANEL_EVENTS", 64, 64, "neg"),
    15: ("MESSAGES_PANEL_EVENTS", 64, 64, "neg"),
    16: ("PROGRAMMING_EVENTS_NETWORK_PANELS", 64, 64, "neg"),
    17: ("DAYLIGHT_SAVING_TIME_TABLE", 64, 64, "neg"),
    18: ("DATE_TIME_PERIOD_OF_PERIODIC_TEST", 64, 64, "neg"),
    19: ("IP_COMMUNICATOR_EVENTS", 64, 64, "neg"),
    20: ("NXB_THRESHOLDS_SETS", 64, 64, "neg"),
    21: ("SCREEN_SAVER", 256, 256, "neg"),
    22: ("STRINGS_QV736", 257, 257, None),
}
PANEL_OPTIONS = 4
DATE_TIME = 5
STRINGS_MAIN_CTRLR = 6
STRINGS_UI_REP = 9
STRINGS_QV736 = 22
# String pages: page id -> (bytes per page, whether the page starts with the page number's
# low byte while the second parameter carries its high byte).
STRING_PAGES = {STRINGS_MAIN_CTRLR: (64, True), STRINGS_UI_REP: (64, False), STRINGS_QV736: (256, True)}

# Version page slots (triples of major, minor, test) the console reads.
VERSION_SLOTS = {"main": 0, "loop": 1, "ui": 2, "pstn": 6}

# Where the general options page keeps what the console checks before it talks to a panel:
# family: {field: (offset, width)}.
OPTIONS_FIELDS = {
    1: {"installer": (5, 5), "language": (18, 1), "address": (29, 1)},
    2: {"installer": (0, 5), "language": (20, 1), "address": (36, 1), "panel_id": (55, 4),
        "installer2": (120, 5), "installer2_presence": (125, 1)},
}

# Network addresses on the panel's RS-485 bus besides the panel's own ('>' or '1'..'7').
REPEATER_ADDRESSES = range(0x11, 0x19)
MFI_ADDRESSES = range(ord("a"), ord("e"))
# The language name at the head of a main-controller strings page.
LANGUAGE_NAME_SIZE = 16


def crc32_msb(data):
    """CRC-32 fed most significant bit first, polynomial 0x04C11DB7, start 0xFFFFFFFF, no final
    inversion: the check word of the first family's main controller strings."""
    crc = 0xFFFFFFFF
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else crc << 1
            crc &= 0xFFFFFFFF
    return crc


def raw_panel_id(code, brand):
    """The panel ID with the brand's bit k in bit 7 of the character k places from the end."""
    raw = bytearray(c & 0x7F for c in code.encode("latin-1"))
    for k in range(len(raw)):
        if brand >> k & 1:
            raw[len(raw) - 1 - k] |= 0x80
    return bytes(raw)


class PanelMemory:
    def __init__(self, family=2, brand=0, type_code=4, address=ord(">"), versions=None,
                 repeaters=(), mfis=(), languages=("ENGLISH",), active_language=0,
                 installer="39472", second_installer=None, panel_id="0000"):
        self.family = family
        self.brand = brand
        self.type_code = type_code
        self.address = address
        self.versions = {"main": (1, 0, 40), "loop": (1, 0, 5), "ui": (1, 0, 7), "pstn": (1, 0, 3)}
        self.versions.update(versions or {})
        self.repeaters = list(repeaters)
        self.mfis = list(mfis)
        self.languages = list(languages)
        self.installers = [installer] + ([second_installer] if second_installer else [])
        self.start = (active_language, installer, second_installer, panel_id)
        self.pages = {}
        self.pending = []
        self.block_runs = 0
        self.stray_writing_ends = 0
        self.images = {}  # (string page id, first parameter): bytearray
        self.changed_images = set()
        self.notes = []   # what the panel noticed, for the log
        self.peripheral_result = (0, 0)  # result and section of peripheral programming
        self.peripheral_delay = 0.0      # seconds before its answer
        self.reply_delay = 0.0           # set by a command whose answer takes a while
        self.programmed = []             # peripherals programmed, in order
        self.boards = {}                 # peripheral index: its simulated board
        self.clock_base = datetime.datetime(2020, 1, 1)
        self.clock_set_at = time.monotonic()
        self._start_pages(*self.start)

    def factory_reset(self):
        self.pages.clear()
        self.pending.clear()
        self._start_pages(*self.start)
        self.notes.append("factory reset")

    def program_peripheral(self, peripheral):
        """The peripheral takes what the panel holds for it; returns the programming result and
        the section it names (a peripheral without a board of its own here takes anything)."""
        self.programmed.append(peripheral)
        board = self.boards.get(peripheral)
        return board.program(self.pages) if board else (0, 0)

    def clock(self):
        return self.clock_base + datetime.timedelta(seconds=int(time.monotonic() - self.clock_set_at))

    def main_strings_size(self):
        """The size of a main controller strings image, check word included."""
        return 8096 if self.family == 1 and self.versions["main"] < (3, 0, 0) else 32768

    def _start_pages(self, active_language, installer, second_installer, panel_id):
        options = bytearray(self.page_size(PANEL_OPTIONS))
        fields = OPTIONS_FIELDS[self.family]

        def put(field, value):
            offset, width = fields[field]
            options[offset:offset + width] = value[:width].ljust(width, b" ")

        put("installer", installer.encode("latin-1"))
        put("language", bytes((active_language,)))
        put("address", bytes((self.address,)))
        if self.family == 2:
            put("panel_id", raw_panel_id(panel_id, self.brand))
            if second_installer is not None:
                put("installer2", second_installer.encode("latin-1"))
                put("installer2_presence", b"\x02")
        options[-1] = (-sum(options[:-1])) & 0xFF
        self.write_page(PANEL_OPTIONS, 0, 0, bytes(options))
        for index, name in enumerate(self.languages):
            page = name.encode("latin-1")[:LANGUAGE_NAME_SIZE].ljust(LANGUAGE_NAME_SIZE, b" ")
            self.pages[(STRINGS_MAIN_CTRLR, index, 0)] = page.ljust(self.page_size(STRINGS_MAIN_CTRLR), b"\0")

    def page_size(self, page_id):
        entry = PAGES.get(page_id)
        if entry is None:
            return None
        return entry[1] if self.family == 1 else entry[2]

    def page_name(self, page_id):
        entry = PAGES.get(page_id)
        return entry[0] if entry else "unknown"

    def page_valid(self, page_id, page):
        if len(page) != self.page_size(page_id):
            return False
        return PAGES[page_id][3] != "neg" or sum(page) % 256 == 0

    def has_page(self, page_id, p1, p2):
        """Language names exist only for the panel's languages."""
        return page_id != STRINGS_MAIN_CTRLR or p1 < len(self.languages)

    def read_page(self, page_id, p1, p2):
        if page_id == DATE_TIME:
            now = self.clock()
            page = bytearray((now.second, now.minute, now.hour, now.day, now.month, now.year - 2000, 0))
            page[6] = (-sum(page)) & 0xFF
            return bytes(page)
        return self.pages.get((page_id, p1, p2), bytes(self.page_size(page_id)))

    def write_page(self, page_id, p1, p2, page):
        if page_id == DATE_TIME:
            self.set_clock(page)
        elif page_id in STRING_PAGES:
            self.write_string_page(page_id, p1, p2, page)
        else:
            self.pages[(page_id, p1, p2)] = bytes(page)

    def set_clock(self, page):
        try:
            self.clock_base = datetime.datetime(2000 + page[5], page[4], page[3], page[2], page[1], page[0])
            self.clock_set_at = time.monotonic()
            self.notes.append("clock set to %s" % self.clock_base.isoformat(sep=" "))
        except ValueError:
            self.notes.append("clock refused %s" % bytes(page[:6]).hex(" ").upper())

    def write_string_page(self, page_id, p1, p2, page):
        chunk, numbered = STRING_PAGES[page_id]
        number = p2 * 256 + page[0] if numbered else p2
        data = page[1:] if numbered else page
        image = self.images.setdefault((page_id, p1), bytearray())
        end = (number + 1) * chunk
        if len(image) < end:
            image.extend(bytes(end - len(image)))
        image[number * chunk:end] = data
        self.changed_images.add((page_id, p1))
        if page_id == STRINGS_MAIN_CTRLR and end == self.main_strings_size() // 64 * 64:
            self.notes.append(self.check_main_strings(p1))

    def check_main_strings(self, language):
        """Whether the main controller strings image of a language ends with its check word."""
        size = self.main_strings_size()
        image = self.images.get((STRINGS_MAIN_CTRLR, language), b"")
        if len(image) < size:
            return "main strings of language %d: CRC missing (%d of %d bytes received)" % (language, len(image), size)
        body, word = bytes(image[:size - 4]), int.from_bytes(image[size - 4:size], "big")
        expected = crc32_msb(body) if self.family == 1 else zlib.crc32(body)
        return "main strings of language %d: CRC %s" % (language, "ok" if word == expected else "wrong")

    def stage_page(self, page_id, p1, p2, page):
        """Block-page writes take effect at the writing end. The first block page after a
        writing end (or after the start) opens a block run."""
        self.pending.append((page_id, p1, p2, bytes(page)))

    def commit(self):
        """The writing end: takes the pending block pages and closes their run. A writing end
        without a block page before it closes nothing and is counted apart."""
        pending, self.pending = self.pending, []
        for entry in pending:
            self.write_page(*entry)
        if pending:
            self.block_runs += 1
        else:
            self.stray_writing_ends += 1
        return len(pending)

    def block_run_status(self):
        return "block runs ended %d, writing ends outside a run %d, block pages pending %d" % (
            self.block_runs, self.stray_writing_ends, len(self.pending))

    def version_page(self, address):
        """The version page of the panel or of a device on its bus; None for nobody there."""
        page = bytearray(29)
        if address == self.address:
            page[0] = (self.brand << 4) | self.type_code
            for name, slot in VERSION_SLOTS.items():
                page[1 + 3 * slot:4 + 3 * slot] = bytes(self.versions[name])
        elif address in REPEATER_ADDRESSES[:len(self.repeaters)]:
            page[1:4] = bytes(self.repeaters[address - REPEATER_ADDRESSES[0]])
        elif address in MFI_ADDRESSES[:len(self.mfis)]:
            page[1:4] = bytes(self.mfis[address - MFI_ADDRESSES[0]])
        else:
            return None
        page[28] = (-sum(page[:28])) & 0xFF
        return bytes(page)
