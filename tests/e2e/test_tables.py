"""The function tables in a real terminal: KAV starts TABKAV for a code, the table is shown
and paged, TABKAV hands the code back to KAV, and KAV's setting of a folder for saved work
reaches the tables (and the plotter) of the session."""

import os
import unittest

from harness import SuiteTestMixin, record

BINOMIAL_ROW_3 = "         3    0.2668279    0.6496107     0.3503893      1.388493      3.456410"


class FunctionTables(SuiteTestMixin, unittest.TestCase):
    def choose_tables(self, t, code):
        t.wait_for("SUITE KAV")
        t.type_line(str(code))
        t.wait_for("3 - Tabla de funciones")
        t.send_text("3")

    def binomial_table(self, t):
        screen = t.wait_for("1 - Tabla de funciones P(r), F(r), G(r), H(r) y J(r)")
        self.assertEqual(screen[1], "          DISTRIBUCION BINOMIAL")
        t.send_text("1")
        for prompt, value in (("Tamaño dado de la muestra n (entero, hasta 1E+09) = ", "10"), ("Probabilidad dada de éxito p = ", ".3"),
                              ("Primer valor de r = ", "0"), ("Incremento h = ", "1"),
                              ("Cantidad de valores (entero, de 1 a 10000) = ", "5")):
            t.wait_for(prompt.rstrip())  # the screen's rows come without trailing blanks
            t.type_line(value)
        screen = t.wait_for("E[X] = 3.000000")
        self.assertEqual(screen[1], "              DISTRIBUCION BINOMIAL")
        self.assertEqual(screen[5], "P(r) = Pr{X = r}   F(r) = Pr{X ≤ r}   G(r) = 1 − F(r) = Pr{X > r}")
        self.assertEqual(screen[8], "         r         P(r)         F(r)          G(r)          H(r)          J(r)")
        self.assertEqual(screen[13], BINOMIAL_ROW_3)
        t.send_text("x")
        t.wait_for("C - Cancelar")

    def test_kav_starts_the_tables_and_they_hand_the_code_back(self):
        # The recorder stands in for the menu program that TABKAV starts when it is left.
        t = self.start("KAV")
        self.choose_tables(t, 1)
        self.binomial_table(t)
        t.send_text("c")
        self.assertEqual(self.ws.wait_recorded(), [record(" 1")])

    def test_kav_table_kav(self):
        t = self.start("KAV", recorder=False)
        self.choose_tables(t, 18)
        screen = t.wait_for("1 - Tabla de funciones f(t), F(t) y G(t)")
        self.assertEqual(screen[1], "         DISTRIBUCION DE STUDENT")
        t.send_text("1")
        for prompt, value in (("Número de grados de libertad Nu = ", "5"), ("Primer valor de t = ", "0"),
                              ("Incremento h = ", "2.5"), ("Cantidad de valores (entero, de 1 a 10000) = ", "2")):
            t.wait_for(prompt.rstrip())
            t.type_line(value)
        screen = t.wait_for("E[T] = 0     E[T²] = 1.666667")
        self.assertEqual(screen[9], "           0       0.3796067       0.5000000       0.5000000")
        self.assertEqual(screen[10], "         2.5      0.03332624       0.9727550      0.02724505")
        t.send_text("x")
        t.wait_for("C - Cancelar")
        t.send_text("c")
        t.wait_for("SUITE KAV")
        # The record TABKAV left was read and deleted, and its code is the one chosen on the list.
        self.assertIsNone(self.ws.trans())
        t.send_keys("Enter")
        t.wait_for("Distribución: t de Student (código 18)")
        t.send_text("c")
        t.wait_for("SUITE KAV")
        t.send_text("s")
        t.wait_for("¿Salir de la suite?")
        t.send_text("s")
        self.assertEqual(t.wait_exit(), 0)
        self.assertTrue(t.tty_cooked(), "the terminal is given back as it was")

    def test_a_long_table_pauses_at_the_foot_of_every_page(self):
        self.ws.write_trans(record(" 6"))
        t = self.start("TABKAV")
        t.wait_for("C - Cancelar")
        t.send_text("1")
        for prompt, value in (("Primer valor de z = ", "0"), ("Incremento h = ", ".25"),
                              ("Cantidad de valores (entero, de 1 a 10000) = ", "17")):
            t.wait_for(prompt.rstrip())  # the screen's rows come without trailing blanks
            t.type_line(value)
        screen = t.wait_for("Enter: página siguiente     Esc o C: terminar la tabla aquí")
        self.assertEqual(screen[24], "Enter: página siguiente     Esc o C: terminar la tabla aquí")
        self.assertTrue(screen[23].startswith("      3.75 "), screen[23])
        self.assertFalse(any(line.startswith("         4 ") for line in screen), "no row after the page")
        # One key, not a typed line: nothing echoes into the table.
        t.send_keys("Enter")
        screen = t.wait_for("E[Z] = 0     E[Z²] = 1.000000")
        self.assertEqual(screen[1], "              DISTRIBUCION NORMAL ESTANDAR")
        self.assertTrue(screen[6].lstrip().startswith("z "), "the column names again: %r" % screen[6])
        self.assertTrue(screen[8].startswith("         4 "), screen[8])
        t.send_text("x")
        t.wait_for("C - Cancelar")
        t.send_text("c")
        self.assertEqual(self.ws.wait_recorded(), [record(" 6")])

    def test_the_folder_chosen_in_kav_takes_the_tables_of_the_session(self):
        saved = os.path.join(self.ws.path, "clase")
        os.mkdir(saved)
        t = self.start("KAV", recorder=False)
        t.wait_for("Tablas y gráficas: no se guardan")
        t.send_text("a")
        t.wait_for("Carpeta:")
        t.type_line(saved)
        t.wait_for("Las tablas y las gráficas se guardarán en")
        t.send_text("x")
        t.wait_for("Tablas y gráficas se guardan en")
        for _ in range(2):
            self.choose_tables(t, 1)
            self.binomial_table(t)
            t.send_text("c")
        t.wait_for("SUITE KAV")
        self.assertEqual(sorted(os.listdir(saved)), ["tabla-001.csv", "tabla-002.csv"])
        with open(os.path.join(saved, "tabla-002.csv"), encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertEqual(lines[0], "r,P(r),F(r),G(r),H(r),J(r),n,p")
        self.assertEqual(lines[4], "3,0.2668279,0.6496107,0.3503893,1.388493,3.456410,10,0.3")
        self.assertEqual(len(lines), 6)
        t.send_text("s")
        t.wait_for("¿Salir de la suite?")
        t.send_text("s")
        self.assertEqual(t.wait_exit(), 0)

    def test_a_folder_typed_through_a_link_and_dotdot_is_the_one_checked_and_used(self):
        # lnk/../target, lnk being a link to elsewhere/sub, is elsewhere/target for the system.
        elsewhere = os.path.join(self.ws.path, "elsewhere")
        os.makedirs(os.path.join(elsewhere, "sub"))
        os.mkdir(os.path.join(elsewhere, "target"))
        os.symlink(os.path.join(elsewhere, "sub"), os.path.join(self.ws.path, "lnk"))
        t = self.start("KAV", recorder=False)
        t.wait_for("Tablas y gráficas: no se guardan")
        t.send_text("a")
        t.wait_for("Carpeta:")
        t.type_line("lnk/../target")
        t.wait_for("Las tablas y las gráficas se guardarán en")
        t.send_text("x")
        t.wait_for("Tablas y gráficas se guardan en")
        self.choose_tables(t, 1)
        self.binomial_table(t)
        t.send_text("c")
        t.wait_for("SUITE KAV")
        self.assertEqual(os.listdir(os.path.join(elsewhere, "target")), ["tabla-001.csv"])
        self.assertFalse(os.path.exists(os.path.join(self.ws.path, "target")))
        t.send_text("ss")
        self.assertEqual(t.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
