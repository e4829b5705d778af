/*
 * Runs the command-line tool at VEXANOMI_CLI as a child process and gathers its exit code and both
 * output streams in a Koersel. Two entry points prepare a QProcess and hand it to one shared
 * routine; the third spawns the tool through the system and collects its output from temporary
 * files. In each of them udfald stays -1 unless the tool exited by itself, so a failed start and a
 * crash give the same value. The JSON functions at the end turn a record into an input line and an
 * output line back into an object.
 */
#include "Vaerktoej.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace vexa::test {

namespace {
// A closing newline ends the last line and does not begin another: "a\nb\n" splits into "a", "b"
// and "", and the last is dropped. Only one is dropped, so "a\n\n" keeps its blank second line,
// and empty output gives no lines.
QList<QByteArray> linjer(const QByteArray& b) {
    QList<QByteArray> ud = b.split('\n');
    if (!ud.isEmpty() && ud.back().isEmpty())
        ud.pop_back();
    return ud;
}
} // namespace

QList<QByteArray> Koersel::udLinjer() const {
    return linjer(ud);
}
QList<QByteArray> Koersel::fejlLinjer() const {
    return linjer(fejl);
}

namespace {
Koersel koer(QProcess& p, const QStringList& argumenter, const QByteArray& ind, int fristMs) {
    p.start(QStringLiteral(VEXANOMI_CLI), argumenter);
    Koersel k;
    if (!p.waitForStarted(10000))
        return k;
    p.write(ind);
    // Gives the tool end of input once the buffered bytes are written; a tool that reads to the
    // end would otherwise wait until the deadline.
    p.closeWriteChannel();
    if (!p.waitForFinished(fristMs)) {
        p.kill();
        // Reaps the killed child before the caller's QProcess is destroyed. What the tool had
        // written is not kept.
        p.waitForFinished();
        k.fejl = "did not finish in time";
        return k;
    }
    // exitCode() means nothing after a crash, hence the check of exitStatus() first.
    k.udfald = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    k.ud = p.readAllStandardOutput();
    k.fejl = p.readAllStandardError();
    return k;
}
} // namespace

Koersel KoerVaerktoej(const QStringList& argumenter, const QByteArray& ind, int fristMs) {
    QProcess p;
    return koer(p, argumenter, ind, fristMs);
}

Koersel KoerVaerktoejPaaFuldDisk(const QStringList& argumenter, const QByteArray& ind,
                                 long filgraense) {
    QProcess p;
    // Must be set before koer starts the process. An ignored signal stays ignored across exec, so
    // the tool meets a failed write, where SIGXFSZ by default would end it.
    p.setChildProcessModifier([filgraense] {
        // In the child between fork and exec: only calls that are safe there.
        const rlimit graense{static_cast<rlim_t>(filgraense), static_cast<rlim_t>(filgraense)};
        ::setrlimit(RLIMIT_FSIZE, &graense);
        ::signal(SIGXFSZ, SIG_IGN);
    });
    return koer(p, argumenter, ind, 120000);
}

Koersel KoerVaerktoejMedBytes(const std::vector<std::string>& argumenter) {
    // QProcess passes its arguments as UTF-8, so bytes that are not valid
    // UTF-8 need the system's own call. Output goes through files, which
    // cannot fill up and block the tool the way an unread pipe can.
    Koersel k;
    QTemporaryDir mappe;
    if (!mappe.isValid())
        return k;
    const QByteArray ud = QFile::encodeName(mappe.filePath(QStringLiteral("ud")));
    const QByteArray fejl = QFile::encodeName(mappe.filePath(QStringLiteral("fejl")));
    posix_spawn_file_actions_t handlinger;
    posix_spawn_file_actions_init(&handlinger);
    posix_spawn_file_actions_addopen(&handlinger, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&handlinger, 1, ud.constData(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&handlinger, 2, fejl.constData(), O_WRONLY | O_CREAT, 0600);
    std::vector<std::string> alle{VEXANOMI_CLI};
    alle.insert(alle.end(), argumenter.begin(), argumenter.end());
    // Holds pointers into the strings of alle, which must not change or go away before the spawn.
    std::vector<char*> argv;
    for (auto& a : alle)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns its error number and does not report through errno.
    const int fejlnr = posix_spawn(&pid, VEXANOMI_CLI, &handlinger, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&handlinger);
    if (fejlnr != 0)
        return k;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    k.udfald = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    QFile udfil(QFile::decodeName(ud)), fejlfil(QFile::decodeName(fejl));
    if (udfil.open(QIODevice::ReadOnly))
        k.ud = udfil.readAll();
    if (fejlfil.open(QIODevice::ReadOnly))
        k.fejl = fejlfil.readAll();
    return k;
}

QJsonObject StofSomJson(const Stofpost& stof) {
    QJsonArray pladser;
    for (const Pladsraekke& raekke : stof.Pladser) {
        QJsonArray r;
        for (const std::uint8_t kode : raekke)
            r.append(kode);
        pladser.append(r);
    }
    return QJsonObject{{"Stoftype", stof.Stoftype},
                       {"Binding", stof.Binding},
                       {"GruppeNr", stof.GruppeNr},
                       {"Kaedelaengde", stof.Kaedelaengde},
                       {"AntalTilladte", stof.AntalTilladte},
                       {"AntalSidegrupper", stof.AntalSidegrupper},
                       {"Startforlaengelse", stof.Startforlaengelse},
                       {"Slutforlaengelse", stof.Slutforlaengelse},
                       {"Pladser", pladser}};
}

QByteArray PostLinje(const Stofpost& stof) {
    return QJsonDocument(QJsonObject{{"record", StofSomJson(stof)}})
               .toJson(QJsonDocument::Compact) +
           '\n';
}

QJsonObject objekt(const QByteArray& linje) {
    QJsonParseError fejl;
    const QJsonDocument d = QJsonDocument::fromJson(linje, &fejl);
    // Does not stop the test: the caller still gets an object, an empty one if the line is not a
    // JSON object.
    EXPECT_EQ(fejl.error, QJsonParseError::NoError) << linje.toStdString();
    return d.object();
}

} // namespace vexa::test
