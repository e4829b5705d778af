// The same source built natively and for node, so that the browser build can
// be compared with the native one: for each compound record it prints the
// name, the points, a fingerprint of the drawing at each layout row (the
// condensed formula, and both formulas) and the skeletal formula's
// coordinates. Where
// the two builds differ (the score's extended precision, the drawing's
// roundings and trigonometry in another long double format, another standard
// library), the outputs differ.
//
//   kerneaftryk generer N   N generated records for every class choice and level
//   kerneaftryk maal        reads those records and prints name, points, drawings
#include "codec/Stofjson.h"
#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/common/Skaermtilpasning.h"
#include "drawing/condensed/TegnStof.h"
#include "drawing/skeletal/Molfil.h"
#include "generator/BeregnScore.h"
#include "generator/LavStof.h"
#include "naming/LavNavn.h"
#include "naming/SamletNavn.h"
#include "state/Stofvalg.h"
#include "state/VexaAlment.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

using namespace vexa;

// One record a line, with the options it was posed under, in the core's one
// JSON form of a record.
void skrivPost(std::ostream& ud, const VexaAlment& s) {
    ud << nlohmann::ordered_json{{"StofValg", s.StofValg},
                                 {"Niveau", s.Niveau},
                                 {"Tidsgraense", s.Tidsgraense},
                                 {"record", stofjson::TilJson(s.Stof)}}
              .dump()
       << '\n';
}

/// The next line's record into `s`; false at the end of the input, and on a
/// line that cannot be read, which leaves the input short of its end.
bool laesPost(std::istream& ind, VexaAlment& s) {
    std::string linje;
    if (!std::getline(ind, linje))
        return false;
    const nlohmann::json post = nlohmann::json::parse(linje, nullptr, false);
    if (!post.is_object() || !post.contains("record") ||
        !stofjson::Laes(post["record"], s.Stof).ok()) {
        ind.setstate(std::ios::failbit);
        ind.clear(ind.rdstate() & ~std::ios::eofbit);
        return false;
    }
    s.StofValg = post.value("StofValg", std::uint8_t{0});
    s.Niveau = post.value("Niveau", std::uint8_t{1});
    s.Tidsgraense = post.value("Tidsgraense", std::int32_t{300});
    return true;
}

/// FNV-1a over every call the drawing made.
std::uint64_t fingeraftryk(const tegning::RecordingCanvas& canvas) {
    std::uint64_t h = 14695981039346656037ull;
    const auto bland = [&h](std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<std::uint8_t>(v >> (8 * i));
            h *= 1099511628211ull;
        }
    };
    for (const auto& a : canvas.aftryk()) {
        bland(static_cast<int>(a.art));
        for (const int v :
             {a.x1, a.y1, a.x2, a.y2, a.stoerrelse, int{a.farve.r}, int{a.farve.g}, int{a.farve.b}})
            bland(v);
        for (const char c : a.tekst)
            bland(c);
    }
    return h;
}

int generer(int antal) {
    auto s = std::make_unique<VexaAlment>();
    const int tider[] = {300, 600, 900};
    int n = 0;
    for (int valg = 0; valg <= 28; ++valg) {
        if (!stofvalg::Gyldig(valg))
            continue;
        for (const int niveau : {1, 2, 4}) {
            StartTrin(*s, static_cast<std::uint32_t>(1000 * valg + niveau), "");
            s->StofValg = static_cast<std::uint8_t>(valg);
            s->Niveau = static_cast<std::uint8_t>(niveau);
            s->Tidsgraense = tider[n++ % 3];
            for (int kode = 1; kode <= 13; ++kode)
                s->TilladteSidegrupper[kode] = true;
            for (int i = 0; i < antal; ++i) {
                LavStof(*s);
                skrivPost(std::cout, *s);
            }
        }
    }
    return 0;
}

int maal() {
    const tegning::Skaermtilpasning raekker[] = {
        tegning::VaelgSkaermtilpasning(640, 480), tegning::VaelgSkaermtilpasning(800, 600),
        tegning::VaelgSkaermtilpasning(1024, 768), tegning::VaelgSkaermtilpasning(1280, 1024)};
    auto s = std::make_unique<VexaAlment>();
    StartTrin(*s, 0, "");
    while (laesPost(std::cin, *s)) {
        const Stofpost genereret = s->Stof;
        std::cout << std::hex;
        for (const auto& raekke : raekker) {
            tegning::RecordingCanvas canvas;
            tegning::TegnFormelbillede(canvas, raekke.geometri(), genereret);
            std::cout << fingeraftryk(canvas) << ' ';
            // Both formulas: the skeletal formula's scaling and placement too.
            tegning::RecordingCanvas begge;
            tegning::TegnFormelbillede(begge, raekke.geometri(), genereret, Formelart::Begge);
            std::cout << fingeraftryk(begge) << ' ';
        }
        // The skeletal layout's coordinates as the molfile writes them.
        std::string molfil = tegning::Molfil(tegning::LavStregformel(genereret), "");
        std::replace(molfil.begin(), molfil.end(), '\n', '|');
        std::cout << molfil << ' ';
        LavNavn(*s);
        std::cout << std::dec << BeregnScore(*s) << ' '
                  << SamletNavn(s->Navn, s->Stof.Stoftype).str() << '\n';
    }
    return std::cin.eof() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string kommando = argc > 1 ? argv[1] : "";
    if (kommando == "generer" && argc == 3)
        return generer(std::atoi(argv[2]));
    if (kommando == "maal" && argc == 2)
        return maal();
    std::cerr << "usage: kerneaftryk generer N | kerneaftryk maal < records\n";
    return 2;
}
