"""Chi-square, Student, Fisher-Snedecor and the noncentral sections in a real terminal."""

import unittest

from harness import SuiteTestMixin, record


class CentralSections(SuiteTestMixin, unittest.TestCase):
    def open_section(self, code, title):
        self.ws.write_trans(record(" %d" % code))
        t = self.start("INVKAV")
        t.wait_for(title)
        return t

    def leave(self, t, code, menu_title):
        """Any key after the result brings the menu back; C leaves with option 1."""
        t.send_text("x")
        t.wait_for(menu_title)
        t.send_text("C")
        self.assertEqual(self.ws.wait_recorded(), [record(" %d" % code)])
        self.assertEqual(t.wait_exit(), 0)

    def type_lines(self, t, *lines):
        for line in lines:
            t.type_line(line)

    def test_chi_square_nu(self):
        t = self.open_section(17, "DISTRIBUCION CHI-CUADRADO")
        t.send_text("2")
        t.wait_for("Calcularemos Nu")
        self.type_lines(t, ".95", "3.841")
        screen = t.wait_for("es decir F(")
        self.assertEqual(screen[:9], [
            "DISTRIBUCION CHI-CUADRADO.  Calcularemos Nu, dados A y x.",
            "",
            "Probabilidad acumulada izquierda A = F(x/Nu) = .95",
            "",
            "Valor de la variable x = 3.841",
            "",
            "La solución es Nu =  .9998147",
            "",
            "es decir F( 3.841 / .9998147 ) = 0.9500",
        ])
        self.leave(t, 17, "DIGITA LA OPCION")

    def test_student_table(self):
        t = self.open_section(18, "DISTRIBUCION DE STUDENT")
        t.send_text("3")
        t.wait_for("Calcularemos t")
        self.type_lines(t, "10", ".05", ".9", "2")
        screen = t.wait_for("1.812461")
        self.assertEqual(screen[1], "              DISTRIBUCION DE STUDENT")
        self.assertEqual(screen[3], "Nu= 10")
        self.assertEqual(screen[5], "  A                   t")
        self.assertEqual(screen[7:9], [" 0.05               -1.812461", " 0.95                1.812461"])
        self.leave(t, 18, "DIGITA LA OPCION")

    def test_fisher_n1(self):
        t = self.open_section(19, "DISTRIBUCION DE FISHER-SNEDECOR")
        t.send_text("6")
        t.wait_for("Calcularemos N1")
        self.type_lines(t, ".95", "2", "1")
        screen = t.wait_for("es decir F(")
        self.assertEqual(screen[8], "La solución es N1 =  23.46023")
        self.assertEqual(screen[10], "es decir F( 2 / 23.46023  23.46023 ) = 0.9500")
        self.leave(t, 19, "DIGITA LA OPCION")

    def test_fisher_without_a_crossing_ends_with_a_line(self):
        t = self.open_section(19, "DISTRIBUCION DE FISHER-SNEDECOR")
        t.send_text("2")
        t.wait_for("Calcularemos N1")
        self.type_lines(t, ".3", "2", "1")
        screen = t.wait_for("No se encontró solución")
        self.assertIn("No se encontró solución: F(y/N1,N2) > A desde N1 = .01 hasta N1 = 399980.", screen)
        self.leave(t, 19, "DIGITA LA OPCION")

    def test_noncentral_chi_square_table(self):
        t = self.open_section(20, "DISTRIBUCION CHI-CUADRADO EXCENTRICA")
        t.send_text("5")
        t.wait_for("Calcularemos y")
        self.type_lines(t, "5", "4", ".05", ".45", "2")
        screen = t.wait_for("8.122167")
        self.assertEqual(screen[3], "NU =  5    Θ =  4")
        self.assertEqual(screen[7:9], [" 0.05                2.375996", " 0.50                8.122167"])
        self.leave(t, 20, "DIGITA LA OPCION")

    def test_noncentral_student_table(self):
        t = self.open_section(21, "DISTRIBUCION DE STUDENT EXCENTRICA")
        t.send_text("2")
        t.wait_for("Calcularemos y")
        self.type_lines(t, "10", "1", ".5", "0", "1")
        screen = t.wait_for("NU =  10")
        screen = t.wait_until(lambda s: s[7].strip() != "", what="the row")
        self.assertEqual(screen[7][:20], " 0.5                ")
        # The true noncentral t median is 1.0257209 (R's qt(.5, 10, 1)): the row shows it
        # to its seven digits (the search alone ends below it by up to 1E-4).
        self.assertEqual(screen[7][20:].strip(), "1.025721")
        self.leave(t, 21, "DIGITA LA OPCION")

    def test_noncentral_snedecor_table(self):
        t = self.open_section(22, "DISTRIBUCION DE SNEDECOR EXCENTRICA")
        t.send_text("9")
        t.wait_for("Calcularemos y")
        self.type_lines(t, "5", "12", "4", ".5", "0", "1")
        screen = t.wait_for("1.712423")
        self.assertEqual(screen[3], "N1 =  5    N2 =  12    Θ =  4")
        self.assertEqual(screen[7], " 0.5                 1.712423")
        self.leave(t, 22, "DIGITA LA OPCION")


if __name__ == "__main__":
    unittest.main()
