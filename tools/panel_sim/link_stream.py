"""Cutting a byte stream into panel-link frames, and wrapping replies for the same link.

Three kinds of link:
- stuffed (the serial and USB line): 0x7F only ever ends a frame, so a frame runs from 0x7E to
  the next 0x7F;
- plain (the panel's TCP port): not stuffed, so the length field says where the frame ends;
- plain and enciphered (TCP with a key): the frame travels as whole AES blocks, the last one
  filled with zeros; the deciphered length field says how many blocks belong to the frame.
Bytes before a start byte are reported as junk.
"""

import cipher
import link_frame


class StuffedStream:
    stuffed = True

    def __init__(self):
        self.buffer = b""

    def feed(self, data):
        """Returns a list of ("frame", bytes) and ("junk", bytes) in arrival order."""
        self.buffer += data
        events = []
        while self.buffer:
            start = self.buffer.find(bytes((link_frame.START,)))
            if start != 0:
                junk = self.buffer if start < 0 else self.buffer[:start]
                events.append(("junk", junk))
                self.buffer = self.buffer[len(junk):]
                continue
            end = self.buffer.find(bytes((link_frame.END,)), 1)
            if end < 0:
                break
            events.append(("frame", self.buffer[:end + 1]))
            self.buffer = self.buffer[end + 1:]
        return events

    def wrap(self, frame):
        return frame


class PlainStream:
    stuffed = False

    def __init__(self, key_text=cipher.CLEAR_KEY):
        self.key = None if cipher.is_clear(key_text) else key_text
        self.buffer = b""

    def feed(self, data):
        self.buffer += data
        events = []
        while self.buffer:
            event = self._next_event()
            if event is None:
                break
            events.append(event)
        return events

    def _next_event(self):
        if self.key is None:
            plain, unit = self.buffer, 1
        else:
            whole = len(self.buffer) - len(self.buffer) % 16
            plain, unit = cipher.decrypt(self.buffer[:whole], self.key), 16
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
        if len(plain) < 3:
            return None
        total = int.from_bytes(plain[1:3], "big") + 4
        if len(plain) < total:
            return None
        used = total if self.key is None else -(-total // 16) * 16
        self.buffer = self.buffer[used:]
        return ("frame", plain[:total])

    def wrap(self, frame):
        return frame if self.key is None else cipher.encrypt(frame, self.key)
