// "Nyt stof" returns even when every compound gets the same name.
#include "gui/SvarendeDialoger.h"
#include "gui/Testmappe.h"

#include "mainwindow/GrundForm.h"
#include "state/VexaAlment.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::app;

TEST(EtMuligtNavn, NytStofStillPosesATaskWhenOnlyBenzeneIsPossible) {
    testhjaelp::Testmappe mappe;
    VexaAlment s;
    StartTrin(s, 7, mappe.start());
    // A choice of 17 plus a class poses that class alone; with all 13 side groups off as well,
    // "benzen" is the sole name left.
    s.StofValg = 17 + Klasse::Benzen;
    for (int kode = 1; kode <= 13; ++kode)
        s.TilladteSidegrupper[kode] = false;
    testhjaelp::SvarendeDialoger d;
    GrundForm w(s, d, QSize(800, 600));
    w.show();

    // From the second round on the new name must equal the previous one, so waiting for a
    // different name would never end.
    for (int opgave = 1; opgave <= 3; ++opgave) {
        w.nytStof();
        EXPECT_EQ(s.StofNavn, "benzen");
        EXPECT_EQ(s.Forsoeg, 0);
        EXPECT_TRUE(w.findChild<QLineEdit*>(QStringLiteral("Edit1"))->isVisibleTo(&w));
    }
}
