"""What the simulated panel remembers: its identity, firmware versions and programming pages.

Pages are kept by (page id, first parameter, second parameter). A page never written reads as
a page of its size full of zero bytes, which also satisfies the page checksum (sum 0), except
the pages the panel fills when it starts: the general options and the language names.
"""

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
    10: ("LABELS_ADDRESS_BOOK_PSTN", 768, 768, None),
    11: ("LABELS_MESSAGES_PSTN", 768, 768, None),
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
STRINGS_MAIN_CTRLR = 6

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
        self.pages = {}
        self.pending = {}
        self._start_pages(active_language, installer, second_installer, panel_id)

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
            self.write_page(STRINGS_MAIN_CTRLR, index, 0, page.ljust(self.page_size(STRINGS_MAIN_CTRLR), b"\0"))

    def page_size(self, page_id):
        entry = PAGES.get(page_id)
        if entry is None:
            return None
        return entry[1] if self.family == 1 else entry[2]

    def page_valid(self, page_id, page):
        if len(page) != self.page_size(page_id):
            return False
        return PAGES[page_id][3] != "neg" or sum(page) % 256 == 0

    def has_page(self, page_id, p1, p2):
        """Language names exist only for the panel's languages."""
        return page_id != STRINGS_MAIN_CTRLR or p1 < len(self.languages)

    def read_page(self, page_id, p1, p2):
        return self.pages.get((page_id, p1, p2), bytes(self.page_size(page_id)))

    def write_page(self, page_id, p1, p2, page):
        self.pages[(page_id, p1, p2)] = bytes(page)

    def stage_page(self, page_id, p1, p2, page):
        """Block-page writes take effect at the writing end."""
        self.pending[(page_id, p1, p2)] = bytes(page)

    def commit(self):
        self.pages.update(self.pending)
        self.pending.clear()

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
