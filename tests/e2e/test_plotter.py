"""The density plotter in a real terminal: dialogue, graph saved as PNG, and the way back."""

import os
import struct
import time
import unittest
import zlib

from harness import SuiteTestMixin, record

INK = 4
PAPER = 15


def decode_png(data):
    """Palette indices of a PNG (palette colour type, bit depth 1 to 8) as rows of ints."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos = 8
    idat = b""
    width = height = depth = colour_type = None
    palette = []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length:
            raise ValueError("truncated chunk")
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, length, 3)]
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
        pos += 12 + length
    if colour_type != 3:
        raise ValueError("not a palette image")
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - 1] if i else 0
            up = previous[i]
            up_left = previous[i - 1] if i else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else up_left)
                line[i] = (line[i] + pred) & 0xFF
        previous = line
        per_byte = 8 // depth
        mask = (1 << depth) - 1
        row = []
        for x in range(width):
            byte = line[x // per_byte]
            shift = 8 - depth * (x % per_byte + 1)
            row.append((byte >> shift) & mask)
        rows.append(row)
    return width, height, palette, rows


class Plotter(SuiteTestMixin, unittest.TestCase):
    def start_plotter(self, code):
        self.pictures = os.path.join(self.ws.path, "graphs")
        os.mkdir(self.pictures)
        self.ws.write_trans(record(code))
        t = self.start("GRAFKAV", env={"GRAFKAV_PNG_DIR": self.pictures})
        t.wait_for("DIGITA LA OPCION")
        return t

    def wait_picture(self, n, timeout=15):
        path = os.path.join(self.pictures, "graph-%03d.png" % n)
        deadline = time.monotonic() + timeout
        while True:
            try:
                with open(path, "rb") as f:
                    return decode_png(f.read())
            except (OSError, ValueError, zlib.error, struct.error, IndexError):
                if time.monotonic() > deadline:
                    raise AssertionError("no readable %s" % path)
                time.sleep(0.1)

    def assert_ink_in_box(self, rows, x0, x1, y0, y1, expected=True):
        found = any(rows[y][x] == INK for y in range(y0, y1 + 1) for x in range(x0, x1 + 1))
        self.assertEqual(found, expected, "ink in (%d..%d, %d..%d)" % (x0, x1, y0, y1))

    def test_normal_graph_is_saved_and_the_menu_comes_back(self):
        t = self.start_plotter(" 7")
        screen = t.wait_for("DIGITA LA OPCION")
        self.assertEqual(screen[1], "    DISTRIBUCION NORMAL")
        t.send_text("2")
        t.wait_for("Media µ =")
        t.type_line("0")
        t.wait_for("Desvío estándar σ =")
        t.type_line("1")
        width, height, palette, rows = self.wait_picture(1)
        self.assertEqual((width, height), (640, 350))
        self.assertEqual(palette[INK], (0xAA, 0x00, 0x00))
        self.assertEqual(palette[PAPER], (0xFF, 0xFF, 0xFF))
        # Standard axes, the peak of the density at row 30 above the mean (step 250).
        self.assertEqual([rows[y][50] for y in range(10, 151)], [INK] * 141)
        self.assertEqual(rows[9][50], PAPER)
        self.assertEqual(rows[150][600], INK)
        self.assertEqual(rows[30][300], INK)
        self.assertTrue(all(rows[y][300] == PAPER for y in range(0, 30)))
        # Background everywhere below the legend; the legend rows 15 to 17 carry text.
        self.assertTrue(all(v == PAPER for row in rows[240:] for v in row))
        for text_row, cells in ((15, 19), (16, 15), (17, 15)):
            top = 14 * (text_row - 1)
            self.assert_ink_in_box(rows, 72, 72 + 8 * cells - 1, top, top + 13)
        self.assertFalse(os.path.exists(os.path.join(self.pictures, "graph-002.png")))
        t.send_text(" ")
        t.wait_until(lambda s: s[1] == "    DISTRIBUCION NORMAL" and s[3] == "            DIGITA LA OPCION",
                     what="heading and plot menu after the graph")
        t.send_text("1")
        self.assertEqual(self.ws.wait_recorded(), [record(" 7", "1")])

    def test_inverted_gamma_asks_again_for_a_rare_shape_then_draws(self):
        t = self.start_plotter(" 15")
        t.send_text("2")
        t.wait_for("r =")
        t.type_line(".2")
        screen = t.wait_for("es un valor infrecuente")
        self.assertIn("r= .2  es un valor infrecuente", screen)
        t.wait_until(lambda s: sum("(Parámetro de forma) r =" in line for line in s) == 2, what="second prompt")
        t.type_line("2")
        t.wait_for("Tasa de fallas lambda")
        t.type_line("1")
        _, _, _, rows = self.wait_picture(1)
        # The dotted axis: ink on the even rows 10 to 80 of column 50 only.
        self.assertEqual([rows[y][50] for y in range(10, 81, 2)], [INK] * 36)
        self.assertTrue(all(rows[y][50] == PAPER for y in range(11, 80, 2)))
        self.assertEqual(rows[150][600], INK)
        t.send_text("x")
        t.wait_until(lambda s: s[1] == "    DISTRIBUCION GAMMA INVERTIDA", what="heading after the graph")
        t.send_text("c")
        self.assertEqual(self.ws.wait_recorded(), [record(" 15", "0")])

    def test_student_graph_with_its_integer_marks(self):
        t = self.start_plotter(" 18")
        t.send_text("2")
        t.wait_for("Número de grados de libertad Nu =")
        t.type_line("30")
        _, _, _, rows = self.wait_picture(1)
        # Zero-centred axes at column 300 and the horizontal axis from column 40.
        self.assertEqual([rows[y][300] for y in range(10, 151)], [INK] * 141)
        self.assertEqual(rows[150][40], INK)
        self.assertEqual(rows[150][39], PAPER)
        # Strokes of -2 to 2; -3 and 3 lie outside the range of about -2.46 to 2.46.
        for x in (97, 198, 300, 402, 503):
            self.assertEqual(rows[146][x], INK, x)
        t.send_text(" ")
        t.wait_for("DIGITA LA OPCION")
        t.send_text("1")
        self.assertEqual(self.ws.wait_recorded(), [record(" 18", "1")])


if __name__ == "__main__":
    unittest.main()
