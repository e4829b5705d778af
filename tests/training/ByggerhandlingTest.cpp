// The palette's choices carried out through the training model: what she
// worked on stays selected, a removed group leaves its carbon selected, and
// a refusal leaves both molecule and selection.
#include "training/Byggerhandling.h"
#include "training/Startstoffer.h"
#include "training/views/Visningsposter.h"

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

using molekyle::Byggestart;
using molekyle::Markering;
using molekyle::Paletvalg;

const Paletvalg& valg(char tast, Paletvalg::Art art) {
    for (const Paletvalg& v : molekyle::Palet())
        if (v.tast == tast && v.art == art)
            return v;
    throw std::logic_error("no such choice");
}

TEST(Byggerhandling, TheSelectionFollowsWhatSheDid) {
    VexaAlment s;
    StartTrin(s, 1, "");
    s.Opgave = Opgaveart::Tegn;
    Hovedpost h;
    Traening t{s, h, [](VexaAlment& st) { st.Stof = DimethylButan; }};
    t.start();
    t.hovedvindueAktiveret();
    t.nytStof();
    ASSERT_TRUE(t.tegneopgave());
    ASSERT_TRUE(t.byggerStart(Byggestart::Kaede, 4).ok);
    const Markering c2 = Markering::atom(t.bygger().kaede()[1]);

    const Byggerudfald ethyl = UdfoerPaletvalg(t, valg('E', Paletvalg::Art::Paasaetning), c2);
    ASSERT_TRUE(ethyl.svar.ok) << ethyl.svar.tekst;
    EXPECT_EQ(ethyl.markering, c2);
    EXPECT_EQ(t.bygger().molekyle().antal(), 6);

    // The ethyl's outer carbon removed: the whole group goes, C2 is selected.
    const Byggerudfald fjernet =
        UdfoerPaletvalg(t, valg('F', Paletvalg::Art::Fjern), Markering::atom(5));
    ASSERT_TRUE(fjernet.svar.ok) << fjernet.svar.tekst;
    EXPECT_EQ(fjernet.markering, c2);
    EXPECT_EQ(t.bygger().molekyle().antal(), 4);

    // A carbon of the start cannot be removed; nothing changes.
    const Byggerudfald afvist = UdfoerPaletvalg(t, valg('F', Paletvalg::Art::Fjern), c2);
    EXPECT_FALSE(afvist.svar.ok);
    EXPECT_EQ(afvist.markering, c2);
    EXPECT_EQ(t.bygger().molekyle().antal(), 4);

    // A bond's choice on a carbon is refused in Danish.
    const Byggerudfald paaAtom = UdfoerPaletvalg(t, valg('2', Paletvalg::Art::Binding), c2);
    EXPECT_FALSE(paaAtom.svar.ok);
    EXPECT_EQ(paaAtom.svar.tekst, "V\xE6lg f\xF8rst en binding");
    const Byggerudfald dobbelt =
        UdfoerPaletvalg(t, valg('2', Paletvalg::Art::Binding), Markering::binding(1));
    EXPECT_TRUE(dobbelt.svar.ok);
    EXPECT_EQ(dobbelt.markering, Markering::binding(1));
    EXPECT_EQ(t.bygger().molekyle().bindinger[1].orden, 2);
}

} // namespace
} // namespace vexa::test
