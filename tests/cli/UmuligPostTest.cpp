// A record no compound can have, fed to every command that reads one: it is
// refused with its line number, nothing crashes, and no picture it was to
// replace is touched.
#include "Vaerktoej.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

// Methanoic acid with three bromine atoms on its one carbon: five bonds.
const QByteArray TribromMethansyre =
    R"({"record":{"Stoftype":7,"Binding":0,"GruppeNr":0,"Kaedelaengde":1,"AntalTilladte":0,)"
    R"("AntalSidegrupper":0,"Startforlaengelse":-1,"Slutforlaengelse":-1,"Pladser":[[1,1,1,0],)"
    R"([0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],)"
    R"([0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]]}})";

TEST(UmuligPost, ACarbonWithMoreBondsThanFourIsRefusedByEveryReader) {
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const QString billede = mappe.filePath("billede.svg");
    const QByteArray gammelt = "<svg>the picture from before</svg>\n";
    {
        QFile f(billede);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gammelt);
    }
    const QStringList kommandoer[] = {
        {"name"},
        {"name", "--molfil"},
        {"check"},
        {"draw", "--screen", "800x600", "--formel", "streg", "--format", "svg", "--out", billede},
        {"draw", "--screen", "800x600", "--formel", "begge", "--out", billede},
    };
    for (const QStringList& args : kommandoer) {
        SCOPED_TRACE(args.join(' ').toStdString());
        QByteArray ind = TribromMethansyre;
        if (args[0] == "check")
            ind.insert(ind.size() - 1, R"(,"answer":"tribrommethansyre")");
        const Koersel k = KoerVaerktoej(args, ind + "\n");
        EXPECT_EQ(k.udfald, 2) << k.fejl.toStdString();
        EXPECT_TRUE(k.ud.isEmpty()) << k.ud.toStdString();
        EXPECT_EQ(k.fejl, "line 1: record: Pladser position 1: its carbon would have 6 bonds, "
                          "more than its 4\n");
        QFile f(billede);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), gammelt);
    }
}

} // namespace
} // namespace vexa::test
