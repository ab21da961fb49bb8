#!/usr/bin/env python3
"""Checks that a plug-in module imports from the host only what the host's contract declares.

The module's undefined dynamic symbols that the host's library defines are its host imports
(Qt, the C and C++ runtimes and the rest drop out); each must be named by the list of declared
host functions (host/DeclaredFunctions.txt, whose header gives its format). Prints every
undeclared import and exits with 1; exits with 2 when the comparison cannot be made (a file or
nm missing, nm failing, no host import found at all); 0 when every host import is declared.

  CheckHostImports.py --declared LIST --module MODULE --host-library LIBRARY [--nm NM]
  CheckHostImports.py --declared LIST --imports FILE --provided FILE
The second form reads symbol lists as `nm -DC --undefined-only` and `nm -DC --defined-only`
print them.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

META_OBJECT = {"staticMetaObject", "metaObject", "qt_metacall", "qt_metacast", "qt_static_metacall"}
CLASS_DATA = re.compile(r"^(?:vtable|typeinfo name|typeinfo|VTT|construction vtable) for (.+)$")
THUNK = re.compile(r"^(?:non-virtual |virtual |covariant return )thunk to ")


class CheckError(Exception):
    pass


def read_lines(path):
    try:
        with open(path, encoding="utf-8") as handle:
            return handle.read().splitlines()
    except OSError as error:
        raise CheckError(f"cannot read {path}: {error.strerror}")


def symbol_names(lines):
    """The demangled names of nm's lines: address and type letter off, symbol version off."""
    names = set()
    for line in lines:
        match = re.match(r"^\s*(?:[0-9a-fA-F]+\s+)?[A-Za-z]\s+(.+?)\s*$", line)
        if match:
            names.add(re.sub(r"@+[A-Za-z0-9_.]+$", "", match.group(1)))
    return names


def run_nm(nm, options, path):
    if not os.path.isfile(path):
        raise CheckError(f"no such file: {path}")
    if not shutil.which(nm):
        raise CheckError(f"nm not found: {nm}")
    result = subprocess.run([nm, "-DC", options, path], capture_output=True, text=True)
    if result.returncode != 0:
        raise CheckError(f"{nm} failed on {path}: {result.stderr.strip()}")
    return result.stdout.splitlines()


def split_scope(name):
    """Splits a qualified name at its top-level '::' (not inside template arguments)."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(name):
        if name.startswith("operator", i) and depth == 0:
            break
        c = name[i]
        if c in "<(":
            depth += 1
        elif c in ">)":
            depth -= 1
        elif depth == 0 and name.startswith("::", i):
            parts.append(name[start:i])
            start = i + 2
            i += 1
        i += 1
    parts.append(name[start:])
    return parts


def without_parameters(symbol):
    """'A::f(int) const' -> 'A::f'; a data symbol stays as it is. ABI tags go too."""
    text = re.sub(r"\[abi:[^\]]*\]", "", symbol)
    text = re.sub(r"(?:\s+(?:const|volatile)|\s*&{1,2})+$", "", text)
    if not text.endswith(")"):
        return text
    depth = 0
    for i in range(len(text) - 1, -1, -1):
        if text[i] == ")":
            depth += 1
        elif text[i] == "(":
            depth -= 1
            if depth == 0:
                text = text[:i]
                break
    # A template function is written with its result type first.
    depth = 0
    for i in range(len(text) - 1, -1, -1):
        if text[i] in ">)":
            depth += 1
        elif text[i] in "<(":
            depth -= 1
        elif text[i] == " " and depth == 0 and "operator" not in text[i:]:
            return text[i + 1:]
    return text


def read_declared(path):
    names = {line.strip() for line in read_lines(path)}
    names = {name for name in names if name and not name.startswith("#")}
    if not names:
        raise CheckError(f"{path} declares nothing")
    classes = set(names)
    for name in names:
        parts = split_scope(name)
        for end in range(1, len(parts)):
            classes.add("::".join(parts[:end]))
    return names, classes


def is_declared(symbol, names, classes):
    symbol = THUNK.sub("", symbol)
    match = CLASS_DATA.match(symbol)
    if match:
        return match.group(1) in classes
    name = without_parameters(symbol)
    if name in names:
        return True
    parts = split_scope(name)
    if len(parts) < 2:
        return False
    scope, member = "::".join(parts[:-1]), parts[-1]
    if scope not in classes:
        return False
    plain = re.sub(r"<.*$", "", parts[-2])
    return member in META_OBJECT or member in (plain, "~" + plain)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--declared", required=True)
    parser.add_argument("--module")
    parser.add_argument("--host-library")
    parser.add_argument("--nm", default="nm")
    parser.add_argument("--imports")
    parser.add_argument("--provided")
    args = parser.parse_args()
    try:
        names, classes = read_declared(args.declared)
        if args.module and args.host_library:
            imports = symbol_names(run_nm(args.nm, "--undefined-only", args.module))
            provided = symbol_names(run_nm(args.nm, "--defined-only", args.host_library))
        elif args.imports and args.provided:
            imports = symbol_names(read_lines(args.imports))
            provided = symbol_names(read_lines(args.provided))
        else:
            raise CheckError("give --module and --host-library, or --imports and --provided")
        host_imports = sorted(imports & provided)
        if not host_imports:
            raise CheckError("the module imports nothing from the host library: nothing was compared")
    except CheckError as error:
        print(f"CheckHostImports: {error}", file=sys.stderr)
        return 2
    undeclared = [symbol for symbol in host_imports if not is_declared(symbol, names, classes)]
    for symbol in undeclared:
        print(f"undeclared host import: {symbol}")
    print(f"{len(host_imports)} host imports, {len(undeclared)} undeclared", file=sys.stderr)
    return 1 if undeclared else 0


if __name__ == "__main__":
    sys.exit(main())
