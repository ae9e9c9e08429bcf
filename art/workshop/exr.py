"""Reads the uncompressed, 32-bit, multilayer OpenEXR files through which Blender hands over its passes."""

import struct

import numpy as np

PREAMBLE = 8
CHANNEL_DETAILS = 16
ROW_OFFSET = 8
ROW_HEADER_FLOATS = 2


def _text(data, start):
    end = data.index(b"\0", start)
    return data[start:end].decode(), end + 1


def read(path):
    """Each channel, such as "Combined.R", as rows from the top."""
    data, position, header = path.read_bytes(), PREAMBLE, {}
    while data[position]:
        name, position = _text(data, position)
        _, position = _text(data, position)
        (length,) = struct.unpack_from("<i", data, position)
        header[name] = data[position + 4 : position + 4 + length]
        position += 4 + length
    names, cursor = [], 0
    while header["channels"][cursor]:
        name, cursor = _text(header["channels"], cursor)
        names.append(name.partition(".")[2])
        cursor += CHANNEL_DETAILS
    _, top, _, bottom = struct.unpack("<4i", header["dataWindow"])
    height = bottom - top + 1
    rows = np.frombuffer(data, "<f4", offset=position + 1 + height * ROW_OFFSET).reshape(height, -1)
    planes = rows[:, ROW_HEADER_FLOATS:].reshape(height, len(names), -1)
    return {name: planes[:, index] for index, name in enumerate(names)}
