#!/usr/bin/python3
"""The worked solution from outside: `vexanomi-cli loesning` over tasks posed by
`generate` under every class choice and level, its steps read against the
molfile with RDKit.

For each compound: the chain step's atoms form a path (a ring for a ring) as
long as the name's stem; the numbers of the numbering step run 1..n along
bonded atoms (each part of an ester on its own); each side group of the side
group step sits on the chain atom whose number is its locant, has the atoms
its name says, and the groups are exactly those the name's prefix cites; the
locant of the name's -ol, -on, -en or -yn is where that atom or bond is; the
name's parts join to the name.

loesningkontrol.py PROGRAM [TASKS PER SETTING]
"""
import collections
import json
import re
import subprocess
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")

STAMMER = {"meth": 1, "eth": 2, "prop": 3, "but": 4, "pent": 5, "hex": 6, "hept": 7,
           "oct": 8, "non": 9, "dec": 10, "undec": 11, "dodec": 12}
STAM = re.compile(r"(dodec|undec|dec|non|oct|hept|hex|pent|but|prop|meth|eth)(an|-\d+-en|-\d+-yn)")
TALORD = ("di|tri|tetra|penta|hexa|hepta|octa|nona|deca|undeca|dodeca|trideca|tetradeca|"
          "pentadeca|hexadeca|heptadeca|octadeca|nonadeca|icosa")
GRUPPE = re.compile(r"(\d+(?:,\d+)*)-(?:" + TALORD + r")?"
                    r"(sec-butyl|tert-butyl|isobutyl|isopropyl|brom|chlor|iod|methyl|ethyl|"
                    r"propyl|butyl|nitro|amino)")
# What each side group is made of: (carbons, the other element or None).
INDHOLD = {"methyl": (1, None), "ethyl": (2, None), "propyl": (3, None), "isopropyl": (3, None),
           "butyl": (4, None), "isobutyl": (4, None), "sec-butyl": (4, None),
           "tert-butyl": (4, None), "brom": (0, "Br"), "chlor": (0, "Cl"), "iod": (0, "I"),
           "nitro": (0, "N"), "amino": (0, "N")}


def stamme(navn):
    """Where the stem begins and its carbons: the stem whose prefix ends in a
    group's name (so "bromethan" is brom + ethan, not bro + methan)."""
    for m in re.finditer(r"(?=" + STAM.pattern + ")", navn):
        foran = navn[: m.start()]
        if foran == "" or foran.endswith(("yl", "brom", "chlor", "iod", "nitro", "amino", "cyclo")):
            return m.start(), STAMMER[m.group(1)]
    return None, None


def tjek(opgave):
    navn = opgave["name"]
    mol = Chem.MolFromMolBlock(opgave["molfile"], sanitize=False)
    if mol is None:
        return "the molfile cannot be read"
    trin = {t["step"]: t for t in opgave["steps"]}
    bundet = lambda a, b: mol.GetBondBetweenAtoms(a - 1, b - 1) is not None
    if "".join(d["text"] for d in trin["navn"]["parts"]) != navn:
        return "the name's parts do not join to the name"
    if navn.endswith(("ether", "amin")):
        return None
    ester = navn.endswith("ester")
    ring = "cyclo" in navn or navn.endswith("benzen")

    # The chain: a path (or ring) of carbons as long as the stem.
    kaede = trin["kaede"]["atoms"]
    kulstof = [a for a in kaede if mol.GetAtomWithIdx(a - 1).GetSymbol() == "C"]
    if not ester:
        if len(kulstof) != len(kaede):
            return "the chain holds an atom that is not carbon"
        n = 6 if navn.endswith("benzen") else stamme(navn)[1]
        if n is None or len(kaede) != n:
            return f"the chain has {len(kaede)} atoms, the stem {n}"
        grader = [sum(bundet(a, b) for b in kaede if b != a) for a in kaede]
        ender = grader.count(1)
        if ring and any(g != 2 for g in grader):
            return "the ring's atoms do not form a ring"
        if not ring and n > 1 and (ender != 2 or any(g > 2 for g in grader)):
            return "the chain's atoms do not form a path"

    # The numbers: 1..n along bonded atoms, each run from its 1.
    numre = {a: n for a, n in trin["nummerering"]["numbers"]}
    if set(numre) != set(kulstof):
        return "not every chain carbon is numbered"
    for et in [a for a, n in numre.items() if n == 1]:
        forrige, n = et, 1
        while True:
            naeste = [a for a, m in numre.items() if m == n + 1 and bundet(forrige, a)]
            if not naeste:
                break
            forrige, n = naeste[0], n + 1
    for a, n in numre.items():
        if n > 1 and not any(m == n - 1 and bundet(a, b) for b, m in numre.items()):
            return f"number {n} is not beside number {n - 1}"
    if ring:
        if sorted(numre.values()) != list(range(1, len(kaede) + 1)):
            return "the ring is not numbered 1..n"
        sidste = [a for a, n in numre.items() if n == len(kaede)][0]
        if len(kaede) > 2 and not bundet(sidste, [a for a, n in numre.items() if n == 1][0]):
            return "the ring's last number is not beside its first"

    # Each side group on the chain atom of its locant, made of what its name says.
    grupper = trin["sidegrupper"]["groups"] if "sidegrupper" in trin else []
    for g in grupper:
        paa = {numre[b] for a in g["atoms"] for b in numre if bundet(a, b)}
        if paa != {g["locant"]}:
            return f"{g['locant']}-{g['name']} sits on the chain atoms numbered {sorted(paa)}"
        c = sum(mol.GetAtomWithIdx(a - 1).GetSymbol() == "C" for a in g["atoms"])
        andre = {mol.GetAtomWithIdx(a - 1).GetSymbol() for a in g["atoms"]} - {"C"}
        c_ventet, e_ventet = INDHOLD[g["name"]]
        if c != c_ventet or andre != ({e_ventet} if e_ventet else set()):
            return f"{g['name']} is drawn as {c} C and {sorted(andre)}"
    if not ester:
        forled = navn[: -len("benzen")] if navn.endswith("benzen") else navn[: stamme(navn)[0]]
        citeret = collections.Counter((int(t), m.group(2)) for m in GRUPPE.finditer(forled)
                                      for t in m.group(1).split(","))
        if citeret != collections.Counter((g["locant"], g["name"]) for g in grupper):
            return f"the groups {sorted((g['locant'], g['name']) for g in grupper)} are not the name's"

    # The locant of the ending: the O of -ol/-on, the bond of -en/-yn.
    m = re.search(r"-(\d+)-(ol|on|en|yn)", navn)
    if m and not ester:
        k = int(m.group(1))
        c = [a for a, n in numre.items() if n == k][0]
        if m.group(2) in ("ol", "on"):
            ilt = [x.GetIdx() + 1 for x in mol.GetAtomWithIdx(c - 1).GetNeighbors()
                   if x.GetSymbol() == "O"]
            if not ilt:
                return f"no O on C{k}"
        else:
            naeste = [a for a, n in numre.items() if n == k + 1][0]
            b = mol.GetBondBetweenAtoms(c - 1, naeste - 1)
            ventet = 2 if m.group(2) == "en" else 3
            if b is None or int(b.GetBondTypeAsDouble()) != ventet:
                return f"the bond C{k}-C{k + 1} is not the {m.group(2)}"
    return None


def main():
    program = sys.argv[1]
    per = sys.argv[2] if len(sys.argv) > 2 else "1400"
    fejl = []
    antal = 0
    seed = 1
    for v in list(range(0, 12)) + list(range(17, 29)):
        for niveau in (1, 2, 4):
            gen = subprocess.run([program, "generate", "--count", per, "--stofvalg", str(v),
                                  "--niveau", str(niveau), "--seed", str(seed),
                                  "--sidegrupper", "1,2,3,4,5,6,7,8,9,10,11,12,13"],
                                 capture_output=True, text=True, check=True)
            seed += 1
            ind = "".join(json.dumps({"record": json.loads(l)["generated"]}) + "\n"
                          for l in gen.stdout.splitlines())
            ud = subprocess.run([program, "loesning"], input=ind, capture_output=True,
                                text=True)
            if ud.returncode != 0:
                fejl.append(f"stofvalg {v} niveau {niveau}: {ud.stderr.strip()[:200]}")
            for linje in ud.stdout.splitlines():
                opgave = json.loads(linje)
                antal += 1
                try:
                    f = tjek(opgave)
                except (KeyError, IndexError) as e:
                    f = f"a step is missing or empty ({e!r})"
                if f:
                    fejl.append(f"{opgave['name']}: {f}")
    print(f"{antal} worked solutions read, {len(fejl)} wrong")
    for f in fejl[:30]:
        print("  " + f)
    if fejl or antal == 0:
        sys.exit(1)


main()
