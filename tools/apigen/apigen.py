#!/usr/bin/python3
"""Generates the API clients and payload models from the OpenAPI description.

  apigen.py --input api/quorva.yaml --out BUILD/generated [--namespace NS] [--list] [--stamp FILE]

Writes only the files whose text changed, so that an edit to one operation recompiles only what
it touches. --list prints the files it would write, one a line, and writes nothing.
"""

import argparse
import os
import sys

import yaml

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from emit_client import ClientEmitter  # noqa: E402
from emit_models import ModelEmitter  # noqa: E402
from schema import Api, SpecError  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--input", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--namespace", default="")
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--stamp")
    args = ap.parse_args()

    with open(args.input, encoding="utf-8") as f:
        doc = yaml.safe_load(f)
    try:
        api = Api(doc, args.namespace)
        files = ModelEmitter(api).files()
        files.update(ClientEmitter(api).files())
    except (SpecError, ValueError, KeyError) as e:
        print(f"{args.input}: {e}", file=sys.stderr)
        return 1

    if args.list:
        for rel in sorted(files):
            print(os.path.join(args.out, rel))
        return 0
    for rel, text in files.items():
        path = os.path.join(args.out, rel)
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        except FileNotFoundError:
            pass
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main())
