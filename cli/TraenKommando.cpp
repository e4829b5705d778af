// vexanomi-cli traen: replays a training without a window. The events are
// what a student does in the windows; the training model that the program's
// windows use decides what follows, and each output line is what the windows
// then show.
#include "Inddata.h"
#include "JsonLaesning.h"
#include "Jsonlinjer.h"
#include "Kommando.h"
#include "Tilvalg.h"
#include "TraenUddata.h"
#include "Visning.h"

#include "history/Historikmodel.h"
#include "molekyle/MolfilLaesning.h"
#ifndef __EMSCRIPTEN__
#include "history/sqlite/SqliteLager.h"
#endif
#include "state/Windows1252.h"
#include "training/Aktivering.h"
#include "training/Traening.h"
#include "training/start/Startargumenter.h"
#include "training/views/Visningsposter.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexa::cli {

namespace {

using Json = nlohmann::json;

// The event names and members told here are matched as literal strings in Afspilning. A new or
// renamed event must change here, in the comparisons of behandl and in the list that its message
// for an unknown event gives.
const char* const Beskrivelse =
    "vexanomi-cli traen [options] < events.jsonl\n\n"
    "Replays a training as the program runs it, without a window: the main window,\n"
    "the top-ten dialog and the options dialog follow the same rules as in the\n"
    "program, and the countdown moves only by \"tik\" events. The program has just\n"
    "started (its countdown running) when the first event comes. Events, one JSON\n"
    "object per line:\n"
    "  {\"event\": \"nyt\"}                 the button \"Nyt stof\"\n"
    "  {\"event\": \"svar\", \"tekst\": T}    type T into the answer field, then OK\n"
    "  {\"event\": \"tegn\", \"molfile\": M} in a \"Tegn stoffet\" task, the drawing M (a\n"
    "                                   molfile) as the student's answer, then OK\n"
    "  {\"event\": \"stop\"}                the button \"Stop\"\n"
    "  {\"event\": \"tik\", \"antal\": N}     N seconds of the countdown (default 1)\n"
    "  {\"event\": \"vis_top10\"}           the button \"Vis top10\"\n"
    "  {\"event\": \"top10_navn\", \"tekst\": T}  type T into the top-ten dialog's name\n"
    "                                   field (at most 25 characters), then OK\n"
    "  {\"event\": \"top10_luk\"}           the top-ten dialog's button \"Luk\"\n"
    "  {\"event\": \"valg\", ...}           the options dialog: shown, then closed with OK,\n"
    "                                   or with \"Luk\" when \"luk\" is true. \"stofvalg\",\n"
    "                                   \"niveau\", \"tidsgraense\" (numbers as the options\n"
    "                                   below) and \"sidegrupper\" (an array of codes) are\n"
    "                                   what the student chooses; what is left out stays.\n"
    "                                   \"opgave\" (\"navn\", \"tegn\" or \"skiftevis\") is\n"
    "                                   \"Opgaven er:\", from the next task on.\n"
    "  {\"event\": \"mine_fejl\"}           the window \"Mine fejl\": the line gets the\n"
    "                                   member \"mine_fejl\", the hints earned with their\n"
    "                                   counts (most frequent first, equal counts in the\n"
    "                                   order they first came) and the compounds not\n"
    "                                   solved, of this training or, until it poses a\n"
    "                                   task, of the one that ended\n"
    "  {\"event\": \"oev_igen\"}            \"Øv dem igen\": poses the compounds not solved in\n"
    "                                   random order, for no points and with the countdown\n"
    "                                   waiting, until each is named rightly once; \"nyt\"\n"
    "                                   poses the next, \"stop\" ends the round\n"
    "A window that comes back to the front is activated as in the program: back in\n"
    "the main window from the top-ten or options dialog or \"Mine fejl\", the picture,\n"
    "the message lines and the answer field are cleared while an open task stays\n"
    "open.\n"
    "After each event one line shows the windows: the main window's \"Ros_Ris\",\n"
    "\"Ledetxt\", status panels \"Panel4\", \"Panel5\", \"Label4\", \"Label6\", the numbers\n"
    "\"Forsoeg\", \"MuligScore\", \"MuligTotal\", \"TotalScore\", \"RestTid\", whether the\n"
    "countdown runs (\"countdown\"), the task's \"name\", the picture's \"record\" (null\n"
    "when blank), whether \"OK_Kn\" and \"Stop_Kn\" are enabled and \"Edit1\" (the answer\n"
    "field) shown, its \"caret\" as placed at a fault (null when not), the control with\n"
    "the \"focus\" (\"Ny\" or \"Edit1\"), \"practise\" (what is left of a practise round,\n"
    "or null), and \"ScoreForm\": null, or while the top-ten dialog is open its\n"
    "\"Label1\", \"Label2\" (null when hidden), \"Edit1\" and \"focus\" (\"Annuller\" or\n"
    "\"Edit1\"). \"Topti\" (all 11 rows) is added when the table changed, and the\n"
    "options in force after a \"valg\". An event that the windows would not take (an\n"
    "answer or Stop with no task open, the top-ten dialog not open, text typed into\n"
    "a hidden field, nothing to practise) or a line that cannot be read is reported\n"
    "on standard error with its line number and changes nothing; the exit\n"
    "status is then 2. Blank lines are skipped. Each line is written out as soon\n"
    "as its event has been handled, so another program can drive the replay\n"
    "through a pipe, reading what it was shown before it writes the next event.\n"
    "With --historik FILE every training that ends (its time run out and \"nyt\"\n"
    "pressed, or cut short by a new training) is added to the history store FILE\n"
    "(made when missing), at the same moments and in the same kind of store as\n"
    "the program keeps the student's history, stamped with the time of day; runs\n"
    "at once, and the program, lose nothing. \"vexanomi-cli historik\" reads it.\n"
    "With --opgave tegn or skiftevis (or \"opgave\" in a \"valg\"), some or all tasks\n"
    "give the name and ask for the compound: each line then also tells whether the\n"
    "task asks for a drawing (\"drawing\"), and an answer to it is a \"tegn\" event.";

/// The training and its windows as the replay drives them.
class Afspilning {
  public:
    // The first window change runs through frem, so the activation rules see the main window shown
    // before the first event. The table is copied last: whatever start leaves in it is the
    // baseline, and the first line reports "Topti" only if its own event changed it.
    explicit Afspilning(VexaAlment& s) : s_(s), traening_(s, hoved_) {
        traening_.start();
        frem(Vindue::Hovedvindue, true);
        sidsteTabel_ = s_.Topti;
    }

    /// Handles one event line; returns the fault that refuses it, or writes
    /// the windows' state and returns an empty text.
    std::string behandl(const Json& linje, Jsonlinjer& ud);
    /// The trainings that ended since the last call.
    std::vector<Traeningspost> afsluttede() { return std::exchange(hoved_.Traeninger, {}); }

  private:
    // Each handler returns an empty text when the event was taken, otherwise the reason it was
    // refused. The refusals stand before the first window change and the first action on
    // traening_, which is how a refused line changes nothing; a new check belongs there too.
    std::string svar(const Json& linje);
    std::string tegn(const Json& linje);
    std::string stop();
    std::string tik(const Json& linje);
    std::string toptiNavn(const Json& linje);
    std::string toptiLuk();
    std::string valg(const Json& linje);
    std::string oevIgen();

    /// `v` comes to the front, shown by the program (`vist`) or clicked
    /// into by the student: the main window and the top-ten dialog are
    /// activated as the rule says.
    void frem(Vindue v, bool vist = false) {
        // forrest_ is set before the rules are asked, and svar and toptiNavn read it later to
        // foresee whether a return to their window will work out its fields afresh.
        forrest_ = v;
        // Both rules are told of each window that comes forward, also when it is not their own, so
        // neither call may be skipped for the other's window. The model is told of an activation
        // only when the rule answers true.
        if (vist ? hovedregel_.vist(v) : hovedregel_.frem(v))
            traening_.hovedvindueAktiveret();
        if (vist ? toptiregel_.vist(v) : toptiregel_.frem(v))
            traening_.toptiAktiveret(topti_);
    }
    /// The student clicks into the main window, or a dialog of the program
    /// closed and the main window comes back to the front.
    void tilHovedvinduet() { frem(Vindue::Hovedvindue); }
    /// The top-ten dialog comes to the front when the model asked for it.
    void visToptiHvisBedt() {
        if (!hoved_.ToptiBedt)
            return;
        // The request is used up here; left set, it would open the dialog again after the next
        // "nyt" or "vis_top10".
        hoved_.ToptiBedt = false;
        // toptiNavn reads Lukket after OK to learn whether the dialog closed. A true left from an
        // earlier dialog would send the main window to the front while this one is still open.
        topti_.Lukket = false;
        frem(Vindue::Topti, true);
    }
    void tilTopti() { frem(Vindue::Topti); }

    // Held by reference, so the state must outlive the replay; KoerTraen creates it first and
    // therefore destroys it last.
    VexaAlment& s_;
    // Members are initialised in the order of declaration, and traening_ is constructed with
    // hoved_, so hoved_ has to stay above it.
    Hovedpost hoved_;
    Toptipost topti_;
    Traening traening_;
    Vindue forrest_ = Vindue::Hovedvindue;
    Aktivering hovedregel_{Vindue::Hovedvindue};
    Aktivering toptiregel_{Vindue::Topti};
    // The table as it was after the last accepted event, kept as a copy because the model works on
    // s_.Topti itself.
    ToptiTabel sidsteTabel_{};
};

// Returns the fault, or an empty text when ud has been set. A member that holds "" is accepted as
// an empty answer, while a missing member is refused; on refusal ud is left as it was.
std::string laesTekst(const Json& linje, const char* navn, std::string& ud) {
    const Json* v = Felt(linje, navn);
    if (v == nullptr)
        return std::string("field \"") + navn + "\" is missing";
    if (!v->is_string())
        return std::string(navn) + " must be a string";
    // get_ptr gives a null pointer for another type, so the string check must stay ahead of this
    // dereference. The conversion is done here once, and the handlers pass the text on as it is.
    ud = fraUtf8(*v->get_ptr<const std::string*>());
    return {};
}

std::string Afspilning::behandl(const Json& linje, Jsonlinjer& ud) {
    const Json* begivenhed = Felt(linje, "event");
    if (begivenhed == nullptr)
        return "field \"event\" is missing";
    if (!begivenhed->is_string())
        return "event must be a string";
    const std::string navn = *begivenhed->get_ptr<const std::string*>();
    std::string fejl;
    if (navn == "nyt") {
        // Coming to the front may clear the picture, the message lines and the answer field, so it
        // has to happen before nytStof. In the reverse order the task just posed would be wiped.
        tilHovedvinduet();
        traening_.nytStof();
        // Looked at after the model has returned, since it is the model's call that sets the
        // request. The dialog then comes in front of the main window, and the line written below
        // already shows it open.
        visToptiHvisBedt();
    } else if (navn == "svar") {
        fejl = svar(linje);
    } else if (navn == "tegn") {
        fejl = tegn(linje);
    } else if (navn == "stop") {
        fejl = stop();
    } else if (navn == "tik") {
        fejl = tik(linje);
    } else if (navn == "vis_top10") {
        tilHovedvinduet();
        traening_.visTop10();
        visToptiHvisBedt();
    } else if (navn == "top10_navn") {
        fejl = toptiNavn(linje);
    } else if (navn == "top10_luk") {
        fejl = toptiLuk();
    } else if (navn == "valg") {
        fejl = valg(linje);
    } else if (navn == "mine_fejl") {
        // The window comes to the front; leaving it activates the main window.
        frem(Vindue::MineFejl, true);
    } else if (navn == "oev_igen") {
        fejl = oevIgen();
    } else {
        return "unknown event \"" + navn +
               "\" (nyt, svar, tegn, stop, tik, vis_top10, top10_navn, top10_luk, valg, mine_fejl, "
               "oev_igen)";
    }
    // A refused event leaves here, so it writes no line and the copy of the table stays as it was.
    if (!fejl.empty())
        return fejl;
    // Compared by content with the copy from the last accepted event, then copied anew, so one
    // change to the table is reported in one line and not again in the next.
    const bool nyTabel = !(s_.Topti == sidsteTabel_);
    sidsteTabel_ = s_.Topti;
    // The options are added after a "valg" whether it ended with OK or with "Luk", so the reader
    // sees what is in force in both cases.
    SkrivTraening(ud, navn, {traening_, hoved_, topti_},
                  {.tabel = nyTabel, .valg = navn == "valg", .fejl = navn == "mine_fejl"});
    return {};
}

std::string Afspilning::svar(const Json& linje) {
    std::string tekst;
    if (auto fejl = laesTekst(linje, "tekst", tekst); !fejl.empty())
        return fejl;
    // The model is asked, not the window's OKAktiv, so the test holds whichever window is in
    // front.
    if (traening_.opgave() != Opgavetilstand::Aaben)
        return "OK is disabled: no task is open";
    if (traening_.tegneopgave())
        return "the task asks for a drawing: answer it with a \"tegn\" event";
    // Coming back from another window hides the answer field; Enter then
    // checks it empty.
    const bool feltVist = forrest_ == Vindue::Hovedvindue && hoved_.SvarfeltVist;
    // Both halves of feltVist are needed. After "valg" the main window is already back in front
    // and SvarfeltVist alone tells; after "mine_fejl" SvarfeltVist may still be true, but forrest_
    // is MineFejl and the return below would hide the field. Text is then refused, while an empty
    // answer goes through.
    if (!feltVist && !tekst.empty())
        return "the answer field is hidden (another window was in front since the task was "
               "posed), so only an empty answer can be checked";
    tilHovedvinduet();
    traening_.testSvar(tekst);
    return {};
}

std::string Afspilning::tegn(const Json& linje) {
    const Json* molfil = Felt(linje, "molfile");
    if (molfil == nullptr)
        return "field \"molfile\" is missing";
    if (!molfil->is_string())
        return "molfile must be a string";
    if (traening_.opgave() != Opgavetilstand::Aaben)
        return "OK is disabled: no task is open";
    if (!traening_.tegneopgave())
        return "the task asks for the name: answer it with a \"svar\" event";
    molekyle::Molfilfejl fejl;
    // Read before the main window comes forward, so that an unreadable molfile leaves the windows
    // untouched. Unlike the text of "svar", the molfile goes to the reader as it stands in the
    // JSON, without fraUtf8.
    const auto m = molekyle::LaesMolfil(*molfil->get_ptr<const std::string*>(), fejl);
    if (!m)
        return "the molfile cannot be read: line " + std::to_string(fejl.linje) + ": " +
               tilUtf8(fejl.grund);
    tilHovedvinduet();
    traening_.testTegning(*m);
    return {};
}

std::string Afspilning::stop() {
    if (traening_.opgave() != Opgavetilstand::Aaben)
        return "Stop is disabled: no task is open";
    // The click on the button brings the window forward first, so any clearing by the activation
    // is done before stop acts on the task.
    tilHovedvinduet();
    traening_.stop();
    return {};
}

// Time passes whichever window is in front, so this handler moves no window to the front and needs
// no open task.
std::string Afspilning::tik(const Json& linje) {
    std::int64_t antal = 1;
    if (Felt(linje, "antal") != nullptr)
        if (auto fejl = LaesHeltal(linje, "antal", 1, 1000000, antal); !fejl.empty())
            return fejl;
    // The model counts one second per call. With "antal" 5 it is called five times, just as by
    // five single events, but only the state after the fifth is written out. The upper limit on
    // "antal" bounds this loop.
    for (std::int64_t i = 0; i < antal; ++i)
        traening_.tik();
    return {};
}

std::string Afspilning::toptiNavn(const Json& linje) {
    std::string tekst;
    if (auto fejl = laesTekst(linje, "tekst", tekst); !fejl.empty())
        return fejl;
    if (!traening_.toptiAaben())
        return "the top-ten dialog is not open";
    // Brought to the front, the dialog works out afresh whether the field is there.
    const bool feltVist =
        forrest_ == Vindue::Topti ? topti_.NavnefeltVist : traening_.kommerPaaListen();
    // Decided before tilTopti, because bringing the dialog forward could already change what it
    // shows. Without a name field OK can still be pressed, so an empty text is let through.
    if (!feltVist && !tekst.empty())
        return "the top-ten dialog shows no name field: the total does not enter the list";
    tilTopti();
    traening_.toptiOK(topti_, tekst);
    // OK need not close the dialog, so the post is asked. While it stays open it also stays in
    // front, and the next "top10_navn" reads NavnefeltVist directly.
    if (topti_.Lukket)
        tilHovedvinduet();
    return {};
}

// "Luk" ends the dialog without a condition, so the main window comes forward here without asking
// Lukket as toptiNavn does.
std::string Afspilning::toptiLuk() {
    if (!traening_.toptiAaben())
        return "the top-ten dialog is not open";
    tilTopti();
    traening_.toptiLuk(topti_);
    tilHovedvinduet();
    return {};
}

// Works in two halves: first each member is read and checked into a local value, then the dialog
// is opened, filled in and closed. A return with a fault is possible only in the first half, and
// the second relies on the values having been checked.
std::string Afspilning::valg(const Json& linje) {
    // Everything is read before the dialog opens, so that a refused line
    // changes nothing.
    // Any whole number is read, so that a value the dialog cannot set gets
    // the message that says which values it can.
    constexpr std::int64_t lavest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hoejest = std::numeric_limits<std::int32_t>::max();
    // -1 stands for "not given", because 0 is itself a valid choice here. The check below lets no
    // negative number through, so the two cannot be confused.
    std::int64_t stofvalg = -1;
    if (Felt(linje, "stofvalg") != nullptr) {
        if (auto fejl = LaesHeltal(linje, "stofvalg", lavest, hoejest, stofvalg); !fejl.empty())
            return fejl;
        if (!ErStofvalg(stofvalg))
            return "stofvalg must be 0..11 or 17..28";
    }
    // Here 0 can mean "not given", as it is not among the levels the check accepts; the same holds
    // for the time limit.
    std::int64_t niveau = 0;
    if (Felt(linje, "niveau") != nullptr) {
        if (auto fejl = LaesHeltal(linje, "niveau", lavest, hoejest, niveau); !fejl.empty())
            return fejl;
        if (!ErNiveau(niveau))
            return "niveau must be 1, 2 or 4";
    }
    std::int64_t tid = 0;
    if (Felt(linje, "tidsgraense") != nullptr) {
        if (auto fejl = LaesHeltal(linje, "tidsgraense", lavest, hoejest, tid); !fejl.empty())
            return fejl;
        if (!ErTidsgraense(tid))
            return "tidsgraense must be 300, 600 or 900";
    }
    // The optional tells a missing member from an empty array: the first keeps the side groups the
    // dialog shows, the second switches all thirteen off.
    std::optional<IndeksTabel<bool, 1, 13>> sidegrupper;
    if (const Json* v = Felt(linje, "sidegrupper"); v != nullptr) {
        constexpr const char* kunKoder = "sidegrupper must be an array of side-group codes 1..13";
        if (!v->is_array())
            return kunKoder;
        // Starts with all codes off, so the array is the whole new choice and not an addition to
        // the old one. A code given twice does no harm.
        IndeksTabel<bool, 1, 13> valgt{};
        for (const Json& kode : *v) {
            // Every number counts by the double it denotes (3 and 3.0 alike),
            // and the range comes first: a double outside it has no int value.
            const double d = kode.is_number() ? kode.get<double>() : 0.5;
            // Something that is not a number has become 0.5 and fails the first test, as 3.7 does.
            // 1e300 equals its own floor and is stopped by the range before the cast; 14 gets
            // through to ErSidegruppekode and is refused there. 3.0 passes as code 3.
            if (d != std::floor(d) || d < lavest || d > hoejest ||
                !ErSidegruppekode(static_cast<std::int64_t>(d)))
                return kunKoder;
            valgt[static_cast<int>(d)] = true;
        }
        sidegrupper = valgt;
    }
    std::optional<Opgaveart> opgave;
    if (const Json* v = Felt(linje, "opgave"); v != nullptr) {
        // The assignment inside the condition is intended: it runs only for a string, and an
        // unknown word leaves opgave empty and is refused.
        if (!v->is_string() || !(opgave = LaesOpgaveart(*v->get_ptr<const std::string*>())))
            return "opgave must be \"navn\", \"tegn\" or \"skiftevis\"";
    }
    bool luk = false;
    if (const Json* v = Felt(linje, "luk"); v != nullptr) {
        if (!v->is_boolean())
            return "luk must be true or false";
        luk = *v->get_ptr<const bool*>();
    }

    // The menu item is in the main window, which comes to the front first.
    tilHovedvinduet();
    // The dialog counts as shown by the program, which tells the rules that the main window has
    // left the front. That is why the return at the end can activate it again.
    frem(Vindue::Valg, true);
    Valgpost dialog;
    // Fills the fresh dialog post from the model before anything is chosen, so what the event
    // leaves out keeps the value found there.
    traening_.valgAktiveret(dialog);
    if (stofvalg >= 0) {
        const Klassevalg klasse = KlassevalgFra(static_cast<int>(stofvalg));
        traening_.klasseValgt(dialog, klasse.k, klasse.kunDenne);
    }
    // Copied after klasseValgt, so that whatever the choice of class changed in the dialog is
    // included. The members named in the event are then laid over the copy and win.
    Startvalg valgt = dialog.Valgt;
    if (niveau != 0)
        valgt.niveauEmne = NiveauEmne(static_cast<int>(niveau));
    if (tid != 0)
        valgt.tidEmne = TidEmne(static_cast<std::int32_t>(tid));
    if (sidegrupper)
        valgt.sidegrupper = *sidegrupper;
    if (opgave)
        valgt.opgaveEmne = static_cast<int>(*opgave);
    // valgLuk is not given valgt, so with "luk" true the level, time limit, side groups and kind
    // of task are checked but not handed to the model. The choice of class has by then been made
    // in the dialog all the same.
    if (luk)
        traening_.valgLuk(dialog);
    else
        traening_.valgOK(dialog, valgt);
    tilHovedvinduet();
    return {};
}

std::string Afspilning::oevIgen() {
    // Asked of the same overview that "mine_fejl" prints under "unsolved", so a round can be
    // started exactly when that list is not empty.
    if (traening_.fejloversigt().uloeste.empty())
        return "there is nothing to practise: no compound was left unsolved";
    // The round's first task is posed in the main window, which comes to
    // the front first.
    tilHovedvinduet();
    traening_.oevIgen();
    return {};
}

} // namespace

int KoerTraen(std::span<const std::string> argumenter) {
    Kommandolinje linje;
    linje.tilfoej(
        {{"historik"}, "Add every training that ends to this history store (SQLite).", "FILE"});
    linje.tilfoej({{"opgave"}, "What the tasks ask: navn, tegn or skiftevis.", "O"});
    auto s = std::make_unique<VexaAlment>();
    // A value here is the exit status with which the command ends at once. The options must be
    // registered before this call, as it is given the command line to work on.
    if (const auto stop = Forbered(linje, argumenter, Beskrivelse, *s))
        return *stop;
    // Set before the replay is constructed, because its constructor starts the training. White
    // space around the word is dropped, so " tegn " is accepted.
    if (linje.erSat("opgave")) {
        const auto opgave = LaesOpgaveart(UdenOmgivendeBlanktegn(linje.vaerdi("opgave")));
        if (!opgave)
            return ForkertTilvalg(linje, "--opgave must be navn, tegn or skiftevis");
        s->Opgave = *opgave;
    }
    const bool medHistorik = linje.erSat("historik");
    const std::string historikNavn = linje.vaerdi("historik");
    if (medHistorik && historikNavn.empty())
        return ForkertTilvalg(linje, "--historik needs a file name");
    // Stays null without --historik; the loop below then drops the trainings that end.
    std::unique_ptr<historik::Historiklager> lager;
    if (medHistorik) {
#ifdef __EMSCRIPTEN__
        return ForkertTilvalg(linje, "--historik needs the native tool: its store is SQLite");
#else
        // Opened before the first event is read, so a store that cannot be used ends the command
        // with no output lines. The pointer keeps its own type until fejl has been asked and is
        // then handed over to lager.
        auto sqlite = std::make_unique<historik::SqliteLager>(std::filesystem::path(historikNavn));
        if (!sqlite->fejl().empty()) {
            Skriv(stderr, "vexanomi-cli traen: " + tilUtf8(sqlite->fejl()) + "\n");
            return UdfaldForkertTilvalg;
        }
        lager = std::move(sqlite);
#endif
    }

    Jsonlinjer ud;
    Afspilning afspilning(*s);
    // Turns false at the first training that could not be stored and stays so. The replay itself
    // goes on, but later trainings are skipped and the exit status tells of the failure.
    bool skrevet = true;
    const int udfald = BehandlLinjer([&](const Json& begivenhed) -> std::string {
        std::string fejl = afspilning.behandl(begivenhed, ud);
        // Fetched after each event, also without a store, because fetching is what empties the
        // list in the window post; otherwise it would grow for as long as the replay runs.
        for (Traeningspost& post : afspilning.afsluttede()) {
            if (!lager || !skrevet)
                continue;
            const std::string ikkeGemt = historik::Historikmodel(*lager).optegn(std::move(post));
            if (!ikkeGemt.empty()) {
                // Written before is kept; nothing more is added after a failure.
                ud.toem();
                // The output was emptied just above, so the lines of earlier events are out before
                // this message. It is written once at most, as skrevet then skips the rest.
                Skriv(stderr, "vexanomi-cli traen: " + visFilnavn(historikNavn) + ": " +
                                  tilUtf8(ikkeGemt) + "\n");
                skrevet = false;
            }
        }
        // Written out at once: a program that drives the replay through a
        // pipe reads the compound it was shown before it types the answer.
        ud.toem();
        return fejl;
    });
    // A failed store outweighs the result of the lines, even if some of them were refused as well.
    // A training still running when the input ends is not stored, since only ended ones are handed
    // over.
    return skrevet ? udfald : UdfaldForkertTilvalg;
}

} // namespace vexa::cli
