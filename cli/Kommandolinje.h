// The arguments of one subcommand: its options, with or without a value, the
// arguments that are not options, and its --help text. The rules and the
// messages are those the tool has always had, since scripts and tests read
// them: "--name value" and "--name=value" alike, "--" ends the options, a
// lone "-" is an argument, an option given twice keeps its last value, and
// every unknown option is named in one message.
//
// Debian's CLI11 (2.1) and cxxopts (3.1) were weighed against it and not
// taken: neither reads a word after one dash as one option's name
// ("-niveau 2", which the program's own start options take as well), both
// stop at the first unknown option instead of naming them all, and both word
// their faults and lay out their help their own way. Keeping the tool's rules
// and messages on either would take a pass that rewrites the arguments
// before it and a translation of its exceptions after it: more code than
// this reader, with the rules then written twice.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::cli {

class Kommandolinje {
  public:
    struct Tilvalg {
        /// Its names without dashes: one letter is written -h, longer ones --help.
        std::vector<std::string> navne;
        std::string beskrivelse;
        /// The placeholder of its value in the help ("N"); empty for a switch.
        std::string vaerdinavn = {};
        /// The value when the option is not given.
        std::string standard = {};
    };

    /// What a word after a single dash is.
    enum class Enkeltstreg {
        /// Letters, each an option: -ab is -a -b.
        Bogstaver,
        /// One option's name: -niveau is --niveau.
        Navn,
    };
    void saetEnkeltstreg(Enkeltstreg enkeltstreg) { enkeltstreg_ = enkeltstreg; }

    /// `beskrivelse` opens the help text (the usage line and what the
    /// subcommand does); the options' table follows it.
    void saetBeskrivelse(std::string beskrivelse) { beskrivelse_ = std::move(beskrivelse); }
    void tilfoej(Tilvalg tilvalg);
    /// An argument that is not an option, for the help text's table.
    void tilfoejArgument(std::string navn, std::string beskrivelse);

    /// Reads `argumenter` (the subcommand's name first, then the bytes the
    /// shell passed). Returns false when they hold a fault; `fejl()` then
    /// says which.
    bool fortolk(std::span<const std::string> argumenter);
    std::string fejl() const;

    bool erSat(std::string_view navn) const;
    /// The value last given to the option, or its standard value.
    std::string vaerdi(std::string_view navn) const;
    /// The arguments that are not options, as the bytes the shell passed.
    const std::vector<std::string>& argumenter() const { return argumenter_; }

    /// The help: the description, then a table of the options and arguments.
    std::string hjaelp() const;

  private:
    std::optional<std::size_t> find(std::string_view navn) const;
    /// Records option `navn`, found in argument `a`, and its value:
    /// `vaerdi` when the argument holds it, otherwise the next argument `i`
    /// is taken. Returns false on a fault.
    bool fundet(std::string_view navn, const std::string& a, std::optional<std::string_view> vaerdi,
                std::size_t& i, std::span<const std::string> argumenter);

    Enkeltstreg enkeltstreg_ = Enkeltstreg::Bogstaver;

    std::string beskrivelse_;
    std::vector<Tilvalg> tilvalg_;
    std::vector<std::pair<std::string, std::string>> argumentbeskrivelser_;

    std::vector<bool> sat_;
    std::vector<std::vector<std::string>> vaerdier_;
    std::vector<std::string> ukendte_;
    std::vector<std::string> argumenter_;
    std::string fejl_;
};

/// A whole number as an option's value: white space around it, a sign and
/// decimal digits, within the range of a 64-bit number.
std::optional<long long> HeltalFraTekst(std::string_view tekst);

} // namespace vexa::cli
