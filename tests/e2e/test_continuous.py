"""The continuous sections of the calculator in a real terminal: the normal family's
tables, gamma, Weibull, both Gumbel sections, Pareto and Beta (0;1)."""

import unittest

from harness import SuiteTestMixin, record


def placed(*cells):
    """A screen row made of texts placed at 1-based columns."""
    row = ""
    for column, text in cells:
        row = row.ljust(column - 1)[: column - 1] + text
    return row


# code, a text of the option menu, the option key, the lines typed, and lines the screen
# must then show (whole rows, trailing blanks removed).
RUNS = [
    (" 6", "DISTRIBUCION NORMAL ESTANDAR", "2", [".05", ".05", "3"],
     ["              DISTRIBUCION NORMAL ESTANDAR",
      placed((3, "A"), (22, "z")),
      placed((1, " 0.05"), (21, "-1.64485"))]),
    (" 7", "DIGITA LA OPCION", "7", ["100", "15", ".025", ".95", "2"],
     [placed((3, "A"), (22, "z"), (35, "x")),
      placed((1, " 0.025"), (21, "-1.95996"), (34, "  70.601")),
      placed((1, " 0.975"), (21, " 1.95996"), (34, " 129.399"))]),
    (" 8", "DISTRIBUCION LOG-NORMAL", "2", ["0", "1", ".5", ".475", "2"],
     ["µ* =  0      σ* =  1     µ =  1.648721     σ =  2.161197",
      placed((1, " 0.975"), (21, " 1.95996"), (34, "  7.099070"))]),
    (" 9", "DISTRIBUCION GAMMA", "2", [".5", "2", "1"],
     ["La solución es L =  .3465735",
      "es decir Fg( 2 / 1 ; .3465735 ) = 0.5000"]),
    (" 10", "DISTRIBUCION DE WEIBULL", "3", ["0.9816844", "2", "1"],
     ["La solución es w =  2",
      "es decir F( 2 / 2 ; 1 ) = 0.9817"]),
    (" 11", "DISTRIBUCION DE GUMBEL DEL MINIMO", "4", ["0", "1", ".5", "0", "1"],
     ["Θ =  0      ß =  1     µ = -.5772157     σ =  1.28255",
      placed((1, " 0.5"), (21, "-.3665129"))]),
    (" 12", "DISTRIBUCION DE GUMBEL DEL MAXIMO", "3", [".5", "1", "1"],
     ["ERROR: No existe parámetro ß"]),
    (" 13", "DISTRIBUCION DE PARETO", "2", [".75", "4", "2"],
     ["La solución es Θ =  2",
      "es decir F( 4 / 2 ; 2 ) = 0.7500"]),
    (" 14", "DISTRIBUCION BETA (0;1)", "2", ["1", "1", ".05", ".05", "2"],
     ["a =  1      b =  1      µ =  .5      σ =  .2886751",
      placed((1, " 0.05"), (21, " 5.000000074505806D-02"))]),
]


class ContinuousSections(SuiteTestMixin, unittest.TestCase):
    def run_section(self, code, menu_text, key, typed, expected):
        self.ws.write_trans(record(code))
        t = self.start("INVKAV")
        t.wait_for(menu_text)
        t.send_text(key)
        for line in typed:
            t.type_line(line)
        last = expected[-1]
        screen = t.wait_for(last)
        for row in expected:
            self.assertIn(row, screen, "\n".join(screen))
        text = "\n".join(screen)
        self.assertNotIn("inf", text)
        self.assertNotIn("nan", text)
        # Any key brings the section's own menu back; C then leaves for the menu program.
        t.send_text("k")
        t.wait_until(lambda s: menu_text in "\n".join(s) and last not in s, what="the option menu again")
        t.send_text("C")
        self.assertEqual(self.ws.wait_recorded(), [record(code)])
        self.assertEqual(t.wait_exit(), 0)

    def test_each_section(self):
        for code, menu_text, key, typed, expected in RUNS:
            with self.subTest(code=code):
                self.run_section(code, menu_text, key, typed, expected)
                self.tearDown()
                self.setUp()

    def test_table_pauses_after_fifteen_rows_and_goes_on_below(self):
        self.ws.write_trans(record(" 6"))
        t = self.start("INVKAV")
        t.wait_for("DISTRIBUCION NORMAL ESTANDAR")
        t.send_text("2")
        for line in (".05", ".05", "20"):
            t.type_line(line)
        screen = t.wait_for(placed((1, " 0.75"), (21, " 0.67449")))
        self.assertNotIn(placed((1, " 0.80"), (21, " 0.84162")), screen)
        t.type_line("")  # the page pause reads one line
        t.wait_for(placed((1, " 0.95"), (21, " 1.64485")))
        t.send_text("x")
        t.wait_for("DIGITA LA OPCION")
        t.send_text("1")
        self.assertEqual(self.ws.wait_recorded(), [record(" 6")])


if __name__ == "__main__":
    unittest.main()
