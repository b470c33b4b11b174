"""The Debian package of the suite, built by CPack from the build tree: its name, its contents
(the programs, their manual pages and the README, as the README lists them), its declared
dependencies, and programs that run from it."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

BUILD_DIR = os.environ.get("KAV_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
SOURCE_DIR = os.environ.get("KAV_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
CPACK = os.environ.get("KAV_CPACK", "cpack")
SUITE = ("KAV", "INVKAV", "GRAFKAV", "TABKAV", "PROBKAV", "numlib-eval")


def field(deb, name):
    out = subprocess.run(["dpkg-deb", "-f", deb, name], capture_output=True, check=True, timeout=30)
    return out.stdout.decode("utf-8").strip()


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        for tool in ("dpkg-deb", "dpkg-shlibdeps"):
            if shutil.which(tool) is None:
                raise unittest.SkipTest("%s is not installed (dpkg-dev)" % tool)
        cls.folder = tempfile.mkdtemp(prefix="kav-package-")
        out = subprocess.run([CPACK, "-G", "DEB", "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"),
                              "-B", cls.folder], capture_output=True, timeout=300)
        if out.returncode != 0:
            shutil.rmtree(cls.folder, ignore_errors=True)
            raise AssertionError("cpack failed:\n%s%s" % (out.stdout.decode(), out.stderr.decode()))
        debs = [name for name in os.listdir(cls.folder) if name.endswith(".deb")]
        cls.deb_name = debs[0] if len(debs) == 1 else None
        cls.deb = os.path.join(cls.folder, debs[0]) if debs else None
        listing = subprocess.run(["dpkg-deb", "-c", cls.deb], capture_output=True, check=True, timeout=30)
        # "-rwxr-xr-x root/root 271224 2025-01-04 17:23 ./usr/bin/KAV": mode and path.
        cls.entries = {}
        for line in listing.stdout.decode("utf-8").splitlines():
            parts = line.split(None, 5)
            cls.entries[parts[5].lstrip(".")] = parts[0]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def files(self):
        return sorted(path for path, mode in self.entries.items() if not mode.startswith("d"))

    def test_name_and_fields(self):
        architecture = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, check=True,
                                      timeout=30).stdout.decode().strip()
        version = field(self.deb, "Version")
        self.assertRegex(version, r"^\d+\.\d+\.\d+$")
        self.assertEqual(self.deb_name, "kav-suite_%s_%s.deb" % (version, architecture))
        self.assertEqual(field(self.deb, "Package"), "kav-suite")
        self.assertEqual(field(self.deb, "Architecture"), architecture)
        self.assertRegex(field(self.deb, "Maintainer"), r"^[^<>]+ <[^<>@]+@[^<>@]+>$")
        self.assertIn("suite KAV", field(self.deb, "Description"))

    def test_contents_are_the_programs_their_pages_and_the_readme(self):
        programs = sorted(os.path.basename(path) for path in self.files() if path.startswith("/usr/bin/"))
        for name in SUITE:
            self.assertIn(name, programs)
        expected = {"/usr/share/doc/kav-suite/README.md"}
        for name in programs:
            expected |= {"/usr/bin/" + name, "/usr/share/man/man1/%s.1" % name}
            self.assertEqual(self.entries["/usr/bin/" + name], "-rwxr-xr-x", name)
        self.assertEqual(set(self.files()), expected)

    def test_the_readme_lists_the_contents(self):
        with open(os.path.join(SOURCE_DIR, "README.md"), encoding="utf-8") as f:
            readme = f.read()
        for path in self.files():
            self.assertTrue("`%s`" % path in readme, "the README lists %s" % path)

    def test_declared_dependencies_hold_the_libraries_the_programs_link(self):
        depends = [d.strip() for d in field(self.deb, "Depends").split(",")]
        names = [re.match(r"[a-z0-9.+-]+", d).group(0) for d in depends]
        for library in ("libc6", "libstdc++6"):
            self.assertIn(library, names)
        self.assertTrue(any(re.fullmatch(r"libpng16-16(t64)?", name) for name in names), depends)
        for d in depends:
            self.assertRegex(d, r"^[a-z0-9.+-]+( \((>=|=|<=|>>|<<) [^)]+\))?$", "a well-formed dependency")

    def test_the_packaged_programs_run(self):
        root = os.path.join(self.folder, "root")
        subprocess.run(["dpkg-deb", "-x", self.deb, root], check=True, timeout=60)
        for name in SUITE:
            out = subprocess.run([os.path.join(root, "usr", "bin", name), "--version"], capture_output=True,
                                 timeout=30)
            self.assertEqual(out.returncode, 0, name)
            self.assertEqual(out.stdout.decode(), "%s (suite KAV) %s\n" % (name, field(self.deb, "Version")))


if __name__ == "__main__":
    unittest.main()
