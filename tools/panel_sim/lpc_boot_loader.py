"""The boot loader of a peripheral's LPC2103, as the panel's bridge reaches it.

Frames are 8 bytes: command, five parameter bytes, CRC-16/XMODEM of the first six (big-endian).
A WriteRam frame is followed by one data segment: 128 bytes and their CRC-16. Replies are 8
bytes: the command, a result byte (0 = done), three more bytes and the CRC-16; the commands that
carry a key (StartBoot, Start, EraseAll) are answered with their key repeated.

The flash is 32 blocks of 1024 bytes; it starts with a previous firmware of zero bytes, and
EraseAll sets every byte to 0xFF. Segments go into a one-block RAM buffer, and CopyFlash
copies that buffer into a flash block. Started with Start (application area) the boot loader
refuses to copy into blocks 0-3, which hold the boot area; StartBoot allows every block.
"""

FLASH_SIZE = 32768
BLOCK_SIZE = 1024
SEGMENT_SIZE = 128
BOOT_BLOCKS = 4

STOP = 0xC3
STATUS = 0x3C
ERASE_ALL = 0xA5
CRC = 0xCC
START_BOOT = 0x55
START = 0xAA
COPY_FLASH = 0x33
WRITE_RAM = 0x5A

KEYS = {
    ERASE_ALL: bytes.fromhex("81E7669918"),
    START_BOOT: bytes.fromhex("9981E71866"),
    START: bytes.fromhex("E718668199"),
}

# Status byte 3 of the status reply: ready to be programmed.
READY = 0x01


def crc16(data):
    """CRC-16/XMODEM: polynomial 0x1021, initial 0, most significant bit first."""
    crc = 0
    for byte in data:
        crc ^= byte << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x1021) & 0xFFFF if crc & 0x8000 else (crc << 1) & 0xFFFF
    return crc


def with_crc(body):
    return bytes(body) + crc16(body).to_bytes(2, "big")


class BootLoader:
    def __init__(self, status=READY, refuse=None):
        self.flash = bytearray(FLASH_SIZE)
        self.ram = bytearray(b"\xFF" * BLOCK_SIZE)
        self.status = status
        self.refuse = refuse  # (block, segment) whose WriteRam is refused, or None
        self.started = None   # None, "boot" or "normal"
        self.copies = 0

    def answer(self, data):
        """The reply to one bridged request, or b"" when the frame is not understood."""
        if len(data) < 8 or crc16(data[:6]) != int.from_bytes(data[6:8], "big"):
            return b""
        command, parameters = data[0], data[1:6]
        handler = {
            STOP: self.stop, STATUS: self.report_status, ERASE_ALL: self.erase_all, CRC: self.crc,
            START_BOOT: self.start, START: self.start, COPY_FLASH: self.copy_flash, WRITE_RAM: self.write_ram,
        }.get(command)
        if handler is None:
            return with_crc(bytes((command, 1, 0, 0, 0, 0)))
        return handler(command, parameters, data[8:])

    @staticmethod
    def result(command, failed, status=0):
        return with_crc(bytes((command, 1 if failed else 0, 0, status, 0, 0)))

    def stop(self, command, parameters, payload):
        self.started = None
        return self.result(command, False)

    def report_status(self, command, parameters, payload):
        return self.result(command, False, self.status)

    def crc(self, command, parameters, payload):
        return self.result(command, False)

    def keyed(self, command, parameters):
        return parameters == KEYS[command]

    def erase_all(self, command, parameters, payload):
        if not self.keyed(command, parameters):
            return self.result(command, True)
        self.flash[:] = b"\xFF" * FLASH_SIZE
        return with_crc(bytes((command,)) + parameters)

    def start(self, command, parameters, payload):
        if not self.keyed(command, parameters):
            return self.result(command, True)
        self.started = "boot" if command == START_BOOT else "normal"
        return with_crc(bytes((command,)) + parameters)

    def write_ram(self, command, parameters, payload):
        length = int.from_bytes(parameters[1:3], "big")
        segment, block = parameters[3], parameters[4]
        good = (self.started is not None and length == SEGMENT_SIZE + 2 and len(payload) == length
                and crc16(payload[:SEGMENT_SIZE]) == int.from_bytes(payload[SEGMENT_SIZE:], "big")
                and segment < BLOCK_SIZE // SEGMENT_SIZE and (block, segment) != self.refuse)
        if good:
            self.ram[segment * SEGMENT_SIZE:(segment + 1) * SEGMENT_SIZE] = payload[:SEGMENT_SIZE]
        return self.result(command, not good)

    def copy_flash(self, command, parameters, payload):
        block = parameters[4]
        good = (self.started is not None and block < FLASH_SIZE // BLOCK_SIZE
                and (self.started == "boot" or block >= BOOT_BLOCKS))
        if good:
            self.flash[block * BLOCK_SIZE:(block + 1) * BLOCK_SIZE] = self.ram
            self.copies += 1
        return self.result(command, not good)
