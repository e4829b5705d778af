// The start conditions on the program's command line: each option put in
// force, and each bad value refused with the Danish reason.
#include "training/start/Startargumenter.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vexa::test {
namespace {

// The vector is taken by value so that a test can write its arguments as a braced list. The views
// in it point at string literals, which outlive the call.
LaesteStartargumenter laes(std::vector<std::string_view> argumenter) {
    return LaesStartargumenter(argumenter);
}

/// The side-group codes allowed in `s`, as "1,2,3,4".
std::string tilladte(const VexaAlment& s) {
    std::string ud;
    // Codes are tried in rising order, so the text doesn't depend on the order they were given in:
    // "13,1" on the command line reads back as "1,13". Index 0 is no code and is passed over.
    for (int kode = 1; kode <= 13; ++kode)
        if (s.TilladteSidegrupper[kode]) {
            // The comma goes before every code but the first, so there is none at the end, and no
            // code allowed gives an empty text.
            if (!ud.empty())
                ud += ',';
            ud += std::to_string(kode);
        }
    return ud;
}

// Two rounds: the first sets four options and finds each one in the state, the second sets two and
// finds the rest as StartTrin left them.
TEST(Startargumenter, EveryOptionTakesEffectAndTheOthersKeepTheStartSetting) {
    VexaAlment s;
    StartTrin(s, 7, "");
    const auto laest =
        laes({"--niveau", "2", "--stofvalg", "21", "--sidegrupper", "4,5", "--tid", "10"});
    // Asserted rather than expected, so that a refused command line ends the test here instead of
    // failing again at every field below.
    ASSERT_EQ(laest.fejl, "");
    EXPECT_FALSE(laest.hjaelp);
    // The conditions are laid over the setting that StartTrin has made, so that call comes first.
    // Only the fields that were given replace what is there.
    AnvendStartbetingelser(s, laest.betingelser);
    EXPECT_EQ(s.Niveau, 2);
    EXPECT_EQ(s.StofValg, 21);
    EXPECT_EQ(tilladte(s), "4,5");
    // The option is in minutes and the state in seconds: 10 * 60 = 600. The remaining time must
    // follow the limit, or the training would start with the old time left.
    EXPECT_EQ(s.Tidsgraense, 600);
    EXPECT_EQ(s.RestTid, 600);

    VexaAlment t;
    StartTrin(t, 7, "");
    // Two other ways of writing an option: the value joined on with "=", and a single dash before
    // the name.
    AnvendStartbetingelser(t, laes({"--tid=15", "-niveau", "4"}).betingelser);
    EXPECT_EQ(t.Niveau, 4);
    // Not given this time, so the type choice 2 and the side groups 1 to 4 of the start setting
    // stand.
    EXPECT_EQ(t.StofValg, 2);
    EXPECT_EQ(tilladte(t), "1,2,3,4");
    EXPECT_EQ(t.Tidsgraense, 900);
    EXPECT_EQ(t.RestTid, 900);
    EXPECT_EQ(t.Formel, Formelart::Struktur);
}

TEST(Startargumenter, FormelChoosesTheFormulaShown) {
    // The padded " begge " shows that blanks around a value are dropped before it is compared.
    const std::pair<std::string_view, Formelart> tilfaelde[] = {
        {"struktur", Formelart::Struktur},
        {"streg", Formelart::Streg},
        {" begge ", Formelart::Begge},
    };
    for (const auto& [vaerdi, art] : tilfaelde) {
        VexaAlment s;
        StartTrin(s, 7, "");
        const auto laest = laes({"--formel", vaerdi});
        ASSERT_EQ(laest.fejl, "") << vaerdi;
        AnvendStartbetingelser(s, laest.betingelser);
        EXPECT_EQ(s.Formel, art) << vaerdi;
    }
    // Capitals count, so "Streg" is refused though "streg" is accepted. The message quotes the
    // value as it was typed, and is turned into UTF-8 to be compared with the literals here.
    EXPECT_EQ(tilUtf8(laes({"--formel", "Streg"}).fejl),
              "--formel skal være struktur, streg eller begge, ikke 'Streg'");
}

// Checks the reader of a single word by itself: it gives the kind of task, or nullopt for anything
// but the three words in small letters.
TEST(Startargumenter, OpgaveartIsReadAsWritten) {
    VexaAlment standard;
    StartTrin(standard, 7, "");
    EXPECT_EQ(standard.Opgave, Opgaveart::Navngiv);
    EXPECT_EQ(LaesOpgaveart("navn"), Opgaveart::Navngiv);
    EXPECT_EQ(LaesOpgaveart("tegn"), Opgaveart::Tegn);
    EXPECT_EQ(LaesOpgaveart(" skiftevis "), Opgaveart::Skiftevis);
    // "navngiv" is refused although the enumerator is called Navngiv, since the word to write is
    // "navn". A list of two words is no choice either.
    for (const char* forkert : {"", "Tegn", "navngiv", "tegn,navn"})
        EXPECT_EQ(LaesOpgaveart(forkert), std::nullopt) << forkert;
}

TEST(Startargumenter, OpgaveIsAStartConditionOfTheProgramAndTheAddress) {
    VexaAlment s;
    StartTrin(s, 7, "");
    const auto laest = laes({"--opgave=skiftevis", "--niveau", "2"});
    ASSERT_EQ(laest.fejl, "");
    AnvendStartbetingelser(s, laest.betingelser);
    EXPECT_EQ(s.Opgave, Opgaveart::Skiftevis);
    EXPECT_EQ(s.Niveau, 2);
    EXPECT_EQ(tilUtf8(laes({"--opgave", "Tegn"}).fejl),
              "--opgave skal være navn, tegn eller skiftevis, ikke 'Tegn'");
    // With no word after it the option has nothing to quote, so the message names the accepted
    // values and leaves out the "ikke" part.
    EXPECT_EQ(tilUtf8(laes({"--opgave"}).fejl),
              "--opgave mangler en værdi: navn, tegn eller skiftevis");

    // A pair holds the name, the value and the text as it was written. The name has no dashes
    // here, as the reader is the same for both sources and only the source tells them apart.
    const Startpar adresse[] = {{"opgave", "tegn", "opgave=tegn"}};
    EXPECT_EQ(LaesStartbetingelser(adresse, Startkilde::Adresse).betingelser.opgave,
              Opgaveart::Tegn);
    // In an address neither of two values wins: the field stays unset, and the two pairs give one
    // refusal between them.
    const Startpar to[] = {{"opgave", "tegn", "opgave=tegn"}, {"opgave", "navn", "opgave=navn"}};
    const auto gentaget = LaesStartbetingelser(to, Startkilde::Adresse);
    EXPECT_EQ(gentaget.betingelser.opgave, std::nullopt);
    ASSERT_EQ(gentaget.afvist.size(), 1u);
    EXPECT_EQ(gentaget.afvist[0].grund, Afvisningsgrund::Gentaget);
}

TEST(Startargumenter, ValuesAtTheEdgesOfEachRange) {
    struct Tilfaelde {
        std::vector<std::string_view> argumenter;
        int niveau, stofvalg, tid;
        std::string sidegrupper;
    };
    // Each row gives one option and lists the whole outcome, so it also shows that the other three
    // fields keep the start setting: level 1, type choice 2, 300 seconds and side groups 1 to 4.
    // The rows for level 1 and 5 minutes ask for what is already set, and so check that the value
    // is accepted.
    const Tilfaelde tilfaelde[] = {
        {{"--niveau", " 1 "}, 1, 2, 300, "1,2,3,4"},
        {{"--stofvalg", "0"}, 1, 0, 300, "1,2,3,4"},
        {{"--stofvalg", "11"}, 1, 11, 300, "1,2,3,4"},
        {{"--stofvalg", "17"}, 1, 17, 300, "1,2,3,4"},
        {{"--stofvalg", "28"}, 1, 28, 300, "1,2,3,4"},
        {{"--sidegrupper", "13,1"}, 1, 2, 300, "1,13"},
        {{"--sidegrupper", ""}, 1, 2, 300, ""},
        {{"--tid", "5"}, 1, 2, 300, "1,2,3,4"},
        // The last of an option given twice counts.
        {{"--niveau", "4", "--niveau=2"}, 2, 2, 300, "1,2,3,4"},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(std::string(t.argumenter.front()) + " " + std::string(t.argumenter.back()));
        const auto laest = laes(t.argumenter);
        ASSERT_EQ(laest.fejl, "");
        // A fresh state for each row, so that no value from the row before can carry over.
        VexaAlment s;
        StartTrin(s, 7, "");
        AnvendStartbetingelser(s, laest.betingelser);
        EXPECT_EQ(s.Niveau, t.niveau);
        EXPECT_EQ(s.StofValg, t.stofvalg);
        EXPECT_EQ(s.Tidsgraense, t.tid);
        EXPECT_EQ(tilladte(s), t.sidegrupper);
    }
}

// The tool's JSON events get numbers, and its --tidsgraense takes seconds;
// both go by the same values as the program's options.
TEST(Startargumenter, NumbersAndSecondsTakeTheDialogsValues) {
    for (long long v : {1, 2, 4})
        EXPECT_TRUE(ErNiveau(v)) << v;
    // The levels are a set and not a range: 3 lies between 2 and 4 and is still refused.
    for (long long v : {0, 3, 5, -1})
        EXPECT_FALSE(ErNiveau(v)) << v;
    for (long long v : {0, 11, 17, 28})
        EXPECT_TRUE(ErStofvalg(v)) << v;
    // The neighbours just outside the two runs 0..11 and 17..28. 12 and 16 are the ends of the gap
    // between them.
    for (long long v : {-1, 12, 16, 29})
        EXPECT_FALSE(ErStofvalg(v)) << v;
    for (long long v : {1, 13})
        EXPECT_TRUE(ErSidegruppekode(v)) << v;
    for (long long v : {0, 14})
        EXPECT_FALSE(ErSidegruppekode(v)) << v;
    EXPECT_EQ(LaesTidISekunder(" 600 "), 600);
    EXPECT_EQ(LaesTidISekunder("900"), 900);
    // A good number of minutes is no good number of seconds: 10 is refused here. So are values
    // between or above the three choices, and a number with a unit after it.
    for (std::string_view t : {"10", "450", "1200", "", "300s"})
        EXPECT_EQ(LaesTidISekunder(t), std::nullopt) << t;
    EXPECT_EQ(LaesTidIMinutter("15"), 900);
    // The other way round, 300 is a time in seconds and is refused as minutes.
    for (std::string_view t : {"0", "20", "300"})
        EXPECT_EQ(LaesTidIMinutter(t), std::nullopt) << t;
}

TEST(Startargumenter, BadValuesAreRefusedWithTheReasonInDanish) {
    struct Tilfaelde {
        std::vector<std::string_view> argumenter;
        std::string_view fejl; // UTF-8
    };
    // The large times are built around 2^62 = 4611686018427387904. -(2^62 - 5) * 60 is 300 more
    // than a multiple of 2^64, so a wrapped product would pass for 5 minutes; the next two end in
    // 600 and 900 the same way. 153722867280912931 * 60 = 9223372036854775860 is 53 above the
    // largest signed 64-bit number. The minutes must therefore be checked before they are
    // multiplied. Other rows fix how words pair up: "-1" is a value after --stofvalg, the "2"
    // after an unknown option is not told as a second error, and "-q" leaves the --tid after it
    // alone.
    const Tilfaelde tilfaelde[] = {
        {{"--niveau", "3"}, "--niveau skal være 1, 2 eller 4, ikke '3'"},
        {{"--niveau", "2x"}, "--niveau skal være 1, 2 eller 4, ikke '2x'"},
        {{"--stofvalg", "12"}, "--stofvalg skal være 0..11 eller 17..28, ikke '12'"},
        {{"--stofvalg", "29"}, "--stofvalg skal være 0..11 eller 17..28, ikke '29'"},
        {{"--stofvalg", "-1"}, "--stofvalg skal være 0..11 eller 17..28, ikke '-1'"},
        {{"--sidegrupper", "4,14"},
         "--sidegrupper skal være koder 1..13 adskilt af komma, f.eks. 1,2,3,4, ikke '4,14'"},
        {{"--sidegrupper", "4,,5"},
         "--sidegrupper skal være koder 1..13 adskilt af komma, f.eks. 1,2,3,4, ikke '4,,5'"},
        {{"--tid", "300"}, "--tid skal være 5, 10 eller 15 (minutter), ikke '300'"},
        {{"--tid", "7"}, "--tid skal være 5, 10 eller 15 (minutter), ikke '7'"},
        {{"--tid"}, "--tid mangler en værdi: 5, 10 eller 15 (minutter)"},
        // Minutes whose seconds lie beyond a 64-bit number, or wrap to 300,
        // 600 and 900 when multiplied unchecked.
        {{"--tid", "-4611686018427387899"},
         "--tid skal være 5, 10 eller 15 (minutter), ikke '-4611686018427387899'"},
        {{"--tid", "-4611686018427387894"},
         "--tid skal være 5, 10 eller 15 (minutter), ikke '-4611686018427387894'"},
        {{"--tid", "-4611686018427387889"},
         "--tid skal være 5, 10 eller 15 (minutter), ikke '-4611686018427387889'"},
        {{"--tid", "153722867280912931"},
         "--tid skal være 5, 10 eller 15 (minutter), ikke '153722867280912931'"},
        {{"--niveu", "2"}, "ukendt tilvalg '--niveu' (se vexanomi --help)"},
        {{"-x"}, "ukendt tilvalg '-x' (se vexanomi --help)"},
        {{"-x=1", "--niveau", "2"}, "ukendt tilvalg '-x=1' (se vexanomi --help)"},
        {{"--Niveau", "2"}, "ukendt tilvalg '--Niveau' (se vexanomi --help)"},
        {{"--niveau", "2", "hi-score.org"}, "uventet argument 'hi-score.org' (se vexanomi --help)"},
        // Every refusal is told, in the order given.
        {{"-q", "--tid", "10", "løs", "--niveau=3"},
         "ukendt tilvalg '-q' (se vexanomi --help)\n"
         "uventet argument 'løs' (se vexanomi --help)\n"
         "--niveau skal være 1, 2 eller 4, ikke '3'"},
        {{"--tid", "10", "--stofvalg", "æ"}, "--stofvalg skal være 0..11 eller 17..28, ikke 'æ'"},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(std::string(t.fejl));
        // The whole text is compared, so the order of several refusals counts, as do the single
        // line breaks between them and the lack of one at the end.
        EXPECT_EQ(tilUtf8(laes(t.argumenter).fejl), t.fejl);
    }
}

TEST(Startargumenter, HelpAsksForTheUsage) {
    // Asking for help is no error: the flag is set and no refusal is given, whichever of the four
    // spellings is used.
    for (const std::string_view hjaelp : {"--help", "-h", "-help", "--hjaelp"}) {
        SCOPED_TRACE(std::string(hjaelp));
        const auto laest = laes({hjaelp});
        EXPECT_TRUE(laest.hjaelp);
        EXPECT_EQ(laest.fejl, "");
    }
    const std::string tekst = tilUtf8(StartargumentHjaelp());
    // The first 23 bytes are all ASCII, so the cut can't fall inside a Danish letter.
    EXPECT_EQ(tekst.substr(0, 23), "Brug: vexanomi [--nivea");
    // The classes of a choice 0..11 are that one and those above it in the
    // options dialog's list.
    EXPECT_NE(tekst.find("0..11 er den type og alle typer over den i\n"), std::string::npos);
    // Forbids these letters anywhere in the usage text, even inside a longer word, so a new
    // sentence there has to do without them.
    EXPECT_EQ(tekst.find("under"), std::string::npos);
}

// An address's parameters, read by name as the page reads them, and told
// in the address's own words.
TEST(Startargumenter, AddressParametersAreAllToldInTheirOwnWords) {
    // A value of nullopt stands for a name written with no "=" after it, which is told as a
    // missing value rather than a wrong one.
    const Startpar par[] = {
        {"niveau", "3", "niveau=3"},
        {"Tid", "10", "Tid=10"},
        {"stofvalg", "21", "stofvalg=21"},
        {"sidegrupper", std::nullopt, "sidegrupper"},
        {"tid", "7", "tid=7"},
    };
    const LaesteStartbetingelser laest = LaesStartbetingelser(par, Startkilde::Adresse);
    // Four of the five are refused, in the order of the address. The good stofvalg between them is
    // still read, so one bad parameter doesn't discard the others.
    ASSERT_EQ(laest.afvist.size(), 4u);
    EXPECT_EQ(laest.afvist[0].grund, Afvisningsgrund::ForkertVaerdi);
    // "Tid" differs from a known name only in its capital, and is told as unknown instead of being
    // passed over like a foreign parameter.
    EXPECT_EQ(laest.afvist[1].grund, Afvisningsgrund::UkendtNavn);
    EXPECT_EQ(laest.afvist[2].grund, Afvisningsgrund::ManglerVaerdi);
    EXPECT_EQ(laest.betingelser.stofvalg, 21);
    EXPECT_EQ(
        tilUtf8(Adressefejlbesked(laest.afvist)),
        "Adressens startbetingelser kan ikke bruges:\n"
        "• niveau=3: niveau skal være 1, 2 eller 4\n"
        "• Tid=10: ukendt parameter (siden kender niveau, stofvalg, sidegrupper, tid, formel og "
        "opgave, skrevet med små bogstaver)\n"
        "• sidegrupper: sidegrupper mangler en værdi: koder 1..13 adskilt af komma, f.eks. "
        "1,2,3,4\n"
        "• tid=7: tid skal være 5, 10 eller 15 (minutter)\n"
        "Træningen starter i stedet med de sædvanlige startbetingelser.");
    // No parameters give no refusals. The source is left out here, which means the command line,
    // as in the last check of the next test.
    EXPECT_TRUE(LaesStartbetingelser(std::span<const Startpar>()).afvist.empty());
}

// What messengers and learning platforms add to a link is passed over; a
// start condition given twice is told, and neither value is used.
TEST(Startargumenter, AnAddressPassesOverForeignParametersAndRefusesARepeat) {
    // nullopt in niveau or stofvalg means that the address sets no such condition. The fourth row
    // gives tid three times, twice with the same value: equal repeats are refused too, and all
    // three are joined by "&" in one refusal, which stands where the first one stood, even with a
    // foreign parameter in between.
    const struct {
        std::vector<Startpar> par;
        std::optional<std::uint8_t> niveau, stofvalg;
        std::vector<std::string_view> fejl; // UTF-8
    } tilfaelde[] = {
        {{{"niveau", "2", "niveau=2"},
          {"stofvalg", "21", "stofvalg=21"},
          {"fbclid", "IwAR0abc", "fbclid=IwAR0abc"}},
         2,
         21,
         {}},
        {{{"utm_source", "moodle", "utm_source=moodle"},
          {"utm_medium", std::nullopt, "utm_medium"},
          {"niveau", "4", "niveau=4"},
          {"gclid", "x", "gclid=x"}},
         4,
         std::nullopt,
         {}},
        {{{"niveau", "2", "niveau=2"},
          {"niveau", "4", "niveau=4"},
          {"stofvalg", "21", "stofvalg=21"}},
         std::nullopt,
         21,
         {"niveau=2&niveau=4: niveau står mere end én gang i adressen, så ingen af værdierne "
          "bruges"}},
        {{{"tid", "10", "tid=10"},
          {"fbclid", "a", "fbclid=a"},
          {"tid", "10", "tid=10"},
          {"tid", "5", "tid=5"},
          {"NIVEAU", "2", "NIVEAU=2"}},
         std::nullopt,
         std::nullopt,
         {"tid=10&tid=10&tid=5: tid står mere end én gang i adressen, så ingen af værdierne "
          "bruges",
          "NIVEAU=2: ukendt parameter (siden kender niveau, stofvalg, sidegrupper, tid, "
          "formel og opgave, skrevet med små bogstaver)"}},
        {{{"fbclid", "a", "fbclid=a"}, {"niveau", "3", "niveau=3"}},
         std::nullopt,
         std::nullopt,
         {"niveau=3: niveau skal være 1, 2 eller 4"}},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(std::string(t.par.front().skrevet));
        const LaesteStartbetingelser laest = LaesStartbetingelser(t.par, Startkilde::Adresse);
        EXPECT_EQ(laest.betingelser.niveau, t.niveau);
        EXPECT_EQ(laest.betingelser.stofvalg, t.stofvalg);
        // Holds for every row: the only one that names tid repeats it, so no value is taken.
        EXPECT_FALSE(laest.betingelser.tidsgraense);
        std::vector<std::string> fejl;
        for (const Afvisning& a : laest.afvist)
            fejl.push_back(tilUtf8(Adressefejl(a)));
        // Compares the number and order of the messages as well as their text, so a foreign
        // parameter that was told would show up as an extra entry.
        EXPECT_EQ(fejl, std::vector<std::string>(t.fejl.begin(), t.fejl.end()));
    }
    // On the command line an unknown option is refused all the same, and a
    // repeated one takes its last value.
    const Startpar kommandolinje[] = {
        {"niveau", "2", "--niveau"}, {"niveau", "4", "--niveau"}, {"fbclid", "a", "--fbclid"}};
    const LaesteStartbetingelser laest = LaesStartbetingelser(kommandolinje);
    EXPECT_EQ(laest.betingelser.niveau, 4);
    // The repeated niveau gives no refusal here. The one that is left is for fbclid, the same name
    // that an address lets pass.
    ASSERT_EQ(laest.afvist.size(), 1u);
    EXPECT_EQ(laest.afvist[0].grund, Afvisningsgrund::UkendtNavn);
}

} // namespace
} // namespace vexa::test
