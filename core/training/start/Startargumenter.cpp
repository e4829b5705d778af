/*
 * Turns start conditions written as text into checked values, and refusals into Danish messages.
 * LaesStartargumenter splits the command line into name and value pairs and hands them to
 * LaesStartbetingelser, which also takes the pairs of an address. That looks each name up in one
 * table, passes the value to its reader and collects what is refused instead of stopping at the
 * first fault. The accepted values stay optional until AnvendStartbetingelser writes them into the
 * state. Text is Windows-1252 after the split, so literals pass through fraUtf8 before they are
 * joined to quoted input.
 */
#include "training/start/Startargumenter.h"

#include "state/Stofvalg.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vexa {

namespace {

std::string_view udenBlanke(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

/// A whole number written in decimal digits with an optional sign, nothing
/// else.
std::optional<long long> heltal(std::string_view t) {
    // std::from_chars skips no leading blanks, so they are trimmed first.
    t = udenBlanke(t);
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is removed here.
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    long long v = 0;
    const auto [slut, fejl] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The end pointer must reach the end of the text: "12x" parses as 12 but stops at the x and is
    // refused. A number too large for long long comes back as an error code and is refused too.
    if (t.empty() || fejl != std::errc{} || slut != t.data() + t.size())
        return std::nullopt;
    return v;
}

struct Tilvalg {
    std::string_view navn;
    /// What the option takes, for the message when it gets something else.
    std::string_view krav;
};

/// Whether two names differ in the letter case of ASCII letters alone.
bool sammeUdenStoerrelse(std::string_view a, std::string_view b) {
    // In ASCII a small letter lies 32 above its capital: 'A' is 65 and 'a' is 97. Other characters
    // pass unchanged.
    const auto lille = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lille(x) == lille(y); });
}

// The names here decide what counts as known, both when arguments are split and when values are
// read. A new entry also needs its own branch in LaesStartbetingelser and a line in the usage
// text.
constexpr std::array<Tilvalg, 6> tilvalg{{
    {"niveau", "1, 2 eller 4"},
    {"stofvalg", "0..11 eller 17..28"},
    {"sidegrupper", "koder 1..13 adskilt af komma, f.eks. 1,2,3,4"},
    {"tid", "5, 10 eller 15 (minutter)"},
    {"formel", "struktur, streg eller begge"},
    {"opgave", "navn, tegn eller skiftevis"},
}};

} // namespace

// The checks take long long so that a number is tested before it is narrowed: 258 cut to eight
// bits would pass as level 2.
bool ErNiveau(long long v) {
    return v == 1 || v == 2 || v == 4;
}

bool ErStofvalg(long long v) {
    return stofvalg::Gyldig(v);
}

bool ErSidegruppekode(long long v) {
    return v >= 1 && v <= 13;
}

bool ErTidsgraense(long long sekunder) {
    return sekunder == 300 || sekunder == 600 || sekunder == 900;
}

std::optional<std::uint8_t> LaesNiveau(std::string_view tekst) {
    const auto v = heltal(tekst);
    if (!v || !ErNiveau(*v))
        return std::nullopt;
    return static_cast<std::uint8_t>(*v);
}

std::optional<std::uint8_t> LaesStofvalg(std::string_view tekst) {
    const auto v = heltal(tekst);
    if (!v || !ErStofvalg(*v))
        return std::nullopt;
    return static_cast<std::uint8_t>(*v);
}

// Builds the table piece by piece and returns it only when the whole list is good, so a bad code
// late in the list discards the earlier ones.
std::optional<IndeksTabel<bool, 1, 13>> LaesSidegrupper(std::string_view tekst,
                                                        std::string_view* forkert) {
    IndeksTabel<bool, 1, 13> valgt{};
    for (int kode = 1; kode <= 13; ++kode)
        valgt[kode] = false;
    tekst = udenBlanke(tekst);
    // An empty list is a valid answer with every code false. It differs from nothing, which means
    // the list was refused.
    if (tekst.empty())
        return valgt;
    while (true) {
        // Without a further comma the position is npos, and substr then gives the whole rest as
        // the last piece.
        const auto komma = tekst.find(',');
        const auto kode = heltal(tekst.substr(0, komma));
        if (!kode || !ErSidegruppekode(*kode)) {
            if (forkert != nullptr)
                *forkert = tekst.substr(0, komma);
            return std::nullopt;
        }
        // A code given twice sets the same mark again, so "4,4" means the same as "4".
        valgt[static_cast<int>(*kode)] = true;
        if (komma == std::string_view::npos)
            return valgt;
        // Drops the piece and its comma: "4, 5" leaves " 5", whose blank heltal trims. "4," leaves
        // an empty piece, which is refused on the next round.
        tekst.remove_prefix(komma + 1);
    }
}

std::optional<std::int32_t> LaesTidIMinutter(std::string_view tekst) {
    // The range first: any larger number of minutes would overflow when
    // counted in seconds.
    const auto v = heltal(tekst);
    // The range alone is not enough: 7 lies within 5..15, but its 420 seconds are no length on
    // offer.
    if (!v || *v < 5 || *v > 15 || !ErTidsgraense(*v * 60))
        return std::nullopt;
    return static_cast<std::int32_t>(*v * 60);
}

std::optional<std::int32_t> LaesTidISekunder(std::string_view tekst) {
    const auto v = heltal(tekst);
    if (!v || !ErTidsgraense(*v))
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

// The words are compared exactly, so "Streg" with a capital is refused.
std::optional<Formelart> LaesFormel(std::string_view tekst) {
    tekst = udenBlanke(tekst);
    if (tekst == "struktur")
        return Formelart::Struktur;
    if (tekst == "streg")
        return Formelart::Streg;
    if (tekst == "begge")
        return Formelart::Begge;
    return std::nullopt;
}

std::optional<Opgaveart> LaesOpgaveart(std::string_view tekst) {
    tekst = udenBlanke(tekst);
    if (tekst == "navn")
        return Opgaveart::Navngiv;
    if (tekst == "tegn")
        return Opgaveart::Tegn;
    if (tekst == "skiftevis")
        return Opgaveart::Skiftevis;
    return std::nullopt;
}

// Each entry passes the tests in a fixed order: loose argument, unknown name, repetition in an
// address, missing value, wrong value. It is refused for the first that applies, so one entry
// gives at most one refusal. Values accepted beside a refusal are still returned.
LaesteStartbetingelser LaesStartbetingelser(std::span<const Startpar> par, Startkilde kilde) {
    LaesteStartbetingelser laest;
    auto& b = laest.betingelser;
    const bool adresse = kilde == Startkilde::Adresse;
    const auto antalGange = [&par](std::string_view navn) {
        return std::count_if(par.begin(), par.end(),
                             [navn](const Startpar& p) { return !p.loest && p.navn == navn; });
    };
    for (std::size_t i = 0; i < par.size(); ++i) {
        const Startpar& p = par[i];
        // Drafted for each entry as an unknown name; the later tests change the reason before it
        // is kept. The texts are copied, so a refusal does not depend on the views in par.
        Afvisning afvist{Afvisningsgrund::UkendtNavn, std::string(p.navn),
                         std::string(p.vaerdi.value_or("")), std::string(p.skrevet), ""};
        if (p.loest) {
            afvist.grund = Afvisningsgrund::LoestArgument;
            laest.afvist.push_back(std::move(afvist));
            continue;
        }
        const Tilvalg* fundet = nullptr;
        for (const Tilvalg& t : tilvalg)
            if (t.navn == p.navn)
                fundet = &t;
        if (fundet == nullptr) {
            // An address parameter such as "fbclid" is passed over without a refusal, while
            // "Niveau" is refused because it matches a table name apart from its capital.
            if (!adresse || std::any_of(tilvalg.begin(), tilvalg.end(), [&p](const Tilvalg& t) {
                    return sammeUdenStoerrelse(t.navn, p.navn);
                }))
                laest.afvist.push_back(std::move(afvist));
            continue;
        }
        afvist.krav = fraUtf8(fundet->krav);
        // Tested before the value is looked at, so a repeated parameter is refused even when each
        // of its values would be good.
        if (adresse && antalGange(p.navn) > 1) {
            // Told once, where it first stands, with every time it is given.
            const bool foerste = std::none_of(par.begin(), par.begin() + static_cast<long>(i),
                                              [&p](const Startpar& q) { return q.navn == p.navn; });
            if (foerste) {
                afvist.grund = Afvisningsgrund::Gentaget;
                // Joins the later spellings to the first: "niveau=1" and "niveau=2" are quoted as
                // "niveau=1&niveau=2".
                for (std::size_t j = i + 1; j < par.size(); ++j)
                    if (par[j].navn == p.navn)
                        afvist.skrevet.append(1, '&').append(par[j].skrevet);
                laest.afvist.push_back(std::move(afvist));
            }
            continue;
        }
        if (!p.vaerdi) {
            afvist.grund = Afvisningsgrund::ManglerVaerdi;
            laest.afvist.push_back(std::move(afvist));
            continue;
        }
        // Each reader's result is stored before it is tested, so a refused value also clears an
        // earlier good one: "--niveau 2 --niveau 3" leaves the level unset. The last branch takes
        // every remaining table name as the time.
        bool ok = false;
        if (p.navn == "niveau")
            ok = (b.niveau = LaesNiveau(*p.vaerdi)).has_value();
        else if (p.navn == "stofvalg")
            ok = (b.stofvalg = LaesStofvalg(*p.vaerdi)).has_value();
        else if (p.navn == "sidegrupper")
            ok = (b.sidegrupper = LaesSidegrupper(*p.vaerdi)).has_value();
        else if (p.navn == "formel")
            ok = (b.formel = LaesFormel(*p.vaerdi)).has_value();
        else if (p.navn == "opgave")
            ok = (b.opgave = LaesOpgaveart(*p.vaerdi)).has_value();
        else
            ok = (b.tidsgraense = LaesTidIMinutter(*p.vaerdi)).has_value();
        if (!ok) {
            afvist.grund = Afvisningsgrund::ForkertVaerdi;
            laest.afvist.push_back(std::move(afvist));
        }
    }
    return laest;
}

// The name is always shown with two dashes, however it was typed: "-tid 7" gives "--tid skal være
// 5, 10 eller 15 (minutter), ikke '7'". The fields of the refusal are already Windows-1252 and
// must not be converted again.
std::string Tilvalgsfejl(const Afvisning& a) {
    switch (a.grund) {
    case Afvisningsgrund::UkendtNavn:
        return fraUtf8("ukendt tilvalg '") + a.skrevet + fraUtf8("' (se vexanomi --help)");
    case Afvisningsgrund::LoestArgument:
        return fraUtf8("uventet argument '") + a.skrevet + fraUtf8("' (se vexanomi --help)");
    case Afvisningsgrund::ManglerVaerdi:
        return "--" + a.navn + fraUtf8(" mangler en værdi: ") + a.krav;
    case Afvisningsgrund::Gentaget:
        return "--" + a.navn + fraUtf8(" må kun gives én gang");
    case Afvisningsgrund::ForkertVaerdi:
        break;
    }
    return "--" + a.navn + fraUtf8(" skal være ") + a.krav + fraUtf8(", ikke '") + a.vaerdi + "'";
}

// A wrong value is not quoted separately, since the parameter as written stands first and already
// contains it.
std::string Adressefejl(const Afvisning& a) {
    switch (a.grund) {
    case Afvisningsgrund::UkendtNavn:
    case Afvisningsgrund::LoestArgument:
        return a.skrevet +
               fraUtf8(": ukendt parameter (siden kender niveau, stofvalg, "
                       "sidegrupper, tid, formel og opgave, skrevet med små bogstaver)");
    case Afvisningsgrund::ManglerVaerdi:
        return a.skrevet + ": " + a.navn + fraUtf8(" mangler en værdi: ") + a.krav;
    case Afvisningsgrund::Gentaget:
        return a.skrevet + ": " + a.navn +
               fraUtf8(" står mere end én gang i adressen, så ingen af værdierne bruges");
    case Afvisningsgrund::ForkertVaerdi:
        break;
    }
    return a.skrevet + ": " + a.navn + fraUtf8(" skal være ") + a.krav;
}

// Only writes the text. That the usual conditions are used instead is for the caller to carry out.
std::string Adressefejlbesked(std::span<const Afvisning> afvist) {
    std::string besked = fraUtf8("Adressens startbetingelser kan ikke bruges:\n");
    for (const Afvisning& a : afvist)
        besked += fraUtf8("• ") + Adressefejl(a) + "\n";
    besked += fraUtf8("Træningen starter i stedet med de sædvanlige startbetingelser.");
    return besked;
}

LaesteStartargumenter LaesStartargumenter(std::span<const std::string_view> argumenter) {
    LaesteStartargumenter laest;
    // The command line comes in UTF-8; the messages quote it in Windows-1252.
    std::vector<std::string> argumenter1252;
    for (const std::string_view a : argumenter)
        argumenter1252.push_back(fraUtf8(a));
    // The pairs hold views into argumenter1252, which is therefore filled completely first:
    // growing the vector later could move the strings and leave the views dangling.
    std::vector<Startpar> par;
    for (std::size_t i = 0; i < argumenter1252.size(); ++i) {
        const std::string_view argument = argumenter1252[i];
        // A lone "-" is too short to be an option and counts as a loose argument.
        if (argument.size() < 2 || argument.front() != '-') {
            par.push_back(Startpar{argument, std::nullopt, argument, true});
            continue;
        }
        std::string_view navn = argument.substr(argument.starts_with("--") ? 2 : 1);
        std::optional<std::string_view> vaerdi;
        // Cuts at the first equals sign. "--niveau=" has an empty value rather than a missing one,
        // so the next argument is not taken; for "--sidegrupper=" it means no side groups.
        if (const auto lig = navn.find('='); lig != std::string_view::npos) {
            vaerdi = navn.substr(lig + 1);
            navn = navn.substr(0, lig);
        }
        // Reading goes on after a request for help, so faults in the other arguments are still
        // collected.
        if (navn == "help" || navn == "hjaelp" || navn == "h") {
            laest.hjaelp = true;
            continue;
        }
        const bool kendt = std::any_of(tilvalg.begin(), tilvalg.end(),
                                       [navn](const Tilvalg& t) { return t.navn == navn; });
        // A known option takes the next argument as its value; an unknown
        // one the next that is no option, which belongs to it and is no
        // second fault ("--level 2").
        if (!vaerdi && i + 1 < argumenter1252.size() &&
            (kendt || !argumenter1252[i + 1].starts_with('-')))
            vaerdi = argumenter1252[++i];
        par.push_back(Startpar{navn, vaerdi, argument});
    }
    LaesteStartbetingelser betingelser = LaesStartbetingelser(par);
    laest.betingelser = betingelser.betingelser;
    laest.afvist = std::move(betingelser.afvist);
    // The line break goes between messages, so the text neither begins nor ends with one.
    for (const Afvisning& a : laest.afvist) {
        if (!laest.fejl.empty())
            laest.fejl += '\n';
        laest.fejl += Tilvalgsfejl(a);
    }
    return laest;
}

std::string StartargumentHjaelp() {
    return fraUtf8(
        "Brug: vexanomi [--niveau N] [--stofvalg V] [--sidegrupper L] [--tid M]\n"
        "               [--formel F] [--opgave O]\n"
        "       vexanomi -h | --help\n"
        "\n"
        "Starter træningen med disse startbetingelser (uden dem gælder programmets egne):\n"
        "  --niveau N       sværhedsgrad: 1 let, 2 middel, 4 svær\n"
        "  --stofvalg V     stoftyper: 0..11 er den type og alle typer over den i\n"
        "                   listen, 17..28 kun typen V - 17\n"
        "  --sidegrupper L  de tilladte sidegrupper som koder 1..13 adskilt af komma\n"
        "  --tid M          træningens længde i minutter: 5, 10 eller 15\n"
        "  --formel F       formlen stofferne vises som: struktur (strukturformel),\n"
        "                   streg (stregformel) eller begge\n"
        "  --opgave O       hvad opgaverne er: navn (navngiv formlen), tegn (tegn\n"
        "                   stoffet) eller skiftevis\n");
}

// Tests whether a value was given, not what it is, so class choice 0 takes effect. Nothing is
// checked again here: the values must come from the readers or have passed the same checks.
void AnvendStartbetingelser(VexaAlment& s, const Startbetingelser& b) {
    if (b.niveau)
        s.Niveau = *b.niveau;
    if (b.stofvalg)
        s.StofValg = *b.stofvalg;
    if (b.sidegrupper)
        s.TilladteSidegrupper = *b.sidegrupper;
    // The time left is set with the limit; otherwise the training would keep the time left from
    // its earlier length.
    if (b.tidsgraense) {
        s.Tidsgraense = *b.tidsgraense;
        s.RestTid = *b.tidsgraense;
    }
    if (b.formel)
        s.Formel = *b.formel;
    if (b.opgave)
        s.Opgave = *b.opgave;
}

} // namespace vexa
