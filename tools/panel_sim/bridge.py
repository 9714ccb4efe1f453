"""The panel's bridges to its peripherals, for their firmware upgrades.

Boot-loader bridge: START_BRIDGE_PERIPHERAL_PHASE_2 (panel index, peripheral) opens the bridge
to a peripheral's LPC2103 boot loader, ACTIVATE_BRIDGE_PERIPHERAL passes bytes to it and
answers with its reply, STOP_UPGRADE_FW_PERIPHERAL (peripheral) closes the bridge (the panel's
"wrong command" error when none is open) and answers peripheral, result 0.

Block bridge mode: START_BRIDGE_MODE (panel index, peripheral, option, image length) takes an
image in 256-byte blocks (BRIDGE_MODE_DATA: peripheral, block index, block) until
STOP_BRIDGE_MODE (panel index, peripheral), whose final outcome is 0 when every block of the
announced length arrived; a repeated stop gets the same outcome.

With a flash folder, every peripheral's flash is written to peripheral_<n>.bin after each
change, and a block-mode image to bridge_<n>.bin when bridge mode stops, so that tests can
compare them with what the console sent.
"""

import os

import commands
import lpc_boot_loader

BRIDGE_BLOCK = 256


class Bridge:
    def __init__(self, log, flash_dir=None, status=lpc_boot_loader.READY, refuse=None):
        self.log = log
        self.flash_dir = flash_dir
        self.status = status
        self.refuse = refuse
        self.loaders = {}
        self.open_peripheral = None
        self.block_mode = None  # (peripheral, length, bytearray, set of block indexes)
        self.last_outcome = {}  # peripheral: final outcome of its last bridge mode

    def command_table(self):
        return {
            0xBE0A: ("ACTIVATE_BRIDGE_PERIPHERAL", self.bridge_data),
            0xBE0C: ("STOP_UPGRADE_FW_PERIPHERAL", self.stop_bridge),
            0xBE1B: ("START_BRIDGE_PERIPHERAL_PHASE_2", self.start_bridge),
            0xBE1C: ("START_BRIDGE_MODE", self.start_block_mode),
            0xBE1D: ("BRIDGE_MODE_DATA", self.block_data),
            0xBE1E: ("STOP_BRIDGE_MODE", self.stop_block_mode),
        }

    # --- boot-loader bridge ----------------------------------------------------------------
    def start_bridge(self, panel, data):
        if len(data) < 2:
            raise commands.PanelError(commands.WRONG_LENGTH)
        peripheral = data[1]
        self.loaders.setdefault(peripheral, lpc_boot_loader.BootLoader(self.status, self.refuse))
        self.open_peripheral = peripheral
        self.log("bridge open to peripheral %d" % peripheral)
        return bytes(data[0:2])

    def stop_bridge(self, panel, data):
        if len(data) < 1:
            raise commands.PanelError(commands.WRONG_LENGTH)
        if self.open_peripheral != data[0]:
            raise commands.PanelError(commands.WRONG_COMMAND)
        self.open_peripheral = None
        self.log("bridge closed to peripheral %d" % data[0])
        return bytes((data[0], 0))

    def bridge_data(self, panel, data):
        if self.open_peripheral is None:
            raise commands.PanelError(commands.WRONG_COMMAND)
        loader = self.loaders[self.open_peripheral]
        before = bytes(loader.flash)
        reply = loader.answer(bytes(data))
        if loader.flash != before:
            self.save("peripheral_%d.bin" % self.open_peripheral, loader.flash)
        return reply

    # --- block bridge mode -----------------------------------------------------------------
    def start_block_mode(self, panel, data):
        if len(data) < 7:
            raise commands.PanelError(commands.WRONG_LENGTH)
        length = int.from_bytes(data[3:7], "big")
        self.block_mode = (data[1], length, bytearray(length), set())
        self.log("bridge mode for peripheral %d, %d bytes" % (data[1], length))
        return bytes((data[0], data[1], 0))

    def block_data(self, panel, data):
        if self.block_mode is None:
            raise commands.PanelError(commands.WRONG_COMMAND)
        if len(data) < 3 + BRIDGE_BLOCK:
            raise commands.PanelError(commands.WRONG_LENGTH)
        _, length, image, received = self.block_mode
        index = int.from_bytes(data[1:3], "big")
        start = index * BRIDGE_BLOCK
        if start < length:
            image[start:min(start + BRIDGE_BLOCK, length)] = data[3:3 + min(BRIDGE_BLOCK, length - start)]
            received.add(index)
        return bytes(data[0:3])

    def stop_block_mode(self, panel, data):
        if len(data) < 2:
            raise commands.PanelError(commands.WRONG_LENGTH)
        if self.block_mode is not None and self.block_mode[0] == data[1]:
            peripheral, length, image, received = self.block_mode
            self.block_mode = None
            complete = len(received) == (length + BRIDGE_BLOCK - 1) // BRIDGE_BLOCK
            self.last_outcome[peripheral] = 0 if complete else 1
            self.save("bridge_%d.bin" % peripheral, image)
        if data[1] not in self.last_outcome:
            raise commands.PanelError(commands.WRONG_COMMAND)
        return bytes((data[0], data[1], self.last_outcome[data[1]]))

    def save(self, name, data):
        if not self.flash_dir:
            return
        path = os.path.join(self.flash_dir, name)
        with open(path + ".tmp", "wb") as out:
            out.write(data)
        os.replace(path + ".tmp", path)
