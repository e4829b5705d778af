#!/usr/bin/python3
"""Every test of the build runs in surroundings of its own and has a time limit.

ctest lists the tests as it would run them; each command must start with
tests/privat-miljoe.sh, and each test must end within the limit its TIMEOUT
gives, or else the build's default limit (DartConfiguration.tcl).
    alle_tests.py BUILD_FOLDER LAUNCHER
"""
import json
import pathlib
import re
import subprocess
import sys

# A hang fails within minutes; no test may ask for more than this.
STOERSTE_GRAENSE = 900


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    bygning = pathlib.Path(sys.argv[1])
    launcher = str(pathlib.Path(sys.argv[2]).resolve())
    liste = subprocess.run(["ctest", "--test-dir", str(bygning), "--show-only=json-v1"],
                           capture_output=True, check=True, text=True)
    tests = json.loads(liste.stdout)["tests"]
    konfiguration = (bygning / "DartConfiguration.tcl").read_text()
    standard = re.search(r"^TimeOut:\s*(\d+)", konfiguration, re.M)
    fejl = []
    if standard is None or not 0 < int(standard.group(1)) <= STOERSTE_GRAENSE:
        fejl.append(f"no default time limit of at most {STOERSTE_GRAENSE} s in "
                    f"{bygning}/DartConfiguration.tcl")
    if len(tests) < 2:
        fejl.append(f"ctest lists only {len(tests)} tests")
    for t in tests:
        navn = t["name"]
        kommando = t.get("command", [])
        if not kommando or str(pathlib.Path(kommando[0]).resolve()) != launcher:
            fejl.append(f"{navn}: runs {kommando[:1]}, not through {launcher} "
                        "(tests/privat-miljoe.cmake was not read)")
        egenskaber = {e["name"]: e["value"] for e in t.get("properties", [])}
        graense = egenskaber.get("TIMEOUT")
        if graense is not None and not 0 < float(graense) <= STOERSTE_GRAENSE:
            fejl.append(f"{navn}: TIMEOUT {graense}, not between 0 and {STOERSTE_GRAENSE} s")
    if fejl:
        print("\n".join(fejl), file=sys.stderr)
        sys.exit(1)
    print(f"{len(tests)} tests, each in surroundings of its own and with a time limit.")


if __name__ == "__main__":
    main()
