#include "drawing/sheets/qt/Opgaveark.h"

#include "drawing/canvas/qt/QtCanvas.h"

#include "drawing/canvas/Omfangsmaaler.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/common/Skriftfamilier.h"
#include "drawing/sheets/Arkformel.h"
#include "drawing/skeletal/Loesningstegning.h"
#include "naming/Loesning.h"
#include "training/texts/Arktekster.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <functional>
#include <vector>

namespace vexa::tegning {

namespace {

// Lengths on the page are in points (1/72 inch) and become device pixels only
// when drawn, so the layout is the same on a PDF file and on any printer.
constexpr double Titelhoejde = 38;  // heading and rule, without the lines under it
constexpr double Linjehoejde = 10;  // of each line under the heading
constexpr double Fodhoejde = 18;    // page number
constexpr double Nummerbredde = 26; // the formula's number left of it
constexpr double Skrivelinje = 30;  // room under the formula for the name
constexpr double Luft = 6;          // room above the formula
constexpr double Facitlinje = 16;   // line spacing of the key at most
constexpr double Tegnerum = 120;    // room to draw in, as a formula's height
constexpr double Facitnavn = 18;    // a key's name line above its formula
constexpr double Facitluft = 10;    // under a key's formula
constexpr double Overskrift = 18;   // font sizes
constexpr double Broedtekst = 11;
constexpr double Smaatekst = 8;

// At most this many points per virtual unit: an atom text is then about
// 9 points high, as in a book; larger formulas are scaled down to fit.
constexpr double MaksPunktPrEnhed = 0.6;

/// At most this many points per pixel of the formula's drawing.
double maksPunktPrPixel() {
    return MaksPunktPrEnhed * 800.0 / Arkgeometri().SkaermBredde;
}

QFont skrift(double punkter, bool fed = false) {
    QFont f(tilQString(Skriftfamilie("Arial")));
    f.setPointSizeF(punkter);
    f.setBold(fed);
    return f;
}

/// One page being drawn: the painter in device pixels, and the printable
/// area in points.
class Side {
  public:
    Side(QPainter& p, const QPagedPaintDevice& enhed)
        : p_(p), k_(enhed.logicalDpiY() / 72.0), bredde_(enhed.width() / k_),
          hoejde_(enhed.height() / k_) {}

    double bredde() const { return bredde_; }
    double hoejde() const { return hoejde_; }
    double k() const { return k_; }
    QPainter& painter() { return p_; }

    /// `tekst` with its baseline at y, starting at x (or ending there).
    void tekst(double x, double y, const QString& tekst, const QFont& f,
               bool hoejrestillet = false) {
        p_.setFont(f);
        p_.setPen(Qt::black);
        double dx = 0;
        if (hoejrestillet)
            dx = QFontMetricsF(f, p_.device()).horizontalAdvance(tekst) / k_;
        p_.drawText(QPointF((x - dx) * k_, y * k_), tekst);
    }

    double tekstbredde(const QString& tekst, const QFont& f) const {
        return QFontMetricsF(f, p_.device()).horizontalAdvance(tekst) / k_;
    }

    void linje(double x1, double y1, double x2, double y2, double tykkelse = 0.6) {
        QPen pen(Qt::black);
        pen.setWidthF(tykkelse * k_);
        pen.setCapStyle(Qt::FlatCap);
        p_.setPen(pen);
        p_.drawLine(QPointF(x1 * k_, y1 * k_), QPointF(x2 * k_, y2 * k_));
    }

  private:
    QPainter& p_;
    double k_;
    double bredde_, hoejde_;
};

/// Where the content of a page with the heading's `betingelser` begins.
double indholdstop(const QString& betingelser) {
    return Titelhoejde + Linjehoejde * betingelser.count(QLatin1Char('\n')) + 10;
}

/// Draws the page's heading; returns where the page's content begins.
double hoved(Side& s, const QString& titel, const QString& betingelser, bool navnefelt) {
    s.tekst(0, 20, titel, skrift(Overskrift, true));
    if (navnefelt) {
        const QFont f = skrift(Broedtekst);
        const double x = s.bredde() * 0.45;
        s.tekst(x, 20, QStringLiteral("Navn:"), f);
        s.linje(x + s.tekstbredde(QStringLiteral("Navn: "), f), 21, s.bredde(), 21);
    }
    // The conditions' lines are set smaller where they would run off the page.
    double y = 34;
    for (const QString& linje : betingelser.split(QLatin1Char('\n'))) {
        QFont f = skrift(Smaatekst);
        const double b = s.tekstbredde(linje, f);
        if (b > s.bredde())
            f.setPointSizeF(Smaatekst * s.bredde() / b);
        s.tekst(0, y, linje, f);
        y += Linjehoejde;
    }
    const double top = indholdstop(betingelser);
    s.linje(0, top - 7, s.bredde(), top - 7, 0.8);
    return top;
}

void fod(Side& s, int side, int sider) {
    s.tekst(s.bredde(), s.hoejde() - 4, QStringLiteral("Side %1 af %2").arg(side).arg(sider),
            skrift(Smaatekst), true);
}

/// A picture drawn on the sheet's canvas in the sheet's geometry: a
/// formula, or a formula with a step of its worked solution.
using Billede = std::function<void(Canvas&)>;

Billede formelbillede(const Stofpost& stof, Formelart formel) {
    return [&stof, formel](Canvas& c) { TegnArkformel(c, stof, farver::Hvid, formel); };
}

/// The key's formula with the parent chain highlighted and numbered, by the
/// drawing of "Sådan findes navnet": the condensed formula for a sheet of
/// those, the skeletal one otherwise.
Billede loesningsbillede(const Stofpost& stof, const Loesning& l, Formelart formel) {
    return [&stof, &l, formel](Canvas& c) {
        const Geometri g = Arkgeometri();
        c.setPen(farver::Sort, 1);
        c.setBrush(farver::Hvid);
        c.setFont("Arial", g.Tegnhoejde);
        const Formelart art =
            formel == Formelart::Struktur ? Formelart::Struktur : Formelart::Streg;
        TegnLoesningstrin(c, g, stof, l, Nummereringstrin(l),
                          {0, 0, g.BilledBredde, g.BilledHoejde}, art, farver::Hvid);
    };
}

/// How far the picture reaches, in pixels of the drawing.
Omfang maal(QPainter& p, const Billede& billede) {
    p.save();
    QtCanvas canvas(p);
    Omfangsmaaler maaler(canvas);
    billede(maaler);
    p.restore();
    return maaler.omfang();
}

/// Draws the picture with the middle of its box `o` at `midte` (points),
/// `skala` points to a pixel of the drawing.
void tegn(Side& s, const Billede& billede, const Omfang& o, QPointF midte, double skala) {
    QPainter& p = s.painter();
    p.save();
    p.translate(midte * s.k());
    p.scale(skala * s.k(), skala * s.k());
    p.translate(-(o.x1 + o.x2) / 2.0, -(o.y1 + o.y2) / 2.0);
    {
        QtCanvas canvas(p);
        // Texts cover the ends of the bonds in the paper's colour.
        billede(canvas);
    }
    p.restore();
}

// The formulas of a page share its height by how much each needs: a chain
// on one line needs little, a ring or a much branched chain much. When they
// need more than the page has, all of them shrink alike, so the formulas of
// a page are drawn at one size as far as their widths allow.
void formelside(Side& s, const std::vector<Arkstof>& opgaver, Formelart art, std::size_t foerste,
                double top) {
    const std::size_t slut = std::min(opgaver.size(), foerste + FormlerPrSide);
    const double bredde = s.bredde() - Nummerbredde;
    const double hoejde = s.hoejde() - Fodhoejde - top;
    const double ekstra = Luft + Skrivelinje; // in every cell besides the formula

    // A drawing task's room to draw in counts as a formula of its height.
    struct Celle {
        Omfang omfang;
        double skala = 0; // points per pixel of the drawing
        double hoejde() const { return omfang.tomt ? skala * Tegnerum : skala * omfang.hoejde(); }
    };
    QList<Celle> celler;
    double behov = 0; // the formulas' heights at their own scales
    for (std::size_t i = foerste; i < slut; ++i) {
        Celle c;
        if (opgaver[i].tegn) {
            c.skala = 1;
        } else {
            c.omfang = maal(s.painter(), formelbillede(opgaver[i].genereret, art));
            if (!c.omfang.tomt)
                c.skala = std::min(maksPunktPrPixel(), bredde / c.omfang.bredde());
        }
        behov += c.hoejde();
        celler.append(c);
    }
    const double plads = std::max(1.0, hoejde - FormlerPrSide * ekstra);
    const double faktor = behov > plads ? plads / behov : 1.0;
    double brugt = 0;
    for (auto& c : celler) {
        c.skala *= faktor;
        brugt += ekstra + c.hoejde();
    }
    // What is left goes evenly to the cells a full page has, so the lines to
    // write on spread over the page and a last page's few cells stay at the top.
    const double tilgift = (hoejde - brugt) / FormlerPrSide;

    const QFont nummerskrift = skrift(Broedtekst + 1, true);
    const QString tegnTekst = tilQString(Tegneopgavetekst(art)) + QLatin1Char(' ');
    double y = top;
    for (std::size_t i = foerste; i < slut; ++i) {
        const Celle& c = celler[i - foerste];
        const double formel = c.hoejde() + tilgift;
        s.tekst(0, y + 16, QStringLiteral("%1.").arg(i + 1), nummerskrift);
        if (opgaver[i].tegn) {
            // The name to draw, and under it the room to draw in.
            const QFont f = skrift(Broedtekst);
            const QFont fed = skrift(Broedtekst, true);
            s.tekst(Nummerbredde, y + 16, tegnTekst, f);
            const QString navn = tilQString(opgaver[i].navn);
            QFont navneskrift = fed;
            const double plads = s.bredde() - Nummerbredde - s.tekstbredde(tegnTekst, f);
            if (const double b = s.tekstbredde(navn, fed); b > plads)
                navneskrift.setPointSizeF(Broedtekst * plads / b);
            s.tekst(Nummerbredde + s.tekstbredde(tegnTekst, f), y + 16, navn, navneskrift);
        } else if (!c.omfang.tomt) {
            tegn(s, formelbillede(opgaver[i].genereret, art), c.omfang,
                 QPointF(Nummerbredde + bredde / 2, y + Luft + formel / 2), c.skala);
        }
        y += ekstra + formel;
        s.linje(Nummerbredde, y - 8, s.bredde(), y - 8, 0.5);
    }
}

void facitside(Side& s, const std::vector<Arkstof>& opgaver, std::size_t foerste, double top) {
    top += 18;
    const double afstand = std::min(Facitlinje, (s.hoejde() - Fodhoejde - top) / NavnePrFacitside);
    const QFont nummerskrift = skrift(Broedtekst, true);
    const std::size_t slut = std::min(opgaver.size(), foerste + NavnePrFacitside);
    for (std::size_t i = foerste; i < slut; ++i) {
        const QString navn = tilQString(opgaver[i].navn);
        const double y = top + afstand * static_cast<double>(i - foerste);
        s.tekst(Nummerbredde - 6, y, QStringLiteral("%1.").arg(i + 1), nummerskrift, true);
        // A key must show every name whole: a name too long for the line is
        // set smaller rather than cut.
        QFont f = skrift(Broedtekst);
        const double plads = s.bredde() - Nummerbredde;
        const double b = s.tekstbredde(navn, f);
        if (b > plads)
            f.setPointSizeF(Broedtekst * plads / b);
        s.tekst(Nummerbredde, y, navn, f);
    }
}

/// One entry of a key that shows formulas: the task's number and name, and
/// under it the formula when the task asked for a drawing or the key is
/// printed with the solution.
struct Facitcelle {
    std::size_t i = 0;
    Loesning loesning;
    Omfang omfang;
    double skala = 0;
    bool billede = false;
    double hoejde() const {
        return billede ? Facitnavn + skala * omfang.hoejde() + Facitluft : Facitlinje;
    }
};

Billede facitbillede(const Arkstof& o, const Facitcelle& c, Formelart art, bool medLoesning) {
    return medLoesning ? loesningsbillede(o.genereret, c.loesning, art)
                       : formelbillede(o.genereret, art);
}

/// The key's entries measured and laid out on pages: each page's entries,
/// as many as its height holds, one that is higher than a page shrunk to it.
std::vector<std::vector<Facitcelle>> facitsider(Side& s, const std::vector<Arkstof>& opgaver,
                                                Formelart art, bool medLoesning, double top) {
    const double bredde = s.bredde() - Nummerbredde;
    const double hoejde = s.hoejde() - Fodhoejde - top - 18;
    std::vector<std::vector<Facitcelle>> sider(1);
    double brugt = 0;
    for (std::size_t i = 0; i < opgaver.size(); ++i) {
        Facitcelle c;
        c.i = i;
        c.billede = medLoesning || opgaver[i].tegn;
        if (c.billede) {
            if (medLoesning)
                c.loesning = LoesningPaaTegningen(opgaver[i].genereret, art);
            c.omfang = maal(s.painter(), facitbillede(opgaver[i], c, art, medLoesning));
            c.billede = !c.omfang.tomt;
        }
        if (c.billede) {
            c.skala = std::min(maksPunktPrPixel(), bredde / c.omfang.bredde());
            const double rest = hoejde - Facitnavn - Facitluft;
            if (c.skala * c.omfang.hoejde() > rest)
                c.skala = std::max(0.01, rest / c.omfang.hoejde());
        }
        if (brugt + c.hoejde() > hoejde && !sider.back().empty()) {
            sider.emplace_back();
            brugt = 0;
        }
        brugt += c.hoejde();
        sider.back().push_back(std::move(c));
    }
    return sider;
}

void facitformelside(Side& s, const std::vector<Arkstof>& opgaver,
                     const std::vector<Facitcelle>& celler, Formelart art, bool medLoesning,
                     double top) {
    double y = top + 18;
    const QFont nummerskrift = skrift(Broedtekst, true);
    const double bredde = s.bredde() - Nummerbredde;
    for (const Facitcelle& c : celler) {
        const QString navn = tilQString(opgaver[c.i].navn);
        s.tekst(Nummerbredde - 6, y, QStringLiteral("%1.").arg(c.i + 1), nummerskrift, true);
        QFont f = skrift(Broedtekst);
        if (const double b = s.tekstbredde(navn, f); b > bredde)
            f.setPointSizeF(Broedtekst * bredde / b);
        s.tekst(Nummerbredde, y, navn, f);
        if (c.billede) {
            const double h = c.skala * c.omfang.hoejde();
            tegn(s, facitbillede(opgaver[c.i], c, art, medLoesning), c.omfang,
                 QPointF(Nummerbredde + bredde / 2, y - Facitlinje + Facitnavn + 4 + h / 2),
                 c.skala);
        }
        y += c.hoejde();
    }
}

qsizetype sider(qsizetype antal, int prSide) {
    return (antal + prSide - 1) / prSide;
}

} // namespace

StilletArk StilOpgaveark(VexaAlment& s, int antal) {
    // The texts are measured as the sheet measures them when it is drawn.
    QImage flade(1, 1, QImage::Format_RGB32);
    QPainter p(&flade);
    QtCanvas tekstmaal(p);
    return StilArk(s, antal, [&tekstmaal](const Stofpost& stof) {
        return EtiketterneHoldesAdskilt(tekstmaal, stof);
    });
}

int AntalSider(qsizetype antalOpgaver) {
    return static_cast<int>(sider(antalOpgaver, FormlerPrSide) +
                            sider(antalOpgaver, NavnePrFacitside));
}

QString Startbetingelser(const VexaAlment& s, std::optional<std::uint32_t> arknummer) {
    return Startbetingelser(s, s.Formel, s.Opgave, arknummer);
}

QString Startbetingelser(const VexaAlment& s, Formelart formel, Opgaveart opgave,
                         std::optional<std::uint32_t> arknummer) {
    return tilQString(Startbetingelsestekst(s, formel, opgave, arknummer));
}

bool TegnOpgaveark(QPagedPaintDevice& enhed, const StilletArk& ark, const QString& betingelser,
                   Formelart art, bool medLoesning) {
    QPainter p;
    if (!p.begin(&enhed))
        return false;
    Side s(p, enhed);
    const std::vector<Arkstof>& opgaver = ark.opgaver;
    const QString linjer =
        ark.fuldt() ? betingelser : betingelser + QLatin1Char('\n') + tilQString(Mangeltekst(ark));
    // A key that shows formulas (the drawing tasks' or every compound's
    // with its solution) is laid out first, for the count of pages.
    bool formler = medLoesning;
    for (const Arkstof& o : opgaver)
        formler = formler || o.tegn;
    std::vector<std::vector<Facitcelle>> facit;
    if (formler && !opgaver.empty())
        facit = facitsider(s, opgaver, art, medLoesning, indholdstop(linjer));
    const int antalSider =
        formler ? static_cast<int>(sider(static_cast<qsizetype>(opgaver.size()), FormlerPrSide) +
                                   static_cast<qsizetype>(facit.size()))
                : AntalSider(static_cast<qsizetype>(opgaver.size()));
    int side = 0;
    auto nySide = [&] {
        if (side > 0)
            enhed.newPage();
        ++side;
    };
    for (std::size_t i = 0; i < opgaver.size(); i += FormlerPrSide) {
        nySide();
        formelside(s, opgaver, art, i, hoved(s, QStringLiteral("Opgaveark"), linjer, true));
        fod(s, side, antalSider);
    }
    for (const auto& celler : facit) {
        nySide();
        facitformelside(s, opgaver, celler, art, medLoesning,
                        hoved(s, QStringLiteral("Facitliste"), linjer, false));
        fod(s, side, antalSider);
    }
    for (std::size_t i = 0; !formler && i < opgaver.size(); i += NavnePrFacitside) {
        nySide();
        facitside(s, opgaver, i, hoved(s, QStringLiteral("Facitliste"), linjer, false));
        fod(s, side, antalSider);
    }
    return p.end();
}

} // namespace vexa::tegning
