#include "drawing/sheets/qt/Opgaveark.h"

#include "drawing/canvas/qt/QtCanvas.h"

#include "drawing/canvas/Omfangsmaaler.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/common/Skriftfamilier.h"
#include "drawing/sheets/Arkformel.h"
#include "training/texts/Arktekster.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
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
    const double top = Titelhoejde + Linjehoejde * betingelser.count(QLatin1Char('\n')) + 10;
    s.linje(0, top - 7, s.bredde(), top - 7, 0.8);
    return top;
}

void fod(Side& s, int side, int sider) {
    s.tekst(s.bredde(), s.hoejde() - 4, QStringLiteral("Side %1 af %2").arg(side).arg(sider),
            skrift(Smaatekst), true);
}

/// How far the formula reaches, in pixels of the drawing.
Omfang maalFormel(QPainter& p, const Stofpost& stof, Formelart formel) {
    p.save();
    QtCanvas canvas(p);
    Omfangsmaaler maaler(canvas);
    TegnArkformel(maaler, stof, farver::Hvid, formel);
    p.restore();
    return maaler.omfang();
}

/// Draws the formula with the middle of its box `o` at `midte` (points),
/// `skala` points to a pixel of the drawing.
void tegnFormel(Side& s, const Stofpost& stof, Formelart formel, const Omfang& o, QPointF midte,
                double skala) {
    QPainter& p = s.painter();
    p.save();
    p.translate(midte * s.k());
    p.scale(skala * s.k(), skala * s.k());
    p.translate(-(o.x1 + o.x2) / 2.0, -(o.y1 + o.y2) / 2.0);
    {
        QtCanvas canvas(p);
        // Texts cover the ends of the bonds in the paper's colour.
        TegnArkformel(canvas, stof, farver::Hvid, formel);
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

    struct Celle {
        Omfang omfang;
        double skala = 0; // points per pixel of the drawing
    };
    QList<Celle> celler;
    double behov = 0; // the formulas' heights at their own scales
    for (std::size_t i = foerste; i < slut; ++i) {
        Celle c{maalFormel(s.painter(), opgaver[i].genereret, art)};
        if (!c.omfang.tomt)
            c.skala = std::min(maksPunktPrPixel(), bredde / c.omfang.bredde());
        behov += c.skala * c.omfang.hoejde();
        celler.append(c);
    }
    const double plads = std::max(1.0, hoejde - FormlerPrSide * ekstra);
    const double faktor = behov > plads ? plads / behov : 1.0;
    double brugt = 0;
    for (auto& c : celler) {
        c.skala *= faktor;
        brugt += ekstra + c.skala * c.omfang.hoejde();
    }
    // What is left goes evenly to the cells a full page has, so the lines to
    // write on spread over the page and a last page's few cells stay at the top.
    const double tilgift = (hoejde - brugt) / FormlerPrSide;

    const QFont nummerskrift = skrift(Broedtekst + 1, true);
    double y = top;
    for (std::size_t i = foerste; i < slut; ++i) {
        const Celle& c = celler[i - foerste];
        const double formel = c.skala * c.omfang.hoejde() + tilgift;
        s.tekst(0, y + 16, QStringLiteral("%1.").arg(i + 1), nummerskrift);
        if (!c.omfang.tomt)
            tegnFormel(s, opgaver[i].genereret, art, c.omfang,
                       QPointF(Nummerbredde + bredde / 2, y + Luft + formel / 2), c.skala);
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
    return Startbetingelser(s, s.Formel, arknummer);
}

QString Startbetingelser(const VexaAlment& s, Formelart formel,
                         std::optional<std::uint32_t> arknummer) {
    return tilQString(Startbetingelsestekst(s, formel, arknummer));
}

bool TegnOpgaveark(QPagedPaintDevice& enhed, const StilletArk& ark, const QString& betingelser,
                   Formelart art) {
    QPainter p;
    if (!p.begin(&enhed))
        return false;
    Side s(p, enhed);
    const std::vector<Arkstof>& opgaver = ark.opgaver;
    const QString linjer =
        ark.fuldt() ? betingelser : betingelser + QLatin1Char('\n') + tilQString(Mangeltekst(ark));
    const int antalSider = AntalSider(static_cast<qsizetype>(opgaver.size()));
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
    for (std::size_t i = 0; i < opgaver.size(); i += NavnePrFacitside) {
        nySide();
        facitside(s, opgaver, i, hoved(s, QStringLiteral("Facitliste"), linjer, false));
        fod(s, side, antalSider);
    }
    return p.end();
}

} // namespace vexa::tegning
