/*
 * Builds four tabbed pages of radio buttons and check boxes and moves choices between them and
 * traening_. At each real showing vedAktivering() hands the dialog to the training, which can set
 * the controls through the Valgvisning methods. A click on a class or its mode goes to the
 * training at once, while level, side groups, time, formula and task are gathered only when OK is
 * pressed. The OK and Luk buttons record the outcome in accepteret_ before telling the training,
 * and luk() closes the dialog by it.
 */
#include "dialogs/Valg1.h"

#include "common/Aktiveringsvagt.h"
#include "common/Placering.h"
#include "common/Skrifttyper.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "training/texts/Valgtekster.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>

#include <algorithm>

namespace vexa::app {

namespace {

const QColor Sort(0, 0, 0);
const QColor Graa(128, 128, 128);

// Help topics by the caption of the page in front.
struct Side {
    const char* titel;
    const char* emne;
};
// The captions are both the tab texts and the key by which hjaelpTrykket() finds the topic, so a
// renamed tab still finds its help.
const Side Sider[4] = {
    {"Niveau", "svaerhed"},
    {"Stoftype", "stoftype"},
    {"Sidegrupper", "sidegruppe"},
    {"Tiden", "tiden"},
};

// setColor() without a colour group sets the active, inactive and disabled colours alike, so the
// palette gives the same text colour in each state.
void saetTekstfarve(QWidget& w, const QColor& farve) {
    QPalette p = w.palette();
    p.setColor(QPalette::WindowText, farve);
    p.setColor(QPalette::ButtonText, farve);
    p.setColor(QPalette::Text, farve);
    w.setPalette(p);
}

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// The button ids are given as 0..N-1 so that checkedId() is directly the index into knapper and
// emner; without an id Qt would hand out negative ones. The box gets its parent here, but its
// place on the page comes from the layout the caller adds it to.
template <std::size_t N>
void Valg1::Radiogruppe<N>::bygg(const QString& navn, const QString& titel,
                                 const std::array<QString, N>& emner, QWidget& side) {
    boks.setParent(&side);
    boks.setTitle(titel);
    boks.setObjectName(navn);
    lag.setSpacing(4);
    for (std::size_t i = 0; i < N; ++i) {
        QRadioButton& knap = knapper[i];
        knap.setParent(&boks);
        knap.setText(emner[i]);
        knap.setObjectName(navn + QString::number(i));
        gruppe.addButton(&knap, static_cast<int>(i));
        lag.addWidget(&knap);
    }
}

// An index out of range picks the nearest button: with N = 3, 7 checks button 2 and -1 checks
// button 0.
template <std::size_t N> void Valg1::Radiogruppe<N>::vaelgEmne(int i) {
    knapper[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(N) - 1))].setChecked(true);
}

Valg1::Valg1(Traening& traening, std::function<void(const QString&)> visHjaelp, QWidget* parent)
    : QDialog(parent), traening_(traening), visHjaelp_(std::move(visHjaelp)) {
    setObjectName(QStringLiteral("Valg1"));
    markerSomForm(*this, Vindue::Valg);
    setWindowTitle(u("Sæt startindstillinger"));
    setFixedSize(491, 414);
    setFont(systemSkrift(11));

    Faneblade.setObjectName(QStringLiteral("TabbedNB"));
    Faneblade.setGeometry(0, 0, 409, 382);
    Faneblade.tabBar()->setFont(skrift(QStringLiteral("MS Sans Serif"), 11));
    byggNiveau();
    byggStoftype();
    byggSidegrupper();
    byggTiden();
    Faneblade.addTab(&sideNiveau_, u(Sider[0].titel));
    Faneblade.addTab(&sideStoftype_, u(Sider[1].titel));
    Faneblade.addTab(&sideSidegrupper_, u(Sider[2].titel));
    Faneblade.addTab(&sideTiden_, u(Sider[3].titel));

    // The buttons stand 42 apart and are 30 high, which leaves 12 between them. knap is a
    // reference, so the loop sets up the dialog's own buttons.
    const struct {
        QPushButton& knap;
        const char* navn;
        const char* tekst;
        int y;
    } knapper[] = {{OKKnap, "OK_Knap", "OK", 7},
                   {LukKnap, "Luk", "Luk", 49},
                   {HjaelpKnap, "Hlp_Kn", "&Hjælp", 91}};
    for (const auto& k : knapper) {
        k.knap.setObjectName(tilQString(k.navn));
        k.knap.setText(u(k.tekst));
        k.knap.setGeometry(420, k.y, 61, 30);
        // Keeps Enter on OK also when Luk or Hjælp has the focus.
        k.knap.setAutoDefault(false);
    }
    OKKnap.setDefault(true); // Enter; Esc rejects, which is "Luk"
    connect(&OKKnap, &QPushButton::clicked, this, [this] { okTrykket(); });
    connect(&LukKnap, &QPushButton::clicked, this, [this] { lukTrykket(); });
    connect(&HjaelpKnap, &QPushButton::clicked, this, [this] { hjaelpTrykket(); });

    afslutLabel_.setText(u("Afslut med OK eller annulér valget med Luk"));
    afslutLabel_.setFont(skrift(QStringLiteral("Arial"), 15, true));
    afslutLabel_.setGeometry(8, 388, 475, 22);
}

void Valg1::byggNiveau() {
    Niveaugruppe.bygg(
        QStringLiteral("Niveaugruppe"), u("Du kan vælge mellem 3 muligheder"),
        {tilQString(Niveautekst(0)), tilQString(Niveautekst(1)), tilQString(Niveautekst(2))},
        sideNiveau_);
    niveauVejledning_.setText(u("Vælg ved at markere en knap."));
    niveauLag_.addWidget(&Niveaugruppe.boks);
    niveauLag_.addWidget(&niveauVejledning_);
    niveauLag_.addStretch();
}

void Valg1::byggStoftype() {
    stoftypeVejledning_.setText(u("Vælg hvilken/hvilke slags stoffer, du vil arbejde med"));
    Klasseboks.setObjectName(QStringLiteral("Stofgruppe1"));
    Klasseboks.setTitle(u("Her vælges funktionel(le) gruppe(r)"));
    klasseLag_.setSpacing(0);
    klasseLag_.setContentsMargins(8, 2, 8, 2);
    const QFont fast = skrift(QStringLiteral("Courier New"), 15);
    // The id k runs 0..11 and is what klasseValgt() passes on and visKlasse() takes, while the
    // object names count from 1: id 0 is RB1, id 11 is RB12.
    for (int k = 0; k < 12; ++k) {
        QRadioButton& knap = Klasseknapper[static_cast<std::size_t>(k)];
        knap.setParent(&Klasseboks);
        knap.setText(tilQString(Klassetekst(k)));
        knap.setObjectName(QStringLiteral("RB%1").arg(k + 1));
        knap.setFont(fast);
        klasser_.addButton(&knap, k);
        klasseLag_.addWidget(&knap);
    }
    Klassetilstand.bygg(QStringLiteral("Stofgruppe2"),
                        u("Her vælges om også ovenstående funktionelle grupper må forekomme"),
                        {tilQString(Klassetilstandstekst(0)), tilQString(Klassetilstandstekst(1))},
                        sideStoftype_);
    // The first mode's caption is the widest text of the dialog; with the
    // usual margins its last letter would be cut off.
    Klassetilstand.lag.setSpacing(0);
    Klassetilstand.lag.setContentsMargins(4, 2, 2, 2);
    // idClicked comes from clicks and not from setChecked(), so the training can set these buttons
    // without being called back. The id it carries is not used, as klasseValgt() reads both
    // groups.
    connect(&klasser_, &QButtonGroup::idClicked, this, [this] { klasseValgt(); });
    connect(&Klassetilstand.gruppe, &QButtonGroup::idClicked, this, [this] { klasseValgt(); });

    stoftypeLag_.setContentsMargins(3, 4, 3, 4);
    stoftypeLag_.setSpacing(2);
    stoftypeLag_.addWidget(&stoftypeVejledning_);
    stoftypeLag_.addWidget(&Klasseboks);
    stoftypeLag_.addWidget(&Klassetilstand.boks);
    stoftypeLag_.addStretch();
}

void Valg1::byggSidegrupper() {
    sidegruppeVejledning_.setText(
        u("Vælg de sidegrupper, du ønsker at have med, ved at klikke i check-boxen ud for "
          "navnet."));
    sidegruppeVejledning_.setWordWrap(true);
    Sidegruppeboks.setObjectName(QStringLiteral("GroupBox1"));
    boksLag_.setSpacing(1);
    const QFont fast = skrift(QStringLiteral("Courier New"), 16, true);
    // Numbered from 1, as in visSidegruppe() and okTrykket(): box 1 is element 0 of the array. The
    // boxes share no button group, so they can be on in any combination.
    for (int n = 1; n <= 13; ++n) {
        QCheckBox& boks = sidegruppe(n);
        boks.setParent(&Sidegruppeboks);
        boks.setText(tilQString(Sidegruppetekst(n)));
        boks.setObjectName(QStringLiteral("Sidegruppe%1").arg(n));
        boks.setFont(fast);
        boksLag_.addWidget(&boks);
    }
    sidegruppeLag_.addWidget(&sidegruppeVejledning_);
    sidegruppeLag_.addWidget(&Sidegruppeboks);
    sidegruppeLag_.addStretch();
}

// Each group has its own box and button group, so a choice in one leaves the others alone. What
// okTrykket() passes on is the index and not the minutes: 10 minutes is 1.
void Valg1::byggTiden() {
    Tidsgruppe.bygg(QStringLiteral("Tidsgruppe"), u("Du kan vælge at samle point i:"),
                    {u("5 minutter"), u("10 minutter"), u("15 minutter")}, sideTiden_);
    tidVejledning_.setText(u("Vælg ved at markere en knap."));
    tidLag_.addWidget(&Tidsgruppe.boks);
    Formelgruppe.bygg(QStringLiteral("Formelgruppe"), u("Stofferne vises som:"),
                      {u("Strukturformel"), u("Stregformel"), u("Begge")}, sideTiden_);
    tidLag_.addWidget(&Formelgruppe.boks);
    Opgavegruppe.bygg(QStringLiteral("Opgavegruppe"), u("Opgaven er:"),
                      {u("Navngiv formlen"), u("Tegn stoffet"), u("Skiftevis")}, sideTiden_);
    tidLag_.addWidget(&Opgavegruppe.boks);
    tidLag_.addWidget(&tidVejledning_);
    tidLag_.addStretch();
}

void Valg1::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous())
        return; // shown again after being minimised: nothing to copy
    centrerPaaSkaermen(*this);
    // Only a real showing counts as activation: coming back from the help
    // window must not undo choices that are not yet confirmed with OK.
    vedAktivering();
}

void Valg1::vedAktivering() {
    traening_.valgAktiveret(*this);
}

// The mode can be clicked while no class is checked; checkedId() is then -1 and the training is
// not called. The last argument is true for the first mode, id 0.
void Valg1::klasseValgt() {
    const int k = klasser_.checkedId();
    if (k >= 0)
        traening_.klasseValgt(*this, k, Klassetilstand.valgtEmne() == 0);
}

// The class and its mode are not put in valgt because klasseValgt() has already handed them over.
// A group with no button checked would give -1.
void Valg1::okTrykket() {
    Startvalg valgt;
    valgt.niveauEmne = Niveaugruppe.valgtEmne();
    for (int n = 1; n <= 13; ++n)
        valgt.sidegrupper[n] = sidegruppe(n).isChecked();
    valgt.tidEmne = Tidsgruppe.valgtEmne();
    valgt.formelEmne = Formelgruppe.valgtEmne();
    valgt.opgaveEmne = Opgavegruppe.valgtEmne();
    accepteret_ = true;
    traening_.valgOK(*this, valgt);
}

void Valg1::lukTrykket() {
    accepteret_ = false;
    traening_.valgLuk(*this);
}

void Valg1::visNiveau(int emne) {
    Niveaugruppe.vaelgEmne(emne);
}

// k must be 0..11; unlike vaelgEmne() there is no clamping here.
void Valg1::visKlasse(int k) {
    // Checking a button from here does not count as a click.
    Klasseknapper[static_cast<std::size_t>(k)].setChecked(true);
}

void Valg1::visKlassetilstand(int emne) {
    Klassetilstand.vaelgEmne(emne);
}

void Valg1::visSidegruppe(int n, bool valgt) {
    sidegruppe(n).setChecked(valgt);
}

void Valg1::visTid(int emne) {
    Tidsgruppe.vaelgEmne(emne);
}

void Valg1::visFormel(int emne) {
    Formelgruppe.vaelgEmne(emne);
}

void Valg1::visOpgave(int emne) {
    Opgavegruppe.vaelgEmne(emne);
}

// Grey is only a colour here; the button stays enabled and can still be clicked.
void Valg1::farvKlasse(int k, bool sort) {
    saetTekstfarve(Klasseknapper[static_cast<std::size_t>(k)], sort ? Sort : Graa);
}

// Disabling leaves the check mark as it is, and okTrykket() reads the mark whether the box is
// enabled or not.
void Valg1::aktiverSidegruppe(int n, bool aktiv) {
    sidegruppe(n).setEnabled(aktiv);
}

void Valg1::luk() {
    if (accepteret_)
        accept();
    else
        reject();
}

// With the page "Tiden" in front the topic is "tiden". Nothing happens when no caption matches or
// no help callback was given.
void Valg1::hjaelpTrykket() {
    const QString titel = Faneblade.tabText(Faneblade.currentIndex());
    for (const auto& side : Sider)
        if (titel == u(side.titel) && visHjaelp_)
            visHjaelp_(u(side.emne));
}

} // namespace vexa::app
