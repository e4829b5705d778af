// The student's history as the program, the page and the tool see it: a
// training recorded as it ends, "Min udvikling" read a training at a time,
// the history exported as the exchange file or the spreadsheet, a file
// imported into it, and the history deleted, each with the sentences the
// student reads. The front ends show these sentences and move bytes to and
// from files; every rule of the flows is here.
#pragma once

#include "Historik.h"
#include "Historiklager.h"
#include "Udvikling.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vexa::historik {

/// The title of the history's message boxes.
std::string HistorikTitel();
/// "1 træning", "2 træninger".
std::string AntalTraeninger(std::size_t n);

struct Gennemgang {
    std::size_t traeninger = 0;
    /// The kept lines that could not be read, numbered as the exported file
    /// numbers them (its header is line 1).
    std::vector<Skade> skader;
    /// Why the history could not be read at all; empty when it could.
    std::string fejl;
};

/// "Min udvikling": the numbers of the plots and the line under them.
struct Oversigt {
    Udvikling udvikling;
    /// "12 træninger", "… (2 beskadigede linjer er sprunget over)", or
    /// "Historikken kan ikke læses: …".
    std::string status;
    bool ok = true;
};

class Historikmodel {
  public:
    explicit Historikmodel(Historiklager& lager) : lager_(lager) {}

    /// A training ended: stamped with the local time of day and kept. Empty
    /// when kept, otherwise the whole sentence to show.
    std::string optegn(Traeningspost post);

    /// Every kept training that can be read, oldest first, one at a time.
    Gennemgang gennemgaa(const std::function<void(const Traeningspost&)>& hver);
    /// Every kept training in one list (the tool's commands, the tests).
    std::vector<Traeningspost> alle(Gennemgang* gennemgang = nullptr);
    Oversigt udvikling();

    /// "Gem min historik…" as the exchange file: its header and then every
    /// kept line as it is kept (one this version cannot read included), each
    /// handed to `skriv` with its line break. Empty when done, otherwise the
    /// sentence to show.
    std::string eksporter(const std::function<void(std::string_view)>& skriv);
    /// The same as the spreadsheet, a row per training that can be read.
    std::string eksporterRegneark(const std::function<void(std::string_view)>& skriv);

    /// "Slet min historik": the kept trainings (lines), the question to ask
    /// before them, or the notice that there is nothing to delete.
    std::size_t antal();
    static std::string SletTitel();
    static std::string SletSpoergsmaal(std::size_t antal);
    static std::string IngenHistorik();
    /// Empty when deleted, otherwise the sentence to show.
    std::string slet();

    Historiklager& lager() { return lager_; }

  private:
    Historiklager& lager_;
};

/// "Indlæs historik…": a file merged into the kept history, fed a line at a
/// time, so that neither is held whole. A training already kept (the same
/// file read twice, a history moved back and forth between the program and
/// the page) is not added again; the kept lines are never touched, those
/// this version cannot read included; a damaged line of the file is named
/// and passed over.
class Indlaesning {
  public:
    /// Reads what `lager` keeps, to know the trainings already there.
    explicit Indlaesning(Historiklager& lager);

    /// The file's next line, without its line break. False once the file is
    /// known to be no history this version reads: stop feeding it.
    bool linje(std::string_view linje);

    struct Udfald {
        bool ok = false;
        /// Trainings added, and damaged lines of the file passed over.
        std::size_t tilfoejet = 0;
        std::size_t sprungetOver = 0;
        /// The sentence to show: what was added and which lines were
        /// passed over, or why nothing was.
        std::string besked;
    };
    /// The file ended: the new trainings kept. Call once.
    Udfald afslut();
    /// The file could not be read to its end: nothing more is added.
    Udfald afbryd(const std::string& grund);
    /// The same for the file named `navn` (Windows-1252), which could not be
    /// read.
    Udfald afbrydUlaeselig(const std::string& navn);
    /// The title of the import's dialogs and of its message.
    static std::string Titel();

  private:
    std::string gem();

    Historiklager& lager_;
    std::unordered_set<std::size_t> kendte_;
    std::vector<Lagerlinje> ventende_;
    std::size_t tilfoejet_ = 0;
    int nummer_ = 0;
    bool hovedLaest_ = false;
    std::string fejl_;
    std::vector<Skade> skader_;
};

} // namespace vexa::historik
