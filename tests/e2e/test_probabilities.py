"""The probabilities program in a real terminal: KAV starts PROBKAV for every code, the arrow
keys move the bound and the probability follows, the graph is saved as PNG, SVG and PDF (the SVG
read as XML, the PDF turned into a PNG by pdftoppm), and PROBKAV hands the code back to KAV.
Expected values from mpmath (40 digits)."""

import os
import random
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from harness import SuiteTestMixin, catalogue, codes_served_by, record


class Probabilities(SuiteTestMixin, unittest.TestCase):
    def choose(self, t, code):
        t.wait_for("SUITE KAV")
        t.type_line(str(code))
        t.wait_for("4 - Probabilidades y su gráfica")
        t.send_text("4")
        t.wait_for("PROBABILIDADES - ")

    def test_every_code_is_listed_and_reached_from_kav_and_hands_its_code_back(self):
        self.assertEqual(codes_served_by("P"), [code for code, _, _, _ in catalogue()])
        # One typical value per parameter, accepted by every code's rules.
        values = {1: ["10", "0.3"], 3: ["10", "50", "20"], 5: ["4"], 6: [], 7: ["0", "1"], 8: ["0", "1"],
                  9: ["2", "1"], 10: ["2", "1"], 11: ["0", "1"], 12: ["0", "1"], 13: ["1", "3"], 14: ["2", "3"],
                  15: ["3", "2"], 16: ["2", "4", "1"], 17: ["4"], 18: ["5"], 19: ["4", "10"], 20: ["4", "2"],
                  21: ["5", "1"], 22: ["4", "10", "2"]}
        for index, (code, _, _, _) in enumerate(catalogue()):
            with self.subTest(code=code):
                t = self.start("KAV")
                self.choose(t, code)
                for value in values[code]:
                    t.type_line(value)
                t.wait_for("DIGITA LA OPCION")
                t.send_text("1")
                screen = t.wait_for("Valor de")
                self.assertNotIn("{v}", "\n".join(screen))
                t.type_line("1")
                if code in (1, 3, 5):
                    t.send_text("1")
                screen = t.wait_for("Complemento: ")
                text = "\n".join(screen)
                self.assertIn("P(X ≤ 1) = ", text)
                self.assertNotIn("nan", text)
                self.assertNotIn("inf", text)
                t.send_text("x")
                t.wait_for("DIGITA LA OPCION")
                t.send_text("c")
                self.assertEqual(self.ws.wait_recorded(index + 1)[-1], record(" %d" % code))
                t.close()
                self.terminals.remove(t)

    def test_the_arrow_keys_move_the_bound_and_kav_comes_back(self):
        t = self.start("KAV", recorder=False)
        self.choose(t, 7)
        t.type_line("50")
        t.type_line("10")
        t.wait_for("DIGITA LA OPCION")
        t.send_text("3")
        t.wait_for("Extremo a")
        t.type_line("40")
        t.type_line("60")
        # P(40 ≤ X ≤ 60) = 0.6826895 for the normal (50, 10).
        t.wait_for("P(40 ≤ X ≤ 60) = 0.6826895")
        screen = t.wait_for("Complemento: P(X < 40 o X > 60) = 0.3173105")
        self.assertIn("▲ a = 40   b = 60", "\n".join(screen))
        # The range runs from 19.09 to 80.90: a hundredth of it is 0.618, rounded to 0.62.
        t.send_keys("Right")
        t.wait_for("P(40.62 ≤ X ≤ 60) =")
        t.send_keys("Tab", "Left", "Left")
        screen = t.wait_for("P(40.62 ≤ X ≤ 58.76) =")
        # mpmath: Φ(0.876) − Φ(−0.938) = 0.635362778; the shaded cells are in their own colour.
        self.assertIn("P(40.62 ≤ X ≤ 58.76) = 0.6353628", "\n".join(screen))
        self.assertIn("\x1b[", "".join(t.screen_with_colours()))
        t.send_text("x")
        t.wait_for("DIGITA LA OPCION")
        t.send_text("c")
        # KAV has read the code PROBKAV handed back (and removed TRANS): the list comes back.
        t.wait_for("SUITE KAV")
        self.assertIsNone(self.ws.trans())

    def test_saved_graphs_are_a_png_an_svg_and_a_pdf_under_one_number(self):
        folder = tempfile.mkdtemp(prefix="kav-probabilities-")
        self.addCleanup(shutil.rmtree, folder)
        open(os.path.join(folder, "probabilidad-002.png"), "w").close()
        self.ws.write_trans(record(" 1"))
        t = self.start("PROBKAV", env={"GRAFKAV_PNG_DIR": folder})
        t.wait_for("Tamaño dado de la muestra n")
        t.type_line("20")
        t.type_line("0.3")
        t.wait_for("DIGITA LA OPCION")
        t.send_text("5")
        t.type_line("6")
        t.wait_for("P(X = 6) = 0.1916390")  # mpmath: C(20, 6)·0.3^6·0.7^14 = 0.19163898
        t.send_text("x")
        screen = t.wait_for("Gráfica guardada")
        self.assertIn("probabilidad-003.png, .svg y", "".join(screen))
        names = sorted(os.listdir(folder))
        self.assertEqual(names, ["probabilidad-002.png", "probabilidad-003.pdf", "probabilidad-003.png",
                                 "probabilidad-003.svg"])
        svg = ElementTree.parse(os.path.join(folder, "probabilidad-003.svg")).getroot()
        self.assertTrue(svg.tag.endswith("svg"))
        self.assertEqual(svg.get("width"), "720pt")
        with open(os.path.join(folder, "probabilidad-003.png"), "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
        if shutil.which("pdftoppm"):
            out = os.path.join(folder, "page")
            subprocess.run(["pdftoppm", "-png", "-r", "50", os.path.join(folder, "probabilidad-003.pdf"), out],
                           check=True, timeout=60)
            pages = [n for n in os.listdir(folder) if n.startswith("page")]
            self.assertEqual(len(pages), 1)
            self.assertGreater(os.path.getsize(os.path.join(folder, pages[0])), 1000)
        t.send_text("c")

    def test_random_keys_never_hang_nor_print_nan(self):
        rng = random.Random(25)
        keys = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "p", "n", "x", "Enter", "Left", "Right", "Tab",
                "0.5", "3.5", "abc", "1e400", "2,5"]
        self.ws.write_trans(record(" 5"))
        t = self.start("PROBKAV")
        for _ in range(120):
            key = rng.choice(keys)
            if key in ("Enter", "Left", "Right", "Tab"):
                t.send_keys(key)
            else:
                t.send_text(key)
        t.send_keys("Enter")
        text = "\n".join(t.screen())
        self.assertNotIn("nan", text)
        self.assertNotIn("inf", text.replace("infinito", ""))


if __name__ == "__main__":
    unittest.main()
