"""Named failure modes: how the simulated panel misbehaves on purpose.

A mode is written Name, Name:argument, and either may end in @command (a number such as 0xBE01)
to touch only that application command, or @command/byte to touch only the requests of that
command whose first data byte is the given one (the page id of a page request: @0xBE02/6 fails
the reads of the language name pages only); on the IP board's port the command is the link
command (8 section address, 10 EEPROM read, 12 EEPROM write). ErrorReply and WrongCommand are answers
of the panel, Nack one of the board. Each mode may act at four points of an answer:
- request(raw, command): False drops the request unheard (the panel neither takes nor answers
  it), "close" drops the connection, "hold" keeps the reply until released;
- reply(command, data): changes the reply's application command and data;
- frame(frame): changes the whole unstuffed reply frame before it is stuffed or enciphered;
- wire(data): turns the bytes to send into a list of (delay in seconds, bytes).
"""

import collections

import link_frame

# What a scope is matched against: the application command and the request's first data byte
# (None when it has none). A plain number stands for a command without data.
RequestKey = collections.namedtuple("RequestKey", "command first")


class Mode:
    def __init__(self, argument):
        self.argument = argument

    def request(self, raw, command):
        return True

    def reply(self, command, data):
        return command, data

    def frame(self, frame):
        return frame

    def wire(self, data):
        return [(0.0, data)]


class NoReply(Mode):
    """The panel hears nothing."""

    def request(self, raw, command):
        return False


class ReplyOnSecondAttempt(Mode):
    """Each request is answered only when it comes a second time in a row."""

    def __init__(self, argument):
        super().__init__(argument)
        self.dropped = None

    def request(self, raw, command):
        if raw == self.dropped:
            self.dropped = None
            return True
        self.dropped = raw
        return False


class BadChecksum(Mode):
    """The reply's 16-bit checksum is off by one."""

    def frame(self, frame):
        checksum = (int.from_bytes(frame[-3:-1], "big") + 1) & 0xFFFF
        return frame[:-3] + checksum.to_bytes(2, "big") + frame[-1:]


class ErrorReply(Mode):
    """The panel answers with its error reply carrying the given code (decimal or 0x..)."""

    def reply(self, command, data):
        return 0xBE5A, bytes((int(self.argument or "25", 0) & 0xFF,))


class WrongCommand(Mode):
    """The reply carries another application command (default 0xBE30, which names no message)."""

    def reply(self, command, data):
        return int(self.argument or "0xBE30", 0) & 0xFFFF, data


class Nack(Mode):
    """The IP board refuses: NACK in place of its answer."""

    def reply(self, command, data):
        return 5, b""


class SplitReply(Mode):
    """The reply goes out in three pieces, the given number of ms apart (default 150)."""

    def wire(self, data):
        delay = int(self.argument or "150", 0) / 1000.0
        cuts = [0, len(data) // 3, 2 * len(data) // 3, len(data)]
        return [(0.0 if i == 0 else delay, data[cuts[i]:cuts[i + 1]]) for i in range(3)]


class DropConnection(Mode):
    """The TCP connection is closed instead of answering (on the serial line: no answer)."""

    def request(self, raw, command):
        return "close"


class JunkBeforeReply(Mode):
    """Line noise precedes the reply in the same write."""

    JUNK = bytes((0x00, 0x11, 0x13, 0x0D, 0xA5))

    def wire(self, data):
        return [(0.0, self.JUNK + data)]


class ShortReply(Mode):
    """The reply's application data loses its last bytes (default 1)."""

    def reply(self, command, data):
        return command, data[:max(0, len(data) - int(self.argument or "1", 0))]


class PageByte(Mode):
    """A byte of the page read takes another value (OFFSET=HEX), its sum byte balanced again."""

    def reply(self, command, data):
        offset, _, value = (self.argument or "").partition("=")
        offset, value = int(offset, 0), int(value, 16) & 0xFF
        if offset >= len(data) - 1:
            return command, data
        page = bytearray(data)
        # The page's last byte keeps the 8-bit sum of the whole page where it was.
        page[-1] = (page[-1] + page[offset] - value) & 0xFF
        page[offset] = value
        return command, bytes(page)


class WrongSection(Mode):
    """The PSTN board tells the place of the next section when asked for the given one (default 300)."""

    def reply(self, command, data):
        asked = int(self.argument or "300", 0)
        if data[:2] == b"\x80\x09" and int.from_bytes(data[2:4], "big") == asked:
            return command, data[:2] + (asked + 1).to_bytes(2, "big") + data[4:]
        return command, data


class GoneAfter(Mode):
    """The panel answers the given number of requests (default 0), then none, as if switched off."""

    def __init__(self, argument):
        super().__init__(argument)
        self.left = int(argument or "0", 0)

    def request(self, raw, command):
        if self.left <= 0:
            return False
        self.left -= 1
        return True


class Hold(Mode):
    """The panel keeps its replies until the control line "release" (a panel busy for a while)."""

    def request(self, raw, command):
        return "hold"


class JunkAfterReply(Mode):
    """Line noise follows the reply's end byte in the same write."""

    def wire(self, data):
        return [(0.0, data + JunkBeforeReply.JUNK)]


MODES = {cls.__name__: cls for cls in (NoReply, ReplyOnSecondAttempt, BadChecksum, ErrorReply,
                                       WrongCommand, Nack, SplitReply, DropConnection, JunkBeforeReply,
                                       JunkAfterReply, ShortReply, PageByte, WrongSection, GoneAfter, Hold)}


class ModeSet:
    def __init__(self):
        self.modes = []

    def add(self, spec):
        """Adds one mode from its text; raises ValueError for an unknown name."""
        text, _, scope = spec.partition("@")
        name, _, argument = text.partition(":")
        if name not in MODES:
            raise ValueError("unknown failure mode %r (known: %s)" % (name, ", ".join(MODES)))
        command, _, first = scope.partition("/")
        key = RequestKey(int(command, 0), int(first, 0) if first else None) if scope else None
        self.modes.append((key, MODES[name](argument)))

    def clear(self):
        self.modes = []

    def _active(self, request):
        if not isinstance(request, RequestKey):
            request = RequestKey(request, None)

        def touches(scope):
            return scope is None or (scope.command == request.command and scope.first in (None, request.first))

        return [mode for scope, mode in self.modes if touches(scope)]

    def request(self, raw, command):
        verdict = True
        for mode in self._active(command):
            result = mode.request(raw, command)
            if result == "close" or (result in (False, "hold") and verdict is True):
                verdict = result
        return verdict

    def reply(self, request_command, command, data):
        for mode in self._active(request_command):
            command, data = mode.reply(command, data)
        return command, data

    def frame(self, command, frame):
        for mode in self._active(command):
            frame = mode.frame(frame)
        return frame

    def wire(self, command, data):
        pieces = [(0.0, data)]
        for mode in self._active(command):
            pieces = [out for delay, piece in pieces for out in _delayed(delay, mode.wire(piece))]
        return pieces


def _delayed(delay, pieces):
    first_delay, first = pieces[0]
    return [(delay + first_delay, first)] + pieces[1:]


def build_reply(modes, request_command, stuffed, reply_command, reply_data):
    """The unstuffed reply frame after the modes, stuffed when the link asks for it."""
    frame = link_frame.build(link_frame.PANEL_TO_PC, reply_command.to_bytes(2, "big") + reply_data, False)
    frame = modes.frame(request_command, frame)
    return link_frame.stuff_frame(frame) if stuffed else frame


def build_board_reply(modes, request_command, link_command, data):
    """A reply frame of the IP board after the modes, stuffed as its port carries it."""
    frame = modes.frame(request_command, link_frame.build(link_command, data, False))
    return link_frame.stuff_frame(frame)
