"""The binomial, hypergeometric and Poisson sections of the calculator in a real terminal."""

import unittest

from harness import SuiteTestMixin, record


class DiscreteSections(SuiteTestMixin, unittest.TestCase):
    def run_dialogue(self, code, key, answers, result_row, expected_rows):
        """Starts the calculator on `code`, runs one dialogue and leaves with C."""
        self.ws.write_trans(record(" %d" % code))
        t = self.start("INVKAV")
        t.wait_for("DIGITA LA OPCION")
        t.send_text(key)
        for prompt, answer in answers:
            t.wait_for(prompt.rstrip())  # the screen holds no trailing blanks
            t.type_line(answer)
        screen = t.wait_for(expected_rows[-1])
        self.assertEqual(screen[result_row:result_row + len(expected_rows)], expected_rows,
                         "\n".join(screen))
        # Any key brings the option menu back; C leaves with option 1.
        t.send_text("x")
        t.wait_until(lambda s: "            DIGITA LA OPCION" in s and not any("solución" in line for line in s),
                     what="the option menu")
        t.send_text("C")
        self.assertEqual(self.ws.wait_recorded(), [record(" %d" % code)])
        self.assertEqual(self.ws.recorded()[0], b" %d            1\r\n" % code)

    def test_binomial_successes(self):
        self.run_dialogue(1, "4", [("A = Fb(r/n,p) = ", "0.1"), ("muestra n = ", "10"), ("éxito p = ", "0.1")], 10,
                          ["La solución es", "", "Fb( 0 / 10 ; .1 ) = 0.3487", "Fb(-1 / 10 ; .1 ) = 0.0000"])

    def test_hypergeometric_successes_in_the_population(self):
        self.run_dialogue(3, "2", [("A = Fh(r/n,N,K) = ", "0.5"), ("población N = ", "100"),
                                   ("muestra n = ", "10"), ("éxitos r = ", "2")], 8,
                          ["La solución es", "", "Fh( 2 / 10 ; 100 ; 26 ) = 0.4905",
                           "Fh( 2 / 10 ; 100 ; 25 ) = 0.5217"])

    def test_poisson_count(self):
        self.run_dialogue(5, "3", [("A = Fpo(r/m) = ", "0.9"), ("variable m = ", "4")], 6,
                          ["La solución es", "", "Fpo( 7 / 4 ) = 0.9489", "Fpo( 6 / 4 ) = 0.8893"])

    def test_a_search_without_solution_ends_and_the_menu_comes_back(self):
        self.run_dialogue(3, "4", [("A = Fh(r/n,N,K) = ", "0.5"), ("muestra n = ", "1"),
                                   ("poblacion K = ", "1"), ("muestra r = ", "1")], 8,
                          ["No hay solución: Fh(r/n,N,K) = 1 para todo N con n = K = r = 1."])


if __name__ == "__main__":
    unittest.main()
