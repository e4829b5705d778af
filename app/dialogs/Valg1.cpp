#include "dialogs/Valg1.h"

#include "common/Aktiveringsvagt.h"
#include "common/Placering.h"
#include "common/Skrifttyper.h"
#include "drawing/qt/Tekstbro.h"
#include "training/Valgtekster.h"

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
const Side Sider[4] = {
    {"Niveau", "svaerhed"},
    {"Stoftype", "stoftype"},
    {"Sidegrupper", "sidegruppe"},
    {"Tiden", "tiden"},
};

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

template <std::size_t N> void Valg1::Radiogruppe<N>::saetItemIndex(int i) {
    knapper[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(N) - 1))].setChecked(true);
}

Valg1::Valg1(Traening& traening, std::function<void(const QString&)> visHjaelp, QWidget* parent)
    : QDialog(parent), traening_(traening), visHjaelp_(std::move(visHjaelp)) {
    setObjectName(QStringLiteral("Valg1"));
    markerSomForm(*this, Vindue::Valg);
    setWindowTitle(u("Sæt startindstillinger"));
    setFixedSize(491, 414);
    setFont(systemSkrift(11));

    TabbedNB.setObjectName(QStringLiteral("TabbedNB"));
    TabbedNB.setGeometry(0, 0, 409, 382);
    TabbedNB.tabBar()->setFont(skrift(QStringLiteral("MS Sans Serif"), 11));
    byggNiveau();
    byggStoftype();
    byggSidegrupper();
    byggTiden();
    TabbedNB.addTab(&sideNiveau_, u(Sider[0].titel));
    TabbedNB.addTab(&sideStoftype_, u(Sider[1].titel));
    TabbedNB.addTab(&sideSidegrupper_, u(Sider[2].titel));
    TabbedNB.addTab(&sideTiden_, u(Sider[3].titel));

    const struct {
        QPushButton& knap;
        const char* navn;
        const char* tekst;
        int y;
    } knapper[] = {
        {OK_Knap, "OK_Knap", "OK", 7}, {Luk, "Luk", "Luk", 49}, {Hlp_Kn, "Hlp_Kn", "&Hjælp", 91}};
    for (const auto& k : knapper) {
        k.knap.setObjectName(tilQString(k.navn));
        k.knap.setText(u(k.tekst));
        k.knap.setGeometry(420, k.y, 61, 30);
        k.knap.setAutoDefault(false);
    }
    OK_Knap.setDefault(true); // Enter; Esc rejects, which is "Luk"
    connect(&OK_Knap, &QPushButton::clicked, this, [this] { OK_KnapClick(); });
    connect(&Luk, &QPushButton::clicked, this, [this] { LukClick(); });
    connect(&Hlp_Kn, &QPushButton::clicked, this, [this] { Hlp_KnClick(); });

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
    Stofgruppe1.setObjectName(QStringLiteral("Stofgruppe1"));
    Stofgruppe1.setTitle(u("Her vælges funktionel(le) gruppe(r)"));
    klasseLag_.setSpacing(0);
    klasseLag_.setContentsMargins(8, 2, 8, 2);
    const QFont fast = skrift(QStringLiteral("Courier New"), 15);
    for (int k = 0; k < 12; ++k) {
        QRadioButton& knap = RB[static_cast<std::size_t>(k)];
        knap.setParent(&Stofgruppe1);
        knap.setText(tilQString(Klassetekst(k)));
        knap.setObjectName(QStringLiteral("RB%1").arg(k + 1));
        knap.setFont(fast);
        klasser_.addButton(&knap, k);
        klasseLag_.addWidget(&knap);
    }
    Stofgruppe2.bygg(QStringLiteral("Stofgruppe2"),
                     u("Her vælges om også ovenstående funktionelle grupper må forekomme"),
                     {tilQString(Klassetilstandstekst(0)), tilQString(Klassetilstandstekst(1))},
                     sideStoftype_);
    // The first mode's caption is the widest text of the dialog; with the
    // usual margins its last letter would be cut off.
    Stofgruppe2.lag.setSpacing(0);
    Stofgruppe2.lag.setContentsMargins(4, 2, 2, 2);
    connect(&klasser_, &QButtonGroup::idClicked, this, [this] { RB1Click(); });
    connect(&Stofgruppe2.gruppe, &QButtonGroup::idClicked, this, [this] { RB1Click(); });

    stoftypeLag_.setContentsMargins(3, 4, 3, 4);
    stoftypeLag_.setSpacing(2);
    stoftypeLag_.addWidget(&stoftypeVejledning_);
    stoftypeLag_.addWidget(&Stofgruppe1);
    stoftypeLag_.addWidget(&Stofgruppe2.boks);
    stoftypeLag_.addStretch();
}

void Valg1::byggSidegrupper() {
    sidegruppeVejledning_.setText(
        u("Vælg de sidegrupper, du ønsker at have med, ved at klikke i check-boxen ud for "
          "navnet."));
    sidegruppeVejledning_.setWordWrap(true);
    GroupBox1.setObjectName(QStringLiteral("GroupBox1"));
    boksLag_.setSpacing(1);
    const QFont fast = skrift(QStringLiteral("Courier New"), 16, true);
    for (int n = 1; n <= 13; ++n) {
        QCheckBox& boks = sidegruppe(n);
        boks.setParent(&GroupBox1);
        boks.setText(tilQString(Sidegruppetekst(n)));
        boks.setObjectName(QStringLiteral("Sidegruppe%1").arg(n));
        boks.setFont(fast);
        boksLag_.addWidget(&boks);
    }
    sidegruppeLag_.addWidget(&sidegruppeVejledning_);
    sidegruppeLag_.addWidget(&GroupBox1);
    sidegruppeLag_.addStretch();
}

void Valg1::byggTiden() {
    Tidsgruppe.bygg(QStringLiteral("Tidsgruppe"), u("Du kan vælge at samle point i:"),
                    {u("5 minutter"), u("10 minutter"), u("15 minutter")}, sideTiden_);
    tidVejledning_.setText(u("Vælg ved at markere en knap."));
    tidLag_.addWidget(&Tidsgruppe.boks);
    Formelgruppe.bygg(QStringLiteral("Formelgruppe"), u("Stofferne vises som:"),
                      {u("Strukturformel"), u("Stregformel"), u("Begge")}, sideTiden_);
    tidLag_.addWidget(&Formelgruppe.boks);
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
    FormActivate();
}

void Valg1::FormActivate() {
    traening_.valgAktiveret(*this);
}

void Valg1::RB1Click() {
    const int k = klasser_.checkedId();
    if (k >= 0)
        traening_.klasseValgt(*this, k, Stofgruppe2.itemIndex() == 0);
}

void Valg1::OK_KnapClick() {
    Startvalg valgt;
    valgt.niveauEmne = Niveaugruppe.itemIndex();
    for (int n = 1; n <= 13; ++n)
        valgt.sidegrupper[n] = sidegruppe(n).isChecked();
    valgt.tidEmne = Tidsgruppe.itemIndex();
    valgt.formelEmne = Formelgruppe.itemIndex();
    accepteret_ = true;
    traening_.valgOK(*this, valgt);
}

void Valg1::LukClick() {
    accepteret_ = false;
    traening_.valgLuk(*this);
}

void Valg1::visNiveau(int emne) {
    Niveaugruppe.saetItemIndex(emne);
}

void Valg1::visKlasse(int k) {
    // Checking a button from here does not count as a click.
    RB[static_cast<std::size_t>(k)].setChecked(true);
}

void Valg1::visKlassetilstand(int emne) {
    Stofgruppe2.saetItemIndex(emne);
}

void Valg1::visSidegruppe(int n, bool valgt) {
    sidegruppe(n).setChecked(valgt);
}

void Valg1::visTid(int emne) {
    Tidsgruppe.saetItemIndex(emne);
}

void Valg1::visFormel(int emne) {
    Formelgruppe.saetItemIndex(emne);
}

void Valg1::farvKlasse(int k, bool sort) {
    saetTekstfarve(RB[static_cast<std::size_t>(k)], sort ? Sort : Graa);
}

void Valg1::aktiverSidegruppe(int n, bool aktiv) {
    sidegruppe(n).setEnabled(aktiv);
}

void Valg1::luk() {
    if (accepteret_)
        accept();
    else
        reject();
}

void Valg1::Hlp_KnClick() {
    const QString titel = TabbedNB.tabText(TabbedNB.currentIndex());
    for (const auto& side : Sider)
        if (titel == u(side.titel) && visHjaelp_)
            visHjaelp_(u(side.emne));
}

} // namespace vexa::app
