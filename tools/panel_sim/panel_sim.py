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

import cipher
import commands
import failure_modes
import link_frame
import link_stream
from panel_memory import PanelMemory

DESCRIPTION = __doc__
EPILOG = """\
Start it by hand and point the console at it:
  /usr/bin/python3 tools/panel_sim/panel_sim.py --tcp-port 3062
It prints one JSON line, e.g. {"pty": "/dev/pts/4", "tcp_port": 3062}, then serves:
  - the pty: a serial line with stuffed frames; enter the printed device path as the panel's
    serial port (it behaves like a USB virtual port as well);
  - loopback TCP on 127.0.0.1: unstuffed frames, enciphered with --key when given; set the
    panel's TCP channel to host 127.0.0.1 and the printed port, and the same key.
Every frame received and sent is logged in hexadecimal (stderr, or --log FILE).

Failure modes (--mode, repeatable; NAME, NAME:ARG, optionally @0xBE01 for one command only):
%s
With --control-stdin it reads lines "mode SPEC", "clear" and "quit" from its standard input, and
ends when that input closes.
Programming pages are kept by (page id, first, second parameter); a page never written reads
as zeros.""" % "\n".join("  %-22s %s" % (name, cls.__doc__.splitlines()[0])
                          for name, cls in failure_modes.MODES.items())


def version_triple(text):
    parts = [int(p) for p in text.split(".")]
    if len(parts) != 3 or not all(0 <= p <= 255 for p in parts):
        raise argparse.ArgumentTypeError("a version is three numbers, e.g. 1.0.31")
    return tuple(parts)


class Log:
    def __init__(self, path):
        self.out = open(path, "a", buffering=1) if path else sys.stderr

    def line(self, link, text):
        stamp = time.strftime("%H:%M:%S") + ".%03d" % (time.time() * 1000 % 1000)
        self.out.write("%s %s %s\n" % (stamp, link, text))
        self.out.flush()

    def bytes(self, link, direction, data, note=""):
        self.line(link, "%s %s%s" % (direction, data.hex(" ").upper(), note))


class Link:
    """One served line: the pty or one TCP connection."""

    def __init__(self, name, fd, stream, sock=None):
        self.name = name
        self.fd = fd
        self.stream = stream
        self.sock = sock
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
                                 versions={"main": args.main_version})
        self.modes = failure_modes.ModeSet()
        for spec in args.mode:
            self.modes.add(spec)
        self.selector = selectors.DefaultSelector()
        self.timers = []
        self.sequence = 0
        self.running = True
        self.connections = 0

    # --- serving -------------------------------------------------------------------------
    def start(self):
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
            listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            listener.bind(("127.0.0.1", self.args.tcp_port))
            listener.listen(8)
            listener.setblocking(False)
            self.selector.register(listener, selectors.EVENT_READ, ("listen", None))
            ready["tcp_port"] = listener.getsockname()[1]
        if self.args.control_stdin:
            self.selector.register(sys.stdin.fileno(), selectors.EVENT_READ, ("control", None))
        ready["pid"] = os.getpid()
        print(json.dumps(ready), flush=True)
        self.log.line("sim", "ready %s modes=%s key=%s" % (json.dumps(ready), self.args.mode,
                                                             "clear" if cipher.is_clear(self.args.key) else "set"))

    def run(self):
        while self.running:
            timeout = None
            if self.timers:
                timeout = max(0.0, self.timers[0][0] - time.monotonic())
            for key, _ in self.selector.select(timeout):
                kind, link = key.data
                if kind == "listen":
                    self.accept(key.fileobj)
                elif kind == "control":
                    self.control()
                else:
                    self.receive(link)
            self.fire_timers()

    def accept(self, listener):
        sock, peer = listener.accept()
        sock.setblocking(True)
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.connections += 1
        link = Link("tcp#%d" % self.connections, sock.fileno(),
                    link_stream.PlainStream(self.args.key), sock)
        self.selector.register(sock, selectors.EVENT_READ, ("link", link))
        self.log.line(link.name, "connect from %s:%d" % peer)

    def drop(self, link):
        if link.closed:
            return
        link.closed = True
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
        reply_command, reply_data = commands.answer(self.panel, data)
        self.send_reply(link, raw, command, reply_command, reply_data)

    def send_reply(self, link, raw, command, reply_command, reply_data):
        verdict = self.modes.request(raw, command)
        if verdict == "close" and link.sock is not None:
            self.log.line(link.name, "DropConnection")
            self.drop(link)
            return
        if verdict is not True:
            self.log.line(link.name, "no reply (failure mode)")
            return
        reply_command, reply_data = self.modes.reply(command, reply_command, reply_data)
        frame = failure_modes.build_reply(self.modes, command, link.stream.stuffed, reply_command, reply_data)
        wire = link.stream.wrap(frame)
        now = time.monotonic()
        for delay, piece in self.modes.wire(command, wire):
            now += delay
            self.sequence += 1
            heapq.heappush(self.timers, (now, self.sequence, link, piece, commands.command_name(reply_command)))
        self.fire_timers()

    def fire_timers(self):
        while self.timers and self.timers[0][0] <= time.monotonic():
            _, _, link, piece, name = heapq.heappop(self.timers)
            if link.closed:
                continue
            self.log.bytes(link.name, "TX", piece, "  " + name)
            try:
                link.write(piece)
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
    parser.add_argument("--log", help="append the frame log to this file instead of stderr")
    parser.add_argument("--control-stdin", action="store_true",
                        help="take control lines on stdin and end when it closes")
    args = parser.parse_args(argv)
    if len(args.key) < 32:
        parser.error("--key needs 32 characters")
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
