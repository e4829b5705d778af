/*
 * Turns one subcommand's arguments into options, values and plain arguments, and lays out its
 * help. Options must be registered before fortolk() runs, since it sizes `sat_` and `vaerdier_`
 * after `tilvalg_` and the three share one index. fortolk() hands the options it meets to
 * fundet(), which records them or notes a fault; fejl() words the faults afterwards, and erSat()
 * and vaerdi() look names up again through find(). hjaelp() uses only what was registered, so it
 * needs no parse.
 */
#include "Kommandolinje.h"

#include "state/Utf8.h"

#include <algorithm>
#include <limits>

namespace vexa::cli {

void Kommandolinje::tilfoej(Tilvalg tilvalg) {
    tilvalg_.push_back(std::move(tilvalg));
}

void Kommandolinje::tilfoejArgument(std::string navn, std::string beskrivelse) {
    argumentbeskrivelser_.emplace_back(std::move(navn), std::move(beskrivelse));
}

// If two options share a name, the one registered first is found.
std::optional<std::size_t> Kommandolinje::find(std::string_view navn) const {
    for (std::size_t i = 0; i < tilvalg_.size(); ++i)
        for (const std::string& n : tilvalg_[i].navne)
            if (n == navn)
                return i;
    return std::nullopt;
}

// Clears the results of an earlier call first. A fault does not end the reading, so later unknown
// options are still collected for fejl().
bool Kommandolinje::fortolk(std::span<const std::string> argumenter) {
    sat_.assign(tilvalg_.size(), false);
    vaerdier_.assign(tilvalg_.size(), {});
    ukendte_.clear();
    argumenter_.clear();
    fejl_.clear();
    bool ok = true;
    bool kunArgumenter = false;
    for (std::size_t i = 1; i < argumenter.size(); ++i) {
        const std::string& a = argumenter[i];
        // An empty argument counts as a plain one too, and the length test also makes `a[1]` below
        // valid.
        if (kunArgumenter || a.size() < 2 || a[0] != '-') {
            argumenter_.push_back(a);
            continue;
        }
        if (a == "--") {
            kunArgumenter = true;
            continue;
        }
        const std::size_t streger = a[1] == '-' ? 2 : 1;
        const std::string_view ord = std::string_view(a).substr(streger);
        if (streger == 2 || enkeltstreg_ == Enkeltstreg::Navn) {
            const std::size_t lig = ord.find('=');
            std::optional<std::string_view> vaerdi;
            // An empty value differs from none: "--out=" passes on "", while "--out" passes on
            // nullopt and makes fundet() take the next argument.
            if (lig != std::string_view::npos)
                vaerdi = ord.substr(lig + 1);
            // fundet() stands before && so that it runs even after an earlier fault. It may also
            // advance `i` past a value it has taken.
            ok = fundet(ord.substr(0, lig), a, vaerdi, i, argumenter) && ok;
            continue;
        }
        // Letters, one character at a time; an option with a value takes the
        // rest of the word (after an optional '='), or else the next argument.
        for (std::size_t pos = 0; pos < ord.size();) {
            std::uint32_t kodepunkt = 0;
            // Takes a whole UTF-8 character, so that an unknown one is named intact. The minimum
            // of one byte keeps the loop moving on bytes that form no character.
            const std::size_t n = std::max<std::size_t>(1, Utf8Sekvens(ord.substr(pos), kodepunkt));
            const std::string_view bogstav = ord.substr(pos, n);
            pos += n;
            const auto nr = find(bogstav);
            // Switches, unknown letters and a last letter carry no value in this word. With a
            // switch v and an option o that takes a value, "-vofile" and "-vo=file" both give o
            // "file", and "-vo" leaves o to the next argument.
            if (!nr || tilvalg_[*nr].vaerdinavn.empty() || pos == ord.size()) {
                ok = fundet(bogstav, a, std::nullopt, i, argumenter) && ok;
                continue;
            }
            if (ord[pos] == '=')
                ++pos;
            ok = fundet(bogstav, a, ord.substr(pos), i, argumenter) && ok;
            break;
        }
    }
    return ok;
}

bool Kommandolinje::fundet(std::string_view navn, const std::string& a,
                           std::optional<std::string_view> vaerdi, std::size_t& i,
                           std::span<const std::string> argumenter) {
    const auto nr = find(navn);
    if (!nr) {
        ukendte_.emplace_back(navn);
        return false;
    }
    sat_[*nr] = true;
    if (!tilvalg_[*nr].vaerdinavn.empty()) {
        if (vaerdi) {
            vaerdier_[*nr].emplace_back(*vaerdi);
        } else if (i + 1 < argumenter.size()) {
            // The next argument is taken whatever it looks like, even if it starts with a dash or
            // is "--".
            vaerdier_[*nr].push_back(argumenter[++i]);
        } else {
            fejl_ = "Missing value after '" + GyldigUtf8(a) + "'.";
            return false;
        }
    } else if (vaerdi) {
        // Names the option without its value: "--help=x" is reported as '--help'.
        fejl_ = "Unexpected value after '" + GyldigUtf8(a.substr(0, a.find('='))) + "'.";
        return false;
    }
    return true;
}

std::string Kommandolinje::fejl() const {
    // A missing or unexpected value takes precedence over unknown options; of several such faults
    // the last is kept.
    if (!fejl_.empty())
        return fejl_;
    if (ukendte_.size() == 1)
        return "Unknown option '" + GyldigUtf8(ukendte_.front()) + "'.";
    if (ukendte_.empty())
        return {};
    std::string t = "Unknown options: ";
    for (std::size_t i = 0; i < ukendte_.size(); ++i)
        t += (i == 0 ? "" : ", ") + GyldigUtf8(ukendte_[i]);
    return t + ".";
}

bool Kommandolinje::erSat(std::string_view navn) const {
    const auto nr = find(navn);
    // The size test covers a question asked before fortolk(), when `sat_` is still empty.
    return nr && *nr < sat_.size() && sat_[*nr];
}

std::string Kommandolinje::vaerdi(std::string_view navn) const {
    const auto nr = find(navn);
    if (!nr)
        return {};
    if (*nr < vaerdier_.size() && !vaerdier_[*nr].empty())
        return vaerdier_[*nr].back();
    return tilvalg_[*nr].standard;
}

namespace {

// One row of the help's table: the names in a column of `bredde`, the
// description beside them, wrapped at word boundaries so that no line is
// longer than 79 characters.
std::string raekke(const std::string& navne, std::size_t bredde, std::string_view beskrivelse) {
    // Two spaces, the column and one more space come before the text. With a column of 20, 56
    // characters remain.
    const std::size_t plads = 79 - (2 + bredde + 1);
    const std::string indryk(2 + bredde, ' ');
    std::string ud;
    std::string linje;
    const auto afslut = [&] {
        // Only the first line carries the names. The min() keeps the padding from wrapping below
        // zero when the names are wider than the column.
        if (ud.empty())
            ud.append("  ").append(navne).append(bredde - std::min(bredde, navne.size()), ' ');
        else
            ud.append(indryk);
        ud.append(" ").append(linje).append("\n");
        linje.clear();
    };
    while (!beskrivelse.empty()) {
        const std::size_t mellemrum = beskrivelse.find(' ');
        const std::string_view ord = beskrivelse.substr(0, mellemrum);
        if (!linje.empty() && linje.size() + 1 + ord.size() > plads)
            afslut();
        if (!linje.empty())
            linje += ' ';
        linje += ord;
        beskrivelse.remove_prefix(mellemrum == std::string_view::npos ? beskrivelse.size()
                                                                      : mellemrum + 1);
    }
    if (!linje.empty())
        afslut();
    return ud;
}

} // namespace

std::string Kommandolinje::hjaelp() const {
    std::vector<std::string> navne;
    std::size_t laengst = 0;
    for (const Tilvalg& t : tilvalg_) {
        std::string n;
        for (const std::string& navn : t.navne)
            n += (n.empty() ? "" : ", ") + std::string(navn.size() == 1 ? "-" : "--") + navn;
        if (!t.vaerdinavn.empty())
            n += " <" + t.vaerdinavn + ">";
        laengst = std::max(laengst, n.size());
        navne.push_back(std::move(n));
    }
    for (const auto& [navn, beskrivelse] : argumentbeskrivelser_)
        laengst = std::max(laengst, navn.size());
    // One space more than the longest name, but at most 50, which leaves the descriptions 26
    // characters a line.
    const std::size_t bredde = std::min<std::size_t>(50, laengst + 1);

    std::string t = beskrivelse_ + "\n\n";
    if (!tilvalg_.empty())
        t += "Options:\n";
    for (std::size_t i = 0; i < tilvalg_.size(); ++i)
        t += raekke(navne[i], bredde, tilvalg_[i].beskrivelse);
    if (!argumentbeskrivelser_.empty()) {
        if (!tilvalg_.empty())
            t += "\n";
        t += "Arguments:\n";
        for (const auto& [navn, beskrivelse] : argumentbeskrivelser_)
            t += raekke(navn, bredde, beskrivelse);
    }
    return t;
}

std::optional<long long> HeltalFraTekst(std::string_view tekst) {
    tekst = UdenOmgivendeBlanktegn(tekst);
    bool negativ = false;
    if (!tekst.empty() && (tekst[0] == '+' || tekst[0] == '-')) {
        negativ = tekst[0] == '-';
        tekst.remove_prefix(1);
    }
    // Nothing but white space, or a sign alone, is no number.
    if (tekst.empty())
        return std::nullopt;
    // The magnitude, which may be one more than the largest positive value.
    const unsigned long long graense =
        static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + (negativ ? 1 : 0);
    unsigned long long v = 0;
    for (const char c : tekst) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto ciffer = static_cast<unsigned long long>(c - '0');
        // Tests before multiplying, so that `v` cannot overflow. The largest positive value ends
        // in 807: with the digits before its last one read, a 7 is accepted and an 8 refused.
        if (v > (graense - ciffer) / 10)
            return std::nullopt;
        v = v * 10 + ciffer;
    }
    // The smallest value has no positive counterpart in long long, so one is taken off before the
    // negation and again after it. Zero is set apart because `v - 1` would wrap.
    if (negativ)
        return v == 0 ? 0 : -static_cast<long long>(v - 1) - 1;
    return static_cast<long long>(v);
}

} // namespace vexa::cli
