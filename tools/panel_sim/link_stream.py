"""Cutting a byte stream into panel-link frames, and wrapping replies for the same link.

The kinds of link:
- stuffed (the serial and USB line): 0x7F only ever ends a frame, so a frame runs from 0x7E to
  the next 0x7F;
- plain (the panel's TCP port): not stuffed, so the length field says where the frame ends;
- either of those enciphered (TCP with a key): the frame travels as whole AES blocks, the last
  one filled with zeros; the deciphered frame says how many blocks belong to it;
- the IP board's own port: every frame, stuffed, behind a 5-byte header 00, length (frame + 5,
  low byte), 01 and the board code in two BCD bytes; with a key everything after the first two
  bytes is enciphered.
Bytes that cannot start a frame are reported as junk.
"""

import cipher
import link_frame

BOARD_HEADER = 5
BOARD_CLEAR_HEAD = 2


def _blocks(length):
    return -(-length // 16) * 16


def _stuffed_end(plain):
    """Index of the end byte of a stuffed frame starting at 0, or None while incomplete."""
    end = plain.find(bytes((link_frame.END,)), 1)
    return None if end < 0 else end


def _plain_end(plain):
    if len(plain) < 3:
        return None
    end = int.from_bytes(plain[1:3], "big") + 3
    return end if len(plain) > end else None


class TcpStream:
    """A TCP link to the panel: stuffed or not, enciphered or not."""

    def __init__(self, key_text=cipher.CLEAR_KEY, stuffed=False):
        self.key = None if cipher.is_clear(key_text) else key_text
        self.stuffed = stuffed
        self.buffer = b""

    def feed(self, data):
        """Returns a list of ("frame", bytes) and ("junk", bytes) in arrival order."""
        self.buffer += data
        events = []
        while self.buffer:
            event = self._next_event()
            if event is None:
                break
            events.append(event)
        return events

    def _plain(self):
        if self.key is None:
            return self.buffer
        whole = len(self.buffer) - len(self.buffer) % 16
        return cipher.decrypt(self.buffer[:whole], self.key)

    def _next_event(self):
        plain = self._plain()
        if not plain:
            return None
        if plain[0] != link_frame.START:
            if self.key is not None:
                skip = 16
            else:
                start = plain.find(bytes((link_frame.START,)))
                skip = len(plain) if start < 0 else start
            junk, self.buffer = self.buffer[:skip], self.buffer[skip:]
            return ("junk", junk)
        end = _stuffed_end(plain) if self.stuffed else _plain_end(plain)
        if end is None:
            return None
        used = end + 1 if self.key is None else _blocks(end + 1)
        self.buffer = self.buffer[used:]
        return ("frame", plain[:end + 1])

    def wrap(self, frame):
        return frame if self.key is None else cipher.encrypt(frame, self.key)


class StuffedStream(TcpStream):
    """The serial line: stuffed, never enciphered."""

    def __init__(self):
        super().__init__(cipher.CLEAR_KEY, stuffed=True)


class BoardStream:
    """The IP board's own port. Frames come out as the 5-byte header followed by the frame."""

    stuffed = True

    def __init__(self, key_text=cipher.CLEAR_KEY):
        self.key = None if cipher.is_clear(key_text) else key_text
        self.buffer = b""

    def feed(self, data):
        self.buffer += data
        events = []
        while len(self.buffer) >= BOARD_CLEAR_HEAD:
            if self.buffer[0] != 0:
                start = self.buffer.find(b"\0")
                skip = len(self.buffer) if start < 0 else start
                events.append(("junk", self.buffer[:skip]))
                self.buffer = self.buffer[skip:]
                continue
            rest = self.buffer[BOARD_CLEAR_HEAD:]
            if self.key is not None:
                rest = cipher.decrypt(rest[:len(rest) - len(rest) % 16], self.key)
            body = rest[BOARD_HEADER - BOARD_CLEAR_HEAD:]
            end = _stuffed_end(body) if body[:1] == bytes((link_frame.START,)) else None
            if end is None:
                if body and body[0] != link_frame.START:
                    events.append(("junk", self.buffer))
                    self.buffer = b""
                break
            length = BOARD_HEADER - BOARD_CLEAR_HEAD + end + 1
            used = BOARD_CLEAR_HEAD + (length if self.key is None else _blocks(length))
            events.append(("frame", self.buffer[:BOARD_CLEAR_HEAD] + rest[:length]))
            self.buffer = self.buffer[used:]
        return events

    def wrap(self, header, frame):
        rest = header[BOARD_CLEAR_HEAD:] + frame
        if self.key is not None:
            rest = cipher.encrypt(rest, self.key)
        return header[:BOARD_CLEAR_HEAD] + rest
