/*
 * Turns command-line arguments into optional start conditions, and writes those present into the
 * training state. The scan looks each option name up in one table, takes the value from behind the
 * equals sign or from the next argument, and hands it to that option's reader. A reader answers
 * nothing for a value it does not take. The first mistake ends the scan with a message while
 * conditions read earlier stay filled in, so a caller must look at the message before applying
 * them.
 */
#include "training/Startargumenter.h"

#include "state/Windows1252.h"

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
    t = udenBlanke(t);
    // std::from_chars takes a minus sign but no plus, so a leading plus is removed first.
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    long long v = 0;
    const auto [slut, fejl] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The number must reach to the end of the text: "10x" stops at the x and is refused, and a
    // value too large for long long comes back as an error.
    if (t.empty() || fejl != std::errc{} || slut != t.data() + t.size())
        return std::nullopt;
    return v;
}

struct Tilvalg {
    std::string_view navn;
    /// What the option takes, for the message when it gets something else.
    std::string_view krav;
};

// Each name needs its own branch in LaesStartargumenter: a row added without one would fall
// through to the last branch and be read as minutes.
constexpr std::array<Tilvalg, 5> tilvalg{{
    {"niveau", "1, 2 eller 4"},
    {"stofvalg", "0..11 eller 17..28"},
    {"sidegrupper", "koder 1..13 adskilt af komma, f.eks. 1,2,3,4"},
    {"tid", "5, 10 eller 15 (minutter)"},
    {"formel", "struktur, streg eller begge"},
}};

} // namespace

std::optional<std::uint8_t> LaesNiveau(std::string_view tekst) {
    const auto v = heltal(tekst);
    // Compared before the cast to eight bits, where 257 would otherwise turn into 1.
    if (!v || !(*v == 1 || *v == 2 || *v == 4))
        return std::nullopt;
    return static_cast<std::uint8_t>(*v);
}

std::optional<std::uint8_t> LaesStofvalg(std::string_view tekst) {
    const auto v = heltal(tekst);
    if (!v || !((*v >= 0 && *v <= 11) || (*v >= 17 && *v <= 28)))
        return std::nullopt;
    return static_cast<std::uint8_t>(*v);
}

std::optional<IndeksTabel<bool, 1, 13>> LaesSidegrupper(std::string_view tekst) {
    IndeksTabel<bool, 1, 13> valgt{};
    for (int kode = 1; kode <= 13; ++kode)
        valgt[kode] = false;
    tekst = udenBlanke(tekst);
    // An empty list is a valid answer with all thirteen kinds off, unlike nullopt, which means a
    // refused list.
    if (tekst.empty())
        return valgt;
    while (true) {
        const auto komma = tekst.find(',');
        // Without a comma left, the piece is the whole rest. An empty piece, as in "1,,3" or after
        // the comma in "1,", is no number and refuses the list; a repeated code just sets its flag
        // again.
        const auto kode = heltal(tekst.substr(0, komma));
        if (!kode || *kode < 1 || *kode > 13)
            return std::nullopt;
        valgt[static_cast<int>(*kode)] = true;
        if (komma == std::string_view::npos)
            return valgt;
        tekst.remove_prefix(komma + 1);
    }
}

std::optional<std::int32_t> LaesTidIMinutter(std::string_view tekst) {
    const auto v = heltal(tekst);
    if (!v || !(*v == 5 || *v == 10 || *v == 15))
        return std::nullopt;
    return static_cast<std::int32_t>(*v * 60);
}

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

LaesteStartargumenter LaesStartargumenter(std::span<const std::string_view> argumenter) {
    LaesteStartargumenter laest;
    auto& b = laest.betingelser;
    for (std::size_t i = 0; i < argumenter.size(); ++i) {
        const std::string_view argument = argumenter[i];
        if (argument.size() < 2 || argument.front() != '-')
            continue;
        const bool toStreger = argument.starts_with("--");
        std::string_view navn = argument.substr(toStreger ? 2 : 1);
        std::optional<std::string_view> vaerdi;
        if (const auto lig = navn.find('='); lig != std::string_view::npos) {
            vaerdi = navn.substr(lig + 1);
            navn = navn.substr(0, lig);
        }
        if (navn == "help" || navn == "hjaelp") {
            // The scan goes on, so a later mistake can still set the message beside this flag.
            laest.hjaelp = true;
            continue;
        }
        const Tilvalg* fundet = nullptr;
        for (const Tilvalg& t : tilvalg)
            if (t.navn == navn)
                fundet = &t;
        if (fundet == nullptr) {
            if (toStreger) {
                laest.fejl = fraUtf8("ukendt tilvalg '") + fraUtf8(argument) +
                             fraUtf8("' (se vexanomi --help)");
                return laest;
            }
            // Of "-platform xcb" the name is passed over here, and "xcb" on the next turn for want
            // of a dash.
            continue;
        }
        if (!vaerdi) {
            if (i + 1 >= argumenter.size()) {
                // The message is Windows-1252: UTF-8 literals are converted, while option names
                // and table texts are plain ASCII and go in unchanged.
                laest.fejl = "--" + std::string(navn) + fraUtf8(" mangler en værdi: ") +
                             std::string(fundet->krav);
                return laest;
            }
            // Advancing the index keeps the value from being scanned as an argument itself. It is
            // taken even with a leading dash, so "--stofvalg -1" is refused by its reader.
            vaerdi = argumenter[++i];
        }
        bool ok = false;
        // The result is stored before it is tested, so a repeated option replaces the earlier
        // value.
        if (navn == "niveau")
            ok = (b.niveau = LaesNiveau(*vaerdi)).has_value();
        else if (navn == "stofvalg")
            ok = (b.stofvalg = LaesStofvalg(*vaerdi)).has_value();
        else if (navn == "sidegrupper")
            ok = (b.sidegrupper = LaesSidegrupper(*vaerdi)).has_value();
        else if (navn == "formel")
            ok = (b.formel = LaesFormel(*vaerdi)).has_value();
        else
            ok = (b.tidsgraense = LaesTidIMinutter(*vaerdi)).has_value();
        if (!ok) {
            laest.fejl = "--" + std::string(navn) + fraUtf8(" skal være ") +
                         std::string(fundet->krav) + fraUtf8(", ikke '") + fraUtf8(*vaerdi) + "'";
            return laest;
        }
    }
    return laest;
}

std::string StartargumentHjaelp() {
    return fraUtf8(
        "Brug: vexanomi [--niveau N] [--stofvalg V] [--sidegrupper L] [--tid M]\n"
        "               [--formel F]\n"
        "\n"
        "Starter træningen med disse startbetingelser (uden dem gælder programmets egne):\n"
        "  --niveau N       sværhedsgrad: 1 let, 2 middel, 4 svær\n"
        "  --stofvalg V     stoftyper: 0..11 er den type og alle typer under den i\n"
        "                   listen, 17..28 kun typen V - 17\n"
        "  --sidegrupper L  de tilladte sidegrupper som koder 1..13 adskilt af komma\n"
        "  --tid M          træningens længde i minutter: 5, 10 eller 15\n"
        "  --formel F       formlen stofferne vises som: struktur (strukturformel),\n"
        "                   streg (stregformel) eller begge\n");
}

void AnvendStartbetingelser(VexaAlment& s, const Startbetingelser& b) {
    if (b.niveau)
        s.Niveau = *b.niveau;
    if (b.stofvalg)
        s.StofValg = *b.stofvalg;
    if (b.sidegrupper)
        s.TilladteSidegrupper = *b.sidegrupper;
    // Both fields are set because Opgaveforloeb::start counts down from RestTid without copying
    // the limit: "--tid 10" makes each 600.
    if (b.tidsgraense) {
        s.Tidsgraense = *b.tidsgraense;
        s.RestTid = *b.tidsgraense;
    }
    if (b.formel)
        s.Formel = *b.formel;
}

} // namespace vexa
