"""The calculator and the plotter at the edges of their values, in a real terminal.

The calculator: both solutions of a Fisher N1 level between the dip of F and its limits, a
chi-square fractile below the single range, a binomial p below the scan's last step, and a
sample size of eight digits. The plotter: densities whose parts leave the double range and
one unbounded at 0, checked in the saved pictures, and a graph refused with a line.
"""

import os
import time
import unittest

import test_plotter
from harness import SuiteTestMixin, record

INK = test_plotter.INK


class CalculatorEdges(SuiteTestMixin, unittest.TestCase):
    def open_section(self, code, title):
        self.ws.write_trans(record(" %d" % code))
        t = self.start("INVKAV")
        t.wait_for(title)
        return t

    def leave(self, t, code):
        t.send_text("x")
        t.wait_for("DIGITA LA OPCION")
        t.send_text("C")
        self.assertEqual(self.ws.wait_recorded(), [record(" %d" % code)])
        self.assertEqual(t.wait_exit(), 0)

    def type_lines(self, t, *lines):
        for line in lines:
            t.type_line(line)

    def test_fisher_n1_shows_both_solutions_of_a_dip(self):
        # scipy 1.10: F(2/N1, 10·N1) = .9 at N1 = 0.0132255 and 4.692474.
        t = self.open_section(19, "DISTRIBUCION DE FISHER-SNEDECOR")
        t.send_text("2")
        t.wait_for("Calcularemos N1")
        self.type_lines(t, ".9", "2", "10")
        screen = t.wait_for("Otra solución es N1 =")
        t.wait_until(lambda s: s[14].startswith("es decir F("), what="the second check line")
        screen = t.screen()
        first = float(screen[8][len("La solución es N1 ="):])
        second = float(screen[12][len("Otra solución es N1 ="):])
        self.assertAlmostEqual(first, 0.0132255, delta=0.002)
        self.assertAlmostEqual(second, 4.692474, delta=0.002)
        self.assertTrue(screen[10].endswith(") = 0.9000"), screen[10])
        self.assertTrue(screen[14].endswith(") = 0.9000"), screen[14])
        self.leave(t, 19)

    def test_chi_square_fractile_below_the_single_range(self):
        # mpmath: the fractiles of .01 degrees of freedom at .05 and .35 are 7.016595E-261
        # and 7.340790E-92.
        t = self.open_section(17, "DISTRIBUCION CHI-CUADRADO")
        t.send_text("3")
        t.wait_for("Calcularemos X")
        self.type_lines(t, ".01", ".05", ".3", "2")
        screen = t.wait_for("7.34079E-92")
        self.assertEqual(screen[7:9], [" 0.05                7.016595E-261", " 0.35                7.34079E-92"])
        self.leave(t, 17)

    def test_binomial_p_below_the_last_step_and_n_of_eight_digits(self):
        # mpmath: Fb(3/1E7, p) = .5 at p = 3.672061E-07; scipy: Fb(1000/n, .0001) passes .5
        # between n = 10006666 and 10006667.
        t = self.open_section(1, "DISTRIBUCION BINOMIAL")
        t.send_text("2")
        t.wait_for("Calcularemos p")
        self.type_lines(t, ".5", "1E7", "3")
        screen = t.wait_for("es decir Fb(")
        self.assertEqual(screen[10], "La solución es p =  3.672061E-07")
        self.assertEqual(screen[12], "es decir Fb( 3 / 10000000 ; 3.672061E-07 ) = 0.50000")
        t.send_text("x")
        t.wait_for("DIGITA LA OPCION")
        t.send_text("3")
        t.wait_for("Calcularemos n")
        self.type_lines(t, ".5", "1000", ".0001")
        screen = t.wait_for("Fb( 1000 / 10006666")
        self.assertEqual(screen[12:14], ["Fb( 1000 / 10006667 ; .0001 ) = 0.5000",
                                         "Fb( 1000 / 10006666 ; .0001 ) = 0.5000"])
        self.leave(t, 1)


class PlotterEdges(SuiteTestMixin, unittest.TestCase):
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
                    return test_plotter.decode_png(f.read())
            except Exception:  # not there yet, or still being written
                if time.monotonic() > deadline:
                    raise AssertionError("no readable %s" % path)
                time.sleep(0.1)

    def plot_fisher(self, t, n1, n2):
        t.send_text("2")
        t.wait_for("del numerador =")
        t.type_line(n1)
        t.wait_for("del denominador =")
        t.type_line(n2)

    def top_ink_row(self, rows, x0, x1, y0=28, y1=144):
        for y in range(y0, y1 + 1):
            if any(rows[y][x] == INK for x in range(x0, x1 + 1)):
                return y
        return None

    def test_fisher_densities_beyond_the_double_range_are_drawn(self):
        t = self.start_plotter(" 19")
        # F(4, 320): its constant (320/4)^160·Γ(162)/Γ(160) is beyond the double range.
        self.plot_fisher(t, "4", "320")
        _, _, _, rows = self.wait_picture(1)
        self.assertEqual(self.top_ink_row(rows, 56, 551), 30)
        t.send_text(" ")
        t.wait_for("DIGITA LA OPCION")
        # F(1, 30): unbounded at 0, the curve starts at its peak, row 30, on the left.
        self.plot_fisher(t, "1", "30")
        _, _, _, rows = self.wait_picture(2)
        self.assertIn(self.top_ink_row(rows, 51, 53), (29, 30, 31))
        t.send_text(" ")
        t.wait_for("DIGITA LA OPCION")
        t.send_text("1")
        self.assertEqual(self.ws.wait_recorded(), [record(" 19", "1")])

    def test_normal_without_a_range_is_refused_with_a_line(self):
        t = self.start_plotter(" 7")
        t.send_text("2")
        t.wait_for("Media µ =")
        t.type_line("1E38")
        t.wait_for("Desvío estándar σ =")
        t.type_line("1")
        screen = t.wait_for("No se puede graficar")
        self.assertEqual(screen[11], "No se puede graficar: L y U son el mismo número en simple precisión.")
        self.assertEqual(screen[3], "            DIGITA LA OPCION")
        self.assertFalse(os.path.exists(os.path.join(self.pictures, "graph-001.png")))
        t.send_text("C")
        self.assertEqual(self.ws.wait_recorded(), [record(" 7", "0")])


if __name__ == "__main__":
    unittest.main()
