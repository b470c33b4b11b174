"""The menu program in a real terminal, starting the real calculator and plotter."""

import os
import subprocess
import unittest

from harness import SuiteTestMixin, Terminal, program, record

# Runs a program with its working folder seen read-only (a bind mount in a mount namespace
# of its own, so that even root cannot write there).
READ_ONLY_RUNNER = """#!/bin/sh
dir=$1; shift
exec unshare -m sh -c 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" "$0" && cd "$0" && exec "$@"' "$dir" "$@"
"""

# Runs a program where /proc holds nothing (an empty file system mounted over it in a mount
# namespace of its own), so that the program cannot find the folder of its own executable.
NO_PROC_RUNNER = """#!/bin/sh
exec unshare -m sh -c 'mount -t tmpfs none /proc && exec "$0" "$@"' "$@"
"""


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

    def test_a_read_only_folder_is_said_before_the_choice_and_the_menu_stays(self):
        runner = os.path.join(self.ws.path, ".read-only.sh")
        with open(runner, "w") as f:
            f.write(READ_ONLY_RUNNER)
        os.chmod(runner, 0o755)
        probe = subprocess.run([runner, self.ws.path, "true"], capture_output=True)
        if probe.returncode != 0:
            self.skipTest("no mount namespace here: %s" % probe.stderr.decode(errors="replace").strip())
        t = Terminal("%s %s %s" % (runner, self.ws.path, program("KAV")), self.ws.path)
        self.terminals.append(t)
        screen = t.wait_for("SUITE KAV")
        notice = " ".join(line.strip() for line in screen[22:25])
        self.assertIn("No se puede escribir en esta carpeta (el sistema de archivos es de solo lectura)", notice)
        t.type_line("7")
        t.wait_for("Distribución: Normal (código 7)")
        t.send_text("1")
        screen = t.wait_for("No se pudo escribir el archivo de intercambio TRANS")
        self.assertIn("SUITE KAV", screen[1])
        self.assertIsNone(t.exit_status(), "the menu program ended")
        t.send_text("s")
        t.wait_for("¿Salir de la suite?")
        t.send_text("s")
        self.assertEqual(t.wait_exit(), 0)

    def test_without_the_folder_of_its_executable_it_starts_no_program(self):
        # Never a program found elsewhere: not one of that name in the working folder, nor
        # one at the root.
        runner = os.path.join(self.ws.path, ".no-proc.sh")
        with open(runner, "w") as f:
            f.write(NO_PROC_RUNNER)
        os.chmod(runner, 0o755)
        decoy = os.path.join(self.ws.path, "INVKAV")
        with open(decoy, "w") as f:
            f.write("#!/bin/sh\n: > started\n")
        os.chmod(decoy, 0o755)
        probe = subprocess.run([runner, program("KAV"), "--version"], capture_output=True)
        if probe.returncode != 0:
            self.skipTest("cannot run without /proc here: %s" % probe.stderr.decode(errors="replace").strip())
        t = Terminal("%s %s" % (runner, program("KAV")), self.ws.path)
        self.terminals.append(t)
        t.wait_for("SUITE KAV")
        t.type_line("6")
        t.wait_for("Distribución: Normal estándar (código 6)")
        t.send_text("1")
        self.assertEqual(t.wait_exit(), 1)
        message = "Error: no se pudo iniciar el programa INVKAV: no se encontró la carpeta del programa"
        t.wait_until(lambda screen: message in "".join(screen), what="the message")  # it wraps at column 80
        self.assertTrue(t.tty_cooked())
        self.assertFalse(os.path.exists(os.path.join(self.ws.path, "started")))

    def test_a_stray_s_asks_and_another_key_stays(self):
        t = self.start("KAV", recorder=False)
        t.wait_for("SUITE KAV")
        t.send_text("s")
        t.wait_for("¿Salir de la suite?")
        t.send_text("n")
        t.wait_until(lambda screen: not any("¿Salir" in line for line in screen), what="the question gone")
        self.assertIsNone(t.exit_status())
        t.send_text("13")
        t.send_keys("Escape")  # clears the code, does not leave
        t.wait_until(lambda screen: any(line.strip() == "Código:" for line in screen), what="the code cleared")
        self.assertIsNone(t.exit_status())
        t.send_keys("Escape")
        t.wait_for("¿Salir de la suite?")
        t.send_text("S")
        self.assertEqual(t.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
