"""What the simulated panel remembers: its identity, firmware versions and programming pages.

Pages are kept by (page id, first parameter, second parameter). A page never written reads as
a page of its size full of zero bytes, which also satisfies the page checksum (sum 0).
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

# Version page slots (triples of major, minor, test) the console reads.
VERSION_SLOTS = {"main": 0, "loop": 1, "ui": 2, "pstn": 6}


class PanelMemory:
    def __init__(self, family=2, brand=0, type_code=4, address=ord(">"), versions=None):
        self.family = family
        self.brand = brand
        self.type_code = type_code
        self.address = address
        self.versions = {"main": (1, 0, 40), "loop": (1, 0, 5), "ui": (1, 0, 7), "pstn": (1, 0, 3)}
        self.versions.update(versions or {})
        self.pages = {}
        self.pending = {}

    def page_size(self, page_id):
        entry = PAGES.get(page_id)
        if entry is None:
            return None
        return entry[1] if self.family == 1 else entry[2]

    def page_valid(self, page_id, page):
        if len(page) != self.page_size(page_id):
            return False
        return PAGES[page_id][3] != "neg" or sum(page) % 256 == 0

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

    def version_page(self):
        page = bytearray(29)
        page[0] = (self.brand << 4) | self.type_code
        for name, slot in VERSION_SLOTS.items():
            page[1 + 3 * slot:4 + 3 * slot] = bytes(self.versions[name])
        page[28] = (-sum(page[:28])) & 0xFF
        return bytes(page)
