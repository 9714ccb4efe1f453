"""The panel-link frame as the panel sees it.

A frame is 0x7E, a 16-bit length (command + data + checksum), a 16-bit link command, the data,
a 16-bit additive checksum of length, command and data, and 0x7F; all numbers big-endian.
Links that need it escape 0x7D..0x7F between the start and the end byte as 0x7D, byte - 0x7D.
"""

START = 0x7E
END = 0x7F
ESCAPE = 0x7D

PANEL_TO_PC = 3
PC_TO_PANEL = 7


class FrameError(Exception):
    """A received frame that the panel refuses; `panel_code` is the code of its error reply."""

    def __init__(self, text, panel_code):
        super().__init__(text)
        self.panel_code = panel_code


def sum16(data):
    return sum(data) & 0xFFFF


def stuff(body):
    out = bytearray()
    for b in body:
        if ESCAPE <= b <= END:
            out += bytes((ESCAPE, b - ESCAPE))
        else:
            out.append(b)
    return bytes(out)


def unstuff(body):
    out = bytearray()
    i = 0
    while i < len(body):
        if body[i] == ESCAPE and i + 1 < len(body):
            out.append((ESCAPE + body[i + 1]) & 0xFF)
            i += 2
        else:
            out.append(body[i])
            i += 1
    return bytes(out)


def build(command, data, stuffed):
    head = (len(data) + 4).to_bytes(2, "big") + command.to_bytes(2, "big") + bytes(data)
    body = head + sum16(head).to_bytes(2, "big")
    return bytes((START,)) + (stuff(body) if stuffed else body) + bytes((END,))


def parse(frame, stuffed, panel_limit=True):
    """Returns (command, data) of a whole frame, start and end byte included. Without
    panel_limit any length passes, as on the IP board's own port (firmware blocks)."""
    if len(frame) < 8 or frame[0] != START or frame[-1] != END:
        raise FrameError("framing", 0)
    body = unstuff(frame[1:-1]) if stuffed else frame[1:-1]
    if len(body) < 6:
        raise FrameError("too short", 2)
    if sum16(body[:-2]) != int.from_bytes(body[-2:], "big"):
        raise FrameError("checksum", 4)
    # The panel's receive buffer holds one 256-byte page with its headers: a length up to
    # 0x1FF fits, a larger first length byte is refused with the panel's error 0x01.
    if panel_limit and body[0] > 1:
        raise FrameError("first length byte", 1)
    if int.from_bytes(body[0:2], "big") != len(body) - 2:
        raise FrameError("length", 2)
    return int.from_bytes(body[2:4], "big"), body[4:-2]


def stuff_frame(frame):
    """The stuffed form of a whole unstuffed frame."""
    return frame[:1] + stuff(frame[1:-1]) + frame[-1:]
