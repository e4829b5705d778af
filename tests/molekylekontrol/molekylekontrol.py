#!/usr/bin/python3
"""Checks the core's canonical form against RDKit over generated compounds:
two compounds share a canonical SMILES exactly when they share a form, and
the molfiles RDKit writes for each compound (its atoms renumbered at random,
with Kekule bonds and with aromatic bonds) read back to the compound's form
and are judged the right drawing of the compound's task. Each compound with
a carbon added where RDKit finds a hydrogen is judged wrong, and the name
the judge gives it describes, by RDKit, the molecule drawn.

molekylekontrol.py PROGRAM [TASKS PER SETTING]
"""
import json
import random
import subprocess
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")


def smiles_af(mol):
    return Chem.MolToSmiles(mol, isomericSmiles=False)


def forlaenget(mol, tilfaeldig):
    """The molecule with a carbon bound to one of its carbons that has a hydrogen."""
    kulstoffer = [a.GetIdx() for a in mol.GetAtoms()
                  if a.GetSymbol() == "C" and a.GetTotalNumHs() > 0]
    if not kulstoffer:
        return None
    rw = Chem.RWMol(mol)
    ny = rw.AddAtom(Chem.Atom(6))
    rw.AddBond(tilfaeldig.choice(kulstoffer), ny, Chem.BondType.SINGLE)
    ud = rw.GetMol()
    Chem.SanitizeMol(ud)
    return ud


def main():
    program = sys.argv[1]
    per = sys.argv[2] if len(sys.argv) > 2 else "60"
    poster = [json.loads(l) for l in subprocess.run(
        [program, per], check=True, capture_output=True, text=True, timeout=300).stdout.splitlines()]
    tilfaeldig = random.Random(5)
    smiles_af_form, form_af_smiles = {}, {}
    fejl = []
    molfiler = []
    for post in poster:
        mol = Chem.MolFromMolBlock(post["molfile"])
        if mol is None:
            fejl.append(f"{post['name']}: RDKit cannot read the molfile")
            continue
        smiles = Chem.MolToSmiles(mol, isomericSmiles=False)
        if smiles_af_form.setdefault(post["form"], smiles) != smiles:
            fejl.append(f"{post['name']}: one form for {smiles} and {smiles_af_form[post['form']]}")
        if form_af_smiles.setdefault(smiles, post["form"]) != post["form"]:
            fejl.append(f"{post['name']}: two forms for {smiles}")
        orden = list(range(mol.GetNumAtoms()))
        tilfaeldig.shuffle(orden)
        blandet = Chem.RenumberAtoms(mol, orden)
        molfiler.append((post, Chem.MolToMolBlock(blandet), None))
        molfiler.append((post, Chem.MolToMolBlock(blandet, kekulize=False), None))
        muteret = forlaenget(mol, tilfaeldig)
        if muteret is not None:
            molfiler.append((post, Chem.MolToMolBlock(muteret), muteret))
    svar = subprocess.run([program, "-"], check=True, capture_output=True, text=True, timeout=300,
                          input="".join(json.dumps({"molfile": m, "record": p["record"]}) + "\n"
                                        for p, m, _ in molfiler))
    navngivne = 0
    for (post, _, muteret), linje in zip(molfiler, svar.stdout.splitlines()):
        ud = json.loads(linje)
        if muteret is None:
            if ud.get("form") != post["form"]:
                fejl.append(f"{post['name']}: RDKit's molfile reads as {ud}")
            if not ud.get("right"):
                fejl.append(f"{post['name']}: RDKit's molfile is judged wrong: {ud}")
            continue
        if ud.get("right") or ud.get("refused") or not ud.get("hint"):
            fejl.append(f"{post['name']} with a carbon more: judged {ud}")
        if "drawn_name" not in ud:
            continue  # a molecule the program's records cannot hold
        navngivne += 1
        navnets = Chem.MolFromMolBlock(ud.get("name_molfile", ""))
        if navnets is None or smiles_af(navnets) != smiles_af(muteret):
            fejl.append(f"{post['name']} with a carbon more is called {ud['drawn_name']}, "
                        f"which is not {smiles_af(muteret)}")
    print(f"{len(poster)} compounds, {len(form_af_smiles)} distinct, "
          f"{len(molfiler)} molfiles written by RDKit judged, {navngivne} wrong drawings "
          f"named, {len(fejl)} faults")
    for f in fejl[:20]:
        print("  " + f)
    if fejl or len(svar.stdout.splitlines()) != len(molfiler):
        sys.exit(1)


main()
