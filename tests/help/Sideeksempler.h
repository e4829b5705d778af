// The example answers and quoted hints of a help page, read from its HTML, and
// the program's own verdict on each, so that a page can be held to what it
// promises.
//
// An example answer is written
//   <kbd class="svar KLASSE" data-kode="N" data-stof='RECORD'>ANSWER</kbd>
// where RECORD is the compound record as the command-line tool reads it and
// KLASSE the promised verdict: "rigtig" (accepted with a praise), "navn" (the
// very name the program shows, accepted with a praise), "variant" (accepted
// with the variant text) or "forkert" (refused with fault code N; 0 for a fault
// the program does not identify). Accepted examples carry data-kode="0".
//
// A hint is quoted as <span class="ledetekst">TEXT</span>. In a table row it
// must be exactly the verdict of a refused example in that row; outside a
// table it carries data-kode="N" and must be the hint text of code N.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace vexa::test {

struct Svareksempel {
    QString klasse;
    QString kode;
    QString stof;
    QString svar;
};

struct Ledetekstcitat {
    QString tekst;
    /// data-kode, or empty.
    QString kode;
    /// The examples of the table row the quote stands in; none outside a table.
    std::vector<Svareksempel> raekkensEksempler;
    bool iTabel = false;
};

struct Sideindhold {
    std::vector<Svareksempel> eksempler;
    std::vector<Ledetekstcitat> ledetekster;
    /// Markup that does not follow the form above.
    std::vector<std::string> fejl;
};

Sideindhold LaesSide(const QString& html);

/// What the program does with an answer to a compound: the task is posed as
/// "Nyt stof" poses it (the name builder runs on the record), then one try.
struct Dom {
    std::string navn; // UTF-8, as the program shows it after the third try
    int kode = 0;     // what the check returns
    bool rigtig = false;
    std::string rosRis; // UTF-8, the verdict line: praise, variant text or hint
};

/// Judges `svar` for the compound `stofJson`. Returns the fault that keeps the
/// record from being read, or an empty text.
std::string Bedoem(const QString& stofJson, const QString& svar, Dom& ud);

/// Empty when the program gives the verdict the example promises; otherwise
/// what it does instead.
std::string Afvigelse(const Svareksempel& eksempel);

/// Empty when the quoted hint is the program's text where it stands (see
/// above); otherwise what differs.
std::string Afvigelse(const Ledetekstcitat& citat);

/// Every text the program can show as a hint, UTF-8; the hints that end in the
/// compound's class ending are given without it.
std::vector<std::string> AlleLedetekster();

} // namespace vexa::test
