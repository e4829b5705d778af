/*
 * Holds the common start of the subcommands. Forbered puts the shared options beside those the
 * caller has added, parses the arguments, and then either returns an exit status or brings the
 * state s to its start and applies the options to it. Bad values all leave through ForkertTilvalg,
 * which prints the fault and the usage and returns the status to pass on.
 */
#include "Tilvalg.h"

#include "state/Utf8.h"

#include "training/start/Startargumenter.h"

#include <cstdio>

namespace vexa::cli {

namespace {

// Each name is used both to register an option and to look it up, so the two cannot drift apart.
const char* const stofvalgNavn = "stofvalg";
const char* const niveauNavn = "niveau";
const char* const sidegrupperNavn = "sidegrupper";
const char* const tidsgraenseNavn = "tidsgraense";
const char* const seedNavn = "seed";

} // namespace

void Skriv(std::FILE* ud, std::string_view utf8) {
    // The length is given explicitly, as a string_view need not end in a NUL byte.
    std::fwrite(utf8.data(), 1, utf8.size(), ud);
}

std::string FaellesTilvalgHjaelp() {
    return "Options of every command (without them the program's start settings apply):\n"
           "  --stofvalg V     which compound classes: 0..11 means that class and every class\n"
           "                   above it in the options dialog's list (0 alkanes, 1 alkenes and\n"
           "                   alkynes, 2 cycloalkanes, 3 benzene compounds, 4 alcohols,\n"
           "                   5 aldehydes, 6 ketones, 7 carboxylic acids, 8 ethers, 9 amines,\n"
           "                   10 esters, 11 unsaturated aldehydes and acids); 17..28 means\n"
           "                   only the class V - 17. Start setting: 2.\n"
           "  --niveau N       difficulty: 1 easy, 2 middle, 4 hard. Start setting: 1.\n"
           "  --sidegrupper L  the side-group kinds that may occur, as codes separated by\n"
           "                   commas: 1 brom, 2 chlor, 3 iod, 4 methyl, 5 ethyl, 6 propyl,\n"
           "                   7 isopropyl, 8 butyl, 9 isobutyl, 10 sec-butyl, 11 tert-butyl,\n"
           "                   12 nitro, 13 amino; \"\" for none. Start setting: 1,2,3,4.\n"
           "  --tidsgraense T  training length in seconds: 300, 600 or 900 (it scales the\n"
           "                   points). Start setting: 300.\n"
           "  --seed S         a whole number 0..4294967295 that fixes the random draws: the\n"
           "                   same seed and options give the same output. Without it the\n"
           "                   clock chooses.\n";
}

int ForkertTilvalg(const Kommandolinje& linje, const std::string& fejl) {
    Skriv(stderr, "vexanomi-cli: " + fejl + "\n\n" + linje.hjaelp());
    return UdfaldForkertTilvalg;
}

std::optional<int> Forbered(Kommandolinje& linje, std::span<const std::string> argumenter,
                            const std::string& beskrivelse, VexaAlment& s) {
    // Set before parsing, because ForkertTilvalg prints linje.hjaelp() when the parsing itself
    // fails.
    linje.saetBeskrivelse("Usage: " + beskrivelse + "\n\n" + FaellesTilvalgHjaelp());
    linje.saetEnkeltstreg(Kommandolinje::Enkeltstreg::Navn);
    linje.tilfoej({{"h", "help"}, "Show this help."});
    linje.tilfoej({{stofvalgNavn}, "Compound classes (see above).", "V"});
    linje.tilfoej({{niveauNavn}, "Difficulty 1, 2 or 4.", "N"});
    linje.tilfoej({{sidegrupperNavn}, "Allowed side-group codes, e.g. 1,2,3,4.", "L"});
    linje.tilfoej({{tidsgraenseNavn}, "Training length 300, 600 or 900.", "T"});
    linje.tilfoej({{seedNavn}, "Seed of the random draws.", "S"});

    if (!linje.fortolk(argumenter))
        return ForkertTilvalg(linje, linje.fejl());
    // Help is answered before stray arguments and option values are checked, so --help works
    // beside a bad value such as --seed x; arguments that cannot be parsed are still refused
    // first.
    if (linje.erSat("help")) {
        Skriv(stdout, linje.hjaelp());
        return UdfaldOK;
    }
    if (!linje.argumenter().empty())
        return ForkertTilvalg(linje, "unexpected argument '" +
                                         GyldigUtf8(linje.argumenter().front()) + "'");

    // The seed is settled apart from the other options because StartTrin takes it as an argument,
    // while the others are applied to a state already started.
    if (linje.erSat(seedNavn)) {
        const auto seed = HeltalFraTekst(linje.vaerdi(seedNavn));
        // The range is checked before the cast to 32 bits, which would otherwise turn 4294967296
        // into 0 without a word.
        if (!seed || *seed < 0 || *seed > 0xFFFFFFFFLL)
            return ForkertTilvalg(linje, "--seed must be a whole number 0..4294967295");
        StartTrin(s, static_cast<std::uint32_t>(*seed), "");
    } else {
        StartTrin(s);
    }

    // The program's own start options, read and put in force by the same
    // rules; the tool also passes over white space that a shell may carry.
    const auto vaerdi = [&linje](const char* navn) {
        return std::string(UdenOmgivendeBlanktegn(linje.vaerdi(navn)));
    };
    // A field stays unset when its option was not given, which leaves the start setting in force.
    Startbetingelser b;
    // The assignment inside the condition runs only when the option is present; an empty result
    // then means that the value was refused.
    if (linje.erSat(stofvalgNavn) && !(b.stofvalg = LaesStofvalg(vaerdi(stofvalgNavn))))
        return ForkertTilvalg(linje, "--stofvalg must be 0..11 or 17..28");
    if (linje.erSat(niveauNavn) && !(b.niveau = LaesNiveau(vaerdi(niveauNavn))))
        return ForkertTilvalg(linje, "--niveau must be 1, 2 or 4");
    if (linje.erSat(tidsgraenseNavn) &&
        !(b.tidsgraense = LaesTidISekunder(vaerdi(tidsgraenseNavn))))
        return ForkertTilvalg(linje, "--tidsgraense must be 300, 600 or 900");
    if (linje.erSat(sidegrupperNavn)) {
        // The list gets a variable of its own because forkert is only a view: it may point into
        // this text and is still needed for the message below.
        const std::string liste = vaerdi(sidegrupperNavn);
        std::string_view forkert;
        if (!(b.sidegrupper = LaesSidegrupper(liste, &forkert)))
            return ForkertTilvalg(linje, "--sidegrupper takes codes 1..13 separated by "
                                         "commas, not '" +
                                             GyldigUtf8(forkert) + "'");
    }
    // Reached only when every value has been accepted, so a refused option never leaves some of
    // the others applied.
    AnvendStartbetingelser(s, b);
    return std::nullopt;
}

} // namespace vexa::cli
