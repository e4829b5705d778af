#!/usr/bin/python3
"""Start of vexanomi-cli for one compound against `true`.

A script that calls the tool once per compound pays its start every time, so
the tool must start nearly as cheaply as a program that does nothing. Each
round runs `vexanomi-cli generate --count 1` and `true` in turns, so that
load from elsewhere on the machine hits both alike, and reads each run's
processor time (user and system) from the kernel's account of the child.
Prints the median of each, the difference, and whether the difference is
within the goal of 5 ms.

    bench/cli_start.py [path/to/vexanomi-cli] [rounds]
"""
import os
import statistics
import subprocess
import sys

MAAL_MS = 5.0


def processortid_ms(argv):
    """Runs argv with its output discarded; its user + system time in ms."""
    with open(os.devnull, "wb") as intet:
        p = subprocess.Popen(argv, stdout=intet, stderr=intet)
        _, status, forbrug = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    if p.returncode != 0:
        sys.exit(f"{argv[0]} failed with exit status {p.returncode}")
    return (forbrug.ru_utime + forbrug.ru_stime) * 1000.0


def main():
    rod = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    vaerktoej = sys.argv[1] if len(sys.argv) > 1 else os.path.join(rod, "build/cli/vexanomi-cli")
    runder = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    generer = [vaerktoej, "generate", "--count", "1"]
    sand = ["/bin/true"]
    # One run of each first, so the files are in the page cache for both.
    processortid_ms(generer)
    processortid_ms(sand)
    vaerktoej_ms, sand_ms = [], []
    for _ in range(runder):
        vaerktoej_ms.append(processortid_ms(generer))
        sand_ms.append(processortid_ms(sand))
    v = statistics.median(vaerktoej_ms)
    t = statistics.median(sand_ms)
    print(f"vexanomi-cli generate --count 1: median {v:.2f} ms processor time ({runder} runs)")
    print(f"true:                            median {t:.2f} ms processor time")
    forskel = v - t
    print(f"difference: {forskel:.2f} ms (goal: at most {MAAL_MS:.0f} ms) -> "
          + ("within the goal" if forskel <= MAAL_MS else "OVER THE GOAL"))
    return 0 if forskel <= MAAL_MS else 1


if __name__ == "__main__":
    sys.exit(main())
