#!/usr/bin/python3
"""The name reader from outside, through `vexanomi-cli laes`.

1. A table of names as students write them, each with the molecule a chemist
   reads in it (hand-written SMILES), or with the refusal it must get (the
   character pointed at and the start of the reason). RDKit reads the molfile
   that `laes` prints and compares it with the SMILES.
2. Tasks posed by `generate` under every class choice and level: the name of
   each reads back to the same program name, and the molfile `laes` prints is,
   by RDKit, the molecule of the molfile `generate` drew.

laeskontrol.py PROGRAM [TASKS PER SETTING]
"""
import json
import subprocess
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")

# (name, SMILES) for a name that describes a molecule the program can hold.
LAESES = [
    # The program's own forms and the judge's variants.
    ("2-methylbutan", "CCC(C)C"),
    (" 2-METHYLPROPAN ", "CC(C)C"),
    ("methylpropan", "CC(C)C"),
    ("methylbutan", "CCC(C)C"),
    ("2,3-dimethylbutan", "CC(C)C(C)C"),
    ("3-ethyl-2-methylpentan", "CCC(CC)C(C)C"),
    ("2,3,4-trimethyloctan", "CCCCC(C)C(C)C(C)C"),
    ("prop-1-en", "C=CC"),
    ("propen", "C=CC"),
    ("propan-2-ol", "CC(C)O"),
    ("propan-1-ol", "CCCO"),
    ("3,3-dimethylbutan-2-on", "CC(=O)C(C)(C)C"),
    ("dimethylbutanon", "CC(=O)C(C)(C)C"),
    ("butansyre", "CCCC(=O)O"),
    ("but-2-ensyre", "CC=CC(=O)O"),
    ("but-2-ynsyre", "CC#CC(=O)O"),
    ("2-methylbutanal", "CCC(C)C=O"),
    ("1,3-dimethylcyclohexan", "CC1CCCC(C)C1"),
    ("1,2-dichlorbenzen", "Clc1ccccc1Cl"),
    ("o-dichlorbenzen", "Clc1ccccc1Cl"),
    ("m-dichlorbenzen", "Clc1cccc(Cl)c1"),
    ("2-nitrophenyl", None),
    ("1-nitrobenzen", "[O-][N+](=O)c1ccccc1"),
    ("propansyremethylester", "CCC(=O)OC"),
    ("ethansyremethylester", "CC(=O)OC"),
    ("ethansyre-methylester", "CC(=O)OC"),
    ("ethansyreethylester", "CC(=O)OCC"),
    ("ethansyre-1-chlormethylester", "CC(=O)OCCl"),
    ("ethansyrechlormethylester", "CC(=O)OCCl"),
    ("2-methylpropansyre-2-methylpropylester", "CC(C)COC(=O)C(C)C"),
    ("ethylmethylether", "CCOC"),
    ("methylethylether", "CCOC"),
    ("ethyl-methylether", "CCOC"),
    ("dimethylether", "COC"),
    ("butylpropylether", "CCCCOCCC"),
    ("triethylamin", "CCN(CC)CC"),
    ("ethylethylethylamin", "CCN(CC)CC"),
    ("diethylmethylamin", "CCN(C)CC"),
    ("ethylbutylpropylamin", "CCCCN(CC)CCC"),
    ("methylamin", "CN"),
    ("methanamin", "CN"),
    ("propylamin", "CCCN"),
    ("2-aminopropansyre", "CC(N)C(=O)O"),
    ("1-chlormethanal", "ClC=O"),
    # Trivial names the judge accepts.
    ("isopropylalkohol", "CC(C)O"),
    ("myresyre", "OC=O"),
    ("eddikesyre", "CC(=O)O"),
    ("acetone", "CC(C)=O"),
    ("isobutan", "CC(C)C"),
    ("isopentan", "CCC(C)C"),
    ("neopentan", "CC(C)(C)C"),
    ("toluen", "Cc1ccccc1"),
    ("orthoxylen", "Cc1ccccc1C"),
    ("o-xylen", "Cc1ccccc1C"),
    ("metaxylen", "Cc1cccc(C)c1"),
    ("p-xylen", "Cc1ccc(C)cc1"),
    # Older and neighbouring forms: the locant in front, English endings.
    ("2-methyl-1-propanol", "CC(C)CO"),
    ("1-buten", "C=CCC"),
    ("2-butanol", "CC(O)CC"),
    ("2-propanol", "CC(C)O"),
    ("2-butanone", "CCC(C)=O"),
    ("1-chloroheptane", "ClCCCCCCC"),
    ("iodocyclobutane", "IC1CCC1"),
    ("propane", "CCC"),
    ("but-1-ene", "C=CCC"),
    ("propan-2-one", "CC(C)=O"),
    ("1-bromo-2-methylpropane", "BrCC(C)C"),
    ("2-hydroxypropan", "CC(C)O"),
    ("oktan", "CCCCCCCC"),
    ("dekan", "CCCCCCCCCC"),
    ("2-methylpentan-2-ol", "CCCC(C)(C)O"),
    # Sound names that are not the program's: the chain re-routed, the
    # numbering from the wrong end, the groups out of order.
    ("2-ethylpentan", "CCCC(C)CC"),
    ("1-methylbutan", "CCCCC"),
    ("4-methylhexan", "CCCC(C)CC"),
    ("3-chlorcyclohexan", "ClC1CCCCC1"),
    ("2,2-dimethylbutan-4-ol", "CC(C)(C)CCO"),
    ("2-methyl-3-ethylpentan", "CCC(CC)C(C)C"),
    ("3-ethyl-4-methylpentan", "CCC(CC)C(C)C"),
    ("2-methyl-propan", "CC(C)C"),
    ("1,5-dimethylcyclohexan", "CC1CCCC(C)C1"),
    ("1,3-dimethylcyklohexan", "CC1CCCC(C)C1"),
    ("2,4-dimethylcyclohexan", "CC1CCCC(C)C1"),
    ("1,3-dimethylhexan", "CCCC(C)CCC"),
    ("4-butylheptan", "CCCCC(CCC)CCC"),
    ("4-sec-butylheptan", "CCCC(C(C)CC)CCC"),
    ("4-sek-butylheptan", "CCCC(C(C)CC)CCC"),
    ("4-tert-butylheptan", "CCCC(C(C)(C)C)CCC"),
    ("4-isobutylheptan", "CCCC(CC(C)C)CCC"),
    ("3-propylheptan", "CCCCC(CCC)CC"),
    ("2-pentylheptan", "CCCCCC(C)CCCCC"),
    ("butan-1-on", "CCCC=O"),
    ("3-methylpentan-5-ol", "CCC(C)CCO"),
    ("pent-4-en", "C=CCCC"),
    ("1,1,1-trichlorethan", "CC(Cl)(Cl)Cl"),
    ("ethansyreisopropylester", "CC(=O)OC(C)C"),
    ("tert-butylmethylether", "COC(C)(C)C"),
]

# (name, position, start of the reason) for a name that must be refused.
AFVISES = [
    ("", 1, "Der står intet navn"),
    ("2-methyl propan", 9, "Mellemrum"),
    ("2-methylpropan\U0001F600", 15, "Dette tegn"),
    ("2,3dimethylbutan", 4, "Efter stedtallene skal der stå en bindestreg"),
    ("23-dimethylbutan", 1, "Stedtallet må her højst være 4"),
    ("2,3-methylbutan", 5, "Der står flere stedtal, men intet talord"),
    ("2,2-methylpropan", 5, "Der står flere stedtal, men intet talord"),
    ("2-dimethylpropan", 3, "Talordet passer ikke"),
    ("0-methylpropan", 1, "Stedtallene begynder ved 1"),
    ("propan2ol", 7, "Et stedtal kan ikke stå her"),
    ("xyz", 1, "Herfra kan navnet ikke læses"),
    ("2-methylprop", 13, "Navnet holder op her"),
    ("chlorpropan", 1, "Der mangler stedtal: navnet kan betegne både 1-chlorpropan og 2-chlorpropan"),
    ("propanol", 7, "Der mangler stedtal: navnet kan betegne både propan-1-ol og propan-2-ol"),
    ("3-ethylmethylpentan", 8, "Der mangler stedtal"),
    ("dimethylcyclohexan", 1, "Der mangler stedtal"),
    ("propan-2-al", 10, "Et aldehyd og en carboxylsyre har gruppen for enden af kæden"),
    ("propan-1,2-diol", 14, "Programmets stoffer har kun én funktionel gruppe"),
    ("4-hydroxybutan-2-on", 3, "Programmets stoffer har kun én funktionel gruppe"),
    ("buta-1,3-dien", 12, "Programmets stoffer har højst én dobbelt- eller tripelbinding"),
    ("prop-2-en-1-ol", 8, "Programmet kender kun dobbelt- og tripelbindinger i kulbrinter"),
    ("cyclohexanol", 11, "Programmet kender ikke ringe med en funktionel gruppe"),
    ("cyclohexen", 1, "Programmet kender ikke ringe med dobbelt- eller tripelbindinger"),
    ("aminobenzen", 1, "Programmet kender ikke ringe med en funktionel gruppe"),
    ("fluormethan", 1, "Programmet kender ikke fluor"),
    ("1,1-dimethylbenzen", 5, "Her får et C-atom mere end fire bindinger"),
    ("2,2,2-trimethylpropan", 7, "Her får et C-atom mere end fire bindinger"),
    ("hexachlorethan", 1, "Så mange sidegrupper på ét C-atom"),
    ("2-aminopropan", 3, "Programmet kan ikke holde denne amin"),
    ("diisopropylether", 12, "Programmet kan ikke holde denne ether"),
    ("methylether", 7, "En ether har to alkylgrupper"),
    ("1-hexylheptan", 8, "Den længste kæde har mere end 12 C-atomer"),
    ("1,2-dichlorbenzenol", 18, "Herfra kan navnet ikke læses"),
    ("1-nitrophenyl", 8, "Herfra kan navnet ikke læses"),
    ("3-(1-methylethyl)hexan", 3, "Dette tegn"),
]


def kanonisk(mol):
    return Chem.MolToSmiles(mol, isomericSmiles=False) if mol is not None else None


def laes(program, navne):
    ind = "".join(json.dumps({"name": n}) + "\n" for n in navne)
    ud = subprocess.run([program, "laes"], input=ind, capture_output=True, text=True, check=True)
    return [json.loads(l) for l in ud.stdout.splitlines()]


def tabellen(program):
    fejl = []
    # The table's names that must be read; "2-nitrophenyl" is one that a
    # chemist reads as a group, not a compound, and so must be refused.
    laeses = [(n, s) for n, s in LAESES if s is not None]
    for (navn, smiles), svar in zip(laeses, laes(program, [n for n, _ in laeses])):
        if "error" in svar:
            fejl.append(f"{navn!r}: refused at {svar['pos']}: {svar['error']}")
            continue
        laest = kanonisk(Chem.MolFromMolBlock(svar["molfile"]))
        ventet = kanonisk(Chem.MolFromSmiles(smiles))
        if laest != ventet:
            fejl.append(f"{navn!r}: read as {laest} ({svar['program_name']}), a chemist reads {ventet}")
    afvises = AFVISES + [(n, None, None) for n, s in LAESES if s is None]
    for (navn, pos, grund), svar in zip(afvises, laes(program, [n for n, _, _ in afvises])):
        if "error" not in svar:
            fejl.append(f"{navn!r}: read as {svar['program_name']}, must be refused")
        elif pos is not None and (svar["pos"] != pos or not svar["error"].startswith(grund)):
            fejl.append(f"{navn!r}: refused at {svar['pos']} with {svar['error']!r}, "
                        f"expected {pos} with {grund!r}")
    print(f"{len(laeses)} names read and {len(afvises)} refused as the table says, "
          f"{len(fejl)} otherwise")
    return fejl


def genererede(program, per):
    fejl = []
    antal = 0
    valg = list(range(0, 12)) + list(range(17, 29))
    seed = 1
    for v in valg:
        for niveau in (1, 2, 4):
            ud = subprocess.run([program, "generate", "--count", str(per), "--molfil",
                                 "--stofvalg", str(v), "--niveau", str(niveau),
                                 "--sidegrupper", "1,2,3,4,5,6,7,8,9,10,11,12,13",
                                 "--seed", str(seed)],
                                capture_output=True, text=True, check=True)
            seed += 1
            opgaver = [json.loads(l) for l in ud.stdout.splitlines()]
            for opgave, svar in zip(opgaver, laes(program, [o["name"] for o in opgaver])):
                antal += 1
                if "error" in svar:
                    fejl.append(f"{opgave['name']}: refused at {svar['pos']}: {svar['error']}")
                    continue
                if svar["program_name"] != opgave["name"]:
                    fejl.append(f"{opgave['name']}: reads back as {svar['program_name']}")
                tegnet = kanonisk(Chem.MolFromMolBlock(opgave["molfile"]))
                laest = kanonisk(Chem.MolFromMolBlock(svar["molfile"]))
                if tegnet is None or tegnet != laest:
                    fejl.append(f"{opgave['name']}: drawn {tegnet}, read {laest}")
    print(f"{antal} generated names read back, {len(fejl)} not to the drawn molecule and name")
    return fejl


def main():
    program = sys.argv[1]
    per = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    fejl = tabellen(program) + genererede(program, per)
    for f in fejl[:40]:
        print("  " + f)
    if fejl:
        sys.exit(1)


main()
