/*
 * Turns store operations into the student's flows and the Danish sentences that go with them.
 * Historikmodel writes a training as one line and reads through the store's gennemgaa, parsed for
 * the plots and the spreadsheet, raw for the exchange file and the count. Indlaesning merges a
 * file: its constructor learns the trainings already kept, linje checks, filters and batches the
 * lines it is fed, and afslut or afbryd ends the import. Its first failure is held in fejl_, and
 * from then on nothing more is added.
 */
#include "Historikmodel.h"

#include "Regneark.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <ctime>
#ifndef __EMSCRIPTEN__
#include <future>
#include <thread>
#endif

namespace vexa::historik {

namespace {

/// Lines of an import are kept in steps of this many, so that a long file is
/// neither held whole nor kept a line at a time.
constexpr std::size_t Skridt = 64;
/// The damaged lines an import names one by one; more are counted.
constexpr std::size_t NaevnteSkader = 10;

// Rewriting the parsed training gives one text for lines that read to the same training, however
// the file spelled them; the import compares these texts by hash.
std::string kanonisk(const Traeningspost& post) {
    return TilLinje(post);
}

std::string beskadigede(std::size_t n) {
    return n == 1 ? "1 beskadiget linje"_w.str()
                  : std::to_string(n) + " beskadigede linjer"_w.str();
}

/// "linje 3 (\"point\" mangler), linje 7 (…) og 4 flere".
std::string naevn(const std::vector<Skade>& skader) {
    std::string ud;
    const std::size_t naevnte = std::min(skader.size(), NaevnteSkader);
    for (std::size_t i = 0; i < naevnte; ++i) {
        // " og " joins the last two only when no damage is left unnamed: three give "a, b og c",
        // while twelve give ten joined by commas and then " og 2 flere".
        if (i > 0)
            ud += i + 1 == naevnte && naevnte == skader.size() ? " og " : ", ";
        ud += "linje " + std::to_string(skader[i].linje) + " (" + skader[i].grund + ")";
    }
    if (naevnte < skader.size())
        ud += " og " + std::to_string(skader.size() - naevnte) + " flere";
    return ud;
}

} // namespace

std::string HistorikTitel() {
    return "Min historik"_w.str();
}

std::string AntalTraeninger(std::size_t n) {
    return n == 1 ? "1 træning"_w.str() : std::to_string(n) + " træninger"_w.str();
}

std::string Historikmodel::optegn(Traeningspost post) {
    // Stamped before TilLinje runs, so that the line and the tidspunkt handed to the store beside
    // it hold the same time; whatever time the caller set is overwritten.
    post.tidspunkt = Tidspunkt(std::time(nullptr));
    const Lagerlinje linje{post.tidspunkt, TilLinje(post)};
    const std::string fejl = lager_.tilfoej(std::span(&linje, 1));
    if (fejl.empty())
        return {};
    return "Træningen kunne ikke gemmes i din historik: "_w.str() + fejl;
}

Gennemgang Historikmodel::gennemgaa(const std::function<void(const Traeningspost&)>& hver) {
    Gennemgang g;
    // Raised before use, so the first kept line is number 2, its place in the file eksporter
    // writes after the header.
    int nummer = 1;
    const auto tag = [&](Linjelaesning linje) {
        ++nummer;
        if (!linje.traening) {
            g.skader.push_back({nummer, std::move(linje.grund)});
            return;
        }
        ++g.traeninger;
        hver(*linje.traening);
    };
#ifdef __EMSCRIPTEN__
    // The page has one thread, and little memory: a line at a time.
    g.fejl = lager_.gennemgaa([&](std::string_view tekst) { tag(LaesTraening(tekst)); });
#else
    // Reading and checking the lines is most of the time "Min udvikling"
    // takes to open: on the desktop they are read on every core, in parts
    // of consecutive lines, and handed on in their order (one after another
    // where no thread can be had).
    std::vector<std::string> linjer;
    g.fejl = lager_.gennemgaa([&](std::string_view tekst) { linjer.emplace_back(tekst); });
    // hardware_concurrency may return 0, which the clamp makes 1. With 8 cores, 1000 lines give
    // parts of 125, while 100 lines give 64 and 36, since del does not fall under 64.
    const std::size_t kerner = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    const std::size_t del = std::max<std::size_t>(64, (linjer.size() + kerner - 1) / kerner);
    // Declared after linjer, so it is destroyed first: should hver throw, the futures wait for
    // their running parts before the lines those parts refer to are gone. LaesTraening may run on
    // several threads at once here, but hver is called on the caller's thread, in order.
    std::vector<std::future<std::vector<Linjelaesning>>> dele;
    for (std::size_t fra = 0; fra < linjer.size(); fra += del)
        dele.push_back(std::async(std::launch::async | std::launch::deferred, [&linjer, fra, del] {
            std::vector<Linjelaesning> ud;
            for (std::size_t i = fra; i < std::min(linjer.size(), fra + del); ++i)
                ud.push_back(LaesTraening(linjer[i]));
            return ud;
        }));
    for (auto& d : dele)
        for (Linjelaesning& linje : d.get())
            tag(std::move(linje));
#endif
    return g;
}

std::vector<Traeningspost> Historikmodel::alle(Gennemgang* gennemgang) {
    std::vector<Traeningspost> ud;
    Gennemgang g = gennemgaa([&](const Traeningspost& t) { ud.push_back(t); });
    if (gennemgang != nullptr)
        *gennemgang = std::move(g);
    return ud;
}

Oversigt Historikmodel::udvikling() {
    Udviklingsbygger b;
    const Gennemgang g = gennemgaa([&](const Traeningspost& t) { b.tilfoej(t); });
    Oversigt o;
    o.udvikling = b.resultat();
    // Damaged lines leave ok true; a store that failed clears it, and the plots then cover what
    // was read before the failure.
    o.ok = g.fejl.empty();
    if (!o.ok)
        o.status = "Historikken kan ikke læses: "_w.str() + g.fejl;
    else if (!g.skader.empty())
        o.status = AntalTraeninger(g.traeninger) + " (" + beskadigede(g.skader.size()) +
                   " er sprunget over)";
    else
        o.status = AntalTraeninger(g.traeninger);
    return o;
}

std::string Historikmodel::eksporter(const std::function<void(std::string_view)>& skriv) {
    // The header goes out before the store is read, so on a failure skriv has already received a
    // partial file, and the returned sentence is what tells the caller.
    skriv(Hovedlinje() + "\n");
    const std::string fejl = lager_.gennemgaa([&](std::string_view linje) {
        std::string ud(linje);
        ud += '\n';
        skriv(ud);
    });
    return fejl.empty() ? fejl : "Historikken kan ikke læses: "_w.str() + fejl;
}

std::string Historikmodel::eksporterRegneark(const std::function<void(std::string_view)>& skriv) {
    skriv(RegnearkHoved());
    const Gennemgang g = gennemgaa([&](const Traeningspost& t) { skriv(RegnearkRaekke(t)); });
    return g.fejl.empty() ? g.fejl : "Historikken kan ikke læses: "_w.str() + g.fejl;
}

// Counts raw lines, unreadable ones too. The pass also sets what slet removes, since the store
// deletes what its last gennemgaa read, so the number asked about fits the deletion as long as no
// other reading comes between.
std::size_t Historikmodel::antal() {
    std::size_t n = 0;
    lager_.gennemgaa([&](std::string_view) { ++n; });
    return n;
}

std::string Historikmodel::SletTitel() {
    return "Slet min historik"_w.str();
}

std::string Historikmodel::SletSpoergsmaal(std::size_t antal) {
    return "Vil du slette din historik med "_w.str() + AntalTraeninger(antal) +
           "? Den kan ikke fås tilbage, medmindre du har gemt den som fil."_w.str();
}

std::string Historikmodel::IngenHistorik() {
    return "Du har ingen historik endnu."_w.str();
}

std::string Historikmodel::slet() {
    const std::string fejl = lager_.slet();
    return fejl.empty() ? fejl : "Historikken kunne ikke slettes: "_w.str() + fejl;
}

Indlaesning::Indlaesning(Historiklager& lager) : lager_(lager) {
    const std::string fejl = lager_.gennemgaa([&](std::string_view tekst) {
        const Linjelaesning linje = LaesTraening(tekst);
        if (linje.traening)
            kendte_.insert(std::hash<std::string>{}(kanonisk(*linje.traening)));
    });
    if (!fejl.empty())
        fejl_ = "Intet er indlæst: din egen historik kan ikke læses: "_w.str() + fejl;
}

bool Indlaesning::linje(std::string_view tekst) {
    // Counted before blank lines are skipped, so the numbers in the message match the file's own
    // lines.
    ++nummer_;
    if (!fejl_.empty())
        return false;
    if (tekst.find_first_not_of(" \t\r") == std::string_view::npos)
        return true;
    if (!hovedLaest_) {
        // The first line says whether the file is a history at all.
        const Laest hoved = Laes(tekst);
        if (hoved.status != Filstatus::Ok) {
            fejl_ = "Intet er indlæst: "_w.str() + Beskrivelse(hoved);
            return false;
        }
        hovedLaest_ = true;
        return true;
    }
    Linjelaesning linje = LaesTraening(tekst);
    if (!linje.traening) {
        skader_.push_back({nummer_, std::move(linje.grund)});
        return true;
    }
    std::string kanon = kanonisk(*linje.traening);
    // The insert also catches a training repeated within the file, not just one already kept.
    if (!kendte_.insert(std::hash<std::string>{}(kanon)).second)
        return true;
    ventende_.push_back({linje.traening->tidspunkt, std::move(kanon)});
    // 150 new trainings reach the store as 64, 64 and, from afslut, 22.
    if (ventende_.size() >= Skridt)
        fejl_ = gem();
    return fejl_.empty();
}

std::string Indlaesning::gem() {
    if (ventende_.empty())
        return {};
    const std::string fejl = lager_.tilfoej(ventende_);
    if (!fejl.empty())
        return (tilfoejet_ == 0 ? "Intet er indlæst: "_w.str()
                                : AntalTraeninger(tilfoejet_) +
                                      " er lagt til din historik, men ikke resten: "_w.str()) +
               fejl;
    // Raised only once the store has taken the batch, so a failure of the second batch reports 64
    // trainings added.
    tilfoejet_ += ventende_.size();
    ventende_.clear();
    return {};
}

Indlaesning::Udfald Indlaesning::afslut() {
    Udfald u;
    if (fejl_.empty() && !hovedLaest_)
        fejl_ = "Intet er indlæst: filen er tom"_w.str();
    if (fejl_.empty())
        fejl_ = gem();
    // Set on failure too, as earlier batches stay in the store.
    u.tilfoejet = tilfoejet_;
    u.sprungetOver = skader_.size();
    u.ok = fejl_.empty();
    if (!u.ok) {
        u.besked = fejl_;
        return u;
    }
    u.besked = AntalTraeninger(tilfoejet_) + " er lagt til din historik."_w.str();
    if (!skader_.empty())
        u.besked.append(" ")
            .append(beskadigede(skader_.size()))
            .append(" i filen er sprunget over: "_w.str())
            .append(naevn(skader_))
            .append(".");
    return u;
}

Indlaesning::Udfald Indlaesning::afbrydUlaeselig(const std::string& navn) {
    return afbryd(navn + " kunne ikke læses"_w.str());
}

std::string Indlaesning::Titel() {
    return "Indlæs historik"_w.str();
}

Indlaesning::Udfald Indlaesning::afbryd(const std::string& grund) {
    // Batches already stored stay; only the waiting trainings are dropped. An earlier fejl_ wins
    // over grund, since it tells what first stopped the import.
    ventende_.clear();
    if (fejl_.empty())
        fejl_ = (tilfoejet_ == 0 ? "Intet er indlæst: "_w.str()
                                 : AntalTraeninger(tilfoejet_) +
                                       " er lagt til din historik, men ikke resten: "_w.str()) +
                grund;
    Udfald u;
    u.tilfoejet = tilfoejet_;
    u.besked = fejl_;
    return u;
}

} // namespace vexa::historik
