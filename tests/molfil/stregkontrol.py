#!/usr/bin/python3
"""Reads the molfiles of many generated compounds with RDKit and checks that
each is the molecule its name denotes (canonical SMILES without stereo,
compared with the SMILES the tests build from the name), then checks the
worst figures of the layout's geometry. Prints the worst figure of each.

stregkontrol.py PROGRAM [TASKS PER SETTING]
"""
import json
import subprocess
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")


def kanonisk(mol):
    return Chem.MolToSmiles(mol, isomericSmiles=False) if mol is not None else None


def main():
    program = sys.argv[1]
    per = sys.argv[2] if len(sys.argv) > 2 else "280"
    proces = subprocess.Popen([program, per], stdout=subprocess.PIPE, text=True)
    fejl = []
    antal = 0
    summary = None
    for linje in proces.stdout:
        post = json.loads(linje)
        if "summary" in post:
            summary = post["summary"]
            continue
        antal += 1
        if post["fault"]:
            fejl.append(f"{post['name']}: the name cannot be read back: {post['fault']}")
            continue
        fra_molfil = kanonisk(Chem.MolFromMolBlock(post["molfile"]))
        fra_navn = kanonisk(Chem.MolFromSmiles(post["smiles"]))
        if fra_molfil is None or fra_molfil != fra_navn:
            fejl.append(f"{post['name']}: molfile {fra_molfil}, name {fra_navn} ({post['smiles']})")
    if proces.wait() != 0:
        sys.exit(f"{program} failed")
    print(f"{antal} molfiles read, {len(fejl)} differ from their names")
    for f in fejl[:20]:
        print("  " + f)

    # Not even the most crowded compounds of the hardest level (two
    # tert-butyl groups on one carbon and the like) may be drawn with a
    # crossing or two atoms nearer than 0.7 bond lengths.
    trange = summary["crowded layouts"]
    print(f"{'crowded layouts':32s} {trange} of {summary['tasks']}")
    grænser = {
        "bond length spread %": 1.0,
        "chain angle off 120": 1.0,
        "triple bond angle off 180": 1.0,
        "ring angle off regular": 1.0,
        "horizontal lines of a zigzag": 2.0,
        # Drawn at 640x480 and 1280x1024 (recording canvas metrics).
        "pixels beyond the picture": 0.0,
        "pixels two labels overlap": 0.0,
        "pixels a bond runs into a label": 0.0,
    }
    for navn in ("crossing bonds", "1 - nearest unbonded atoms"):
        figur = summary[navn]
        print(f"{navn:32s} worst {figur['worst']:.4f} {figur['name']}")
    dårlige = []
    # Counted over layouts: what must not be there at all, and what should
    # be rare (a T-junction is sometimes the only room left in a crowded
    # molecule).
    tællinger = {
        "hidden carbons": 0,
        "substituents inside their ring": 0,
        "C=O in line": 0,
        "T-junctions": 173,
        "right-angle corners": 0,
        "molfile atoms nearer than 0.7": 0,
        "molfile crossing bonds": 0,
    }
    for navn, grænse in tællinger.items():
        figur = summary[navn]
        eksempler = ", ".join(figur["names"][:3])
        loft = "" if grænse is None else f" (limit {grænse})"
        print(f"{navn:32s} {figur['layouts']} layouts{loft} {eksempler}")
        if grænse is not None and figur["layouts"] > grænse:
            dårlige.append(navn)
    for navn, grænse in grænser.items():
        figur = summary[navn]
        ok = figur["worst"] <= grænse + 1e-9
        print(f"{navn:32s} worst {figur['worst']:.4f} (limit {grænse}) {figur['name']}")
        if not ok:
            dårlige.append(navn)
    if trange or fejl or dårlige:
        sys.exit(1)


main()
