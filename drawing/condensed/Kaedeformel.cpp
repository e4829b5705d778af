// The chain layout: position L at the left, position 1 at the right, 71 units
// from carbon to carbon along the centre line; side groups on vertical bonds
// above (place 1) and below (place 2), the free ends continuing the line.
#include "drawing/condensed/Formeltegning.h"

#include "naming/StofGraf.h"

#include <string>

namespace vexa::tegning {

namespace {
constexpr int Afstand = 71;      // from one chain carbon's text to the next
constexpr int Bindingsende = 68; // where a bond ends, just before the next text
} // namespace

// The hydrogen count nH_ ties the steps together: it starts at 3 for an end carbon, TegnPlads
// takes one off for each occupied place, and the carbon's text shows what is left. A carbon's
// places therefore have to be drawn before its text. Position 1 is handled after the loop because
// its text and its free end differ.
void Formeltegning::TegnStof(int x0, int y0) {
    const int L = stof_.Kaedelaengde;
    const int G = stof_.GruppeNr;
    const int binding = stof_.Binding;
    const int stoftype = stof_.Stoftype;

    // The width is not used; the call comes first so that the height is measured in the atom font.
    Tekstbredde("H");
    th_ = VirtuelY(geometri(), canvas().textHeight("H"));
    x0_ = x0;
    // From here on y0_ is the top of the chain's texts, and single bonds run 7 units below it.
    y0_ = y0 - th_ / 2;
    GaaTil(x0_, y0_);
    x_ = x0_;
    nH_ = 3;
    formylH_ = false;

    if (stoftype == Klasse::Cycloalkan) {
        Cycloalkan();
        return;
    }
    if (stoftype == Klasse::Benzen) {
        Benzen();
        return;
    }
    // Methanal, methanoic acid and the esters of methanoic acid write the
    // hydrogen of their one-carbon acid part before it.
    if (((stoftype == Klasse::Aldehyd || stoftype == Klasse::Carboxylsyre) && L == 1) ||
        (stoftype == Klasse::Ester && G == L))
        formylH_ = true;

    TegnPlads(L, 3);
    if (kode(L, 3) == Kode::Fri && formylH_) {
        kaedeatom(L);
        GaaTil(x0_ - 8, y0_);
        Tekst(0, 0, "H");
    }

    for (int c = L; c >= 2; --c) {
        x_ = x0_ + Afstand * (L - c);
        TegnPladser(c);
        kaedeatom(c);
        bool dobbelt = false;
        if (c == G && binding == 0 && stoftype > Klasse::Alkohol) {
            TegnGruppe(stoftype);
        } else {
            Kulstof(nH_);
            // The bond starts after the text, and CH3 takes no more room than CH2, so 3 counts as
            // 2 here: 11 + 8 * 2 = 27, against 19 for CH and 11 for a bare C.
            if (nH_ == 3)
                nH_ = 2;
            const int x1 = x_ + 11 + 8 * nH_;
            if (G == c - 1 && binding == 2) {
                GaaTil(x1, y0_ + 6);
                TegnTil(x_ + Bindingsende, y0_ + 6);
                GaaTil(x1, y0_ + 9);
                TegnTil(x_ + Bindingsende, y0_ + 9);
                dobbelt = true;
            } else if (G == c - 1 && binding == 3) {
                // Only the outer two lines of the triple bond are drawn here. The pen is left at
                // height 7 and the shared TegnTil below draws the middle one, which a double bond
                // skips through dobbelt.
                GaaTil(x1, y0_ + 4);
                TegnTil(x_ + Bindingsende, y0_ + 4);
                GaaTil(x1, y0_ + 10);
                TegnTil(x_ + Bindingsende, y0_ + 10);
                GaaTil(x1, y0_ + 7);
            } else {
                GaaTil(x1, y0_ + 7);
            }
        }
        if (!dobbelt)
            TegnTil(x_ + Bindingsende, y0_ + 7);
        nH_ = 2;
    }

    // The other end of the chain has one hydrogen more than an inner carbon, 2 + 1 = 3. With L = 1
    // the loop has not run, so 3 becomes 4, as in CH4.
    nH_ += 1;
    x_ = x0_ + Afstand * (L - 1);
    GaaTil(x_, y0_);
    TegnPladser(1);
    kaedeatom(1);
    // Place 4 has to be counted before the text is written, though its group is drawn after it.
    // TegnPlads takes one off again then, when the count is no longer used.
    if (kode(1, 4) != Kode::Fri)
        nH_ -= 1;

    if (stoftype == Klasse::Aldehyd || stoftype == Klasse::Carboxylsyre ||
        stoftype == Klasse::Ether || stoftype == Klasse::Amin) {
        TegnGruppe(stoftype);
        GaaTil(x_, y0_);
    } else {
        Kulstof(nH_);
    }

    if (Kode::erSidegruppe(kode(1, 4))) {
        GaaTil(x_ + 11 + 8 * nH_, y0_ + 7);
        TegnTil(x_ + Bindingsende, y0_ + 7);
        Flyt(1, -7);
        TegnPlads(1, 4);
    }
}

void Formeltegning::maerk(std::initializer_list<Atommaerke> a) {
    if (spor_ != nullptr)
        spor_->atomer(a);
}

void Formeltegning::kaedeatom(int c) {
    kaedeC_ = c;
    maerk({{c, 0, 0}});
}

// Starting at -1 makes the first naesteAtom give 0. The group methods call it just before each
// atom's text, so the order they draw in is also the numbering of the marks.
void Formeltegning::gruppe(int c, int p) {
    gruppeC_ = c;
    gruppeP_ = p;
    gruppeNr_ = -1;
}

void Formeltegning::naesteAtom() {
    gruppeatom(gruppeNr_ + 1);
}

void Formeltegning::gruppeatom(int nr) {
    gruppeNr_ = nr;
    maerk({{gruppeC_, gruppeP_, nr}});
}

void Formeltegning::TegnPladser(int c) {
    GaaTil(x_, y0_);
    TegnPlads(c, 1);
    TegnPlads(c, 2);
}

// Width of the group's text next to the bond. Place 3 steps left by this much, so that the text
// ends where its bond does.
int Formeltegning::bredde(int kode) {
    switch (kode) {
    case Kode::Brom:
        return Tekstbredde("Br");
    case Kode::Chlor:
        return Tekstbredde("Cl");
    case Kode::Iod:
        return Tekstbredde("I");
    case Kode::Isopropyl:
    case Kode::SecButyl:
    case Kode::TertButyl:
        return Tekstbredde("CH");
    case Kode::Nitro:
        return Tekstbredde("NO") + Tekstbredde("2");
    case Kode::Amino:
        return Tekstbredde("NH") + Tekstbredde("2");
    case Kode::Hydroxy:
        return Tekstbredde("OH");
    default: // methyl and the groups that start with a CH2
        return Tekstbredde("CH") + Tekstbredde("2");
    }
}

// An Optaget place costs the carbon a hydrogen but draws nothing. Whatever was drawn, the pen goes
// back to the carbon's corner, where the next place expects it.
void Formeltegning::TegnPlads(int c, int p) {
    const int k = kode(c, p);
    if (k != Kode::Fri) {
        nH_ -= 1;
        if (k != Kode::Optaget) {
            int dir = +1;
            switch (p) {
            case 1:
                // The bond starts 2 units above the text and is 25 long; going th_ + 1 further up
                // puts the new text's top th_ + 28 above the chain's, with its foot just clear of
                // the bond.
                Flyt(3, -2);
                Streg(0, -25);
                Flyt(-3, -th_ - 1);
                break;
            case 2:
                Flyt(3, th_);
                Streg(0, 25);
                Flyt(-3, 1);
                dir = -1;
                break;
            case 3: {
                const int w = bredde(k);
                Flyt(-1, 7);
                Streg(-38, 0);
                Flyt(-w, -7);
                break;
            }
            default: // place 4: TegnStof has drawn the bond
                break;
            }
            // Alkyl groups and the hydroxy group; the one-text groups draw
            // themselves. The hydroxy group is the alcohol's own.
            if (k == Kode::Hydroxy)
                gruppe(c, Funktionsgruppe);
            else
                gruppe(c, p);
            // A group that TegnAtomgruppe has already drawn is turned into Fri, so the switch does
            // not draw it twice.
            const int art = TegnAtomgruppe(k) ? int{Kode::Fri} : k;
            switch (art) {
            case Kode::Ethyl:
                Alkylkaede(dir, 1);
                break;
            case Kode::Propyl:
                Alkylkaede(dir, 2);
                break;
            case Kode::Isopropyl:
                Isopropyl(dir);
                break;
            case Kode::Butyl:
                Alkylkaede(dir, 3);
                break;
            case Kode::Isobutyl:
                Isobutyl(dir);
                break;
            case Kode::SecButyl:
                SecButyl(dir);
                break;
            case Kode::TertButyl:
                TertButyl(dir);
                break;
            case Kode::Hydroxy:
                naesteAtom();
                Tekst(0, 0, "OH");
                break;
            default:
                break;
            }
        }
    }
    GaaTil(x_, y0_);
}

bool Formeltegning::TegnAtomgruppe(int kode) {
    switch (kode) {
    case Kode::Brom:
    case Kode::Chlor:
    case Kode::Iod:
    case Kode::Methyl:
    case Kode::Nitro:
    case Kode::Amino:
        naesteAtom();
        break;
    default:
        return false;
    }
    switch (kode) {
    case Kode::Brom:
        Tekst(0, 0, "Br");
        return true;
    case Kode::Chlor:
        Tekst(0, 0, "Cl");
        return true;
    case Kode::Iod:
        // The symbol is drawn in lines, so no text reaches the recorder. It is told the box
        // instead, before Iod() runs, while the pen is still at the text's corner.
        if (spor_ != nullptr) {
            const Punkt p = canvas().currentPoint();
            Tekstbredde("I");
            spor_->iod(p.x, p.y, canvas().textWidth("I"), canvas().textHeight("I"));
        }
        Iod();
        return true;
    case Kode::Methyl:
        Methyl();
        return true;
    case Kode::Nitro:
        Nitro();
        return true;
    case Kode::Amino:
        Amino();
        return true;
    default:
        return false;
    }
}

void Formeltegning::Alkylkaede(int dir, int n) {
    const bool op = dir > 0;
    for (int i = 0; i < n; ++i) {
        naesteAtom();
        const int a = Tekst(0, 0, "CH") + Tekst(0, 6, "2");
        // The subscript leaves the pen 6 units low, so -7 ends 1 above the text and th_ - 5 ends 1
        // below its foot. Going back by a and on by 4 puts the next bond near the middle of the C.
        Flyt(4 - a, op ? -7 : th_ - 5);
        Streg(0, -25 * dir);
        Flyt(-4, op ? -th_ - 1 : 1);
    }
    naesteAtom();
    Methyl();
}

void Formeltegning::Isopropyl(int dir) {
    const bool op = dir > 0;
    naesteAtom();
    const int a = Tekst(0, 0, "CH");
    Flyt(4 - a, op ? -1 : th_ + 2);
    Streg(7, -17 * dir);
    if (op)
        Flyt(0, -th_ - 1);
    naesteAtom();
    Methyl();
    // CH3 is measured again to step back over it. The right-hand stroke ended at x = 11 from the
    // group's corner, so the pen returns to 11 - 8 = 3, beside the 4 where that stroke began.
    const int b = Tekstbredde("CH") + Tekstbredde("3");
    Flyt(-b - 8, op ? th_ + 12 : -23);
    Streg(-15, -17 * dir);
    Flyt(-8, op ? -th_ - 1 : 0);
    naesteAtom();
    Methyl();
}

void Formeltegning::Isobutyl(int dir) {
    const bool op = dir > 0;
    naesteAtom();
    const int a = Tekst(0, 0, "CH") + Tekst(0, 6, "2");
    Flyt(4 - a, op ? -7 : th_ - 5);
    Streg(0, -25 * dir);
    Flyt(-4, op ? -th_ - 1 : 1);
    Isopropyl(dir);
}

void Formeltegning::SecButyl(int dir) {
    const bool op = dir > 0;
    // The text reads HC, so it starts one H further left to keep the C on the bond.
    Flyt(-Tekstbredde("H"), 0);
    naesteAtom();
    int a = Tekst(0, 0, "HC");
    Flyt(1, 7);
    Streg(4, 0);
    Flyt(1, -7);
    naesteAtom();
    Methyl();
    a = a + Tekstbredde("3") + Tekstbredde("H");
    Flyt(-a - 2, op ? -7 : th_ - 5);
    Streg(0, -25 * dir);
    Flyt(-4, op ? -th_ - 1 : 1);
    Alkylkaede(dir, 1);
}

void Formeltegning::TertButyl(int dir) {
    const bool op = dir > 0;
    naesteAtom();
    int a = Tekst(0, 0, "C");
    Flyt(1, 7);
    Streg(4, 0);
    Flyt(1, -7);
    naesteAtom();
    Methyl();
    a = a + Tekstbredde("CH") + Tekstbredde("3");
    Flyt(-a - 8, 1);
    Streg(-4, 0);
    Flyt(1 - Tekstbredde("CH") - Tekstbredde("3"), -7);
    naesteAtom();
    Methyl();
    // The left CH3 ends 5 units left of the C, so 8 brings the pen to x = 3, in line with the C
    // for the third branch.
    Flyt(8, op ? -7 : th_ - 5);
    Streg(0, -22 * dir);
    Flyt(-4, op ? -th_ - 1 : 1);
    naesteAtom();
    Methyl();
}

// Ends with the pen 2 units past the text at bond height, so TegnStof can draw the next bond at
// once. Ether and amine set no mark of their own: their O or N keeps the mark of chain position 1,
// set just before the call.
void Formeltegning::TegnGruppe(int stoftype) {
    switch (stoftype) {
    case Klasse::Aldehyd:
        maerk({{1, 0, 0}, {1, Funktionsgruppe, 0}});
        Tekst(0, 0, "CHO");
        break;
    case Klasse::Keton:
        Keton();
        break;
    case Klasse::Carboxylsyre:
        maerk({{1, 0, 0}, {1, Funktionsgruppe, 0}, {1, Funktionsgruppe, 1}});
        Tekst(0, 0, "COOH");
        break;
    case Klasse::Ether:
        Tekst(0, 0, "O");
        break;
    case Klasse::Amin:
        Tekst(0, 0, "N");
        if (nH_ > 0)
            Tekst(0, 0, "H");
        if (nH_ > 1) {
            Tekst(0, 6, std::to_string(nH_ % 100));
            // Undoes the subscript's drop, so that the final step down of 7 starts from the text's
            // top.
            Flyt(0, -6);
        }
        break;
    case Klasse::Ester:
        Keton();
        Flyt(2, 7);
        Streg(15, 0);
        // The oxygen between the acid's part and the alcohol's.
        maerk({{0, 0, 0}});
        Tekst(2, -7, "O");
        break;
    default:
        break;
    }
    Flyt(2, 7);
}

void Formeltegning::Keton() {
    const int a = Tekst(0, 0, "C");
    const int h = a / 2;
    // With a = 10 the two strokes of the double bond stand at x = 2 and 5, and the O starts at 0,
    // above the C. Vertically the pen goes -1, -12, +12, -12 and -th_, which the last three steps
    // take back to the text's top; the ester's bond depends on that.
    Flyt(-3 - h, -1);
    Streg(0, -12);
    Flyt(3, 12);
    Streg(0, -12);
    maerk({{kaedeC_, Funktionsgruppe, 0}});
    Tekst(h - a, -th_, "O");
    // Three separate steps: each rounds to pixels on its own.
    Flyt(0, th_);
    Flyt(0, 1);
    Flyt(0, 12);
}

} // namespace vexa::tegning
