"""The panel's application commands: one table entry per command it answers.

A request's frame data is the 16-bit application command (0xBE00 + n) and its application data;
a handler returns the application data of the reply, which carries the same command, or raises
PanelError for the panel's error reply (command 0xBE5A with one code byte).
"""

ERROR_REPLY = 0xBE5A

# Codes of the panel's error reply used here.
WRONG_LENGTH = 0x02
NOT_A_BE_CMD = 0x03
WRONG_PAGE_CKSUM = 0x05
WRONG_LANGUAGE_IDX = 0x0F
WRONG_RT_DATA_IDX = 0x13
WRONG_PANEL_IDX = 0x14
WRONG_USER_INTERFACE_COMMAND_CODE = 0x17
WRONG_INSTALLER_CODE = 0x18
WRONG_COMMAND = 0x19


class PanelError(Exception):
    def __init__(self, code):
        super().__init__("panel error 0x%02X" % code)
        self.code = code


def read_version(panel, data):
    if len(data) < 1:
        raise PanelError(WRONG_LENGTH)
    page = panel.version_page(data[0])
    if page is None:
        raise PanelError(WRONG_PANEL_IDX)
    return page


def _page_header(panel, data):
    if len(data) < 3:
        raise PanelError(WRONG_LENGTH)
    page_id, p1, p2 = data[0], data[1], data[2]
    if panel.page_size(page_id) is None:
        raise PanelError(WRONG_COMMAND)
    return page_id, p1, p2


def _page_body(panel, data):
    page_id, p1, p2 = _page_header(panel, data)
    page = data[3:]
    if len(page) != panel.page_size(page_id):
        raise PanelError(WRONG_LENGTH)
    if not panel.page_valid(page_id, page):
        raise PanelError(WRONG_PAGE_CKSUM)
    return page_id, p1, p2, page


def read_parameters(panel, data):
    page_id, p1, p2 = _page_header(panel, data)
    if not panel.has_page(page_id, p1, p2):
        raise PanelError(WRONG_LANGUAGE_IDX)
    return panel.read_page(page_id, p1, p2)


def write_single_page(panel, data):
    page_id, p1, p2, page = _page_body(panel, data)
    panel.write_page(page_id, p1, p2, page)
    return bytes((page_id, p1, p2))


def write_block_page(panel, data):
    page_id, p1, p2, page = _page_body(panel, data)
    panel.stage_page(page_id, p1, p2, page)
    return bytes((page_id, p1, p2))


def writing_end(panel, data):
    committed = panel.commit()
    if committed:
        panel.notes.append("writing end: %d block pages committed, block run %d" % (committed, panel.block_runs))
    else:
        panel.notes.append("writing end outside a block run")
    return b""


def factory_reset(panel, data):
    panel.factory_reset()
    return b""


def peripheral_programming(panel, data):
    """The peripheral takes the programming it was sent; the result (0 done, 1 not responding,
    2 a section's length, 3 no data, 4 EEPROM write) is the scripted one, else the peripheral's
    own, and comes after the scripted delay."""
    if len(data) < 1:
        raise PanelError(WRONG_LENGTH)
    result, section = panel.peripheral_result
    panel.reply_delay = panel.peripheral_delay
    if result == 0:
        result, section = panel.program_peripheral(data[0])
    panel.notes.append("peripheral %d programming: result %d" % (data[0], result))
    return bytes((data[0], result)) + section.to_bytes(2, "big")


def update_language_display(panel, data):
    """Active language, the panel's address character (or 0) and eight language slots
    (0x11 + slot for a language present, 0 for none)."""
    if len(data) < 10:
        raise PanelError(WRONG_LENGTH)
    if data[1] not in (0, panel.address):
        raise PanelError(WRONG_PANEL_IDX)
    panel.notes.append("language display: active %d address %02X slots %s" % (data[0], data[1], data[2:10].hex(" ").upper()))
    return b""


# Application command: (name, handler). Later commands are one more line each.
COMMANDS = {
    0xBE01: ("READ_VERSION", read_version),
    0xBE02: ("READ_PARAMETERS", read_parameters),
    0xBE03: ("WRITE_SINGLE_PAGE", write_single_page),
    0xBE04: ("WRITE_BLOCK_PAGE", write_block_page),
    0xBE05: ("WRITING_END", writing_end),
    0xBE0D: ("FACTORY_DEFAULTS", factory_reset),
    0xBE11: ("PERIPHERAL_PROGRAMMING", peripheral_programming),
    0xBE12: ("UPDATE_DISPLAY_LANGUAGE", update_language_display),
}


def answer(panel, frame_data):
    """Returns (application command, application data) of the reply to one request."""
    command = int.from_bytes(frame_data[0:2].ljust(2, b"\0"), "big")
    if frame_data[:1] != b"\xBE":
        return ERROR_REPLY, bytes((NOT_A_BE_CMD,))
    entry = COMMANDS.get(command)
    if entry is None:
        return ERROR_REPLY, bytes((WRONG_COMMAND,))
    try:
        return command, entry[1](panel, frame_data[2:])
    except PanelError as error:
        return ERROR_REPLY, bytes((error.code,))


# The page requests the journal decodes: application command -> how the request is noted.
PAGE_REQUESTS = {0xBE02: "page read", 0xBE03: "page write single", 0xBE04: "page write block"}


def page_request_note(panel, frame_data):
    """The journal's decoded line of a page request: the page id with the panel's name for it
    and the two parameters; None for any other request or one too short to name a page."""
    command = int.from_bytes(frame_data[0:2].ljust(2, b"\0"), "big")
    kind = PAGE_REQUESTS.get(command)
    if kind is None or len(frame_data) < 5:
        return None
    page_id, p1, p2 = frame_data[2], frame_data[3], frame_data[4]
    return "%s: page %d %s parameters %d %d" % (kind, page_id, panel.page_name(page_id), p1, p2)


def command_name(command):
    entry = COMMANDS.get(command)
    return entry[0] if entry else "0x%04X" % command
