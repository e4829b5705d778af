#!/usr/bin/env python3
"""Runs two builds of vexanomi-cli on the same inputs and says where their
output differs, byte for byte: standard output, standard error and the exit
status of generate, name, check, traen, historik and klasse.

    scripts/compare-cli.py OLD/cli NEW/cli [--tasks 100000] [--work DIR]

OLD/cli and NEW/cli are the folders that hold vexanomi-cli and
vexanomi-cli-tegning. A change that moves code without meaning to change what
the tool says (one reader instead of two, one table instead of three) runs
this against a build of the commit before it. The inputs are made here from
fixed seeds, so every run poses the same tasks: `generate` over option sets
that cover every level, class choice and side group; `name` and `check` on
those records (the right names, names with one character dropped, doubled or
swapped, and damaged records); `traen` on replays driven through the old
build, answering rightly, wrongly or not at all, with the options dialog,
the top-ten dialog, "Mine fejl" and practise rounds, and `--historik`; and
`historik` and `klasse` on the histories those replays wrote, also with
damaged lines. The time of day a history stamps is the one thing masked.
"""

import argparse
import json
import os
import random
import re
import select
import shutil
import subprocess
import sys
import tempfile

OPTION_SETS = [
    # (options, share of the tasks)
    ([], 1),
    (["--niveau", "2"], 1),
    (["--niveau", "4"], 1),
    (["--niveau", "4", "--stofvalg", "11", "--sidegrupper", "1,2,3,4,5,6,7,8,9,10,11,12,13"], 2),
    (["--niveau", "2", "--stofvalg", "0", "--sidegrupper", "4,5,6,7,8,9,10,11"], 1),
    (["--niveau", "1", "--stofvalg", "0", "--sidegrupper", ""], 1),
] + [(["--niveau", str(n), "--stofvalg", str(17 + k), "--sidegrupper",
       "1,2,3,4,5,6,7,8,9,10,11,12,13", "--tidsgraense", str(300 * (1 + k % 3))], 1)
     for k in range(12) for n in (1, 2, 4)]

BAD_OPTIONS = [
    ["--niveau"], ["--niveau", "3"], ["--niveau", " 4 "], ["-niveau=2"], ["--stofvalg", "12"],
    ["--stofvalg", "\u00a028"], ["--sidegrupper", "1,,2"], ["--sidegrupper", "4, 14"],
    ["--sidegrupper", " 5, 6 "], ["--sidegrupper", ""], ["--sidegrupper", "1,"],
    ["--tidsgraense", "301"], ["--tidsgraense", " 600"], ["--seed", "-1"], ["--seed", "1e3"],
    ["--bogus", "-x"], ["--help"], ["-h"], ["stray"], ["--count", "-2"],
]

DAMAGED_RECORDS = [
    "{", "[]", "{\"record\": 5}", "{}", "{\"record\": {}}",
    "{\"record\": {\"Stoftype\": 0}}",
]


class Runs:
    def __init__(self, old, new, work):
        self.old, self.new, self.work = old, new, work
        self.compared = 0
        self.differences = []

    def run(self, folder, args, stdin=b"", cwd=None):
        p = subprocess.run([os.path.join(folder, "vexanomi-cli")] + args, input=stdin,
                           capture_output=True, cwd=cwd, env=self.env())
        return p.returncode, p.stdout, p.stderr

    def env(self):
        env = dict(os.environ)
        env["QT_QPA_PLATFORM"] = "offscreen"
        env["LC_ALL"] = "C.UTF-8"
        return env

    def compare(self, what, args, stdin=b"", mask=None, files=(), after=None):
        """Runs both builds; `files` are written by the run (relative to a
        fresh folder each) and compared too, masked by `mask`; `after` is a
        command of the same build run in the same folder afterwards (to read
        a store the run wrote), whose output is compared too."""
        results = []
        for folder in (self.old, self.new):
            cwd = tempfile.mkdtemp(dir=self.work)
            rc, out, err = self.run(folder, args, stdin, cwd=cwd)
            written = []
            if after:
                written.append(self.run(folder, after, cwd=cwd))
            for f in files:
                path = os.path.join(cwd, f)
                written.append(open(path, "rb").read() if os.path.exists(path) else None)
            shutil.rmtree(cwd)
            if mask:
                out, err = mask(out), mask(err)
                written = [mask(w) if isinstance(w, bytes) else
                           tuple(mask(x) if isinstance(x, bytes) else x for x in w)
                           if w is not None else None for w in written]
            results.append((rc, out, err, written))
        self.compared += 1
        if results[0] != results[1]:
            self.differences.append((what, args, results))
        return results[0]


def mask_time(b):
    return re.sub(rb'"tidspunkt":"[^"]*"', b'"tidspunkt":"T"', b)


def answers_for(name, rng):
    """The right name and three wrong ones a student might type."""
    out = [name]
    if len(name) > 1:
        i = rng.randrange(len(name))
        out.append(name[:i] + name[i + 1:])
        out.append(name[:i] + name[i] + name[i:])
        j = rng.randrange(len(name) - 1)
        out.append(name[:j] + name[j + 1] + name[j] + name[j + 2:])
    return out


def drive_training(old, seed, rng, events_out, max_events, history):
    """Replays a training through the old build event by event, choosing the
    next event from what it shows; keeps the events as lines."""
    args = [os.path.join(old, "vexanomi-cli"), "traen", "--seed", str(seed)]
    if history:
        args += ["--historik", history]
    p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    buffers = {p.stdout.fileno(): b"", p.stderr.fileno(): b""}

    def answer():
        # Every event gets one line: what the windows show on standard
        # output, or its refusal on standard error.
        while True:
            for fd in buffers:
                if b"\n" in buffers[fd]:
                    line, buffers[fd] = buffers[fd].split(b"\n", 1)
                    return fd == p.stdout.fileno(), line
            ready, _, _ = select.select(list(buffers), [], [], 30)
            if not ready:
                raise RuntimeError("the old build gave no answer to an event")
            for fd in ready:
                chunk = os.read(fd, 65536)
                if not chunk:
                    raise RuntimeError("the old build ended early")
                buffers[fd] += chunk

    shown = None
    for _ in range(max_events):
        r = rng.random()
        if shown is None or r < 0.12:
            ev = {"event": "nyt"}
        elif shown.get("ScoreForm") and r < 0.6:
            ev = {"event": "top10_navn", "tekst": rng.choice(["Åse", "  Bo  ", "x" * 30, ""])}
        elif shown.get("ScoreForm"):
            ev = {"event": "top10_luk"}
        elif r < 0.55:
            name = shown.get("name") or ""
            ev = {"event": "svar", "tekst": rng.choice(answers_for(name, rng) + [name])}
        elif r < 0.62:
            ev = {"event": "tik", "antal": rng.choice([1, 5, 60, 299, 300])}
        elif r < 0.66:
            ev = {"event": "stop"}
        elif r < 0.70:
            ev = {"event": "valg", "niveau": rng.choice([1, 2, 4]),
                  "stofvalg": rng.choice(list(range(12)) + list(range(17, 29))),
                  "tidsgraense": rng.choice([300, 600, 900]),
                  "sidegrupper": rng.sample(range(1, 14), rng.randrange(0, 6))}
            if rng.random() < 0.2:
                ev["luk"] = True
        elif r < 0.74:
            ev = {"event": "mine_fejl"}
        elif r < 0.77:
            ev = {"event": "oev_igen"}
        elif r < 0.80:
            ev = {"event": "vis_top10"}
        elif r < 0.81:
            ev = {"event": rng.choice(["bogus", 5])}
        else:
            ev = {"event": "nyt"}
        line = json.dumps(ev, ensure_ascii=rng.random() < 0.5) + "\n"
        events_out.append(line)
        p.stdin.write(line.encode())
        p.stdin.flush()
        ok, out = answer()
        if ok:
            shown = json.loads(out)
    p.stdin.close()
    p.wait()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--tasks", type=int, default=100000)
    ap.add_argument("--trainings", type=int, default=60)
    ap.add_argument("--work", default=None)
    a = ap.parse_args()
    work = a.work or tempfile.mkdtemp(prefix="compare-cli-")
    os.makedirs(work, exist_ok=True)
    runs = Runs(os.path.abspath(a.old), os.path.abspath(a.new), work)
    rng = random.Random(2027)

    # generate
    shares = sum(s for _, s in OPTION_SETS)
    records = []
    tasks = 0
    for i, (opts, share) in enumerate(OPTION_SETS):
        n = a.tasks * share // shares if i < len(OPTION_SETS) - 1 else a.tasks - tasks
        tasks += n
        rc, out, _, _ = runs.compare("generate", ["generate", "--count", str(n), "--seed",
                                                  str(1000 + i)] + opts)
        lines = out.decode().splitlines()
        records += [json.loads(l) for l in lines]
        runs.compare("generate --molfil", ["generate", "--count", str(max(1, n // 50)),
                                           "--molfil", "--seed", str(5000 + i)] + opts)
    print(f"generate: {tasks} tasks over {len(OPTION_SETS)} option sets", flush=True)

    # name
    name_in = "".join(json.dumps({"record": r["generated"]}) + "\n" for r in records)
    name_in += "\n".join(DAMAGED_RECORDS) + "\n"
    runs.compare("name", ["name", "--seed", "11"], name_in.encode())
    runs.compare("name --molfil", ["name", "--molfil", "--seed", "12"],
                 "".join(json.dumps({"record": r["generated"]}) + "\n"
                         for r in records[:3000]).encode())
    print(f"name: {len(records)} records", flush=True)

    # laes, on the names given and on the same names mistyped
    laes_in = "".join(json.dumps({"name": ans}) + "\n"
                      for r in records[:20000] for ans in answers_for(r["name"], rng)[:2])
    runs.compare("laes", ["laes", "--seed", "14"], laes_in.encode())
    # loesning, where the build has it
    runs.compare("loesning", ["loesning", "--seed", "15"],
                 "".join(json.dumps({"record": r["generated"]}) + "\n"
                         for r in records[:20000]).encode())

    # check
    check_lines = []
    for r in records:
        for ans in answers_for(r["name"], rng)[:2]:
            check_lines.append(json.dumps({"record": r["generated"], "answer": ans,
                                           "forsoeg": rng.choice([1, 2, 3])},
                                          ensure_ascii=rng.random() < 0.3))
    check_lines += DAMAGED_RECORDS
    check_lines.append(json.dumps({"record": records[0]["generated"]}))
    check_lines.append(json.dumps({"record": records[0]["generated"], "answer": 5}))
    runs.compare("check", ["check", "--seed", "13"], ("\n".join(check_lines) + "\n").encode())
    fixture = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "cli",
                           "guld")
    print(f"check: {len(check_lines)} answers", flush=True)

    # bad options of every command
    for cmd in ("generate", "name", "check", "traen", "historik", "klasse"):
        for bad in BAD_OPTIONS:
            if cmd in ("historik", "klasse") and bad[0] != "--bogus" and bad[0] != "--help":
                continue
            seed = [] if "--seed" in bad or cmd in ("historik", "klasse") else ["--seed", "5"]
            count = ["--count", "1"] if cmd == "generate" and "--count" not in bad else []
            runs.compare(f"{cmd} options", [cmd] + bad + seed + count)

    # traen, and the histories it writes
    histories = []
    for t in range(a.trainings):
        events = []
        hist = os.path.join(work, f"h{t}.jsonl")
        drive_training(runs.old, 300 + t, rng, events, rng.choice([40, 150, 400]), hist)
        stdin = "".join(events).encode()
        runs.compare("traen", ["traen", "--seed", str(300 + t)], stdin)
        # The history a replay keeps is the program's store; "historik"
        # prints it as the lines of the exchange file.
        runs.compare("traen --historik", ["traen", "--seed", str(300 + t), "--historik",
                                          "h.db"], stdin, mask=mask_time,
                     after=["historik", "h.db"])
        if os.path.exists(hist):
            rc, out, _ = runs.run(runs.old, ["historik", hist])
            lines = out.decode().splitlines()
            if lines:
                # Each line is the file's own with "fil" put in front.
                exchange = os.path.join(work, f"h{t}-export.jsonl")
                with open(exchange, "w") as f:
                    f.write('{"format":"vexanomi-historik","version":1}\n')
                    for l in lines:
                        f.write("{" + l[l.index('",') + 2:] + "\n")
                histories.append(exchange)
    print(f"traen: {a.trainings} replays, {len(histories)} histories", flush=True)

    # historik and klasse, also on damaged histories
    damaged = os.path.join(work, "damaged.jsonl")
    with open(damaged, "w") as d:
        src = open(histories[0]).read().splitlines() if histories else [
            '{"format":"vexanomi-historik","version":1}']
        d.write(src[0] + "\n")
        for i, line in enumerate(src[1:]):
            d.write(line + "\n")
            d.write(line[: len(line) // (i + 2)] + "\n")
            d.write(line.replace('"niveau":1', '"niveau":3') + "\n")
            d.write(line.replace('"udfald":"loest"', '"udfald":"solved"') + "\n")
            d.write(re.sub(r'"Pladser":"0', '"Pladser":"g', line) + "\n")
            d.write(line.replace('"stofvalg":', '"stofvalg":1') + "\n")
    for h in histories + [damaged]:
        runs.compare("historik", ["historik", h])
    runs.compare("historik all", ["historik"] + histories + [damaged, "/nonexistent"])
    runs.compare("klasse", ["klasse"] + histories + [damaged])
    runs.compare("klasse --out", ["klasse"] + histories[:10] + ["--out", "r.pdf"],
                 files=[])
    print(f"historik, klasse: {len(histories) + 1} files", flush=True)

    print(f"{runs.compared} runs compared, {len(runs.differences)} differ")
    for what, args, (o, n) in runs.differences[:20]:
        print(f"DIFFERS: {what}: {' '.join(args)[:200]}")
        for k, name in enumerate(("exit", "stdout", "stderr", "files")):
            if o[k] != n[k]:
                if isinstance(o[k], bytes):
                    ol, nl = o[k].splitlines(), n[k].splitlines()
                    for i, (x, y) in enumerate(zip(ol, nl)):
                        if x != y:
                            print(f"  {name} line {i + 1}:\n    old {x[:300]!r}\n    new {y[:300]!r}")
                            break
                    else:
                        print(f"  {name}: {len(ol)} lines against {len(nl)}")
                else:
                    print(f"  {name}: old {str(o[k])[:300]} new {str(n[k])[:300]}")
    if not a.work:
        shutil.rmtree(work)
    return 1 if runs.differences else 0


if __name__ == "__main__":
    sys.exit(main())
