/*
 * Turns drawing calls into calls on a browser 2D context, delaying two kinds of work. Lines gather
 * in one open path until tegnLinjer strokes it, so whatever draws something else, or changes pen
 * or clip, must call that first to keep order and colour right. Font, colours and line width are
 * sent by the brug methods just before use, and only if they differ from the ctx fields, which
 * must therefore mirror the context. Fonts and widths are cached in the shared Tekstmaal, which
 * must outlive the canvas because aktuel_ points into it.
 */
#include "drawing/canvas/web/HtmlCanvas.h"

#include "drawing/common/Skriftfamilier.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexa::tegning {

using emscripten::val;

namespace {

std::string cssFarve(Farve f) {
    return "rgb(" + std::to_string(f.r) + "," + std::to_string(f.g) + "," + std::to_string(f.b) +
           ")";
}

std::string familie(std::string_view navn) {
    return tilUtf8(Skriftfamilie(navn));
}

std::string cssFont(const std::string& familie, int pixel, Skriftvaegt vaegt) {
    return (vaegt == Skriftvaegt::Fed ? "bold " : "") + std::to_string(pixel) + "px \"" + familie +
           "\"";
}

int afrundet(double v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

// The save comes before any setting, so that the destructor's restore brings back the page's own
// values. The closing setFont ensures that aktuel_ is never null in the other methods.
HtmlCanvas::HtmlCanvas(val kontekst, Tekstmaal& maal) : ctx_(std::move(kontekst)), maal_(maal) {
    ctx_.call<void>("save");
    grundindstil();
    setFont("Arial", 15);
}

void HtmlCanvas::grundindstil() {
    ctx_.set("lineCap", "butt");
    ctx_.set("lineJoin", "miter");
    ctx_.set("textBaseline", "alphabetic");
}

HtmlCanvas::~HtmlCanvas() {
    // Lines drawn last are still waiting here, and must be stroked before the restore takes away
    // the pen, clip and line ends meant for them.
    tegnLinjer();
    ctx_.call<void>("restore");
}

void HtmlCanvas::setPen(Farve farve, int bredde) {
    // tegnLinjer reads the pen fields when it strokes, so the waiting lines must be drawn before
    // the fields change.
    tegnLinjer();
    penFarve_ = cssFarve(farve);
    penBredde_ = std::max(1, bredde);
}

void HtmlCanvas::setBrush(Farve farve) {
    // No stroke is needed first, since waiting lines do not use the fill colour.
    brushFarve_ = cssFarve(farve);
}

const HtmlCanvas::Skrift& HtmlCanvas::skrift(std::string_view navn, int pixelHoejde,
                                             Skriftvaegt vaegt) {
    auto noegle = std::make_tuple(std::string(navn), pixelHoejde, vaegt);
    auto it = maal_.skrifter_.find(noegle);
    if (it != maal_.skrifter_.end())
        return it->second;

    const std::string fam = familie(navn);
    // Measuring sets the font directly on the context, so ctxFont_ is emptied to make brugSkrift
    // send the right one again. The fontBoundingBox values belong to the font, not to the letters,
    // so the H is arbitrary.
    const auto maal = [&](int pixel) {
        ctx_.set("font", cssFont(fam, pixel, vaegt));
        ctxFont_.clear();
        const val m = ctx_.call<val>("measureText", std::string("H"));
        const int ascent = afrundet(m["fontBoundingBoxAscent"].as<double>());
        const int descent = afrundet(m["fontBoundingBoxDescent"].as<double>());
        return Skrift{cssFont(fam, pixel, vaegt), ascent, ascent + descent};
    };
    Skrift valgt;
    if (pixelHoejde < 0) { // the em size
        valgt = maal(std::max(1, -pixelHoejde));
    } else {
        // A positive height is the whole character cell: the largest pixel
        // size whose ascent + descent still fits it.
        const int hoejde = std::max(1, pixelHoejde);
        const int celle100 = std::max(1, maal(100).hoejde);
        // A guess from the cell at 100 pixels, one too high rather than too low: with 112 there
        // and 20 wanted, 2000 / 112 = 17, plus 1 is 18. The loop then measures each smaller size
        // until the cell fits or size 1 is reached.
        int stoerrelse = std::max(1, hoejde * 100 / celle100 + 1);
        valgt = maal(stoerrelse);
        while (stoerrelse > 1 && valgt.hoejde > hoejde)
            valgt = maal(--stoerrelse);
    }
    // Stored under the height asked for, not the size found, so the same request needs no
    // measuring next time. The reference stays valid as the map grows.
    return maal_.skrifter_.emplace(std::move(noegle), std::move(valgt)).first->second;
}

void HtmlCanvas::setFont(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt) {
    aktuel_ = &skrift(navn, pixelHoejde, vaegt);
}

void HtmlCanvas::brugSkrift() {
    if (ctxFont_ != aktuel_->css) {
        ctx_.set("font", aktuel_->css);
        ctxFont_ = aktuel_->css;
    }
}

void HtmlCanvas::brugPen() {
    // Compared with our own copy, not the context's value, because the browser hands colours back
    // rewritten: rgb(0,0,0) reads as #000000.
    if (ctxStreg_ != penFarve_) {
        ctx_.set("strokeStyle", penFarve_);
        ctxStreg_ = penFarve_;
    }
    if (ctxBredde_ != penBredde_) {
        ctx_.set("lineWidth", penBredde_);
        ctxBredde_ = penBredde_;
    }
}

void HtmlCanvas::brugFyld(const std::string& farve) {
    if (ctxFyld_ != farve) {
        ctx_.set("fillStyle", farve);
        ctxFyld_ = farve;
    }
}

void HtmlCanvas::tegnLinjer() {
    // Without this, stroke would draw again whatever path the context last held, such as an
    // ellipse.
    if (!linjerAabne_)
        return;
    brugPen();
    ctx_.call<void>("stroke");
    linjerAabne_ = false;
}

void HtmlCanvas::moveTo(int x, int y) {
    pen_ = {x, y};
}

void HtmlCanvas::lineTo(int x, int y) {
    const int dx = x - pen_.x;
    const int dy = y - pen_.y;
    // A line of no length draws nothing, and would divide by zero below.
    if (dx != 0 || dy != 0) {
        if (!linjerAabne_) {
            ctx_.call<void>("beginPath");
            linjerAabne_ = true;
        }
        // Both ends half a pixel back along the line: with flat ends the
        // stroke then covers the first pixel and stops before the last one.
        const double laengde = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
        const double tx = 0.5 * dx / laengde;
        const double ty = 0.5 * dy / laengde;
        const double f = forskydning();
        // With a one-pixel pen, a line from 10,5 to 20,5 has tx 0.5, ty 0 and f 0.5: it is stroked
        // from 10,5.5 to 20,5.5 and covers pixels 10 to 19 of row 5. Each line has its own moveTo,
        // so lines that meet share the path without being joined by a corner.
        ctx_.call<void>("moveTo", pen_.x + f - tx, pen_.y + f - ty);
        ctx_.call<void>("lineTo", x + f - tx, y + f - ty);
    }
    pen_ = {x, y};
}

void HtmlCanvas::textOut(int x, int y, std::string_view cp1252) {
    // The text's background must cover lines drawn earlier, so they have to be on the canvas
    // first.
    tegnLinjer();
    const int b = textWidth(cp1252);
    brugFyld(brushFarve_);
    ctx_.call<void>("fillRect", x, y, b, aktuel_->hoejde);
    brugFyld("rgb(0,0,0)");
    // Needed even after textWidth, which leaves the context's font alone when the width comes from
    // the cache.
    brugSkrift();
    ctx_.call<void>("fillText", tilUtf8(cp1252), x, y + aktuel_->ascent);
    pen_ = {x + b, y};
}

int HtmlCanvas::textWidth(std::string_view cp1252) {
    // The font's address serves as key because its entry in maal_ is neither moved nor erased; a
    // later canvas with the same Tekstmaal finds the same widths.
    auto noegle = std::make_pair(aktuel_, std::string(cp1252));
    auto it = maal_.bredder_.find(noegle);
    if (it == maal_.bredder_.end()) {
        brugSkrift();
        const val m = ctx_.call<val>("measureText", tilUtf8(cp1252));
        it = maal_.bredder_.emplace(std::move(noegle), afrundet(m["width"].as<double>())).first;
    }
    return it->second;
}

int HtmlCanvas::textHeight(std::string_view) {
    return aktuel_->hoejde;
}

void HtmlCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    tegnLinjer();
    brugFyld(brushFarve_);
    ctx_.call<void>("fillRect", x1, y1, x2 - x1, y2 - y1);
    brugPen();
    const double f = forskydning();
    // The fill covers the whole box, and the outline goes on top, one pixel smaller: from x 10 to
    // 20 with a one-pixel pen it runs from 10.5 to 19.5, over pixels 10 to 19.
    ctx_.call<void>("strokeRect", x1 + f, y1 + f, x2 - x1 - 1, y2 - y1 - 1);
}

void HtmlCanvas::ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    tegnLinjer();
    // The outline's pixels run from x1 to x2 - 1, so its centre line has
    // half a pixel less radius than the box.
    const double rx = std::max(0.0, (x2 - x1) / 2.0 - 0.5);
    const double ry = std::max(0.0, (y2 - y1) / 2.0 - 0.5);
    // Starts afresh, or the lines just stroked would be part of this path. linjerAabne_ stays
    // false, so tegnLinjer does not stroke the ellipse again.
    ctx_.call<void>("beginPath");
    ctx_.call<void>("ellipse", (x1 + x2) / 2.0, (y1 + y2) / 2.0, rx, ry, 0, 0,
                    2 * std::numbers::pi);
    brugFyld(brushFarve_);
    ctx_.call<void>("fill");
    brugPen();
    ctx_.call<void>("stroke");
}

void HtmlCanvas::setClip(int x1, int y1, int x2, int y2) {
    // Waiting lines belong to the old clip, so they are stroked before it goes.
    tegnLinjer();
    // A clip can only shrink; back to the saved state, then clip anew.
    ctx_.call<void>("restore");
    // Saved again at once, so that the next setClip or the destructor has a state to restore.
    ctx_.call<void>("save");
    // The restore changed the context behind these copies. Empty and 0 match no real setting, so
    // the next use sends each value again.
    ctxFont_.clear();
    ctxFyld_.clear();
    ctxStreg_.clear();
    ctxBredde_ = 0;
    // These settings were made after the save, so the restore has undone them.
    grundindstil();
    ctx_.call<void>("beginPath");
    ctx_.call<void>("rect", x1, y1, x2 - x1, y2 - y1);
    ctx_.call<void>("clip");
}

} // namespace vexa::tegning
