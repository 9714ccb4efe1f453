"""The panel's live side: its event log, its real-time states and the remote keypad.

Event log: READ_LOG (address character, page command) hands out 256-byte pages of 16 records
of 16 bytes (first family) or 8 of 32 (second family), newest first. Page command 0x00 starts
at the first page, 0x55 goes to the next one and 0xFF sends the last page again; after the last
page (and for an empty log at once) the answer is A5 5A. A record's last byte is the 8-bit sum
of its other bytes; a short last page is filled with all-zero records. A bad page (--log-bad-page)
goes out once with its first record's sum spoilt.

Real time: RT_PANEL (address character) answers the 2 status bytes, RT_ZONE (address character,
block of 64 zones) one state byte per zone, RT_LOOP (wire loop, datum) the loop's state (1:
scanning) and one byte per address 1-250. Zone and device disablements made by RT_ACTION show
in bit 2 of the zone byte and bit 0 of the device's enable byte (datum 7).

Keypad and actions: KEYBOARD_COMMAND_SIMULATE (key 1-5, access code) and RT_ACTION (1 enable /
2 disable, a 5-character access code, target 1 device / 2 zone, three data bytes: loop, address,
channel or zone high byte, low byte, 0). An access code that is neither an installer's nor
--user-code gets the error reply 0x18.
"""

import commands

LOG_PAGE = 256
LOG_END = b"\xA5\x5A"
FIRST_PAGE, NEXT_PAGE, SAME_PAGE = 0x00, 0x55, 0xFF
LOOP_ADDRESSES = 250
SCANNING = 1
ZONES_PER_BLOCK = 64
ZONE_DISABLED_BIT = 2
DEVICE_STATE, DEVICE_ENABLE = 0, 7
ACTION_ENABLE, ACTION_DISABLE = 1, 2
TARGET_DEVICE, TARGET_ZONE = 1, 2
ACCESS_CODE = 5


def log_record(number, size):
    """Record `number` (from 0): a type byte that is never 0x00 or 0xFF, the number, a running
    pattern, and the sum byte."""
    body = bytearray(size - 1)
    body[0] = 1 + number % 0xF0
    body[1:3] = number.to_bytes(2, "big")
    for i in range(3, size - 1):
        body[i] = (number + i) & 0xFF
    return bytes(body) + bytes((sum(body) & 0xFF,))


class PanelLive:
    def __init__(self, log, family, records=0, bad_page=None, rt_panel=b"\0\0", rt_zones=None,
                 rt_devices=None, user_code=None):
        self.log = log
        self.record_size = 16 if family == 1 else 32
        self.records = [log_record(i, self.record_size) for i in range(records)]
        self.bad_page = bad_page
        self.page = None
        self.rt_panel = bytes(rt_panel)
        self.rt_zones = dict(rt_zones or {})      # zone index: state byte
        self.rt_devices = dict(rt_devices or {})  # (wire loop, address): state byte
        self.user_code = user_code
        self.disabled_zones = set()
        self.disabled_devices = set()            # (logic loop from 0, address)

    def command_table(self):
        return {
            0xBE08: ("READ_LOG", self.read_log),
            0xBE13: ("RT_LOOP", self.rt_loop),
            0xBE15: ("RT_PANEL", self.rt_panel_status),
            0xBE16: ("RT_ZONE", self.rt_zone),
            0xBE1A: ("KEYBOARD_COMMAND_SIMULATE", self.keypad),
            0xBE1F: ("RT_ACTION", self.action),
        }

    # --- event log -------------------------------------------------------------------------
    def read_log(self, panel, data):
        if len(data) < 2:
            raise commands.PanelError(commands.WRONG_LENGTH)
        if data[0] != ord(">"):
            raise commands.PanelError(commands.WRONG_PANEL_IDX)
        command = data[1]
        if command == FIRST_PAGE:
            self.page = 0
        elif command == NEXT_PAGE:
            self.page = 0 if self.page is None else self.page + 1
        elif command != SAME_PAGE or self.page is None:
            raise commands.PanelError(commands.WRONG_COMMAND)
        per_page = LOG_PAGE // self.record_size
        records = self.records[self.page * per_page:(self.page + 1) * per_page]
        if not records:
            return LOG_END
        page = bytearray(b"".join(records).ljust(LOG_PAGE, b"\0"))
        if self.page == self.bad_page:
            self.bad_page = None
            page[self.record_size - 1] ^= 0x55
            self.log("log page %d sent with a bad first record" % self.page)
        return bytes(page)

    # --- real time -------------------------------------------------------------------------
    def rt_panel_status(self, panel, data):
        if len(data) < 1:
            raise commands.PanelError(commands.WRONG_LENGTH)
        if data[0] != panel.address:
            raise commands.PanelError(commands.WRONG_PANEL_IDX)
        return self.rt_panel

    def rt_zone(self, panel, data):
        if len(data) < 2:
            raise commands.PanelError(commands.WRONG_LENGTH)
        if data[0] != panel.address:
            raise commands.PanelError(commands.WRONG_PANEL_IDX)
        first = data[1] * ZONES_PER_BLOCK
        page = bytearray(ZONES_PER_BLOCK)
        for i in range(ZONES_PER_BLOCK):
            page[i] = self.rt_zones.get(first + i, 0)
            if first + i + 1 in self.disabled_zones:
                page[i] |= 1 << ZONE_DISABLED_BIT
        return bytes(page)

    def rt_loop(self, panel, data):
        if len(data) < 2:
            raise commands.PanelError(commands.WRONG_LENGTH)
        wire_loop, datum = data[0], data[1]
        # The loop request names the wire number; the disabled devices are kept by logic loop from 0.
        loop = {2: 0, 1: 1}.get(wire_loop, 0) if panel.family == 1 else wire_loop - 1
        if datum > DEVICE_ENABLE:
            raise commands.PanelError(commands.WRONG_RT_DATA_IDX)
        reply = bytearray((SCANNING,)) + bytes(LOOP_ADDRESSES)
        for address in range(1, LOOP_ADDRESSES + 1):
            if datum == DEVICE_STATE:
                reply[address] = self.rt_devices.get((wire_loop, address), 0)
            elif datum == DEVICE_ENABLE:
                reply[address] = 1 if (loop, address) in self.disabled_devices else 0
            else:
                reply[address] = (address * datum) & 0xFF
        return bytes(reply)

    # --- keypad and actions ----------------------------------------------------------------
    def check_code(self, panel, code):
        codes = [c.encode("latin-1") for c in panel.installers]
        if self.user_code:
            codes.append(self.user_code.encode("latin-1"))
        if bytes(code) not in codes:
            raise commands.PanelError(commands.WRONG_INSTALLER_CODE)

    def keypad(self, panel, data):
        if len(data) < 2:
            raise commands.PanelError(commands.WRONG_LENGTH)
        self.check_code(panel, data[1:])
        if not 1 <= data[0] <= 5:
            raise commands.PanelError(commands.WRONG_USER_INTERFACE_COMMAND_CODE)
        self.log("keypad key %d" % data[0])
        return bytes(data[:1])

    def action(self, panel, data):
        if len(data) < 2 + ACCESS_CODE + 3:
            raise commands.PanelError(commands.WRONG_LENGTH)
        action, code, target = data[0], data[1:1 + ACCESS_CODE], data[1 + ACCESS_CODE]
        extra = data[2 + ACCESS_CODE:5 + ACCESS_CODE]
        self.check_code(panel, code)
        if action not in (ACTION_ENABLE, ACTION_DISABLE) or target not in (TARGET_DEVICE, TARGET_ZONE):
            raise commands.PanelError(commands.WRONG_COMMAND)
        if target == TARGET_ZONE:
            chosen, key = self.disabled_zones, extra[0] * 256 + extra[1]
        else:
            # A device action names the logic loop from 1 (its index + 1) and the device address.
            chosen, key = self.disabled_devices, (extra[0] - 1, extra[1])
        if action == ACTION_DISABLE:
            chosen.add(key)
        else:
            chosen.discard(key)
        self.log("action %d on target %d data %s" % (action, target, bytes(extra).hex(" ").upper()))
        return bytes((action, target)) + bytes(extra) + b"\0"
