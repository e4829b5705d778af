#!/usr/bin/python3
"""vexanomi-cli under Node answers exactly as the native tool.

For every class choice (0..11, 17..28) and level (1, 2, 4), with a fixed seed
each, both tools pose the same tasks with "generate"; then they name the
generated records with "name" and judge answers to them with "check": the
right name and names with the mistakes students make. Each output must be the same bytes,
with the same standard error and exit status. A few runs with refused lines,
bad options and a replayed training are compared the same way.

Run by scripts/web.sh test:
    sammenlign_cli.py NATIVE_TOOL NODE_SCRIPT [FOLDER]
A difference is written to FOLDER (build-web/cli-sammenligning) for a look.
"""
import concurrent.futures
import json
import os
import pathlib
import re
import subprocess
import sys
import time

KLASSEVALG = list(range(0, 12)) + list(range(17, 29))
NIVEAUER = [1, 2, 4]
OPGAVER_PR_VALG = 1400  # 24 * 3 * 1400 = 100,800 tasks
SIDEGRUPPER = ["1,2,3,4", "1,2,3,4,5,6,7,8,9,10,11,12,13", "4,5,6,7,8,9,10,11", ""]
TIDSGRAENSER = ["300", "600", "900"]


def fejl_i_navn(navn, nummer):
    """A wrong answer to the task `nummer` named `navn`: the kinds of mistake
    taken in turn, so that every kind meets every class."""
    def skift_stedtal(n):
        return re.sub(r"\d", lambda m: str((int(m.group()) + 1) % 10), n, count=1)

    def byt_nabotegn(n):
        if len(n) < 2:
            return n + "x"
        i = nummer % (len(n) - 1)
        return n[:i] + n[i + 1] + n[i] + n[i + 2:]

    slags = [
        lambda n: n[:-1],  # the last letter forgotten
        lambda n: n[1:],
        byt_nabotegn,
        lambda n: n.replace("-", "", 1),
        lambda n: n.replace("-", " ", 1),
        lambda n: n.replace(",", ".", 1),
        skift_stedtal,
        lambda n: n.upper(),
        lambda n: "  " + n + " ",
        lambda n: n + "e",
        lambda n: n.replace("an", "en", 1),
        lambda n: n.replace("yl", "yl-", 1),
        lambda n: n.replace("methyl", "ethyl", 1),
        lambda n: n.replace("cyclo", "cyklo", 1),
        lambda n: n.replace("o", "ø", 1),
        lambda n: n + "\u20ac",  # in Windows-1252, not in a name
        lambda n: n + "\U0001f600",  # not in Windows-1252
        lambda n: n[::-1],
        lambda n: "",
        lambda n: "di" + n,
    ]
    return slags[nummer % len(slags)](navn)


class Sammenligning:
    def __init__(self, native, node, mappe):
        self.native = [str(native)]
        self.node = ["node", str(node)]
        self.mappe = pathlib.Path(mappe)

    def koer(self, navn, argumenter, ind=b""):
        """Runs both tools; returns the native output, or raises with the
        difference."""
        a = subprocess.run(self.native + argumenter, input=ind, capture_output=True)
        b = subprocess.run(self.node + argumenter, input=ind, capture_output=True)
        for hvad, x, y in [("standard output", a.stdout, b.stdout),
                           ("standard error", a.stderr, b.stderr),
                           ("exit status", str(a.returncode).encode(), str(b.returncode).encode())]:
            if x != y:
                self.mappe.mkdir(parents=True, exist_ok=True)
                for endelse, indhold in [("argumenter.txt", " ".join(argumenter).encode()),
                                         ("ind.jsonl", ind), ("native.txt", x), ("node.txt", y)]:
                    (self.mappe / f"{navn}.{endelse}").write_bytes(indhold)
                linjer = list(zip(x.split(b"\n"), y.split(b"\n")))
                foerste = next((i for i, (p, q) in enumerate(linjer) if p != q), len(linjer))
                raise AssertionError(
                    f"{navn}: the {hvad} differs from line {foerste + 1} on "
                    f"(both in {self.mappe}/{navn}.*)")
        return a

    def generate(self, klassevalg, niveau):
        """The tasks of one class choice and level; returns each as its
        record (the bytes generate printed) and its name."""
        nummer = KLASSEVALG.index(klassevalg) * len(NIVEAUER) + NIVEAUER.index(niveau)
        navn = f"generate-stofvalg{klassevalg}-niveau{niveau}"
        opgaver = self.koer(navn, ["generate", "--count", str(OPGAVER_PR_VALG),
                                   "--seed", str(20260 + nummer),
                                   "--stofvalg", str(klassevalg), "--niveau", str(niveau),
                                   "--sidegrupper", SIDEGRUPPER[nummer % len(SIDEGRUPPER)],
                                   "--tidsgraense", TIDSGRAENSER[nummer % len(TIDSGRAENSER)]])
        linjer = opgaver.stdout.decode().splitlines()
        if opgaver.returncode != 0 or len(linjer) != OPGAVER_PR_VALG:
            raise AssertionError(f"{navn}: {len(linjer)} tasks, exit status {opgaver.returncode}")
        start = len('{"generated":')
        return [(l[start:l.index(',"named":')], json.loads(l)["name"]) for l in linjer]

    def name_og_check(self, niveau, opgaver):
        """The records of one level through name, then the right names and
        wrong ones through check; returns the number of answers."""
        poster = "".join('{"record":' + post + "}\n" for post, _ in opgaver)
        navngivet = self.koer(f"name-niveau{niveau}", ["name", "--niveau", str(niveau), "--molfil"],
                              poster.encode())
        if navngivet.returncode != 0 or navngivet.stdout.count(b"\n") != len(opgaver):
            raise AssertionError(f"name-niveau{niveau}: not every record was named")

        svar = []
        for i, (post, navn) in enumerate(opgaver):
            for n, tekst in enumerate([navn, fejl_i_navn(navn, i)]):
                svar.append('{"record":' + post + ',"answer":' +
                            json.dumps(tekst, ensure_ascii=False) +
                            f',"forsoeg":{(i + n) % 3 + 1}}}\n')
        bedoemt = self.koer(f"check-niveau{niveau}",
                            ["check", "--niveau", str(niveau), "--seed", str(niveau)],
                            "".join(svar).encode())
        rigtige = bedoemt.stdout.count(b'"Rigtigt":true')
        if bedoemt.returncode != 0 or rigtige < len(opgaver):
            raise AssertionError(f"check-niveau{niveau}: {rigtige} answers accepted, fewer than "
                                 f"the {len(opgaver)} right names")
        return len(svar)

    def fejltilfaelde(self):
        """Refused lines, bad options and a replayed training."""
        post = {"Stoftype": 0, "Binding": 0, "GruppeNr": 0, "Kaedelaengde": 4,
                "AntalTilladte": 4, "AntalSidegrupper": 1, "Startforlaengelse": -1,
                "Slutforlaengelse": -1,
                "Pladser": [[0, 0, 0, 0], [4, 0, 0, 0]] + [[0, 0, 0, 0]] * 14}

        def med(**felter):
            return json.dumps({"record": {**post, **felter}})

        daarlige = [med(), '{"record": ', "[1, 2]", '{"post": {}}', med(Stoftype=11),
                    med(Binding=1), med(Kaedelaengde=2.5), med(Kaedelaengde=3.0),
                    med(Kaedelaengde=1e300), med(GruppeNr="2"), med(Pladser=[]),
                    med(Stoftype=6), "", "5", '{"record": 1e400}', "\ufeff" + med(),
                    '{"record":' + "[" * 2000 + "]" * 2000 + "}"]
        ind = ("\n".join(daarlige) + "\n").encode()
        self.koer("name-refused", ["name"], ind)
        svar = [json.dumps({"record": json.loads(med())["record"], "answer": a, "forsoeg": f})
                for a, f in [("2-methylbutan", 1), ("methylbutan", 4), ("x", 0)]]
        self.koer("check-refused", ["check", "--seed", "1"],
                  ("\n".join(svar + [med(), '{"answer": 5}']) + "\n").encode())
        for argumenter in [["generate", "--niveau", "3"], ["generate", "--bogus", "-x"],
                           ["generate", "--count"], ["name", "surplus"], ["check", "--help"],
                           ["generate", "--count", "5", "-seed=7", "--sidegrupper", " 5, 6 "],
                           ["topti", "-alle"], ["traen", "--help"]]:
            self.koer("options-" + "_".join(a.strip("-") for a in argumenter), argumenter)
        begivenheder = [{"event": "nyt"}, {"event": "svar", "tekst": "forkert"},
                        {"event": "svar", "tekst": ""}, {"event": "tik", "antal": 30},
                        {"event": "stop"}, {"event": "nyt"}, {"event": "tik", "antal": 400},
                        {"event": "top10_navn", "tekst": "Åse"}, {"event": "hop"},
                        {"event": "valg", "stofvalg": 25, "niveau": 2, "sidegrupper": [4, 5]},
                        {"event": "nyt"}, {"event": "vis_top10"}, {"event": "top10_luk"}]
        self.koer("traen", ["traen", "--seed", "3"],
                  "".join(json.dumps(b, ensure_ascii=False) + "\n"
                          for b in begivenheder).encode())


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    mappe = sys.argv[3] if len(sys.argv) > 3 else "build-web/cli-sammenligning"
    s = Sammenligning(sys.argv[1], sys.argv[2], mappe)
    start = time.monotonic()
    fejl = []

    def resultat(job):
        try:
            return job.result()
        except AssertionError as e:
            fejl.append(str(e))
            return None

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as udfoerer:
        fejljob = udfoerer.submit(s.fejltilfaelde)
        generate = {(k, n): udfoerer.submit(s.generate, k, n)
                    for n in NIVEAUER for k in KLASSEVALG}
        pr_niveau = {n: [] for n in NIVEAUER}
        for (k, n), job in generate.items():
            pr_niveau[n] += resultat(job) or []
        opgaver = sum(len(o) for o in pr_niveau.values())
        # name's points depend on the options, so the records of one level
        # are named under one setting, the same for both tools.
        svarjob = [udfoerer.submit(s.name_og_check, n, o) for n, o in pr_niveau.items() if o]
        svar = sum(resultat(j) or 0 for j in svarjob)
        resultat(fejljob)
    if fejl:
        print("vexanomi-cli under Node differs from the native tool:", file=sys.stderr)
        for f in fejl:
            print("  " + f, file=sys.stderr)
        sys.exit(1)
    print(f"vexanomi-cli under Node and natively agree: {opgaver} tasks generated and named, "
          f"{svar} answers checked ({time.monotonic() - start:.0f} s).")


if __name__ == "__main__":
    main()
