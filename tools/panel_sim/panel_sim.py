#!/usr/bin/python3
"""A simulated Quorvanta panel for tests and for trying the console without hardware."""

import argparse
import heapq
import json
import os
import selectors
import socket
import sys
import time
import tty

import bridge
import cipher
import commands
import failure_modes
import ip_board
import link_frame
import link_stream
import new_panels
import panel_live
import pstn_board
from panel_memory import PanelMemory

DESCRIPTION = __doc__
EPILOG = """\
Start it by hand as a new QV736-E and point the console at it:
  /usr/bin/python3 tools/panel_sim/panel_sim.py --new-panel QV736-E --tcp-port 3062 --board-port 3064
It prints one JSON line, e.g. {"pty": "/dev/pts/4", "tcp_port": 3062, "board_port": 3064, "pid": 12345},
then serves (the pty's name changes each time it starts):
  - the pty: a serial line with stuffed frames; enter the printed device path as the panel's
    serial port (it behaves like a USB virtual port as well);
  - loopback TCP on 127.0.0.1: unstuffed frames (stuffed with --tcp-stuffed), enciphered with
    --key when given; set the panel's TCP channel to host 127.0.0.1 and the printed port, and
    the same key;
  - the IP board's own port on 127.0.0.1 ("board_port", --board-port): stuffed frames behind
    the 5-byte header 00, length, 01 and the board code (--board-code) in BCD; with a key all
    but the first two bytes are enciphered. Set the channel's board port and code to match.
Every frame received and sent is logged in hexadecimal (stderr, or --log FILE); frames that
arrive enciphered are logged deciphered, frames sent as they go on the wire. Each page request
is also logged decoded, after its frame: "page read: page 2 ZONE parameters 0 13", "page write
single: ..." or "page write block: ..." (page id, its name and the two parameters).
A restart of the IP board (section 700) closes every TCP connection and takes the board code
and the key from the board's sections 6, 4 and 5; the listening ports stay.

Failure modes (--mode, repeatable; NAME, NAME:ARG, optionally @0xBE01 for one command only):
%s
With --control-stdin it reads lines "mode SPEC", "clear", "release" (sends the replies the
Hold mode kept, in order), "busy on", "busy off" (the IP board answers nothing while busy), "status" (logs the block runs the writing ends closed, the writing
ends outside a run and the block pages still pending) and "quit" from its standard input, and
ends when that input closes.
Programming pages are kept by (page id, first, second parameter); a page never written reads
as zeros; block pages take effect at the writing end, which the log counts. The date and time
page is the panel's running clock; language string pages build one image per language
(--strings-dir keeps them as files), and the log says whether a main controller image ends
with its CRC. The event log, real-time states, keypad and actions: see panel_live.py.
Peripheral firmware upgrades reach a simulated LPC2103 boot loader per peripheral through the
panel's bridge (--bootloader-status, --bootloader-refuse); with --peripheral-flash DIR each
peripheral's flash is kept up to date in DIR/peripheral_<n>.bin, and an image sent in bridge
mode is written to DIR/bridge_<n>.bin.
The PSTN board (peripheral 6) takes the image sent to it in PERIPHERAL pages when its
programming starts, and answers the panel's read bridge with its EEPROM sections: see
pstn_board.py. The PSTN label pages travel in three parts of 256 bytes (first parameter 1-3).""" % "\n".join("  %-22s %s" % (name, cls.__doc__.splitlines()[0])
                          for name, cls in failure_modes.MODES.items())


def address_character(text):
    if text not in (">", "1", "2", "3", "4", "5", "6", "7"):
        raise argparse.ArgumentTypeError("the panel's address is > (master) or 1 to 7 (slaves)")
    return ord(text)


def number(text):
    return int(text, 0)


def hex_byte(text):
    return int(text, 16)


def number_pair(text):
    first, _, second = text.partition(":")
    return number(first), number(second)


def split_argument(separator, first, second, form):
    """The parser of an argument of two parts around the separator, each converted by its own
    function; form is what the error says the argument looks like."""
    def parse(text):
        left, _, right = text.partition(separator)
        try:
            return first(left), second(right)
        except ValueError:
            raise argparse.ArgumentTypeError(form)
    return parse


board_section = split_argument("=", number, bytes.fromhex, "a section is NUMBER=HEX, e.g. 712=00")
block_and_segment = split_argument(":", number, number, "a segment is BLOCK:SEGMENT, e.g. 5:3")
peripheral_result = split_argument(":", number, lambda section: number(section or "0"),
                                   "a result is RESULT[:SECTION], e.g. 2:5")
index_and_byte = split_argument("=", number, hex_byte, "a zone state is ZONE=HEX, e.g. 3=10")
loop_address_and_byte = split_argument("=", number_pair, hex_byte,
                                       "a device state is LOOP:ADDRESS=HEX, e.g. 1:5=10")


def version_triple(text):
    parts = [int(p) for p in text.split(".")]
    if len(parts) != 3 or not all(0 <= p <= 255 for p in parts):
        raise argparse.ArgumentTypeError("a version is three numbers, e.g. 1.0.31")
    return tuple(parts)


class Log:
    def __init__(self, path):
        self.out = open(path, "a", buffering=1) if path else sys.stderr

    def line(self, link, text):
        # Seconds and milliseconds from one reading, so a stamp never goes back.
        now = time.time()
        stamp = time.strftime("%H:%M:%S", time.localtime(now)) + ".%03d" % (int(now * 1000) % 1000)
        self.out.write("%s %s %s\n" % (stamp, link, text))
        self.out.flush()

    def bytes(self, link, direction, data, note=""):
        self.line(link, "%s %s%s" % (direction, data.hex(" ").upper(), note))


class Link:
    """One served line: the pty or one TCP connection."""

    def __init__(self, name, fd, stream, sock=None, board=False):
        self.name = name
        self.fd = fd
        self.stream = stream
        self.sock = sock
        self.board = board
        self.closed = False

    def write(self, data):
        if self.closed:
            return
        if self.sock is not None:
            self.sock.sendall(data)
        else:
            view = memoryview(data)
            while view:
                view = view[os.write(self.fd, view):]


class PanelSim:
    def __init__(self, args):
        self.args = args
        self.log = Log(args.log)
        self.panel = PanelMemory(family=args.family, type_code=args.type_code, brand=args.brand,
                                 address=args.address, versions={"main": args.main_version},
                                 repeaters=[args.repeater_version] * args.repeaters,
                                 mfis=[args.mfi_version] * args.mfis,
                                 languages=args.languages.split(","), active_language=args.active_language,
                                 installer=args.installer, second_installer=args.second_installer,
                                 panel_id=args.panel_id)
        self.board = ip_board.IpBoard(code=args.board_code, key_text=args.key, presets=dict(args.board_section))
        self.board.busy = args.board_busy
        self.bridge = bridge.Bridge(lambda text: self.log.line("bridge", text), args.peripheral_flash,
                                    args.bootloader_status, args.bootloader_refuse)
        commands.COMMANDS.update(self.bridge.command_table())
        self.pstn = pstn_board.PstnBoard(lambda text: self.log.line("pstn", text), presets=dict(args.pstn_section))
        self.panel.boards[pstn_board.PSTN] = self.pstn
        commands.COMMANDS.update(self.pstn.command_table())
        self.panel.peripheral_result = args.peripheral_result
        self.panel.peripheral_delay = args.peripheral_delay / 1000.0
        self.live = panel_live.PanelLive(lambda text: self.log.line("panel", text), args.family,
                                         records=args.log_records, bad_page=args.log_bad_page,
                                         rt_panel=args.rt_panel, rt_zones=dict(args.rt_zone),
                                         rt_devices=dict(args.rt_device), user_code=args.user_code)
        commands.COMMANDS.update(self.live.command_table())
        self.links = []
        self.modes = failure_modes.ModeSet()
        for spec in args.mode:
            self.modes.add(spec)
        self.selector = selectors.DefaultSelector()
        self.timers = []
        self.sequence = 0
        self.held = []
        self.running = True
        self.connections = 0

    # --- serving -------------------------------------------------------------------------
    def start(self):
        # The cipher library loads its backend on first use; doing it now keeps the first
        # enciphered reply as quick as the others.
        cipher.decrypt(cipher.encrypt(bytes(16), cipher.CLEAR_KEY), cipher.CLEAR_KEY)
        ready = {}
        if not self.args.no_pty:
            master, slave = os.openpty()
            tty.setraw(slave)
            self.pty_slave = slave  # kept open so the line never hangs up between console opens
            os.set_blocking(master, False)
            link = Link("pty", master, link_stream.StuffedStream())
            self.selector.register(master, selectors.EVENT_READ, ("link", link))
            ready["pty"] = os.ttyname(slave)
        if not self.args.no_tcp:
            ready["tcp_port"] = self.listen(self.args.tcp_port, False)
            ready["board_port"] = self.listen(self.args.board_port, True)
        if self.args.control_stdin:
            self.selector.register(sys.stdin.fileno(), selectors.EVENT_READ, ("control", None))
        ready["pid"] = os.getpid()
        print(json.dumps(ready), flush=True)
        self.log.line("sim", "ready %s modes=%s key=%s" % (json.dumps(ready), self.args.mode,
                                                             "clear" if cipher.is_clear(self.args.key) else "set"))

    def listen(self, port, board):
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        listener.bind(("127.0.0.1", port))
        listener.listen(8)
        listener.setblocking(False)
        self.selector.register(listener, selectors.EVENT_READ, ("listen", board))
        return listener.getsockname()[1]

    def run(self):
        while self.running:
            timeout = None
            if self.timers:
                timeout = max(0.0, self.timers[0][0] - time.monotonic())
            for key, _ in self.selector.select(timeout):
                kind, link = key.data
                if kind == "listen":
                    self.accept(key.fileobj, link)
                elif kind == "control":
                    self.control()
                else:
                    self.receive(link)
            self.fire_timers()

    def accept(self, listener, board):
        sock, peer = listener.accept()
        sock.setblocking(True)
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.connections += 1
        key = self.board.key_text
        if board:
            link = Link("board#%d" % self.connections, sock.fileno(), link_stream.BoardStream(key), sock, True)
        else:
            link = Link("tcp#%d" % self.connections, sock.fileno(),
                        link_stream.TcpStream(key, self.args.tcp_stuffed), sock)
        self.links.append(link)
        self.selector.register(sock, selectors.EVENT_READ, ("link", link))
        self.log.line(link.name, "connect from %s:%d" % peer)

    def drop(self, link):
        if link.closed:
            return
        link.closed = True
        self.links.remove(link)
        self.selector.unregister(link.sock)
        link.sock.close()
        self.log.line(link.name, "disconnect")

    def receive(self, link):
        try:
            data = link.sock.recv(65536) if link.sock else os.read(link.fd, 65536)
        except (BlockingIOError, InterruptedError):
            return
        except OSError:
            data = b""
        if not data:
            if link.sock:
                self.drop(link)
            return
        for kind, raw in link.stream.feed(data):
            if kind == "junk":
                self.log.bytes(link.name, "JUNK", raw)
            elif link.board:
                self.board_request(link, raw)
            else:
                self.request(link, raw)

    def request(self, link, raw):
        try:
            link_command, data = link_frame.parse(raw, link.stream.stuffed)
            command = int.from_bytes(data[0:2].ljust(2, b"\0"), "big")
            self.log.bytes(link.name, "RX", raw, "  " + commands.command_name(command))
        except link_frame.FrameError as error:
            self.log.bytes(link.name, "RX", raw, "  refused: %s" % error)
            self.send_reply(link, raw, None, commands.ERROR_REPLY, bytes((error.panel_code,)))
            return
        if link_command != link_frame.PC_TO_PANEL:
            self.log.line(link.name, "ignored: link command %d" % link_command)
            return
        page_note = commands.page_request_note(self.panel, data)
        if page_note:
            self.log.line(link.name, page_note)
        key = failure_modes.RequestKey(command, data[2] if len(data) > 2 else None)
        verdict = self.modes.request(raw, key)
        if verdict is False:
            # A panel that hears nothing (or is switched off) takes nothing either.
            self.log.line(link.name, "no reply (failure mode)")
            return
        reply_command, reply_data = commands.answer(self.panel, data)
        for note in self.panel.notes:
            self.log.line("panel", note)
        self.panel.notes.clear()
        self.save_string_images()
        delay, self.panel.reply_delay = self.panel.reply_delay, 0.0
        self.send_reply(link, raw, key, reply_command, reply_data, delay + self.args.turnaround / 1000.0, verdict)

    def save_string_images(self):
        changed, self.panel.changed_images = self.panel.changed_images, set()
        if not self.args.strings_dir:
            return
        for page_id, first in changed:
            image = self.panel.images[(page_id, first)]
            path = os.path.join(self.args.strings_dir, "strings_%d_%d.bin" % (page_id, first))
            with open(path + ".tmp", "wb") as out:
                out.write(image)
            os.replace(path + ".tmp", path)

    def board_request(self, link, raw):
        header, frame = raw[:link_stream.BOARD_HEADER], raw[link_stream.BOARD_HEADER:]
        try:
            link_command, data = link_frame.parse(frame, True, panel_limit=False)
            self.log.bytes(link.name, "RX", raw, "  " + ip_board.LINK_COMMANDS.get(link_command, str(link_command)))
        except link_frame.FrameError as error:
            self.log.bytes(link.name, "RX", raw, "  refused: %s" % error)
            return
        refusal = self.board_refusal(header, frame)
        if refusal:
            self.log.line(link.name, "no reply: %s" % refusal)
            return
        verdict = self.modes.request(raw, link_command)
        if verdict == "close":
            self.log.line(link.name, "DropConnection")
            self.drop(link)
            return
        if verdict is not True:
            self.log.line(link.name, "no reply (failure mode)")
            return
        (reply_command, reply_data), event = self.board.answer(link_command, data)
        reply_command, reply_data = self.modes.reply(link_command, reply_command, reply_data)
        if reply_command not in (ip_board.ACK, ip_board.PROG_DATA_REPLY, ip_board.EEPROM_READ_REPLY):
            event = None
        reply = failure_modes.build_board_reply(self.modes, link_command, reply_command, reply_data)
        reply_header = bytes((0, (len(reply) + link_stream.BOARD_HEADER) & 0xFF, 1)) + self.board.code_bcd
        self.queue(link, link_command, link.stream.wrap(reply_header, reply),
                   ip_board.LINK_COMMANDS.get(reply_command, str(reply_command)))
        if event:
            self.log.line("board", event)
            self.fire_timers()
            self.board.restart()
            self.log.line("board", "restarted: code %s key %s" % (self.board.code_bcd.hex(), self.board.key_text))
            for other in list(self.links):
                self.drop(other)

    def board_refusal(self, header, frame):
        """Why the board keeps silent about a well-formed frame, or None."""
        if self.board.busy:
            return "busy"
        if header[2] != 1 or header[1] != (len(frame) + link_stream.BOARD_HEADER) & 0xFF:
            return "bad header %s" % header.hex(" ").upper()
        if header[3:5] != self.board.code_bcd:
            return "board code %s is not %s" % (header[3:5].hex(), self.board.code_bcd.hex())
        return None

    def send_reply(self, link, raw, command, reply_command, reply_data, delay=0.0, verdict=None):
        """Sends the reply as the failure modes let it go; verdict: their word on the request, when
        the caller already asked them."""
        if verdict is None:
            verdict = self.modes.request(raw, command)
        if verdict == "close" and link.sock is not None:
            self.log.line(link.name, "DropConnection")
            self.drop(link)
            return
        if verdict is not True and verdict != "hold":
            self.log.line(link.name, "no reply (failure mode)")
            return
        reply_command, reply_data = self.modes.reply(command, reply_command, reply_data)
        frame = failure_modes.build_reply(self.modes, command, link.stream.stuffed, reply_command, reply_data)
        if verdict == "hold":
            self.held.append((link, command, link.stream.wrap(frame), commands.command_name(reply_command)))
            self.log.line(link.name, "reply held (failure mode)")
            return
        self.queue(link, command, link.stream.wrap(frame), commands.command_name(reply_command), delay)

    def queue(self, link, command, wire, name, delay=0.0):
        now = time.monotonic() + delay
        for delay, piece in self.modes.wire(command, wire):
            now += delay
            self.sequence += 1
            heapq.heappush(self.timers, (now, self.sequence, link, piece, name))
        self.fire_timers()

    def fire_timers(self):
        while self.timers and self.timers[0][0] <= time.monotonic():
            _, _, link, piece, name = heapq.heappop(self.timers)
            if link.closed:
                continue
            try:
                link.write(piece)
                # Logged once written, so a test that saw the line knows the bytes are on the line.
                self.log.bytes(link.name, "TX", piece, "  " + name)
            except OSError as error:
                self.log.line(link.name, "write failed: %s" % error)
                if link.sock:
                    self.drop(link)

    def control(self):
        line = sys.stdin.readline()
        if not line:
            self.running = False
            return
        verb, _, rest = line.strip().partition(" ")
        try:
            if verb == "mode":
                self.modes.add(rest.strip())
            elif verb == "clear":
                self.modes.clear()
            elif verb == "release":
                held, self.held = self.held, []
                for link, command, wire, name in held:
                    self.queue(link, command, wire, name)
            elif verb == "busy" and rest.strip() in ("on", "off"):
                self.board.busy = rest.strip() == "on"
            elif verb == "status":
                self.log.line("panel", "status: " + self.panel.block_run_status())
            elif verb == "quit":
                self.running = False
            else:
                raise ValueError("unknown control %r" % verb)
            self.log.line("sim", "control: %s" % line.strip())
        except ValueError as error:
            self.log.line("sim", "control refused: %s" % error)


def main(argv=None):
    parser = argparse.ArgumentParser(description=DESCRIPTION, epilog=EPILOG,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--new-panel", choices=sorted(new_panels.VARIANTS),
                        help="start as a new panel of this variant in a new installation of its family's "
                             "newest firmware (main 1.14 or, for QV763 and QV783, 2.5), its repeaters "
                             "(4, or 8 for QV763 and QV783), 4 MFI boards and its two languages "
                             "(the options below still change any of these)")
    parser.add_argument("--tcp-port", type=int, default=0,
                        help="loopback TCP port of the panel link (default: any free port)")
    parser.add_argument("--no-pty", action="store_true", help="serve no pty")
    parser.add_argument("--no-tcp", action="store_true", help="serve no TCP port")
    parser.add_argument("--key", default=cipher.CLEAR_KEY,
                        help="32 hexadecimal characters enciphering TCP frames (all 0: clear)")
    parser.add_argument("--mode", action="append", default=[], metavar="SPEC",
                        help="failure mode, see below (repeatable)")
    parser.add_argument("--family", type=int, choices=(1, 2), default=2,
                        help="panel family, sets the page sizes (default 2)")
    parser.add_argument("--type-code", type=int, default=4, help="panel type code in the version page")
    parser.add_argument("--brand", type=int, default=0, help="brand code in the version page")
    parser.add_argument("--main-version", type=version_triple, default=(1, 0, 40),
                        help="main controller firmware, e.g. 1.0.31")
    parser.add_argument("--tcp-stuffed", action="store_true",
                        help="the panel's TCP port carries stuffed frames (as the board port would)")
    parser.add_argument("--address", type=address_character, default=ord(">"),
                        help="the panel's network address: > (master, default) or 1 to 7")
    parser.add_argument("--repeaters", type=int, choices=range(0, 9), default=0,
                        help="repeaters on the panel's bus, answering at 0x11 on")
    parser.add_argument("--repeater-version", type=version_triple, default=(2, 1, 0))
    parser.add_argument("--mfis", type=int, choices=range(0, 5), default=0,
                        help="MFI boards on the panel's bus, answering at 'a' on")
    parser.add_argument("--mfi-version", type=version_triple, default=(1, 3, 0))
    parser.add_argument("--languages", default="ENGLISH",
                        help="comma-separated names of the panel's display languages")
    parser.add_argument("--active-language", type=int, default=0)
    parser.add_argument("--installer", default="39472", help="installer code (5 characters)")
    parser.add_argument("--second-installer", help="code of a second installer, present and enabled")
    parser.add_argument("--panel-id", default="0000", help="panel ID (second family)")
    parser.add_argument("--board-port", type=int, default=0,
                        help="loopback port of the IP board itself (default: any free port)")
    parser.add_argument("--board-code", type=int, default=2571, help="the IP board's code, 0 to 9999")
    parser.add_argument("--board-section", type=board_section, action="append", default=[],
                        metavar="N=HEX", help="start value of a board section, e.g. 712=00 (repeatable)")
    parser.add_argument("--board-busy", action="store_true", help="the IP board answers nothing")
    parser.add_argument("--pstn-section", type=board_section, action="append", default=[],
                        metavar="N=HEX", help="start value of a PSTN board section, e.g. 611=01000000 (repeatable)")
    parser.add_argument("--peripheral-flash", metavar="DIR",
                        help="keep each peripheral's boot-loader flash and bridge-mode image in DIR")
    parser.add_argument("--bootloader-status", type=lambda text: int(text, 0), default=1,
                        help="status the peripherals' boot loaders report (1: ready, e.g. 0x5A: busy)")
    parser.add_argument("--bootloader-refuse", type=block_and_segment, metavar="BLOCK:SEGMENT",
                        help="the boot loaders refuse this data segment")
    parser.add_argument("--peripheral-result", type=peripheral_result, default=(0, 0), metavar="RESULT[:SECTION]",
                        help="what peripheral programming answers (0 done, 1-4 its failures)")
    parser.add_argument("--turnaround", type=float, default=0, metavar="MS",
                        help="how long the panel takes before it answers any request (default 0)")
    parser.add_argument("--peripheral-delay", type=int, default=0, metavar="MS",
                        help="how long peripheral programming takes before the panel answers")
    parser.add_argument("--strings-dir", metavar="DIR",
                        help="keep the received language string images in DIR/strings_<page>_<first>.bin")
    parser.add_argument("--log-records", type=int, default=0, help="records in the panel's event log")
    parser.add_argument("--log-bad-page", type=int, metavar="N",
                        help="log page N (from 0) goes out once with a bad first record")
    parser.add_argument("--rt-panel", type=bytes.fromhex, default=b"\0\0", metavar="HEX",
                        help="the 2 real-time panel status bytes")
    parser.add_argument("--rt-zone", type=index_and_byte, action="append", default=[], metavar="ZONE=HEX",
                        help="real-time state byte of a zone index from 0 (repeatable)")
    parser.add_argument("--rt-device", type=loop_address_and_byte, action="append", default=[],
                        metavar="LOOP:ADDRESS=HEX", help="real-time state byte of a device on a wire loop (repeatable)")
    parser.add_argument("--user-code", help="an access code of a user, accepted by keypad and actions")
    parser.add_argument("--log", help="append the frame log to this file instead of stderr")
    parser.add_argument("--control-stdin", action="store_true",
                        help="take control lines on stdin and end when it closes")
    chosen, _ = parser.parse_known_args(argv)
    if chosen.new_panel:
        parser.set_defaults(**new_panels.defaults(chosen.new_panel))
    args = parser.parse_args(argv)
    if len(args.key) < 32:
        parser.error("--key needs 32 characters")
    if not 0 <= args.board_code <= 9999:
        parser.error("--board-code takes 0 to 9999")
    try:
        sim = PanelSim(args)
    except ValueError as error:
        parser.error(str(error))
    sim.start()
    try:
        sim.run()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
