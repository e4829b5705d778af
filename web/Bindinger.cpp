// What the page reaches of the core: one training driven by the page's
// windows, its pictures, the top-ten table as the top-ten file's bytes, and
// the student's history as the history file's text.
// Texts cross to JavaScript as UTF-8; the core keeps its Windows-1252.
#include "Historikside.h"
#include "Traeningsside.h"
#include "history/Historik.h"
#include "training/Aktivering.h"

#include <emscripten/bind.h>

// The block becomes a static initialiser, so every name below is on the module object as soon as
// the runtime has started. The quoted names are the contract with the page's JavaScript: a C++
// method can be renamed freely as long as its string stays, whereas a changed string still
// compiles and fails only when the page calls it. Each member is given as a plain pointer, so
// adding an overload of a bound method makes its line ambiguous until the overload is picked
// explicitly.
EMSCRIPTEN_BINDINGS(vexanomi) {
    using vexa::web::Traeningsside;
    // The page makes the object with `new`, giving a number and three JavaScript values. The
    // object itself lives in the module's memory, which JavaScript's garbage collector does not
    // manage, so it stays until the page calls `delete()` on it. An `emscripten::val` holds a
    // handle to its JavaScript value, which keeps that value reachable for as long as C++ keeps
    // the `val`.
    emscripten::class_<Traeningsside>("Traeningsside")
        .constructor<std::uint32_t, emscripten::val, emscripten::val, emscripten::val>()
        .function("anvendStartbetingelser", &Traeningsside::anvendStartbetingelser)
        .function("start", &Traeningsside::start)
        .function("hovedvindueAktiveret", &Traeningsside::hovedvindueAktiveret)
        .function("nytStof", &Traeningsside::nytStof)
        .function("testSvar", &Traeningsside::testSvar)
        .function("stop", &Traeningsside::stop)
        .function("tegneopgave", &Traeningsside::tegneopgave)
        .function("byggerStart", &Traeningsside::byggerStart)
        .function("byggerValg", &Traeningsside::byggerValg)
        .function("byggerTast", &Traeningsside::byggerTast)
        .function("byggerFortryd", &Traeningsside::byggerFortryd)
        .function("byggerMarkering", &Traeningsside::byggerMarkering)
        .function("byggerGaelder", &Traeningsside::byggerGaelder)
        .function("byggerRamt", &Traeningsside::byggerRamt)
        .function("byggerPil", &Traeningsside::byggerPil)
        .function("byggerPlads", &Traeningsside::byggerPlads)
        .function("tegnBygger", &Traeningsside::tegnBygger)
        .function("testTegning", &Traeningsside::testTegning)
        .function("visLoesning", &Traeningsside::visLoesning)
        .function("loesning", &Traeningsside::loesning)
        .function("tegnLoesningstrin", &Traeningsside::tegnLoesningstrin)
        .function("visTop10", &Traeningsside::visTop10)
        .function("tik", &Traeningsside::tik)
        .function("ventendeVindue", &Traeningsside::ventendeVindue)
        .function("skiftSkrivemaade", &Traeningsside::skiftSkrivemaade)
        .function("indsaet", &Traeningsside::indsaet)
        .function("overskrivning", &Traeningsside::overskrivning)
        .function("toptiAktiveret", &Traeningsside::toptiAktiveret)
        .function("toptiOK", &Traeningsside::toptiOK)
        .function("toptiLuk", &Traeningsside::toptiLuk)
        .function("valgAktiveret", &Traeningsside::valgAktiveret)
        .function("klasseValgt", &Traeningsside::klasseValgt)
        .function("valgOK", &Traeningsside::valgOK)
        .function("valgLuk", &Traeningsside::valgLuk)
        .function("tegn", &Traeningsside::tegn)
        .function("staaende", &Traeningsside::staaende)
        .function("tegnSidegrupper", &Traeningsside::tegnSidegrupper)
        .function("tegnFunktionelleGrupper", &Traeningsside::tegnFunktionelleGrupper)
        .function("fejloversigt", &Traeningsside::fejloversigt)
        .function("oevIgen", &Traeningsside::oevIgen)
        .function("fejloversigtLukket", &Traeningsside::fejloversigtLukket)
        .function("udsnit", &Traeningsside::udsnit)
        .function("udsnitUloest", &Traeningsside::udsnitUloest)
        .function("tegnUloest", &Traeningsside::tegnUloest)
        .function("udsnitForkert", &Traeningsside::udsnitForkert)
        .function("tegnForkert", &Traeningsside::tegnForkert)
        .function("tegnLogo", &Traeningsside::tegnLogo)
        .function("tegnHistorik", &Traeningsside::tegnHistorik)
        .function("heleHistorikkensHoejde", &Traeningsside::heleHistorikkensHoejde)
        .function("tegnHeleHistorikken", &Traeningsside::tegnHeleHistorikken)
        .function("historikEksport", &Traeningsside::historikEksport)
        .function("indlaesBegynd", &Traeningsside::indlaesBegynd)
        .function("indlaesLinje", &Traeningsside::indlaesLinje)
        .function("indlaesSlut", &Traeningsside::indlaesSlut)
        .function("indlaesAfbryd", &Traeningsside::indlaesAfbryd)
        .function("sletSpoergsmaal", &Traeningsside::sletSpoergsmaal)
        .function("sletHistorik", &Traeningsside::sletHistorik)
        .function("svageSider", &Traeningsside::svageSider)
        .function("svageSiderFor", &Traeningsside::svageSiderFor)
        .function("svageSiderSvar", &Traeningsside::svageSiderSvar)
        .function("visListe", &Traeningsside::visListe)
        .function("toptiBytes", &Traeningsside::toptiBytes)
        .function("indlaesGemtTopti", &Traeningsside::indlaesGemtTopti)
        .function("foreslaaetFilnavn", &Traeningsside::foreslaaetFilnavn)
        .function("gemScorefil", &Traeningsside::gemScorefil)
        .function("aabnScorefil", &Traeningsside::aabnScorefil)
        .function("tegnToptiudskrift", &Traeningsside::tegnToptiudskrift);
    // The rule of when a window of the page is shown afresh; the windows by
    // the names the page gives them.
    emscripten::enum_<vexa::Vindue>("Vindue")
        .value("hoved", vexa::Vindue::Hovedvindue)
        .value("topti", vexa::Vindue::Topti)
        .value("valg", vexa::Vindue::Valg)
        .value("hjlp1", vexa::Vindue::Sidegrupper)
        .value("hjlp2", vexa::Vindue::Funktionsgrupper)
        .value("about", vexa::Vindue::Om)
        .value("fejl", vexa::Vindue::MineFejl)
        .value("stort", vexa::Vindue::StortStof)
        .value("udvikling", vexa::Vindue::MinUdvikling)
        .value("loesning", vexa::Vindue::Loesning);
    // The constructor with a window is the only one bound, so an object cannot be made without
    // saying which window it is for. The argument has to be a member of the enum above, such as
    // `Vindue.topti`; the bare text "topti" is not converted. Like the training object it is owned
    // by the page and released with `delete()`.
    emscripten::class_<vexa::Aktivering>("Aktivering")
        .constructor<vexa::Vindue>()
        .function("vist", &vexa::Aktivering::vist)
        .function("frem", &vexa::Aktivering::frem);
    // From here on come free functions and one constant, which need no training object: the page
    // can use them before it has made one, for instance while it builds its windows.
    emscripten::function("skaermtilpasning", &vexa::web::Skaermtilpasning);
    emscripten::function("scorefilStoerrelse", &vexa::web::ScorefilStoerrelse);
    emscripten::function("valgtekster", &vexa::web::Valgtekster);
    emscripten::function("fejlvinduetekster", &vexa::web::Fejlvinduetekster);
    emscripten::function("loesningstekster", &vexa::web::Loesningstekster);
    // The positions in the `start` and `palet` arrays of the answer are the numbers
    // `Byggerside::start` and `Byggerside::valg` take, so the page must keep the order when it
    // makes its buttons.
    emscripten::function("byggervalg", &vexa::web::Byggervalg);
    // A constant is a property of the module and not a function, so it is read without
    // parentheses. Taking the limit from here keeps the page from holding a copy that could drift
    // from the core's.
    emscripten::constant("maksToptiNavn", vexa::MaksToptiNavn);
    // Gives an empty string for a line that cannot be read as a training, so the caller tests for
    // that and need not catch anything.
    emscripten::function("historikTidspunkt", &vexa::web::HistorikTidspunkt);
    // Only puts the question together: null means there is nothing to ask, and moving or leaving
    // the text is up to the caller.
    emscripten::function("fremmedGammelHistorik", &vexa::web::FremmedGammelHistorik);
}
