/*
 * Writes trainings as JSON Lines and reads them back with every member the reader uses checked.
 * SomTekst puts Hovedlinje before one TilLinje per training; Laes judges the first nonblank line
 * with versionI and hands each later nonblank one to LaesTraening. There a single Leser travels
 * through the nested readers and carries the first fault out, so a training is taken whole or
 * refused with one reason. Names, hints and reasons are Windows-1252 in memory and UTF-8 in JSON,
 * and are converted where they cross.
 */
#include "Historik.h"

#include "Regneark.h"
#include "codec/Stofjson.h"
#include "codec/Udfaldsord.h"
#include "evaluation/Forskelsart.h"
#include "state/Procenttal.h"
#include "state/Windows1252.h"
#include "training/start/Startargumenter.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <optional>

namespace vexa::historik {

namespace {

// Members are written in the order the format documents them; reading
// needs no order and goes faster without keeping it.
using Json = nlohmann::ordered_json;
using LaestJson = nlohmann::json;

// Hovedlinje writes this word and versionI demands it; with another word here, files already saved
// would no longer be known as histories.
constexpr const char* Formatnavn = "vexanomi-historik";
/// How a task asked: for the name of a formula, or for a drawing of a name.
constexpr const char* OpgaveNavn = "navn";
constexpr const char* OpgaveTegn = "tegn";

// The codes are the indexes of the flags that are set, in rising order: flags 1, 2 and 4 give
// [1,2,4]. Index 0 is never written.
Json sidegruppeliste(const Traeningsbetingelser& b) {
    Json ud = Json::array();
    for (int n = 1; n <= 13; ++n)
        if (b.TilladteSidegrupper[n])
            ud.push_back(n);
    return ud;
}

/// Reads the members of one line, keeping the first fault it meets; every
/// value is checked against what the program can have written.
class Leser {
  public:
    bool ok() const { return fejl_.empty(); }
    const std::string& fejl() const { return fejl_; }

    // The pointer refers into `o` and lives no longer than the parsed line. After a first fault
    // every lookup gives null, so the readers can run on without testing each step.
    const LaestJson* felt(const LaestJson& o, const char* navn) {
        if (!ok())
            return nullptr;
        if (!o.is_object()) {
            saetFejl(std::string("\"") + navn + "\" mangler");
            return nullptr;
        }
        const auto i = o.find(navn);
        if (i == o.end()) {
            saetFejl(std::string("\"") + navn + "\" mangler");
            return nullptr;
        }
        return &*i;
    }
    // On a fault the result is `lav`, a value in range that callers can narrow before the training
    // is thrown away. `hoej` must not be negative, as it is compared as unsigned.
    long long heltal(const LaestJson& o, const char* navn, long long lav, long long hoej) {
        const LaestJson* v = felt(o, navn);
        if (v == nullptr)
            return lav;
        // A number beyond the signed range is held unsigned, and read as
        // signed it would wrap round: 18446744073709551516 is not -100.
        const bool forStort = v->is_number_unsigned() &&
                              v->get<unsigned long long>() > static_cast<unsigned long long>(hoej);
        // The library counts unsigned numbers as integers too, but not 5.0, which is refused.
        // `forStort` has to be tested before the signed reads.
        if (!v->is_number_integer() || forStort || v->get<long long>() < lav ||
            v->get<long long>() > hoej) {
            saetFejl(std::string("\"") + navn + "\" skal være et helt tal fra " +
                     std::to_string(lav) + " til " + std::to_string(hoej));
            return lav;
        }
        return v->get<long long>();
    }
    bool sandhed(const LaestJson& o, const char* navn) {
        const LaestJson* v = felt(o, navn);
        if (v == nullptr)
            return false;
        if (!v->is_boolean()) {
            saetFejl(std::string("\"") + navn + "\" skal være true eller false");
            return false;
        }
        return v->get<bool>();
    }
    std::string tekst(const LaestJson& o, const char* navn) {
        const LaestJson* v = felt(o, navn);
        if (v == nullptr)
            return {};
        if (!v->is_string()) {
            saetFejl(std::string("\"") + navn + "\" skal være en tekst");
            return {};
        }
        return v->get<std::string>();
    }
    // Null means an earlier fault or one set here; callers then skip their loop, and the fault
    // refuses the training in the end.
    const LaestJson* liste(const LaestJson& o, const char* navn) {
        const LaestJson* v = felt(o, navn);
        if (v != nullptr && !v->is_array()) {
            saetFejl(std::string("\"") + navn + "\" skal være en liste");
            return nullptr;
        }
        return v;
    }
    // Later faults are dropped, since they may only follow from the first. The message must not be
    // empty, because an empty `fejl_` is what ok() takes for no fault. It is kept in UTF-8 until
    // LaesTraening converts it.
    void saetFejl(std::string fejl) {
        if (ok())
            fejl_ = std::move(fejl);
    }

  private:
    std::string fejl_;
};

/// The whole number of the digits t[fra..fra+antal), or -1 where one is no digit.
int cifre(const std::string& t, std::size_t fra, std::size_t antal) {
    // The caller sees to it that the range lies within `t`. "2026" grows as 2, 20, 202, 2026,
    // while "20x6" gives -1, which the range checks in erTidspunkt turn away.
    int v = 0;
    for (std::size_t i = fra; i < fra + antal; ++i) {
        if (t[i] < '0' || t[i] > '9')
            return -1;
        v = v * 10 + (t[i] - '0');
    }
    return v;
}

bool erTidspunkt(const std::string& t) {
    // Exactly "YYYY-MM-DDTHH:MM:SS", then nothing, "Z" or an offset "+HH:MM"
    // as `Tidspunkt` writes it: a reader prints the text back, so nothing
    // else may ride along with it.
    if (t.size() != 19 && t.size() != 20 && t.size() != 25)
        return false;
    // The length test comes first because these fixed positions are read without a check of their
    // own.
    if (t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return false;
    const int aar = cifre(t, 0, 4), maaned = cifre(t, 5, 2), dag = cifre(t, 8, 2);
    const int time = cifre(t, 11, 2), minut = cifre(t, 14, 2), sekund = cifre(t, 17, 2);
    // A part with a non-digit is -1 and fails its lower bound here. Second 60 is let through for a
    // leap second.
    if (aar < 0 || maaned < 1 || maaned > 12 || dag < 1 || dag > 31 || time < 0 || time > 23 ||
        minut < 0 || minut > 59 || sekund < 0 || sekund > 60)
        return false;
    if (t.size() == 20)
        return t[19] == 'Z';
    if (t.size() == 25) {
        // In "+01:00" the sign is at 19, the hours at 20 and 21, the colon at 22 and the minutes
        // at 23 and 24.
        const int oh = cifre(t, 20, 2), om = cifre(t, 23, 2);
        return (t[19] == '+' || t[19] == '-') && t[22] == ':' && oh >= 0 && oh <= 23 && om >= 0 &&
               om <= 59;
    }
    return true;
}

Stofpost stofFraJson(const LaestJson& o, Leser& l) {
    Stofpost s;
    if (!l.ok())
        return s;
    // PaaDansk's words go to UTF-8 here because Leser holds its messages so; LaesTraening turns
    // the whole reason back.
    if (const stofjson::Fejl fejl = stofjson::Laes(o, s); !fejl.ok())
        l.saetFejl(tilUtf8(stofjson::PaaDansk(fejl)));
    return s;
}

/// The class choice, level and side groups of a training, or of a task
/// (`traening` given): a task of a file from before they were kept per
/// task has its training's.
Traeningsbetingelser betingelserFraJson(const LaestJson& o, Leser& l,
                                        const Traeningsbetingelser* traening) {
    Traeningsbetingelser b = traening != nullptr ? *traening : Traeningsbetingelser{};
    if (!l.ok() || !o.is_object())
        return b;
    // A training must have all three members. A task starts from a copy of its training's and
    // replaces what it names: with stofvalg 2 and niveau 1 in the training, a task holding only
    // "niveau":4 gets 2 and 4.
    const bool alle = traening == nullptr;
    if (alle || o.contains("stofvalg")) {
        const long long stofvalg = l.heltal(o, "stofvalg", 0, 28);
        // heltal has checked only the outer bounds; ErStofvalg settles which values between them
        // count.
        if (l.ok() && !ErStofvalg(stofvalg))
            l.saetFejl("\"stofvalg\" skal være 0..11 eller 17..28");
        b.StofValg = static_cast<std::uint8_t>(stofvalg);
    }
    if (alle || o.contains("niveau")) {
        const long long niveau = l.heltal(o, "niveau", 1, 4);
        if (l.ok() && !ErNiveau(niveau))
            l.saetFejl("\"niveau\" skal være 1, 2 eller 4");
        b.Niveau = static_cast<std::uint8_t>(niveau);
    }
    if (alle || o.contains("sidegrupper")) {
        // Emptied first, so that a task's own list replaces the training's instead of adding to
        // it. Order and repeats are lost: [4,1,1] is written again as [1,4].
        b.TilladteSidegrupper = {};
        if (const LaestJson* sidegrupper = l.liste(o, "sidegrupper"))
            for (const LaestJson& kode : *sidegrupper) {
                // The same guard as in heltal: a huge unsigned code must be caught before it is
                // read as signed.
                const bool forStor =
                    kode.is_number_unsigned() && kode.get<unsigned long long>() > 13;
                if (!kode.is_number_integer() || forStor ||
                    !ErSidegruppekode(kode.get<long long>())) {
                    l.saetFejl("\"sidegrupper\" skal være koder fra 1 til 13");
                    break;
                }
                b.TilladteSidegrupper[static_cast<int>(kode.get<long long>())] = true;
            }
    }
    return b;
}

Opgavepost opgaveFraJson(const LaestJson& o, Leser& l, const Traeningsbetingelser& traening) {
    Opgavepost p;
    p.betingelser = betingelserFraJson(o, l, &traening);
    p.navn = NavneTekst(fraUtf8(l.tekst(o, "navn")));
    if (const LaestJson* stof = l.felt(o, "stof"))
        p.stof = stofFraJson(*stof, l);
    // The class is stored twice, and the two must agree. heltal runs before ok() is asked, so a
    // fault it sets itself is not taken for a mismatch.
    if (l.heltal(o, "klasse", 0, 10) != p.stof.Stoftype && l.ok())
        l.saetFejl("\"klasse\" passer ikke til stoffet");
    if (const LaestJson* tips = l.liste(o, "tips"))
        for (const LaestJson& tip : *tips) {
            const auto kode = static_cast<Fejlkode>(l.heltal(tip, "kode", 0, 255));
            p.tips.push_back({kode, NavneTekst(fraUtf8(l.tekst(tip, "tekst")))});
            // Hints kept before their kind was say nothing of it.
            if (l.ok() && tip.contains("forskel")) {
                // If "forskel" is no text, `tekst` has already set that fault, and the one below
                // cannot replace it.
                const auto art = ForskelsartFraHistorikken(l.tekst(tip, "forskel"));
                if (art)
                    p.tips.back().forskel = *art;
                else
                    l.saetFejl("\"forskel\" er ikke en kendt forskel");
            }
        }
    p.forsoeg = static_cast<int>(l.heltal(o, "forsoeg", 0, 3));
    // A missing "udfald" likewise keeps the message from `tekst`, whatever the branch below adds.
    if (const auto udfald = UdfaldFraHistorikken(l.tekst(o, "udfald")))
        p.udfald = *udfald;
    else
        l.saetFejl("\"udfald\" skal være " + UdfaldsordIHistorikken());
    // A task kept before drawing tasks were asked named its formula.
    if (l.ok() && o.contains("opgave")) {
        const std::string art = l.tekst(o, "opgave");
        if (art == OpgaveTegn)
            p.tegn = true;
        else if (art != OpgaveNavn)
            l.saetFejl("\"opgave\" skal være \"navn\" eller \"tegn\"");
    }
    return p;
}

std::optional<Traeningspost> traeningFraJson(const LaestJson& o, Leser& l) {
    // Tested before any member is read, so that the reason speaks of the line and not of its first
    // missing member.
    if (!o.is_object()) {
        l.saetFejl("linjen er ikke et JSON-objekt");
        return std::nullopt;
    }
    Traeningspost p;
    p.tidspunkt = l.tekst(o, "tidspunkt");
    if (l.ok() && !erTidspunkt(p.tidspunkt))
        l.saetFejl("\"tidspunkt\" er ikke et tidspunkt som 2026-12-15T20:01:02+01:00");
    p.betingelser = betingelserFraJson(o, l, nullptr);
    const long long tid = l.heltal(o, "tidsgraense", 300, 900);
    if (l.ok() && !ErTidsgraense(tid))
        l.saetFejl("\"tidsgraense\" skal være 300, 600 eller 900");
    // Must be set before the tasks are read: each task copies these options and has no time limit
    // of its own in the file.
    p.betingelser.Tidsgraense = static_cast<std::int32_t>(tid);
    // Points are only ever won, never taken, and never more than the tasks
    // could give.
    p.point = static_cast<std::int32_t>(l.heltal(o, "point", 0, INT32_MAX));
    p.muligePoint = static_cast<std::int32_t>(l.heltal(o, "mulige_point", 0, INT32_MAX));
    if (l.ok() && p.point > p.muligePoint)
        l.saetFejl("\"point\" er flere end \"mulige_point\"");
    p.afbrudt = l.sandhed(o, "afbrudt");
    if (const LaestJson* opgaver = l.liste(o, "opgaver"))
        for (const LaestJson& opgave : *opgaver) {
            p.opgaver.push_back(opgaveFraJson(opgave, l, p.betingelser));
            if (!l.ok())
                break;
        }
    // Files from before the tasks kept their options say nothing of a
    // change; the tasks' own options tell it as well as the mark.
    if (o.contains("betingelser_skiftet"))
        p.betingelserSkiftet = l.sandhed(o, "betingelser_skiftet");
    // This can only raise the mark, never clear one the file has set.
    for (const Opgavepost& opgave : p.opgaver)
        p.betingelserSkiftet |= AndreBetingelser(opgave.betingelser, p.betingelser);
    if (!l.ok())
        return std::nullopt;
    return p;
}

bool blank(std::string_view linje) {
    // "\r" counts as blank, so the empty lines of a file with CRLF breaks are skipped too. An
    // empty line is blank as well.
    return linje.find_first_not_of(" \t\r") == std::string_view::npos;
}

/// The lines of `indhold` without their line breaks.
std::vector<std::string_view> linjer(std::string_view indhold) {
    // The views point into `indhold`, which must outlive them. Empty lines are kept so that line
    // numbers hold: "a\n\nb" gives three lines, while "a\nb\n" gives two, with none after the last
    // break.
    std::vector<std::string_view> ud;
    while (!indhold.empty()) {
        const std::size_t slut = indhold.find('\n');
        ud.push_back(indhold.substr(0, slut));
        if (slut == std::string_view::npos)
            break;
        indhold.remove_prefix(slut + 1);
    }
    return ud;
}

/// What the header line says: the version, or 0 for a line that is no
/// history's header.
long long versionI(std::string_view linje) {
    // With exceptions turned off, text that is no JSON comes back as a discarded value instead of
    // throwing.
    const LaestJson hoved = LaestJson::parse(linje, nullptr, false);
    if (hoved.is_discarded() || !hoved.is_object())
        return 0;
    const auto format = hoved.find("format");
    const auto version = hoved.find("version");
    if (format == hoved.end() || *format != Formatnavn || version == hoved.end() ||
        !version->is_number_integer() || version->get<long long>() < 1)
        return 0;
    return version->get<long long>();
}

} // namespace

std::string Hovedlinje() {
    // The ordered type keeps "format" ahead of "version".
    return Json{{"format", Formatnavn}, {"version", Version}}.dump();
}

std::string TilLinje(const Traeningspost& post) {
    Json opgaver = Json::array();
    for (const Opgavepost& o : post.opgaver) {
        Json tips = Json::array();
        for (const Tip& tip : o.tips) {
            Json t{{"kode", static_cast<int>(tip.kode)}, {"tekst", tilUtf8(tip.tekst)}};
            // Left out where unknown, so that a line kept before kinds were
            // is written as it was.
            if (tip.forskel != Forskelsart::Ingen)
                t["forskel"] = std::string(ForskelsartIHistorikken(tip.forskel));
            tips.push_back(std::move(t));
        }
        Json opgave{{"navn", tilUtf8(o.navn)},
                    {"klasse", o.klasse()},
                    {"stofvalg", o.betingelser.StofValg},
                    {"niveau", o.betingelser.Niveau},
                    {"sidegrupper", sidegruppeliste(o.betingelser)},
                    {"stof", stofjson::TilJson(o.stof, stofjson::Pladsform::Hex)},
                    {"tips", std::move(tips)},
                    {"forsoeg", o.forsoeg},
                    {"udfald", std::string(UdfaldIHistorikken(o.udfald))}};
        // A naming task, as every task was before drawing tasks came, is
        // written as it was then.
        if (o.tegn)
            opgave["opgave"] = OpgaveTegn;
        opgaver.push_back(std::move(opgave));
    }
    // The percentage as the top-ten dialog words it, one decimal.
    const double procent = post.muligePoint > 0 ? ProcentTal(post.point, post.muligePoint) : 0.0;
    // "procent" is 0.0 where no points were possible, which avoids a division by zero;
    // traeningFraJson does not read it. The dump has no indentation and escapes line breaks within
    // texts, so a training stays on one line, and invalid UTF-8 is replaced instead of throwing.
    return Json{{"tidspunkt", post.tidspunkt},
                {"stofvalg", post.betingelser.StofValg},
                {"niveau", post.betingelser.Niveau},
                {"sidegrupper", sidegruppeliste(post.betingelser)},
                {"tidsgraense", post.betingelser.Tidsgraense},
                {"point", post.point},
                {"mulige_point", post.muligePoint},
                {"procent", procent},
                {"afbrudt", post.afbrudt},
                {"betingelser_skiftet", post.betingelserSkiftet},
                {"opgaver", std::move(opgaver)}}
        .dump(-1, ' ', false, Json::error_handler_t::replace);
}

Laest Laes(std::string_view indhold) {
    Laest laest;
    const std::vector<std::string_view> alle = linjer(indhold);
    std::size_t i = 0;
    while (i < alle.size() && blank(alle[i]))
        ++i;
    // Nothing but blank lines is an empty history: status Ok, version 0, no trainings.
    if (i == alle.size())
        return laest;
    laest.version = versionI(alle[i]);
    // The spreadsheet has no header either, so it must be recognised before the text is called
    // foreign.
    if (laest.version == 0 && ErRegneark(indhold)) {
        laest.status = Filstatus::Regneark;
        return laest;
    }
    if (laest.version == 0) {
        laest.status = Filstatus::Fremmed;
        return laest;
    }
    // No training is read from a newer file; the version is kept for Beskrivelse to name.
    if (laest.version > Version) {
        laest.status = Filstatus::NyereVersion;
        return laest;
    }
    for (++i; i < alle.size(); ++i) {
        if (blank(alle[i]))
            continue;
        Linjelaesning linje = LaesTraening(alle[i]);
        if (linje.traening)
            laest.traeninger.push_back(std::move(*linje.traening));
        else
            laest.skader.push_back({static_cast<int>(i) + 1, std::move(linje.grund)});
    }
    return laest;
}

Linjelaesning LaesTraening(std::string_view tekst) {
    Linjelaesning ud;
    const LaestJson linje = LaestJson::parse(tekst, nullptr, false);
    if (linje.is_discarded()) {
        ud.grund = "linjen er ikke gyldig JSON"_w.str();
        return ud;
    }
    // A new Leser for each line, so that a fault in one does not spoil the next.
    Leser l;
    ud.traening = traeningFraJson(linje, l);
    // Either `traening` is set or `grund` says why not.
    if (!ud.traening)
        ud.grund = fraUtf8(l.fejl());
    return ud;
}

std::string SomTekst(const std::vector<Traeningspost>& traeninger) {
    // The header is written even without trainings, so the result reads back as Ok and empty.
    // Every line ends in a break, the last one too.
    std::string ud = Hovedlinje() + "\n";
    for (const Traeningspost& t : traeninger)
        ud += TilLinje(t) + "\n";
    return ud;
}

std::string Tidspunkt(std::time_t t) {
    std::tm lokal{};
    localtime_r(&t, &lokal);
    char tekst[40];
    std::strftime(tekst, sizeof tekst, "%Y-%m-%dT%H:%M:%S%z", &lokal);
    // "+0100" becomes "+01:00", as ISO 8601 writes it in full.
    const std::string_view ud = tekst;
    // The date and time take 19 characters and an offset like "+0100" five. Any other length is
    // returned as it stands, without a colon put in.
    if (ud.size() != 24)
        return std::string(ud);
    // Cut after 22 characters, between the hours and minutes of the offset.
    return std::string(ud.substr(0, 22)) + ":" + std::string(ud.substr(22));
}

// Speaks only of the file as a whole. Single damaged lines leave the status Ok and so give an
// empty text here; their reasons are in `skader`.
std::string Beskrivelse(const Laest& laest) {
    switch (laest.status) {
    case Filstatus::Ok:
        return {};
    case Filstatus::Fremmed:
        return "filen er ikke en historik fra Vexanomi"_w.str();
    case Filstatus::NyereVersion:
        return "historikken er skrevet af en nyere udgave af Vexanomi (version "_w.str() +
               std::to_string(laest.version) + "), som denne udgave ikke kan læse"_w.str();
    case Filstatus::Regneark:
        return "filen er det regneark, \"Gem min historik…\" gemmer. Det har kun én linje "
               "pr. træning og ikke dens opgaver, så historikken kan ikke bygges op af det. "
               "Gem og indlæs historikfilen (.jsonl) i stedet"_w.str();
    }
    // Reached only with a value outside the enumerators, since each of them returns above.
    return {};
}

} // namespace vexa::historik
