/*
 * Joins the page to the training: it holds the state, the training, its windows and the history,
 * and turns values between JavaScript and C++, texts between UTF-8 and Windows-1252. Actions go
 * from the page to the training, which answers through the window objects; pictures are drawn when
 * the page asks, from what those windows and the state hold. Drawing and cropping come in pairs
 * that must use the same geometry and formula. Two pairs depend on an earlier call: `fejloversigt`
 * stores the wrong answers that are drawn by index, and `loesning` stores the solution whose steps
 * `tegnLoesningstrin` draws.
 */
#include "Traeningsside.h"

#include "Historikside.h"

#include "drawing/common/Formeludsnit.h"
#include "drawing/common/Skaermtilpasning.h"
#include "drawing/condensed/TegnStof.h"
#include "drawing/feedback/DitNavnbillede.h"
#include "drawing/overviews/Logo.h"
#include "drawing/overviews/Oversigtsbilleder.h"
#include "drawing/sheets/Toptiudskrift.h"
#include "drawing/skeletal/Loesningstegning.h"
#include "state/Windows1252.h"
#include "topten/Scorefilnavn.h"
#include "topten/ToptiFil.h"
#include "training/Overskrivning.h"
#include "training/Toptiregler.h"
#include "training/start/Startargumenter.h"
#include "training/texts/Fejloversigtstekster.h"
#include "training/texts/Loesningstekster.h"
#include "training/texts/Valgtekster.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace vexa::web {

using emscripten::val;

namespace {

// The common shape of an answer to the page: `udfald` is always there, `tekst` only when there is
// something to say, so the page must allow for its absence.
val udfald(const char* art, const std::string& tekstCp1252 = {}) {
    val u = val::object();
    u.set("udfald", std::string(art));
    if (!tekstCp1252.empty())
        u.set("tekst", tilUtf8(tekstCp1252));
    return u;
}

/// A box of the file menu for the page: its kind, title and text.
val somUdfald(const Filbesked& besked) {
    val u = udfald(besked.art == Filbesked::Art::Advarsel ? "advarsel" : "fejl", besked.tekst);
    u.set("titel", tilUtf8(besked.titel()));
    return u;
}

// Copies the numbers into memory of the module's own, so the result doesn't depend on the
// JavaScript array afterwards. It needs an actual array; `aabnScorefil` sorts out null and
// undefined before calling it.
std::vector<unsigned char> bytesFra(const val& bytes) {
    return emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. `lager_` must come
// before `hoved_`, whose initialiser moves the handle that `historikLager` is read from, and the
// store, model, state and window must each exist before the member built on them.
Traeningsside::Traeningsside(std::uint32_t seed, val hoved, val topti, val valg)
    : lager_(hoved["historikLager"]), model_(lager_), historik_(model_), hoved_(std::move(hoved)),
      topti_(std::move(topti)), valg_(std::move(valg)), traening_(s_, hoved_) {
    // Has to be done before a training ends, since `traeningSlut` records nothing while the window
    // has no history.
    hoved_.brugHistorik(model_);
    // The browser's downloads have no folder of their own to be kept to.
    StartTrin(s_, seed, "");
}

// Takes an array of [name, value or null, text as written] and returns "" or the message to show.
// One refused pair is enough for none of them to be applied, so the state is never changed by half
// an address.
std::string Traeningsside::anvendStartbetingelser(val parametre) {
    // The pairs' texts in Windows-1252, all made before any is pointed to.
    struct Par {
        std::string navn;
        std::optional<std::string> vaerdi;
        std::string skrevet;
    };
    // Two passes, because a growing vector moves its strings, and the characters of a short string
    // lie inside the string object. A view taken in the first loop could point at the old place
    // after the next push_back.
    std::vector<Par> tekster;
    const auto antal = parametre["length"].as<unsigned>();
    for (unsigned i = 0; i < antal; ++i) {
        const val p = parametre[i];
        Par par{fraUtf8(p[0].as<std::string>()), std::nullopt, fraUtf8(p[2].as<std::string>())};
        // Null means a name without a value and stays nullopt, which differs from a value that is
        // present but empty.
        if (!p[1].isNull())
            par.vaerdi = fraUtf8(p[1].as<std::string>());
        tekster.push_back(std::move(par));
    }
    std::vector<Startpar> par;
    for (const Par& t : tekster)
        par.push_back(Startpar{t.navn,
                               t.vaerdi ? std::optional<std::string_view>(*t.vaerdi) : std::nullopt,
                               t.skrevet});
    const LaesteStartbetingelser laest = LaesStartbetingelser(par, Startkilde::Adresse);
    if (!laest.afvist.empty())
        return tilUtf8(Adressefejlbesked(laest.afvist));
    AnvendStartbetingelser(s_, laest.betingelser);
    return {};
}

// Gives the page the range {fra, til} that the key is to overwrite, or null when the rule finds
// none. Nothing is changed here.
val Traeningsside::overskrivning(bool tilbage, int markoer, int laengde, bool markering) const {
    const auto omraade = Overskrivning(s_, tilbage ? Svarfelttast::Tilbage : Svarfelttast::Tegn,
                                       markoer, laengde, markering);
    if (!omraade)
        return val::null();
    val r = val::object();
    r.set("fra", omraade->fra);
    r.set("til", omraade->til);
    return r;
}

bool Traeningsside::testSvar(const std::string& svarUtf8) {
    return traening_.testSvar(fraUtf8(svarUtf8));
}

void Traeningsside::toptiOK(const std::string& navnUtf8) {
    traening_.toptiOK(topti_, fraUtf8(navnUtf8));
}

void Traeningsside::valgOK(int niveauEmne, val sidegrupper, int tidEmne, int formelEmne,
                           int opgaveEmne) {
    Startvalg valgt;
    valgt.niveauEmne = niveauEmne;
    // The page's array counts from 0 and the side groups from 1, so element 0 is group 1 and
    // element 12 is group 13. The array must have all 13.
    for (int n = 1; n <= 13; ++n)
        valgt.sidegrupper[n] = sidegrupper[n - 1].as<bool>();
    valgt.tidEmne = tidEmne;
    valgt.formelEmne = formelEmne;
    valgt.opgaveEmne = opgaveEmne;
    traening_.valgOK(valg_, valgt);
}

// The geometry of the main picture, shared by `tegn` and `udsnit` so that the crop fits what is
// drawn. It depends on what the window shows at the moment, so a new compound or name can change
// the height for the same screen size.
tegning::Geometri Traeningsside::billedgeometri(int skaermBredde, int skaermHoejde) const {
    tegning::Geometri g = tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
    // Another compound beside the task's stands under it instead.
    const bool andetStof =
        hoved_.ditNavn() && hoved_.ditNavn()->udfald == DitNavn::Udfald::AndetStof;
    // On an upright page, two drawings under each other get a height of at least one and a half
    // times the width. A picture of 400 x 300 becomes 400 x 600, while one already 700 high keeps
    // its height.
    if (staaende_ && (hoved_.formel() == Formelart::Begge || andetStof))
        g.BilledHoejde = std::max(g.BilledHoejde, g.BilledBredde * 3 / 2);
    return g;
}

void Traeningsside::tegn(val kontekst, int skaermBredde, int skaermHoejde) {
    const tegning::Geometri g = billedgeometri(skaermBredde, skaermHoejde);
    tegning::HtmlCanvas canvas(std::move(kontekst), tekstmaal_);
    // A described name is drawn only together with the task's compound. With no compound, as after
    // `rydBillede` or during a drawing task, the picture is cleared to blank.
    if (hoved_.billede() && hoved_.ditNavn()) {
        tegning::TegnDitNavnbillede(canvas, g, *hoved_.billede(), *hoved_.ditNavn(),
                                    hoved_.formel());
    } else if (hoved_.billede()) {
        tegning::TegnFormelbillede(canvas, g, *hoved_.billede(), hoved_.formel());
    } else {
        canvas.setClip(0, 0, g.BilledBredde, g.BilledHoejde);
        tegning::RydBillede(canvas, g);
    }
}

val Traeningsside::fejloversigt() {
    const Fejloversigt o = traening_.fejloversigt();
    // Kept because the page later asks for these by index. `udsnitForkert` and `tegnForkert` then
    // use the list the page was given, even if the training has since moved on.
    forkerte_ = o.forkerte;
    val forkerte = val::array();
    for (const ForkertSvar& f : o.forkerte) {
        val svar = val::object();
        svar.set("svar", tilUtf8(DuSkrev(f.svar)));
        svar.set("tekst", tilUtf8(f.ditNavn.tekst));
        forkerte.call<void>("push", svar);
    }
    val fejl = val::array();
    for (const Fejlantal& f : o.fejl) {
        val post = val::object();
        post.set("tekst", tilUtf8(f.tekst));
        post.set("antal", f.antal);
        fejl.call<void>("push", post);
    }
    val uloeste = val::array();
    for (const UloestStof& u : o.uloeste) {
        val stof = val::object();
        stof.set("navn", tilUtf8(u.navn));
        stof.set("udfald", tilUtf8(Udfaldstekst(u.udfald)));
        // Describes the picture in words with the formula kind now set in the state, the same one
        // `tegnUloest` draws with.
        stof.set("billedtekst", tilUtf8(Billedbeskrivelse(s_.Formel, u.navn)));
        uloeste.call<void>("push", stof);
    }
    val r = val::object();
    r.set("fejl", fejl);
    r.set("uloeste", uloeste);
    r.set("forkerte", forkerte);
    r.set("overskrift", tilUtf8(Oversigtsoverskrift(o)));
    r.set("stofTitel", tilUtf8(Stoftitel(o)));
    r.set("oevIgenTip", tilUtf8(OevIgenTip(o)));
    r.set("ingenFejl", tilUtf8(IngenFejl()));
    r.set("alleLoest", tilUtf8(AlleLoest()));
    return r;
}

namespace {

/// Where the worked solution is drawn in its picture, as the program's
/// window draws it.
tegning::Ramme loesningsramme(const tegning::Geometri& g) {
    // Leaves a margin of 8 on all sides: a picture of 400 x 300 gives the frame 8, 8, 392, 292.
    // Drawing and cropping both take the frame from here, so they agree.
    return {8, 8, g.BilledBredde - 8, g.BilledHoejde - 8};
}

val somUdsnit(const tegning::Omfang& o) {
    val r = val::object();
    r.set("x", o.x1);
    r.set("y", o.y1);
    r.set("bredde", o.bredde());
    r.set("hoejde", o.hoejde());
    return r;
}

} // namespace

// The part of the main picture that the drawing fills, as {x, y, bredde, hoejde}. A blank picture
// gives the whole area and the extra field `tom`, which is absent otherwise. The choice between
// the plain formula and the one with a described name has to follow that of `tegn`.
val Traeningsside::udsnit(int skaermBredde, int skaermHoejde, val kontekst) {
    const tegning::Geometri g = billedgeometri(skaermBredde, skaermHoejde);
    if (!hoved_.billede()) {
        val r = somUdsnit(tegning::Omfang{0, 0, g.BilledBredde, g.BilledHoejde, false});
        r.set("tom", true);
        return r;
    }
    tegning::HtmlCanvas canvas(std::move(kontekst), tekstmaal_);
    if (hoved_.ditNavn())
        return somUdsnit(tegning::DitNavnudsnit(canvas, g, *hoved_.billede(), *hoved_.ditNavn(),
                                                hoved_.formel()));
    return somUdsnit(tegning::Formeludsnit(canvas, g, *hoved_.billede(), hoved_.formel()));
}

// Crops unsolved compound `i` of the overview. The screen's plain geometry is used, without the
// extra height of `billedgeometri`, as in `tegnUloest`. An index outside the list gives the whole
// picture instead of an error.
val Traeningsside::udsnitUloest(int i, int skaermBredde, int skaermHoejde, val kontekst) {
    const tegning::Geometri g =
        tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
    tegning::Omfang o{0, 0, g.BilledBredde, g.BilledHoejde, false};
    // Fetched anew from the training, unlike the wrong answers, which are read from the stored
    // copy.
    const Fejloversigt oversigt = traening_.fejloversigt();
    if (i >= 0 && static_cast<std::size_t>(i) < oversigt.uloeste.size()) {
        tegning::HtmlCanvas canvas(std::move(kontekst), tekstmaal_);
        o = tegning::Formeludsnit(
            canvas, g, oversigt.uloeste[static_cast<std::size_t>(i)].genereret, s_.Formel);
    }
    return somUdsnit(o);
}

// Indexes the list stored by the last `fejloversigt`; before the first such call it is empty and
// the whole picture is returned.
val Traeningsside::udsnitForkert(int i, int skaermBredde, int skaermHoejde, val kontekst) {
    const tegning::Geometri g =
        tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
    tegning::Omfang o{0, 0, g.BilledBredde, g.BilledHoejde, false};
    if (i >= 0 && static_cast<std::size_t>(i) < forkerte_.size()) {
        const ForkertSvar& f = forkerte_[static_cast<std::size_t>(i)];
        tegning::HtmlCanvas canvas(std::move(kontekst), tekstmaal_);
        o = tegning::DitNavnudsnit(canvas, g, f.genereret, f.ditNavn, s_.Formel);
    }
    return somUdsnit(o);
}

void Traeningsside::tegnForkert(int i, val kontekst, int skaermBredde, int skaermHoejde) {
    const tegning::Geometri g =
        tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
    tegning::HtmlCanvas canvas(std::move(kontekst), tekstmaal_);
    if (i >= 0 && static_cast<std::size_t>(i) < forkerte_.size()) {
        const ForkertSvar& f = forkerte_[static_cast<std::size_t>(i)];
        tegning::TegnDitNavnbillede(canvas, g, f.genereret, f.ditNavn, s_.Formel);
    }
}

void Traeningsside::tegnUloest(int i, val kontekst, int skaermBredde, int skaermHoejde) {
    const Fejloversigt o = traening_.fejloversigt();
    const tegning::Geometri g =
        tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
    tegning::HtmlCanvas canvas(std::move(kontekst), tekstmaal_);
    // The index is checked for being negative before the cast, since -1 as a size_t would be a
    // huge number. Outside the list nothing is drawn.
    if (i >= 0 && static_cast<std::size_t>(i) < o.uloeste.size())
        tegning::TegnFormelbillede(canvas, g, o.uloeste[static_cast<std::size_t>(i)].genereret,
                                   s_.Formel);
}

// The two halves are separate pictures with a context each, both drawn from the same allowed side
// groups.
void Traeningsside::tegnSidegrupper(val venstre, val hoejre) {
    {
        tegning::HtmlCanvas c(std::move(venstre), tekstmaal_);
        tegning::hjlp::forbered(c, 259, 313);
        tegning::hjlp::TegnVenstre(c, s_.TilladteSidegrupper);
    }
    tegning::HtmlCanvas c(std::move(hoejre), tekstmaal_);
    tegning::hjlp::forbered(c, 355, 313);
    tegning::hjlp::TegnHoejre(c, s_.TilladteSidegrupper);
}

void Traeningsside::tegnFunktionelleGrupper(val kontekst) {
    tegning::HtmlCanvas c(std::move(kontekst), tekstmaal_);
    tegning::hjlp::forbered(c, 625, 379);
    tegning::hjlp::TegnFunktionelleGrupper(c, s_.StofValg);
}

// Prepares a worked solution and returns its name, the text of its steps and the crop. A negative
// `i` means the compound last offered or shown in the main window, otherwise `i` counts in the
// overview's unsolved ones. Null means there is no such compound, and the solution prepared before
// is then left as it was.
val Traeningsside::loesning(int i, int skaermBredde, int skaermHoejde, val kontekst) {
    if (i < 0) {
        if (!hoved_.loesningsstof())
            return val::null();
        loesningsstof_ = *hoved_.loesningsstof();
    } else {
        const Fejloversigt o = traening_.fejloversigt();
        if (static_cast<std::size_t>(i) >= o.uloeste.size())
            return val::null();
        loesningsstof_ = o.uloeste[static_cast<std::size_t>(i)].genereret;
    }
    // The formula kind is stored with the compound, so the steps are still drawn in the form the
    // solution was made for if the state's choice changes while they are being looked at.
    loesningsformel_ = s_.Formel;
    loesning_ = tegning::LoesningPaaTegningen(loesningsstof_, loesningsformel_);
    const tegning::Geometri g =
        tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
    val trin = val::array();
    for (const Loesningstrin& t : loesning_.trin)
        trin.call<void>("push", tilUtf8(t.tekst));
    tegning::HtmlCanvas maal(std::move(kontekst), tekstmaal_);
    val r = val::object();
    r.set("navn", tilUtf8(loesning_.navn));
    r.set("trin", trin);
    r.set("udsnit", somUdsnit(tegning::Loesningsudsnit(maal, g, loesningsstof_, loesning_,
                                                       loesningsramme(g), loesningsformel_)));
    return r;
}

// Draws from what the last `loesning` stored, so that must have succeeded first. The size given
// should be the same as there, or the crop won't fit the picture.
void Traeningsside::tegnLoesningstrin(int trin, val kontekst, int skaermBredde, int skaermHoejde) {
    const tegning::Geometri g =
        tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
    tegning::HtmlCanvas c(std::move(kontekst), tekstmaal_);
    c.setPen(tegning::farver::Soelv, 1);
    c.setBrush(tegning::farver::Soelv);
    // Covers the whole picture in silver before the step is drawn, so nothing remains of the step
    // shown before. The pen is silver too, which leaves no visible border, and must be set to
    // black again afterwards.
    c.rectangle(0, 0, g.BilledBredde, g.BilledHoejde);
    c.setPen(tegning::farver::Sort, 1);
    tegning::TegnLoesningstrin(c, g, loesningsstof_, loesning_, trin, loesningsramme(g),
                               loesningsformel_);
}

void Traeningsside::tegnLogo(val kontekst) {
    tegning::HtmlCanvas c(std::move(kontekst), tekstmaal_);
    tegning::TegnLogo(c);
}

// Sends rows 1 to 10 to the top-ten window; both the table and the row numbers count from 1.
void Traeningsside::visListe() {
    for (int i = 1; i <= 10; ++i)
        topti_.visRaekke(i, s_.Topti[i].Navn, s_.Topti[i].Point);
}

val Traeningsside::toptiBytes() const {
    const topti::FilIndhold bytes = topti::tilBytes(s_.Topti);
    // A copy, so that the page keeps nothing that points into the module's memory.
    return val(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<val>("slice");
}

bool Traeningsside::indlaesGemtTopti(val bytes) {
    const std::vector<unsigned char> indhold = bytesFra(bytes);
    // Reads into a copy, so bytes that can't be read leave the present list untouched. Only a
    // complete table is handed to the training.
    ToptiTabel laest = s_.Topti;
    if (!topti::fraBytes(indhold, laest).ok())
        return false;
    traening_.listeHentet(laest);
    return true;
}

std::string Traeningsside::foreslaaetFilnavn() const {
    return tilUtf8(traening_.foreslaaetFilnavn(topti::Browsernavne));
}

// Answers with either a box to show or "ok" together with the file's name and bytes; with a box
// there is nothing to download.
val Traeningsside::gemScorefil(const std::string& navnUtf8) {
    const Traening::Hentning h = traening_.gemSomHentning(navnUtf8);
    if (h.besked)
        return somUdfald(*h.besked);
    val u = udfald("ok");
    u.set("navn", h.navn);
    u.set("bytes", toptiBytes());
    return u;
}

val Traeningsside::aabnScorefil(const std::string& navnUtf8, val bytes, bool erstat) {
    const bool ingen = bytes.isNull() || bytes.isUndefined();
    const std::vector<unsigned char> indhold =
        ingen ? std::vector<unsigned char>{} : bytesFra(bytes);
    // No bytes at all go on as a null pointer, an empty file as a pointer to an empty vector, so
    // the training can tell the two apart.
    const Traening::Upload u =
        traening_.scorefilUploadet(navnUtf8, ingen ? nullptr : &indhold, erstat);
    // The question comes before any message and carries no text; the page knows it by "spoerg"
    // alone.
    if (u.spoerg)
        return udfald("spoerg");
    if (u.besked)
        return somUdfald(*u.besked);
    return udfald("ok");
}

// Draws the list for printing in two passes: the first only finds the page's size in dots, the
// second draws after the canvas has been sized to it. The answer gives the size in dots, not in
// the canvas's pixels, with the number of dots the printout counts by.
val Traeningsside::tegnToptiudskrift(val laerred) const {
    val valg = val::object();
    valg.set("alpha", false);
    val ctx = laerred.call<val>("getContext", std::string("2d"), valg);
    // Metrics of their own: the bold face is fetched after the first
    // picture, and a font measured before it came would keep its fallback's.
    tegning::Tekstmaal maal;
    tegning::Punkt side;
    {
        tegning::HtmlCanvas c(ctx, maal);
        side = tegning::ToptiudskriftSide(c, s_.Topti);
    }
    // Two pixels a dot, 600 an inch, as sharp as a printer sets the text,
    // but no more than a letter-size page's width at that: a list too wide
    // for the paper is shrunk to it anyway.
    const double pixler = std::min(2.0, 5100.0 / side.x);
    laerred.set("width", static_cast<int>(std::ceil(side.x * pixler)));
    laerred.set("height", static_cast<int>(std::ceil(side.y * pixler)));
    // Resizing cleared the context: white paper, then the list in dots.
    ctx.set("fillStyle", std::string("#fff"));
    // Filled while the transform is still the plain one, so the measures are the canvas's own
    // pixels. The scaling is set only after this, and after the resizing, which would have reset
    // it.
    ctx.call<void>("fillRect", 0, 0, laerred["width"], laerred["height"]);
    ctx.call<void>("setTransform", pixler, 0, 0, pixler, 0, 0);
    {
        tegning::HtmlCanvas c(ctx, maal);
        tegning::TegnToptiudskrift(c, s_.Topti);
    }
    val r = val::object();
    r.set("bredde", side.x);
    r.set("hoejde", side.y);
    r.set("prikker", udskrift::Prikker);
    return r;
}

// The measures the page lays itself out by, from the same choice of fit that the pictures use, so
// equal screen sizes must be passed to both.
val Skaermtilpasning(int skaermBredde, int skaermHoejde) {
    const tegning::Skaermtilpasning t = tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde);
    val r = val::object();
    r.set("GrafikfeltBredde", t.GrafikfeltBredde);
    r.set("GrafikfeltHoejde", t.GrafikfeltHoejde);
    r.set("RosRisFonthoejde", t.RosRisFonthoejde);
    r.set("LedetxtFonthoejde", t.LedetxtFonthoejde);
    r.set("Edit1Bredde", t.Edit1Bredde);
    r.set("Tegnhoejde", t.geometri().Tegnhoejde);
    return r;
}

int ScorefilStoerrelse() {
    return static_cast<int>(topti::FilStoerrelse);
}

val Valgtekster() {
    // Both ends are included, so 0 to 11 gives 12 texts. The side groups begin at 1, which puts
    // group 1 at index 0 in the page's list, the same shift that `valgOK` undoes.
    const auto liste = [](int fra, int til, NavneTekst (*tekst)(int)) {
        val l = val::array();
        for (int i = fra; i <= til; ++i)
            l.call<void>("push", tilUtf8(tekst(i)));
        return l;
    };
    val r = val::object();
    r.set("niveau", liste(0, 2, Niveautekst));
    r.set("klasse", liste(0, 11, Klassetekst));
    r.set("klassetilstand", liste(0, 1, Klassetilstandstekst));
    r.set("sidegruppe", liste(1, 13, Sidegruppetekst));
    return r;
}

val Fejlvinduetekster() {
    // The type needs its `vexa::` because this function has the same name and hides it inside the
    // namespace.
    const vexa::Fejlvinduetekster t = Fejlvinduet();
    val r = val::object();
    r.set("titel", tilUtf8(t.titel));
    r.set("fejlTitel", tilUtf8(t.fejlTitel));
    r.set("vaelgStof", tilUtf8(t.vaelgStof));
    r.set("svarTitel", tilUtf8(t.svarTitel));
    r.set("oevIgen", tilUtf8(t.oevIgen));
    r.set("luk", tilUtf8(t.luk));
    return r;
}

// The fixed texts of the solution's window, fetched from the core and converted, so the page needs
// no wording of its own for them.
val Loesningstekster() {
    const Loesningsvinduetekster t = Loesningsvinduet();
    val r = val::object();
    r.set("titel", tilUtf8(t.titel));
    r.set("forrige", tilUtf8(t.forrige));
    r.set("naeste", tilUtf8(t.naeste));
    r.set("luk", tilUtf8(t.luk));
    r.set("aabn", tilUtf8(t.aabn));
    r.set("visLoesning", tilUtf8(t.visLoesning));
    r.set("visLoesningTip", tilUtf8(t.visLoesningTip));
    return r;
}

} // namespace vexa::web
