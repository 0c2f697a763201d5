#!/usr/bin/env python3
"""scripts/check-layers on a small tree: which includes it lets through and which it reports."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

# Folder -> the library's CMake call; each folder holds one header, <folder>/x.h.
LIBRARIES = {
    "platform/http": "quorva_library(platform_http)",
    "platform/cli": "quorva_library(platform_cli)",
    "platform/payload": "quorva_library(platform_payload)",
    "quorva/errors": "quorva_library(quorva_errors)",
    "quorva/logging": "quorva_library(quorva_logging DEPS quorva_errors)",
    "quorva/util": "quorva_library(quorva_util DEPS platform_cli quorva_logging)",
    "quorva/client": "quorva_generate_api(quorva_api)\nquorva_library(quorva_client DEPS quorva_api)",
    "quorva/volumes": "quorva_library(quorva_volumes DEPS quorva_client # quorva_util\n  quorva_logging)",
    "quorva/util/completion": "quorva_library(quorva_util_completion DEPS quorva_volumes)",
    "quorva/cmd/volumes": "quorva_library(quorva_cmd_volumes DEPS quorva_util_completion quorva_util)",
    "quorva/cmd/images": "quorva_library(quorva_cmd_images DEPS quorva_util)",
}

# (file, include, the fault reported, or None)
CASES = [
    ("quorva/logging/a.cpp", "quorva/errors/x.h", None),
    ("quorva/cmd/volumes/a.cpp", "quorva/errors/x.h", None),  # through the dependencies' dependencies
    ("quorva/volumes/a.cpp", "models/volume.h", None),  # generated, through the client
    ("quorva/volumes/a.cpp", "quorva/client/x.h", None),
    ("main.cpp", "quorva/cmd/images/x.h", None),  # the binary links every command group
    ("quorva/util/a.cpp", "quorva/buildinfo.h", None),
    ("quorva/util/a.cpp", "platform/cli/x.h", None),
    ("quorva/cmd/volumes/a.cpp", "quorva/util/completion/x.h", None),
    ("quorva/errors/a.cpp", "quorva/logging/x.h", "quorva_errors does not depend on quorva_logging"),
    ("platform/payload/a.h", "platform/http/x.h", "platform_payload does not depend on platform_http"),
    ("quorva/volumes/a.cpp", "quorva/util/x.h", "quorva_volumes does not depend on quorva_util"),  # in a comment
    ("quorva/cmd/images/a.cpp", "quorva/cmd/volumes/x.h", "quorva_cmd_images does not depend on quorva_cmd_volumes"),
    ("platform/http/a.cpp", "quorva/logging/x.h", "platform includes frame core"),
    ("quorva/logging/a.cpp", "models/volume.h", "frame core includes client and models"),
    ("quorva/client/a.cpp", "quorva/volumes/x.h", "client and models includes services"),
    ("quorva/volumes/a.cpp", "quorva/util/completion/x.h", "services includes completion and cloud selection"),
    ("quorva/util/completion/a.cpp", "quorva/cmd/volumes/x.h", "completion and cloud selection includes cmd"),
    ("quorva/cmd/volumes/a.cpp", "main.h", "no such header below src/"),
    ("quorva/volumes/a.cpp", "platform/cli/x.h", "services include the command framework"),
    ("quorva/volumes/a.cpp", "quorva/volumes/missing.h", "no such header below src/"),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


class CheckLayers(unittest.TestCase):
    def run_on(self, tree):
        return subprocess.run([sys.executable, SCRIPT, tree], capture_output=True, text=True)

    def tree(self, root, files):
        write(os.path.join(root, "tools/apigen/apigen.cmake"),
              "function(quorva_generate_api target)\n  target_link_libraries(${target} PUBLIC platform_http)\n"
              "endfunction()\n")
        for folder, call in LIBRARIES.items():
            write(os.path.join(root, "src", folder, "CMakeLists.txt"), call + "\n")
            write(os.path.join(root, "src", folder, "x.h"), "#pragma once\n")
        for name, text in files.items():
            write(os.path.join(root, "src", name), text)

    def test_each_include(self):
        for name, header, fault in CASES:
            with self.subTest(file=name, include=header), tempfile.TemporaryDirectory() as root:
                self.tree(root, {name: f'#include <vector>\n\n  #  include "{header}"  // why\n'})
                result = self.run_on(root)
                if fault is None:
                    self.assertEqual((result.returncode, result.stdout), (0, ""))
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stdout, f"src/{name}:3: {header}: {fault}\n")

    def test_every_fault_is_listed(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, {
                "quorva/errors/a.cpp": '#include "quorva/logging/x.h"\n#include "quorva/cmd/volumes/x.h"\n',
                "quorva/cmd/images/b.cpp": '#include "quorva/volumes/x.h"\n',
            })
            result = self.run_on(root)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stdout.splitlines(), [
                "src/quorva/cmd/images/b.cpp:1: quorva/volumes/x.h: quorva_cmd_images does not depend on quorva_volumes",
                "src/quorva/errors/a.cpp:1: quorva/logging/x.h: quorva_errors does not depend on quorva_logging",
                "src/quorva/errors/a.cpp:2: quorva/cmd/volumes/x.h: frame core includes cmd",
            ])
            self.assertIn("3 include(s)", result.stderr)


if __name__ == "__main__":
    unittest.main()
