"""The menu program in a real terminal, starting the real calculator and plotter."""

import unittest

from harness import SuiteTestMixin, record


class MenuProgram(SuiteTestMixin, unittest.TestCase):
    def test_lists_the_distributions_and_leaves_with_s_once_confirmed(self):
        t = self.start("KAV", recorder=False)
        screen = t.wait_for("SUITE KAV")
        text = "\n".join(screen)
        for name in ("Binomial", "Hipergeométrica", "Gumbel del máximo", "Snedecor excéntrica"):
            self.assertIn(name, text)
        t.send_text("s")
        t.wait_for("¿Salir de la suite?")
        t.send_text("s")
        self.assertEqual(t.wait_exit(), 0)

    def test_starts_the_chosen_program_with_the_record(self):
        # The plotter reads the record and shows its plot menu; leaving it with 1 starts
        # the recorder that stands in for the menu program.
        self.ws.write_trans(record(" 15"))
        t = self.start("KAV")
        t.wait_for("SUITE KAV")
        self.assertIsNone(self.ws.trans(), "the menu program deletes the record it read")
        t.send_keys("Enter")
        t.wait_for("Distribución: Gamma invertida (código 15)")
        t.send_text("2")
        t.wait_for("DISTRIBUCION GAMMA INVERTIDA")
        t.wait_for("DIGITA LA OPCION")
        t.send_text("1")
        self.assertEqual(self.ws.wait_recorded(), [record(" 15")])

    def test_terminal_is_given_back_on_exit(self):
        t = self.start("KAV", recorder=False)
        t.wait_for("SUITE KAV")
        t.send_keys("Escape")
        t.wait_for("¿Salir de la suite?")
        t.send_text("S")
        self.assertEqual(t.wait_exit(), 0)
        screen = t.screen()
        self.assertNotIn("SUITE KAV", "\n".join(screen), "the alternate screen was left")


if __name__ == "__main__":
    unittest.main()
