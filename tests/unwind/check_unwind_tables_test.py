#!/usr/bin/env python3
"""scripts/check-unwind-tables on small programs: a function whose frame data an empty FDE at its own
start hides from the .eh_frame_hdr search is reported, and the same program linked so that the
search finds it passes."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-unwind-tables")

# A function with an empty FDE at its start, ahead of its real one: the shape that a compiler leaves
# for a cold part that came out empty.
SOURCE = r"""
__asm__(".text\n.globl shadowed\n.type shadowed, @function\nshadowed:\n"
        ".cfi_startproc\n.cfi_endproc\n.cfi_startproc\nnop\nnop\n.cfi_endproc\n.size shadowed, .-shadowed\n");
void shadowed(void);
int main(void) { shadowed(); return 0; }
"""


class CheckUnwindTables(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tree)
        self.source = os.path.join(self.tree, "shadow.c")
        with open(self.source, "w") as f:
            f.write(SOURCE)

    def link(self, linker, name):
        """The program linked with the given linker, or a skip when the machine lacks it."""
        os.makedirs(os.path.join(self.tree, "bin"), exist_ok=True)
        out = os.path.join(self.tree, "bin", name)
        made = subprocess.run(["cc", "-fuse-ld=" + linker, self.source, "-o", out], capture_output=True)
        if made.returncode != 0:
            self.skipTest(f"cannot link with {linker}: {made.stderr.decode()[-200:]}")
        return out

    def check(self):
        return subprocess.run([sys.executable, SCRIPT, self.tree], capture_output=True, text=True)

    def test_a_hidden_function_is_reported(self):
        # lld keeps the first FDE of an address in the search table, the empty one.
        program = self.link("lld", "hidden")
        self.link("gold", "found")
        r = self.check()
        self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
        lines = r.stdout.splitlines()
        self.assertEqual(len(lines), 2, r.stdout)
        self.assertTrue(lines[0].startswith(program + ": shadowed ("), lines[0])
        self.assertRegex(lines[0], r"\+0x0$")
        self.assertEqual(lines[1], "check-unwind-tables: in 1 of 2 programs the .eh_frame_hdr search misses frame "
                                   "data (1 findings)")

    def test_programs_whose_search_finds_every_function_pass(self):
        for linker in ("gold", "bfd"):
            self.link(linker, linker)
        # Objects and other files of the tree are not programs.
        subprocess.run(["cc", "-c", self.source, "-o", os.path.join(self.tree, "bin", "shadow.o")], check=True)
        os.makedirs(os.path.join(self.tree, "CMakeFiles"))
        r = self.check()
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertEqual(r.stdout, "check-unwind-tables: the .eh_frame_hdr search reaches every function of "
                                   "2 programs\n")


if __name__ == "__main__":
    unittest.main()
