// Every file the tool writes, on a disk that fills up while it writes: the
// old file survives byte for byte, no temporary file is left, and the tool
// exits 1 naming the file.
#include "ToTraeninger.h"
#include "Vaerktoej.h"

#include "naming/Fixtur.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

QByteArray laes(const QString& fil) {
    QFile f(fil);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

TEST(FuldDisk, AFailedWriteKeepsTheOldFileAndExitsOneNamingIt) {
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const QString historik = mappe.filePath("ida.jsonl");
    ASSERT_EQ(
        KoerVaerktoej({"traen", "--seed", "2024", "--historik", historik}, ToTraeninger).udfald, 0);
    const QByteArray propanol =
        PostLinje(LavStofpost(Skelet{.klasse = 4, .laengde = 3, .gruppeNr = 1}, {}));

    const struct {
        const char* fil;
        QStringList args;
        QByteArray ind;
    } tilfaelde[] = {
        {"ark.pdf", {"ark", "--count", "40", "--seed", "1"}, {}},
        {"rapport.pdf", {"klasse", historik}, {}},
        {"billede.png", {"draw", "--screen", "800x600"}, propanol},
        {"billede.svg", {"draw", "--screen", "800x600", "--format", "svg"}, propanol},
    };
    // A good file of 3,000 bytes, and a disk that takes no file above 2,000.
    const QByteArray gammel = QByteArray("the good old file\n").repeated(166) + "end\n";
    ASSERT_GT(gammel.size(), 2000);
    // The files written stand in a folder of their own, apart from the
    // history the report reads.
    ASSERT_TRUE(QDir(mappe.path()).mkdir("ud"));
    const QDir ud(mappe.filePath("ud"));
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.fil);
        const QString fil = ud.filePath(t.fil);
        {
            QFile f(fil);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(gammel);
        }
        const QStringList filerFoer = ud.entryList(QDir::Files);
        const Koersel k = KoerVaerktoejPaaFuldDisk(t.args + QStringList{"--out", fil}, t.ind, 2000);
        EXPECT_EQ(k.udfald, 1) << k.fejl.toStdString();
        EXPECT_TRUE(k.fejl.contains(("cannot write " + fil + ": File too large").toLocal8Bit()))
            << k.fejl.toStdString();
        EXPECT_EQ(laes(fil), gammel);
        EXPECT_EQ(ud.entryList(QDir::Files), filerFoer);

        // With room on the disk the same call replaces it.
        const Koersel god = KoerVaerktoej(t.args + QStringList{"--out", fil}, t.ind);
        EXPECT_EQ(god.udfald, 0) << god.fejl.toStdString();
        EXPECT_NE(laes(fil), gammel);
        EXPECT_EQ(ud.entryList(QDir::Files), filerFoer);
    }
}

} // namespace
} // namespace vexa::test
