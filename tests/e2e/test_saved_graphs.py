"""Graphs saved as pictures (GRAFKAV_PNG_DIR) across starts of the plotter: numbered after the
graphs already in the folder, never written over or through what stands there."""

import os
import shutil
import tempfile
import unittest

from harness import SuiteTestMixin, record

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class SavedGraphsAcrossStarts(SuiteTestMixin, unittest.TestCase):
    def setUp(self):
        super().setUp()
        self.pictures = os.path.join(self.ws.path, "graphs")
        os.mkdir(self.pictures)

    def draw_graphs(self, count):
        """One start of the plotter that draws `count` standard normal graphs and leaves."""
        self.ws.write_trans(record(" 6"))
        t = self.start("GRAFKAV", env={"GRAFKAV_PNG_DIR": self.pictures})
        for _ in range(count):
            t.wait_for("C - Cancelar")
            t.send_text("2")
            t.wait_until(lambda screen: any("\u2800" <= ch <= "\u28ff" for ch in "".join(screen)), what="a graph")
            t.send_text("x")
        t.wait_for("C - Cancelar")
        t.send_text("1")
        self.assertEqual(t.wait_exit(), 0)
        t.close()
        self.terminals.remove(t)

    def pictures_there(self):
        return sorted(os.listdir(self.pictures))

    def is_png(self, name):
        with open(os.path.join(self.pictures, name), "rb") as f:
            return f.read(8) == PNG_SIGNATURE

    def test_a_second_start_numbers_on_and_keeps_the_first_starts_graphs(self):
        self.draw_graphs(2)
        self.assertEqual(self.pictures_there(), ["graph-001.png", "graph-002.png"])
        with open(os.path.join(self.pictures, "graph-001.png"), "rb") as f:
            first = f.read()
        self.draw_graphs(1)
        self.assertEqual(self.pictures_there(), ["graph-001.png", "graph-002.png", "graph-003.png"])
        with open(os.path.join(self.pictures, "graph-001.png"), "rb") as f:
            self.assertEqual(f.read(), first)
        self.assertTrue(self.is_png("graph-003.png"))

    def test_links_under_the_next_names_are_not_written_through(self):
        outside = tempfile.mkdtemp(prefix="kav-e2e-outside-")
        self.addCleanup(shutil.rmtree, outside, True)
        victim = os.path.join(outside, "thesis.txt")
        with open(victim, "wb") as f:
            f.write(b"tesis")
        os.symlink(victim, os.path.join(self.pictures, "graph-001.png"))
        os.symlink(os.path.join(outside, "new.png"), os.path.join(self.pictures, "graph-002.png"))
        self.draw_graphs(1)
        with open(victim, "rb") as f:
            self.assertEqual(f.read(), b"tesis")
        self.assertEqual(sorted(os.listdir(outside)), ["thesis.txt"])
        self.assertEqual(self.pictures_there(), ["graph-001.png", "graph-002.png", "graph-003.png"])
        self.assertTrue(self.is_png("graph-003.png"))


if __name__ == "__main__":
    unittest.main()
