#!/usr/bin/env python3
"""Writes the picture files that tests/platform/PictureTest.cpp loads.

Every file is built here byte by byte with the standard library only, so that the expected
sizes and pixels in the test follow from the few lines that made them. Run it from anywhere;
it writes beside itself:

    python3 tests/data/pictures/make_pictures.py

The test repeats the pixel values below; change both together.
"""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# --- Pixels ---------------------------------------------------------------------------------
# (r, g, b) or (r, g, b, a); rows top to bottom.


def gradient(width, height):
    """Distinct lossless colours: red grows to the right, green downwards."""
    return [[(40 * x + 10, 60 * y + 20, 200) for x in range(width)] for y in range(height)]


PALETTE4 = [(0, 0, 0), (255, 0, 0), (0, 255, 0), (0, 0, 255)]


def indexed(width, height, colours):
    """Palette indices (x + 2y) mod colours."""
    return [[(x + 2 * y) % colours for x in range(width)] for y in range(height)]


# --- BMP ------------------------------------------------------------------------------------


def stride(width, bits):
    return (width * bits + 31) // 32 * 4


def pack_row(indices, bits):
    """Palette indices of one row packed MSB first, padded to 32 bits."""
    out, acc, used = bytearray(), 0, 0
    for i in indices:
        acc, used = (acc << bits) | i, used + bits
        if used == 8:
            out.append(acc)
            acc, used = 0, 0
    if used:
        out.append(acc << (8 - used))
    return bytes(out).ljust(stride(len(indices), bits), b"\0")


def bgr_row(pixels, bits):
    """24-bit BGR or 32-bit BGRA of one row, padded to 32 bits."""
    out = bytearray()
    for p in pixels:
        out += bytes((p[2], p[1], p[0]))
        if bits == 32:
            out.append(p[3])
    return bytes(out).ljust(stride(len(pixels), bits), b"\0")


def info_header(width, height, bits, colours_used, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 0, 0, colours_used, 0)


def palette_bytes(palette):
    return b"".join(bytes((b, g, r, 0)) for r, g, b in palette)


def bmp(width, height, bits, rows, palette=()):
    """A bottom-up BITMAPINFOHEADER bitmap; rows are pixels (24 bit) or indices (8 bit)."""
    pack = bgr_row if bits >= 24 else pack_row
    data = b"".join(pack(row, bits) for row in reversed(rows))
    header_size = 14 + 40 + 4 * len(palette)
    head = struct.pack("<2sIHHI", b"BM", header_size + len(data), 0, 0, header_size)
    return head + info_header(width, height, bits, len(palette), len(data)) + palette_bytes(palette) + data


# --- PNG ------------------------------------------------------------------------------------


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width, height, rows, raw=None):
    """An 8-bit RGBA PNG; raw replaces the filtered pixel data (for the oversized stream)."""
    if raw is None:
        raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + png_chunk(b"IDAT", zlib.compress(raw, 9))
            + png_chunk(b"IEND", b""))


# --- GIF ------------------------------------------------------------------------------------


def gif_lzw(indices, min_code_size=2):
    """LZW codes for 2-bit pixels that never grow the code width: a clear code before every
    second pixel keeps the table below eight entries, so each code is three bits."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    codes = []
    for i in range(0, len(indices), 2):
        codes += [clear] + indices[i:i + 2]
    codes.append(end)
    acc, used, out = 0, 0, bytearray()
    for code in codes:
        acc |= code << used
        used += min_code_size + 1
        while used >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            used -= 8
    if used:
        out.append(acc)
    blocks = b"".join(bytes((len(out[i:i + 255]),)) + out[i:i + 255] for i in range(0, len(out), 255))
    return bytes((min_code_size,)) + blocks + b"\0"


def gif(width, height, rows, palette, transparent):
    head = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x91, 0, 0) + b"".join(bytes(c) for c in palette)
    control = b"\x21\xF9\x04" + struct.pack("<BHB", 1, 0, transparent) + b"\0"
    image = b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
    return head + control + image + gif_lzw([i for row in rows for i in row]) + b"\x3B"


# --- JPEG -----------------------------------------------------------------------------------
# A baseline JPEG whose 8 x 8 blocks are each one flat colour: such a block has a DC
# coefficient only, so the encoder needs no DCT, and with a quantisation table of ones the
# decoder gets the colours back up to the rounding of the YCbCr conversion.

DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]  # the standard luminance DC table
DC_VALUES = list(range(12))
AC_BITS = [1] + [0] * 15  # one code, "0", for the end of block
AC_VALUES = [0x00]


def huffman_codes(bits, values):
    codes, code, k = {}, 0, 0
    for length, count in enumerate(bits, 1):
        for _ in range(count):
            codes[values[k]] = (code, length)
            code, k = code + 1, k + 1
        code <<= 1
    return codes


class BitWriter:
    def __init__(self):
        self.out, self.acc, self.used = bytearray(), 0, 0

    def put(self, value, length):
        for i in reversed(range(length)):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.used += 1
            if self.used == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)  # byte stuffing
                self.acc, self.used = 0, 0

    def flush(self):
        if self.used:
            self.put((1 << (8 - self.used)) - 1, 8 - self.used)
        return bytes(self.out)


def ycbcr(r, g, b):
    y = 0.299 * r + 0.587 * g + 0.114 * b
    cb = 128 - 0.168736 * r - 0.331264 * g + 0.5 * b
    cr = 128 + 0.5 * r - 0.418688 * g - 0.081312 * b
    return [min(255, max(0, round(v))) for v in (y, cb, cr)]


def jpeg(blocks):
    """blocks: rows of (r, g, b), one colour per 8 x 8 block."""
    height, width = 8 * len(blocks), 8 * len(blocks[0])
    dc, ac = huffman_codes(DC_BITS, DC_VALUES), huffman_codes(AC_BITS, AC_VALUES)
    writer, previous = BitWriter(), [0, 0, 0]
    for row in blocks:
        for colour in row:
            for c, sample in enumerate(ycbcr(*colour)):
                value = 8 * (sample - 128)  # the DC coefficient of a flat block
                diff, previous[c] = value - previous[c], value
                size = abs(diff).bit_length()
                writer.put(*dc[size])
                writer.put(diff if diff >= 0 else diff + (1 << size) - 1, size)
                writer.put(*ac[0x00])
    scan = writer.flush()

    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    def table(kind_id, bits, values):
        return bytes((kind_id,)) + bytes(bits) + bytes(values)

    components = b"".join(bytes((i, 0x11, 0)) for i in (1, 2, 3))
    return (b"\xFF\xD8"
            + segment(0xE0, b"JFIF\0\x01\x01\0\0\x01\0\x01\0\0")
            + segment(0xDB, b"\0" + bytes([1] * 64))
            + segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) + components)
            + segment(0xC4, table(0x00, DC_BITS, DC_VALUES) + table(0x10, AC_BITS, AC_VALUES))
            + segment(0xDA, b"\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00")
            + scan + b"\xFF\xD9")


# --- ICO ------------------------------------------------------------------------------------


def dib_image(width, height, bits, rows, mask, palette=()):
    """An icon image: header with doubled height, palette, XOR rows, AND rows (1 = clear)."""
    pack = bgr_row if bits >= 24 else pack_row
    xor = b"".join(pack(row, bits) for row in reversed(rows))
    andm = b"".join(pack_row(row, 1) for row in reversed(mask))
    return info_header(width, 2 * height, bits, len(palette), 0) + palette_bytes(palette) + xor + andm


def ico(entries):
    """entries: (width, height, bits, image bytes), in directory order."""
    offset = 6 + 16 * len(entries)
    head, body = struct.pack("<HHH", 0, 1, len(entries)), b""
    for width, height, bits, data in entries:
        head += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, bits, len(data), offset + len(body))
        body += data
    return head + body


def corner_mask(width, height):
    """Only the top-left pixel is clear."""
    return [[1 if (x, y) == (0, 0) else 0 for x in range(width)] for y in range(height)]


def no_mask(width, height):
    return [[0] * width for _ in range(height)]


def alpha_pixels(width, height):
    """32-bit pixels whose alpha runs along the row: 0, 64, 128, ..."""
    return [[(8 * x, 4 * y, 255, min(255, 64 * x)) for x in range(width)] for y in range(height)]


def palette_icon(width, height, bits, colours):
    palette = [((37 * i) % 256, (91 * i) % 256, (173 * i) % 256) for i in range(colours)]
    return dib_image(width, height, bits, indexed(width, height, colours), corner_mask(width, height), palette)


# --- Metafiles ------------------------------------------------------------------------------


def placeable_wmf(left, top, right, bottom, inch):
    words = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, left, top, right, bottom, inch, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", words):
        checksum ^= word
    return words + struct.pack("<H", checksum) + plain_wmf()


def plain_wmf():
    """META_HEADER and a META_EOF record: 9 + 3 words."""
    return struct.pack("<HHHIHIH", 1, 9, 0x300, 12, 0, 3, 0) + struct.pack("<IH", 3, 0)


def emf(bounds, frame):
    """ENHMETAHEADER (88 bytes) and EMR_EOF (20 bytes)."""
    total = 88 + 20
    header = struct.pack("<II4i4iIIIIHHIIIiiii", 1, 88, *bounds, *frame, 0x464D4520, 0x10000, total, 2, 1, 0, 0, 0,
                         0, 1920, 1080, 508, 286)
    return header + struct.pack("<IIIII", 14, 20, 0, 16, 20)


# --- The files ------------------------------------------------------------------------------


def files():
    rgba = [[(255, 0, 0, 255), (0, 255, 0, 128), (0, 0, 255, 0), (255, 255, 255, 255)],
            [(1, 2, 3, 255), (4, 5, 6, 255), (7, 8, 9, 255), (10, 11, 12, 255)],
            [(0, 0, 0, 255), (50, 100, 150, 200), (200, 150, 100, 50), (255, 255, 0, 255)]]
    gif_palette = [(0, 0, 0), (255, 0, 0), (0, 255, 0), (0, 0, 255)]
    yield "rgb24.bmp", bmp(5, 3, 24, gradient(5, 3))
    yield "palette8.bmp", bmp(6, 4, 8, indexed(6, 4, 4), PALETTE4)
    yield "quadrants.jpg", jpeg([[(255, 0, 0), (0, 255, 0)], [(0, 0, 255), (255, 255, 255)]])
    yield "rgba.png", png(4, 3, rgba)
    # A 1 x 1 picture whose compressed stream inflates to 4 MB instead of 5 bytes.
    yield "oversized_stream.png", png(1, 1, None, raw=b"\0" * (4 << 20))
    yield "indexed.gif", gif(5, 4, indexed(5, 4, 4), gif_palette, transparent=3)
    # Three DIB images; the 32 x 32 one in the middle is the largest.
    yield "sizes.ico", ico([(16, 16, 4, palette_icon(16, 16, 4, 16)),
                            (32, 32, 32, dib_image(32, 32, 32, alpha_pixels(32, 32), no_mask(32, 32))),
                            (24, 24, 8, palette_icon(24, 24, 8, 256))])
    # A 16 x 16 DIB image, then a 48 x 48 PNG image.
    png48 = [[(x * 5, y * 5, 128, 255) for x in range(48)] for y in range(48)]
    yield "png_entry.ico", ico([(16, 16, 1, palette_icon(16, 16, 1, 2)), (48, 48, 32, png(48, 48, png48))])
    # One image each, at an odd width so that rows are padded.
    yield "dib1.ico", ico([(5, 3, 1, palette_icon(5, 3, 1, 2))])
    yield "dib4.ico", ico([(5, 3, 4, palette_icon(5, 3, 4, 16))])
    yield "dib8.ico", ico([(5, 3, 8, palette_icon(5, 3, 8, 256))])
    yield "dib24.ico", ico([(5, 3, 24, dib_image(5, 3, 24, gradient(5, 3), corner_mask(5, 3)))])
    # 2880 x 1440 units at 1440 per inch: 2 x 1 inches, 192 x 96 pixels at 96 dpi.
    yield "placeable.wmf", placeable_wmf(-100, 50, 2780, 1490, 1440)
    yield "plain.wmf", plain_wmf()
    # A frame of 50.8 x 25.4 mm (192 x 96 pixels); the bounds say otherwise on purpose.
    yield "frame.emf", emf((0, 0, 99, 49), (0, 0, 5080, 2540))


def main():
    for name, data in files():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
