# SPDX-License-Identifier: GPL-3.0-or-later
"""The pixels of a PNG as the tests compare them: its size, and a fingerprint of its pixels that
any encoder of them gives alike (Qt's, the program's).

    width, height, fingerprint = png.picture(data)

Reads what the program and Qt write: 8 bits a channel, RGB or RGBA, not interlaced. Only Python's
standard library.
"""

import hashlib
import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_CHANNELS = {2: 3, 6: 4}  # colour type: RGB, RGBA


def is_png(data):
    return data.startswith(_SIGNATURE)


def _chunks(data):
    at = len(_SIGNATURE)
    while at + 8 <= len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def size(data):
    """(width, height) of a PNG, from its header."""
    return struct.unpack_from(">II", data, len(_SIGNATURE) + 8)


def _paeth(left, above, corner):
    estimate = left + above - corner
    to_left, to_above, to_corner = abs(estimate - left), abs(estimate - above), abs(estimate - corner)
    if to_left <= to_above and to_left <= to_corner:
        return left
    return above if to_above <= to_corner else corner


def _rows(raw, stride, height, step):
    """The image's rows with PNG's filters undone (step: bytes a pixel)."""
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind, row = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        if kind == 1:
            for i in range(step, stride):
                row[i] = (row[i] + row[i - step]) & 0xFF
        elif kind == 2:
            row = bytearray((a + b) & 0xFF for a, b in zip(row, previous))
        elif kind == 3:
            for i in range(stride):
                left = row[i - step] if i >= step else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left, corner = (row[i - step], previous[i - step]) if i >= step else (0, 0)
                row[i] = (row[i] + _paeth(left, previous[i], corner)) & 0xFF
        elif kind != 0:
            raise ValueError(f"a PNG row with filter {kind}, which PNG does not have")
        yield row
        previous = row


def picture(data):
    """(width, height, fingerprint): the fingerprint a SHA-256 of the size and the RGBA pixels."""
    if not is_png(data):
        raise ValueError("not a PNG")
    header = next(body for kind, body in _chunks(data) if kind == b"IHDR")
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour not in _CHANNELS or interlace:
        raise ValueError(f"a PNG of {depth}-bit colour type {colour}, interlace {interlace}, which the tests "
                         "do not read")
    step = _CHANNELS[colour]
    raw = zlib.decompress(b"".join(body for kind, body in _chunks(data) if kind == b"IDAT"))
    digest = hashlib.sha256(b"%dx%d:" % (width, height))
    for row in _rows(raw, width * step, height, step):
        if step == 3:  # as RGBA, opaque
            rgba = bytearray(width * 4)
            rgba[0::4], rgba[1::4], rgba[2::4], rgba[3::4] = row[0::3], row[1::3], row[2::3], b"\xff" * width
            row = rgba
        digest.update(row)
    return width, height, digest.hexdigest()
