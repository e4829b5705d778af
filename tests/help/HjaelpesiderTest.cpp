// The help pages promise what the program does with the names a student types:
// every example answer on them is judged by the program's own check, and every
// hint they quote is compared with the program's text. A page that promises a
// verdict the program does not give fails here. Both editions of the pages are
// held to it: the program's and the browser page's.
#include "Sideeksempler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

using namespace vexa::test;

namespace {

struct Side {
    std::string navn;
    Sideindhold indhold;
    QString html;
};

const char* const Udgaver[] = {VEXANOMI_HJAELPESIDER_PROGRAM, VEXANOMI_HJAELPESIDER_SIDE};

// The pages of one edition as the build makes them: the ones the help window
// shows, or the ones the browser page serves.
std::vector<Side> Sider(const char* udgave) {
    const QDir mappe(QString::fromUtf8(udgave));
    std::vector<Side> ud;
    for (const QString& fil : mappe.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile f(mappe.filePath(fil));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fil.toStdString();
        const QString html = QString::fromUtf8(f.readAll());
        ud.push_back({fil.toStdString(), LaesSide(html), html});
    }
    return ud;
}

// A record the snippets below use: butane with a methyl group on carbon 2,
// which the program names 2-methylbutan.
const QString Methylbutan = QStringLiteral(
    R"({"Stoftype":0,"Binding":0,"GruppeNr":0,"Kaedelaengde":4,"AntalTilladte":4,)"
    R"("AntalSidegrupper":1,"Startforlaengelse":-1,"Slutforlaengelse":-1,"Pladser":)"
    R"([[0,0,0,0],[4,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],)"
    R"([0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]]})");

QString eksempel(const QString& klasse, int kode, const QString& svar,
                 const QString& stof = Methylbutan) {
    return QStringLiteral("<kbd class=\"svar %1\" data-kode=\"%2\" data-stof='%3'>%4</kbd>")
        .arg(klasse)
        .arg(kode)
        .arg(stof, svar);
}

// Every broken promise of a page: unreadable markup, examples and hints.
std::vector<std::string> afvigelser(const Sideindhold& side) {
    std::vector<std::string> ud = side.fejl;
    for (const Svareksempel& e : side.eksempler)
        if (auto a = Afvigelse(e); !a.empty())
            ud.push_back(e.svar.toStdString() + ": " + a);
    for (const Ledetekstcitat& c : side.ledetekster)
        if (auto a = Afvigelse(c); !a.empty())
            ud.push_back(a);
    return ud;
}

} // namespace

TEST(Hjaelpesider, EveryExampleAndQuotedHintIsWhatTheProgramDoes) {
    for (const char* udgave : Udgaver) {
        SCOPED_TRACE(udgave);
        const std::vector<Side> sider = Sider(udgave);
        ASSERT_FALSE(sider.empty()) << "no pages in " << udgave;
        std::size_t eksempler = 0;
        for (const Side& s : sider) {
            eksempler += s.indhold.eksempler.size();
            for (const std::string& a : afvigelser(s.indhold))
                ADD_FAILURE() << s.navn << ": " << a;
        }
        EXPECT_GT(eksempler, 0u) << "the pages hold no example answers the test can read";
    }
}

TEST(Hjaelpesider, EveryHintOfTheProgramIsQuotedOnAPage) {
    for (const char* udgave : Udgaver) {
        SCOPED_TRACE(udgave);
        std::vector<std::string> citeret;
        for (const Side& s : Sider(udgave))
            for (const Ledetekstcitat& c : s.indhold.ledetekster)
                citeret.push_back(c.tekst.toStdString());
        for (const std::string& hint : AlleLedetekster()) {
            // A hint that ends in a blank is completed by the compound's class
            // ending ("... i en ether"), so its quote only begins with it.
            const bool fuldendes = !hint.empty() && hint.back() == ' ';
            const bool findes =
                std::any_of(citeret.begin(), citeret.end(), [&](const std::string& c) {
                    return fuldendes ? c.rfind(hint, 0) == 0 : c == hint;
                });
            EXPECT_TRUE(findes) << "no page quotes the hint \"" << hint << "\"";
        }
    }
}

// The page's help describes the page: nothing of what only the program has
// (its exit button and menu items, the printer, the sheets, the start folder,
// the floppy drive), while the program's help still tells of all of it.
// Every page of both fits a phone's screen.
TEST(Hjaelpesider, EachEditionTellsOfWhatItsFrontEndHas) {
    const char* const kunProgrammet[] = {
        "<b>Afslut</b>",
        "Slet Scorefil",
        "Vælg printer",
        "Udskriv opgaveark",
        "Forlad program",
        "drev A:",
        "den mappe, programmet blev startet i",
        "vexanomi --niveau",
        "Ark nr.",
    };
    const char* const kunSiden[] = {"?niveau=2&amp;stofvalg=21", "udviklerværktøjer",
                                    "henter listen ned"};
    struct Udgave {
        const char* mappe;
        bool program;
    };
    for (const Udgave u :
         {Udgave{VEXANOMI_HJAELPESIDER_PROGRAM, true}, Udgave{VEXANOMI_HJAELPESIDER_SIDE, false}}) {
        SCOPED_TRACE(u.mappe);
        QString alt;
        for (const Side& s : Sider(u.mappe)) {
            EXPECT_TRUE(s.html.contains(QStringLiteral(
                "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">")))
                << s.navn;
            EXPECT_FALSE(
                s.html.contains(QRegularExpression(QStringLiteral("<!--/?(program|side)-->"))))
                << s.navn;
            alt += s.html;
        }
        for (const char* t : kunProgrammet)
            EXPECT_EQ(alt.contains(QString::fromUtf8(t)), u.program) << t;
        for (const char* t : kunSiden)
            EXPECT_EQ(alt.contains(QString::fromUtf8(t)), !u.program) << t;
        // The verdicts are black; only the examples on the pages are coloured.
        EXPECT_FALSE(alt.contains(QStringLiteral("Svarene står med grøn skrift")));
    }
}

// Every link and picture of a page leads to a page or picture of the same
// edition, and the program's help window has each of them among its
// resources, so no link of either edition ends on an empty page.
TEST(Hjaelpesider, EveryLinkLeadsToAPageOfTheSameEdition) {
    QFile qrc(QStringLiteral(VEXANOMI_HJAELPESIDER_QRC));
    ASSERT_TRUE(qrc.open(QIODevice::ReadOnly));
    const QString ressourcer = QString::fromUtf8(qrc.readAll());
    const QRegularExpression henvisning(QStringLiteral("(?:href|src)=\"([^\"#]*)[^\"]*\""));
    for (const char* udgave : Udgaver) {
        SCOPED_TRACE(udgave);
        const QDir mappe(QString::fromUtf8(udgave));
        int links = 0;
        for (const Side& s : Sider(udgave)) {
            for (auto it = henvisning.globalMatch(s.html); it.hasNext();) {
                const QString maal = it.next().captured(1);
                if (maal.isEmpty() || maal.contains(QLatin1Char(':')))
                    continue; // within the page, or out on the net
                ++links;
                EXPECT_TRUE(mappe.exists(maal)) << s.navn << " -> " << maal.toStdString();
                if (udgave == Udgaver[0] && !maal.endsWith(QStringLiteral(".css"))) {
                    EXPECT_TRUE(ressourcer.contains(QStringLiteral("alias=\"%1\"").arg(maal)))
                        << s.navn << " -> " << maal.toStdString() << " is not in hjaelp.qrc";
                }
            }
        }
        EXPECT_GT(links, 20);
    }
}

// The check itself: a page that promises wrongly is caught, one that promises
// rightly passes.
TEST(Hjaelpesider, AWrongPromiseIsCaught) {
    struct Tilfaelde {
        const char* hvad;
        QString html;
        bool holder;
    };
    const QString hintraekke = QStringLiteral("<table><tr><td><span class=\"ledetekst\">%1</span>"
                                              "</td><td>%2</td></tr></table>");
    const Tilfaelde tilfaelde[] = {
        {"the right name", eksempel("navn", 0, "2-methylbutan"), true},
        {"a locant left out", eksempel("rigtig", 0, "methylbutan"), true},
        {"a trivial name", eksempel("variant", 0, "isopentan"), true},
        {"a hyphen before the stem", eksempel("forkert", 1, "2-methyl-butan"), true},
        {"a hint with its example",
         hintraekke.arg(QStringLiteral("Der skal ikke være \"-\" mellem substituenter og stamnavn"),
                        eksempel("forkert", 1, "2-methyl-butan")),
         true},
        {"a hint of a code outside a table",
         QStringLiteral("<span class=\"ledetekst\" data-kode=\"27\">Ingen pjat!</span>"), true},

        {"a refused answer promised as right", eksempel("rigtig", 0, "2-methyl-butan"), false},
        {"the wrong fault code", eksempel("forkert", 2, "2-methyl-butan"), false},
        {"an accepted answer promised as refused", eksempel("forkert", 5, "methylbutan"), false},
        {"a praise promised as the variant text", eksempel("variant", 0, "methylbutan"), false},
        {"the variant text promised as a praise", eksempel("rigtig", 0, "isopentan"), false},
        {"an accepted name that is not the one shown", eksempel("navn", 0, "methylbutan"), false},
        {"an unreadable record", eksempel("rigtig", 0, "2-methylbutan", QStringLiteral("{}")),
         false},
        {"an answer without markup", QStringLiteral("<kbd>2-methylbutan</kbd>"), false},
        {"an unknown verdict", eksempel("maaske", 0, "2-methylbutan"), false},
        {"a hint with a changed word",
         hintraekke.arg(QStringLiteral("Der må ikke være \"-\" mellem substituenter og stamnavn"),
                        eksempel("forkert", 1, "2-methyl-butan")),
         false},
        {"a hint whose example shows another",
         hintraekke.arg(QStringLiteral("Ingen pjat!"), eksempel("forkert", 1, "2-methyl-butan")),
         false},
        {"a hint without an example", hintraekke.arg(QStringLiteral("Ingen pjat!"), QString()),
         false},
        {"a hint with the wrong code outside a table",
         QStringLiteral("<span class=\"ledetekst\" data-kode=\"11\">Ingen pjat!</span>"), false},
    };
    for (const Tilfaelde& t : tilfaelde) {
        const std::vector<std::string> a = afvigelser(LaesSide(t.html));
        EXPECT_EQ(a.empty(), t.holder) << t.hvad << (a.empty() ? "" : ": " + a.front());
    }
}
