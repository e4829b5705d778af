/*
 * Holds the options common to the subcommands and turns them into program state. Forbered
 * registers them beside the caller's own, parses, answers help, and then starts the state before
 * it applies the options one by one. Every refusal goes through ForkertTilvalg, which prints the
 * message and the help and gives the exit status. A refusal can come after some options were
 * applied, so the state is only fit for use when Forbered returns nothing.
 */
#include "Tilvalg.h"

#include "Utf8.h"

#include "training/Startargumenter.h"

#include <cstdio>

namespace vexa::cli {

namespace {

// Registration and lookup share these names, so that erSat and vaerdi ask for exactly what tilfoej
// was given.
const char* const stofvalgNavn = "stofvalg";
const char* const niveauNavn = "niveau";
const char* const sidegrupperNavn = "sidegrupper";
const char* const tidsgraenseNavn = "tidsgraense";
const char* const seedNavn = "seed";

} // namespace

void Skriv(std::FILE* ud, std::string_view utf8) {
    // The length is passed along because a string_view need not end in a zero byte; percent signs
    // in the text have no special meaning here.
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
    // Goes to standard error, so that a script reading standard output does not take the usage
    // text for results.
    Skriv(stderr, "vexanomi-cli: " + fejl + "\n\n" + linje.hjaelp());
    return UdfaldForkertTilvalg;
}

std::optional<int> Forbered(Kommandolinje& linje, std::span<const std::string> argumenter,
                            const std::string& beskrivelse, VexaAlment& s) {
    linje.saetBeskrivelse("Usage: " + beskrivelse + "\n\n" + FaellesTilvalgHjaelp());
    linje.saetEnkeltstreg(Kommandolinje::Enkeltstreg::Navn);
    linje.tilfoej({{"h", "help"}, "Show this help."});
    linje.tilfoej({{stofvalgNavn}, "Compound classes (see above).", "V"});
    linje.tilfoej({{niveauNavn}, "Difficulty 1, 2 or 4.", "N"});
    linje.tilfoej({{sidegrupperNavn}, "Allowed side-group codes, e.g. 1,2,3,4.", "L"});
    linje.tilfoej({{tidsgraenseNavn}, "Training length 300, 600 or 900.", "T"});
    linje.tilfoej({{seedNavn}, "Seed of the random draws.", "S"});

    // Parsing faults come before --help: an unknown option beside --help is still refused. Stray
    // arguments and bad values are checked later, so --help wins over those.
    if (!linje.fortolk(argumenter))
        return ForkertTilvalg(linje, linje.fejl());
    if (linje.erSat("help")) {
        Skriv(stdout, linje.hjaelp());
        return UdfaldOK;
    }
    if (!linje.argumenter().empty())
        return ForkertTilvalg(linje, "unexpected argument '" +
                                         GyldigUtf8(linje.argumenter().front()) + "'");

    // StartTrin has to run before the options below are applied, since it puts the start settings
    // into `s`.
    if (linje.erSat(seedNavn)) {
        const auto seed = HeltalFraTekst(linje.vaerdi(seedNavn));
        // The range is checked on the 64-bit number before the cast: 4294967295 is accepted, while
        // -1 is refused instead of wrapping round to that same value.
        if (!seed || *seed < 0 || *seed > 0xFFFFFFFFLL)
            return ForkertTilvalg(linje, "--seed must be a whole number 0..4294967295");
        StartTrin(s, static_cast<std::uint32_t>(*seed), "");
    } else {
        StartTrin(s);
    }

    // The values the program's own start options take, checked by the same
    // rules; the tool also passes over white space that a shell may carry.
    if (linje.erSat(stofvalgNavn)) {
        const std::string vaerdi = linje.vaerdi(stofvalgNavn);
        const auto v = LaesStofvalg(UdenOmgivendeBlanktegn(vaerdi));
        if (!v)
            return ForkertTilvalg(linje, "--stofvalg must be 0..11 or 17..28");
        // Written only when the option was given, so the start setting stands otherwise.
        s.StofValg = *v;
    }
    if (linje.erSat(niveauNavn)) {
        const std::string vaerdi = linje.vaerdi(niveauNavn);
        const auto v = LaesNiveau(UdenOmgivendeBlanktegn(vaerdi));
        if (!v)
            return ForkertTilvalg(linje, "--niveau must be 1, 2 or 4");
        s.Niveau = *v;
    }
    if (linje.erSat(tidsgraenseNavn)) {
        const auto v = LaesTidISekunder(linje.vaerdi(tidsgraenseNavn));
        if (!v)
            return ForkertTilvalg(linje, "--tidsgraense must be 300, 600 or 900");
        s.Tidsgraense = static_cast<std::int32_t>(*v);
        // The remaining time follows the length: with 600 both become 600, and the countdown does
        // not start from another length.
        s.RestTid = s.Tidsgraense;
    }
    if (linje.erSat(sidegrupperNavn)) {
        // The option replaces the allowed set and does not add to it: "4,5" leaves only 4 and 5
        // allowed. With an empty list the loop below does not run and all 13 codes stay off.
        for (int kode = 1; kode <= 13; ++kode)
            s.TilladteSidegrupper[kode] = false;
        // `liste` and `del` are views into this text, so it needs a name that lives through the
        // loop.
        const std::string vaerdi = linje.vaerdi(sidegrupperNavn);
        const std::string_view liste = UdenOmgivendeBlanktegn(vaerdi);
        // Each piece between commas is a code; an empty piece is refused.
        for (std::size_t start = 0; !liste.empty();) {
            // For "1,12" the first round finds the comma at 1, takes "1" and moves `start` to 2;
            // the second finds no comma, takes "12" and stops. For "1," the second round starts at
            // the end of the text and gets an empty piece.
            const std::size_t komma = liste.find(',', start);
            const std::string_view del =
                liste.substr(start, komma == std::string_view::npos ? komma : komma - start);
            // White space around a code is accepted, so "1, 4" reads as 1 and 4.
            const auto kode = HeltalFraTekst(del);
            // The code is checked before it is used as an index into the table. A repeated code
            // just sets the same entry again.
            if (!kode || !ErSidegruppekode(*kode))
                return ForkertTilvalg(linje, "--sidegrupper takes codes 1..13 separated by "
                                             "commas, not '" +
                                                 GyldigUtf8(del) + "'");
            s.TilladteSidegrupper[static_cast<int>(*kode)] = true;
            if (komma == std::string_view::npos)
                break;
            start = komma + 1;
        }
    }
    // Nothing means go on. Callers must test whether a status is present and not its value, since
    // the status after --help is 0.
    return std::nullopt;
}

} // namespace vexa::cli
