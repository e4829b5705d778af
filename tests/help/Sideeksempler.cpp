/*
 * Reads the HTML of a help page with regular expressions and compares its promises with the
 * program's own name check. LaesSide collects example answers and quoted hints and ties a quote to
 * the examples of its table row; the two Afvigelse overloads then hold one such item against the
 * program. Examples are judged through Bedoem, which builds a new VexaAlment for each call, so no
 * answer or try count carries over. Faults travel as text: an empty string or list means that
 * nothing was found.
 */
#include "Sideeksempler.h"

#include "Inddata.h"
#include "JsonLaesning.h"
#include "evaluation/VexaEvaluer.h"
#include "naming/LavNavn.h"
#include "naming/SamletNavn.h"
#include "state/Windows1252.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace vexa::test {

namespace {

// Lets "." match line breaks too, since a table row or an answer may be spread over several lines
// of HTML.
const QRegularExpression::PatternOptions OverLinjer =
    QRegularExpression::DotMatchesEverythingOption;

// The lazy (.*?) stops at the first closing tag, so two examples on one line stay two matches. The
// attribute part ends at the first ">", so an attribute value must not contain that character.
const QRegularExpression Kbd(QStringLiteral("<kbd\\b([^>]*)>(.*?)</kbd>"), OverLinjer);
const QRegularExpression Span(QStringLiteral("<span\\b([^>]*)>(.*?)</span>"), OverLinjer);
const QRegularExpression Raekke(QStringLiteral("<tr\\b.*?</tr>"), OverLinjer);
// Both quote styles are needed: a JSON record is full of double quotes and therefore stands in
// single ones. Group 2 holds a double-quoted value, group 3 a single-quoted one; an unquoted value
// is not matched.
const QRegularExpression Attribut(QStringLiteral("([a-z-]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));

// Must equal the program's text to the letter. Comparing with it is how Afvigelse tells a
// "variant" verdict from a praise.
const std::string Varianttekst = "Ja, det navn kan også godt bruges";

std::string u8(const QString& t) {
    return t.toStdString();
}

// If an attribute is repeated, the last value wins.
std::map<QString, QString> attributter(const QString& tekst) {
    std::map<QString, QString> ud;
    for (auto it = Attribut.globalMatch(tekst); it.hasNext();) {
        const auto m = it.next();
        ud[m.captured(1)] =
            m.capturedLength(2) > 0 || m.captured(3).isEmpty() ? m.captured(2) : m.captured(3);
    }
    return ud;
}

// The examples in `html`; markup that is not an example goes to `fejl`.
std::vector<Svareksempel> eksempler(const QString& html, std::vector<std::string>& fejl) {
    static const QStringList Klasser = {QStringLiteral("rigtig"), QStringLiteral("navn"),
                                        QStringLiteral("variant"), QStringLiteral("forkert")};
    std::vector<Svareksempel> ud;
    for (auto it = Kbd.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Not const, because operator[] adds an empty value for a missing attribute. A missing
        // class then splits into one empty part and is reported by the size test below instead of
        // failing here.
        auto a = attributter(m.captured(1));
        const QStringList klasse = a[QStringLiteral("class")].split(QLatin1Char(' '));
        // The answer is the raw inner HTML with entities left undecoded, which is why "<" and "&"
        // are refused below.
        Svareksempel e{klasse.value(1), a[QStringLiteral("data-kode")],
                       a[QStringLiteral("data-stof")], m.captured(2)};
        const std::string hvor = "<kbd>" + u8(e.svar) + "</kbd>: ";
        if (klasse.size() != 2 || klasse[0] != QStringLiteral("svar") ||
            !Klasser.contains(e.klasse))
            fejl.push_back(hvor +
                           "class must be \"svar\" and one of rigtig, navn, variant, forkert");
        else if (e.kode.isEmpty() || e.stof.isEmpty())
            fejl.push_back(hvor + "data-kode and data-stof are missing");
        else if (e.svar.contains(QLatin1Char('<')) || e.svar.contains(QLatin1Char('&')))
            fejl.push_back(hvor + "write the answer as plain characters, without tags or entities");
        else
            ud.push_back(std::move(e));
    }
    // Relies on fejl being empty on entry, as every match adds one entry to either ud or fejl.
    // With two "<kbd" and the first left open, the pattern runs to the second's closing tag: one
    // match against a count of two, so the fault is reported.
    if (html.count(QStringLiteral("<kbd")) != static_cast<qsizetype>(ud.size() + fejl.size()))
        fejl.push_back("a <kbd> element that is not closed as an example");
    return ud;
}

std::string beskriv(const Dom& d) {
    return "the program names the compound " + d.navn + ", returns code " + std::to_string(d.kode) +
           (d.rigtig ? ", accepts the answer" : ", refuses the answer") + " and shows \"" +
           d.rosRis + "\"";
}

} // namespace

Sideindhold LaesSide(const QString& html) {
    Sideindhold ud;
    ud.eksempler = eksempler(html, ud.fejl);

    struct Omraade {
        qsizetype fra, til;
        std::vector<Svareksempel> eksempler;
        QStringList citater;
    };
    std::vector<Omraade> raekker;
    for (auto it = Raekke.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        std::vector<std::string> ingen; // already reported for the whole page
        raekker.push_back({m.capturedStart(), m.capturedEnd(), eksempler(m.captured(), ingen), {}});
    }
    // Hands out pointers into raekker, so that vector must not grow once the quotes are being
    // collected. The end of a row is exclusive.
    const auto raekkeMed = [&](qsizetype pos) -> Omraade* {
        for (Omraade& r : raekker)
            if (pos >= r.fra && pos < r.til)
                return &r;
        return nullptr;
    };

    std::vector<std::pair<Ledetekstcitat, Omraade*>> citater;
    for (auto it = Span.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        auto a = attributter(m.captured(1));
        if (a[QStringLiteral("class")] != QStringLiteral("ledetekst"))
            continue;
        Omraade* r = raekkeMed(m.capturedStart());
        Ledetekstcitat c{m.captured(2), a[QStringLiteral("data-kode")], {}, r != nullptr};
        if (c.tekst.contains(QLatin1Char('<')) || c.tekst.contains(QLatin1Char('&')))
            ud.fejl.push_back("hint \"" + u8(c.tekst) +
                              "\": write it as plain characters, without tags or entities");
        if (r != nullptr)
            r->citater.push_back(c.tekst);
        citater.emplace_back(std::move(c), r);
    }
    for (auto& [c, r] : citater) {
        // The examples are copied, since the rows are gone when LaesSide returns.
        if (r != nullptr)
            c.raekkensEksempler = r->eksempler;
        ud.ledetekster.push_back(std::move(c));
    }
    // A refused example in a row of hints must show one of them.
    for (const Omraade& r : raekker) {
        if (r.citater.isEmpty())
            continue;
        // The reverse of the check in Afvigelse, which asks that a hint has an example. An
        // unreadable record is skipped here because Afvigelse reports it for the example itself.
        for (const Svareksempel& e : r.eksempler) {
            Dom d;
            if (e.klasse == QStringLiteral("forkert") && Bedoem(e.stof, e.svar, d).empty() &&
                !r.citater.contains(QString::fromStdString(d.rosRis)))
                ud.fejl.push_back("in the row of hint \"" + u8(r.citater.front()) + "\", " +
                                  u8(e.svar) + ": " + beskriv(d) +
                                  ", a hint the row does not quote");
        }
    }
    return ud;
}

// On failure ud is left untouched, so callers look at it after an empty return.
std::string Bedoem(const QString& stofJson, const QString& svar, Dom& ud) {
    nlohmann::json dok;
    if (auto fejl = cli::LaesJson(u8(stofJson), dok); !fejl.empty())
        return fejl;
    Stofpost stof;
    if (auto fejl = cli::LaesStof(dok, stof); !fejl.empty())
        return fejl;

    auto s = std::make_unique<VexaAlment>();
    // The order matters: the record must be in place before LavNavn runs, and StofNavn is put
    // together from the parts in Navn before the answer is judged.
    StartTrin(*s, 1, "");
    s->Stof = stof;
    LavNavn(*s);
    s->StofNavn = SamletNavn(s->Navn, s->Stof.Stoftype);
    s->Forsoeg = 1;
    TekstEtiketter etiketter;
    const Fejlkode kode = EvaluerSvar(*s, etiketter, fraUtf8(u8(svar)));
    // For an accepted answer the verdict line is whatever EvaluerSvar left in etiketter.
    if (!s->Rigtigt)
        VisFejl(*s, etiketter, kode);
    // The code is narrowed to one byte, the same 0 to 255 range that data-kode is held to.
    ud = {tilUtf8(s->StofNavn), static_cast<std::uint8_t>(Nummer(kode)), s->Rigtigt,
          tilUtf8(etiketter.RosRis)};
    return {};
}

std::string Afvigelse(const Svareksempel& e) {
    bool tal = false;
    const int kode = e.kode.toInt(&tal);
    if (!tal || kode < 0 || kode > 255)
        return "data-kode \"" + u8(e.kode) + "\" is no fault code";
    Dom d;
    if (auto fejl = Bedoem(e.stof, e.svar, d); !fejl.empty())
        return "the record cannot be read: " + fejl;

    const bool accepteret = e.klasse != QStringLiteral("forkert");
    bool holder = false;
    if (accepteret && kode != 0)
        return "an accepted answer has data-kode 0";
    // For 2-methylbutan, the answer "methylbutan" holds as "rigtig" but not as "navn", since it
    // differs from d.navn. A refusal is compared by code alone: "2-methyl-butan" gives 1, so a
    // promised 2 fails.
    if (e.klasse == QStringLiteral("rigtig"))
        holder = d.rigtig && d.rosRis != Varianttekst;
    else if (e.klasse == QStringLiteral("navn"))
        holder = d.rigtig && d.rosRis != Varianttekst && d.navn == u8(e.svar);
    else if (e.klasse == QStringLiteral("variant"))
        holder = d.rigtig && d.rosRis == Varianttekst;
    else
        holder = !d.rigtig && d.kode == kode;
    if (holder)
        return {};
    return "promised " + u8(e.klasse) + (accepteret ? "" : " with code " + u8(e.kode)) + ", but " +
           beskriv(d);
}

std::string Afvigelse(const Ledetekstcitat& c) {
    const std::string tekst = u8(c.tekst);
    if (!c.iTabel) {
        bool tal = false;
        const int kode = c.kode.toInt(&tal);
        if (!tal || kode < 0 || kode > 255)
            return "hint \"" + tekst + "\" outside a table needs data-kode with its fault code";
        // No compound is at hand outside a table, so the text is made from empty name parts.
        const std::string programmets =
            tilUtf8(FejlTekst(Navnedele{}, static_cast<Fejlkode>(kode)));
        if (programmets != tekst)
            return "hint \"" + tekst + "\": the text of code " + u8(c.kode) + " is \"" +
                   programmets + "\"";
        return {};
    }
    // One matching example is enough. The texts of the others are gathered for the message, and an
    // empty vist means that no example could be used.
    std::string vist;
    for (const Svareksempel& e : c.raekkensEksempler) {
        Dom d;
        if (e.klasse != QStringLiteral("forkert") || !Bedoem(e.stof, e.svar, d).empty())
            continue;
        if (d.rosRis == tekst)
            return {};
        vist += " \"" + d.rosRis + "\"";
    }
    if (vist.empty())
        return "hint \"" + tekst + "\" has no refused example in its row";
    return "hint \"" + tekst + "\" is shown by no example of its row; they show" + vist;
}

std::vector<std::string> AlleLedetekster() {
    Navnedele medForled;
    medForled.Forled = "x"_w;
    std::vector<std::string> ud;
    // Each code is asked for with Forled empty and filled, so a text that depends on it is
    // collected in both forms. Repeated texts are dropped, and the order of first appearance is
    // kept.
    for (int kode = 0; kode <= 255; ++kode)
        for (const Navnedele& navn : {Navnedele{}, medForled}) {
            const std::string t = tilUtf8(FejlTekst(navn, static_cast<Fejlkode>(kode)));
            if (std::find(ud.begin(), ud.end(), t) == ud.end())
                ud.push_back(t);
        }
    return ud;
}

} // namespace vexa::test
