"""Compares two pictures the app drew: alike when their sizes match, no channel differs on average by more than
one step in 255, and under one pixel in a hundred differs by more than 16 steps. Prints the figures.

Usage: picture_diff.py A.png B.png"""
import struct
import sys
import zlib


def read_png(path):
    """The pixels of an 8-bit, non-interlaced RGB or RGBA PNG: (width, height, channels, rows of bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: not an 8-bit RGB or RGBA picture")
    channels = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up, corner = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def main():
    a, b = read_png(sys.argv[1]), read_png(sys.argv[2])
    if a[:3] != b[:3]:
        print(f"sizes differ: {a[:3]} and {b[:3]}")
        return 1
    width, height, channels = a[:3]
    total = far = 0
    for row_a, row_b in zip(a[3], b[3]):
        for x in range(0, width * channels, channels):
            worst = max(abs(row_a[x + c] - row_b[x + c]) for c in range(channels))
            total += sum(abs(row_a[x + c] - row_b[x + c]) for c in range(channels))
            far += worst > 16
    mean, share = total / (width * height * channels), far / (width * height)
    print(f"mean difference {mean:.3f} of 255, {100 * share:.2f} % of pixels far apart")
    return 0 if mean <= 1 and share < 0.01 else 1


if __name__ == "__main__":
    sys.exit(main())
