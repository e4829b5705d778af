#include "Traeningsside.h"

#include "drawing/Formeludsnit.h"
#include "drawing/Logo.h"
#include "drawing/Oversigtsbilleder.h"
#include "drawing/Skaermtilpasning.h"
#include "drawing/TegnStof.h"
#include "state/Windows1252.h"
#include "topten/Scorefilnavn.h"
#include "topten/ToptiFil.h"
#include "training/Fejloversigtstekster.h"
#include "training/Startargumenter.h"

#include <emscripten/bind.h>

#include <string_view>
#include <vector>

namespace vexa::web {

using emscripten::val;

namespace {

val udfald(const char* art, const std::string& tekstCp1252 = {}) {
    val u = val::object();
    u.set("udfald", std::string(art));
    if (!tekstCp1252.empty())
        u.set("tekst", tilUtf8(tekstCp1252));
    return u;
}

std::vector<unsigned char> bytesFra(const val& bytes) {
    return emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
}

} // namespace

Traeningsside::Traeningsside(std::uint32_t seed, val hoved, val topti, val valg)
    : hoved_(std::move(hoved)), topti_(std::move(topti)), valg_(std::move(valg)),
      traening_(s_, hoved_) {
    // The browser's downloads have no folder of their own to be kept to.
    StartTrin(s_, seed, "");
}

std::string Traeningsside::anvendStartbetingelser(val parametre) {
    // Each pair becomes "--name=value", so that a link and a command line
    // are checked by the same reader and refused with the same words.
    std::vector<std::string> argumenter;
    const auto antal = parametre["length"].as<unsigned>();
    for (unsigned i = 0; i < antal; ++i)
        argumenter.push_back("--" + parametre[i][0].as<std::string>() + "=" +
                             fraUtf8(parametre[i][1].as<std::string>()));
    const std::vector<std::string_view> visninger(argumenter.begin(), argumenter.end());
    const LaesteStartargumenter laest = LaesStartargumenter(visninger);
    if (!laest.fejl.empty())
        return tilUtf8(laest.fejl);
    AnvendStartbetingelser(s_, laest.betingelser);
    return {};
}

bool Traeningsside::testSvar(const std::string& svarUtf8) {
    return traening_.testSvar(fraUtf8(svarUtf8));
}

void Traeningsside::toptiOK(const std::string& navnUtf8) {
    traening_.toptiOK(topti_, fraUtf8(navnUtf8));
}

void Traeningsside::valgOK(int niveauEmne, val sidegrupper, int tidEmne) {
    Startvalg valgt;
    valgt.niveauEmne = niveauEmne;
    for (int n = 1; n <= 13; ++n)
        valgt.sidegrupper[n] = sidegrupper[n - 1].as<bool>();
    valgt.tidEmne = tidEmne;
    traening_.valgOK(valg_, valgt);
}

void Traeningsside::tegn(val kontekst, int skaermBredde, int skaermHoejde) {
    const tegning::Geometri g =
        tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
    tegning::HtmlCanvas canvas(std::move(kontekst), tekstmaal_);
    if (hoved_.billede()) {
        tegning::TegnFormelbillede(canvas, g, *hoved_.billede(), hoved_.formel());
    } else {
        canvas.setClip(0, 0, g.BilledBredde, g.BilledHoejde);
        tegning::RydBillede(canvas, g);
    }
}

val Traeningsside::fejloversigt() const {
    const Fejloversigt o = traening_.fejloversigt();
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
        uloeste.call<void>("push", stof);
    }
    val r = val::object();
    r.set("fejl", fejl);
    r.set("uloeste", uloeste);
    r.set("overskrift", tilUtf8(Oversigtsoverskrift(o)));
    r.set("ingenFejl", tilUtf8(IngenFejl()));
    r.set("alleLoest", tilUtf8(AlleLoest()));
    return r;
}

val Traeningsside::udsnitUloest(int i, int skaermBredde, int skaermHoejde, val kontekst) {
    const tegning::Geometri g =
        tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
    tegning::Omfang o{0, 0, g.BilledBredde, g.BilledHoejde, false};
    const Fejloversigt oversigt = traening_.fejloversigt();
    if (i >= 0 && static_cast<std::size_t>(i) < oversigt.uloeste.size()) {
        tegning::HtmlCanvas canvas(std::move(kontekst), tekstmaal_);
        o = tegning::Formeludsnit(
            canvas, g, oversigt.uloeste[static_cast<std::size_t>(i)].genereret, s_.Formel);
    }
    val r = val::object();
    r.set("x", o.x1);
    r.set("y", o.y1);
    r.set("bredde", o.bredde());
    r.set("hoejde", o.hoejde());
    return r;
}

void Traeningsside::tegnUloest(int i, val kontekst, int skaermBredde, int skaermHoejde) {
    const Fejloversigt o = traening_.fejloversigt();
    const tegning::Geometri g =
        tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri();
    tegning::HtmlCanvas canvas(std::move(kontekst), tekstmaal_);
    if (i >= 0 && static_cast<std::size_t>(i) < o.uloeste.size())
        tegning::TegnFormelbillede(canvas, g, o.uloeste[static_cast<std::size_t>(i)].genereret,
                                   s_.Formel);
}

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

void Traeningsside::tegnLogo(val kontekst) {
    tegning::HtmlCanvas c(std::move(kontekst), tekstmaal_);
    tegning::TegnLogo(c);
}

val Traeningsside::toptiBytes() const {
    const topti::FilIndhold bytes = topti::tilBytes(s_.Topti);
    // A copy, so that the page keeps nothing that points into the module's memory.
    return val(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<val>("slice");
}

bool Traeningsside::indlaesGemtTopti(val bytes) {
    const std::vector<unsigned char> indhold = bytesFra(bytes);
    return topti::fraBytes(indhold, s_.Topti).ok();
}

std::string Traeningsside::foreslaaetFilnavn() const {
    return tilUtf8(topti::Filnavnsdel(s_.Scorefilnavn.bytes()));
}

val Traeningsside::gemScorefil(const std::string& navnUtf8) {
    // The name as typed is judged and downloaded; the state keeps only its
    // first hundred characters, which may have lost the ending.
    const std::string valgt = topti::MedStandardEndelse(fraUtf8(navnUtf8));
    // Saving again under exactly the name of the file in use needs no checks.
    if (valgt != s_.Scorefilnavn.bytes()) {
        const std::string smaa = topti::SmaaBogstaver(valgt);
        if (!topti::FiltypeOk(smaa))
            return udfald("advarsel", topti::FiltypeForkert().str());
        if (topti::Bibliotekdel(smaa) != s_.Startbibliotek.bytes())
            return udfald("advarsel", topti::UlovligtGemmested().str());
    }
    s_.Scorefilnavn = valgt;
    val u = udfald("ok");
    u.set("navn", tilUtf8(valgt));
    u.set("bytes", toptiBytes());
    return u;
}

val Traeningsside::aabnScorefil(const std::string& navnUtf8, val bytes) {
    // Kept also when refused below: the next save proposes its name. Judged
    // whole, as the state keeps only its first hundred characters.
    const std::string navn = topti::SmaaBogstaver(fraUtf8(navnUtf8));
    s_.Scorefilnavn = navn;
    if (!topti::FiltypeOk(navn))
        return udfald("advarsel", topti::FiltypeForkert().str());
    if (bytes.isNull() || bytes.isUndefined()) {
        s_.Scorefilnavn = topti::StandardFilnavn;
        return udfald("advarsel", topti::IngenFil().str());
    }
    const std::vector<unsigned char> indhold = bytesFra(bytes);
    const topti::Udfald laest = topti::fraBytes(indhold, s_.Topti);
    if (laest.ok())
        return udfald("ok");
    s_.Scorefilnavn = topti::StandardFilnavn;
    return udfald("fejl", topti::IkkeIndlaest(fraUtf8(navnUtf8), topti::beskrivelse(laest)));
}

val Traeningsside::udskrift() const {
    val raekker = val::array();
    for (int i = 1; i <= 10; ++i) {
        std::string point = std::to_string(s_.Topti[i].Point);
        if (point.size() < 10)
            point.insert(0, 10 - point.size(), ' ');
        val r = val::object();
        r.set("navn", tilUtf8(s_.Topti[i].Navn));
        r.set("point", point);
        raekker.call<void>("push", r);
    }
    return raekker;
}

val Skaermtilpasning(int skaermBredde, int skaermHoejde) {
    const tegning::Skaermtilpasning t = tegning::VaelgSkaermtilpasning(skaermBredde, skaermHoejde);
    val r = val::object();
    r.set("GrafikfeltBredde", t.GrafikfeltBredde);
    r.set("GrafikfeltHoejde", t.GrafikfeltHoejde);
    r.set("RosRisFonthoejde", t.RosRisFonthoejde);
    r.set("LedetxtFonthoejde", t.LedetxtFonthoejde);
    r.set("Edit1Bredde", t.Edit1Bredde);
    return r;
}

int ScorefilStoerrelse() {
    return static_cast<int>(topti::FilStoerrelse);
}

} // namespace vexa::web
