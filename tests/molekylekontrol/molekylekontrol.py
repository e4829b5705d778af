#!/usr/bin/python3
"""Checks the core's canonical form against RDKit over generated compounds:
two compounds share a canonical SMILES exactly when they share a form, and
the molfiles RDKit writes for each compound (its atoms renumbered at random,
with Kekule bonds and with aromatic bonds) read back to the compound's form.

molekylekontrol.py PROGRAM [TASKS PER SETTING]
"""
import json
import random
import subprocess
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")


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
        molfiler.append((post, Chem.MolToMolBlock(blandet)))
        molfiler.append((post, Chem.MolToMolBlock(blandet, kekulize=False)))
    svar = subprocess.run([program, "-"], check=True, capture_output=True, text=True, timeout=300,
                          input="".join(json.dumps({"molfile": m}) + "\n" for _, m in molfiler))
    for (post, _), linje in zip(molfiler, svar.stdout.splitlines()):
        ud = json.loads(linje)
        if ud.get("form") != post["form"]:
            fejl.append(f"{post['name']}: RDKit's molfile reads as {ud}")
    print(f"{len(poster)} compounds, {len(form_af_smiles)} distinct, "
          f"{len(molfiler)} molfiles written by RDKit read back, {len(fejl)} faults")
    for f in fejl[:20]:
        print("  " + f)
    if fejl or len(svar.stdout.splitlines()) != len(molfiler):
        sys.exit(1)


main()
