#include "Vaerktoej.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace vexa::test {

namespace {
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

Koersel KoerVaerktoej(const QStringList& argumenter, const QByteArray& ind) {
    QProcess p;
    p.start(QStringLiteral(VEXANOMI_CLI), argumenter);
    Koersel k;
    if (!p.waitForStarted(10000))
        return k;
    p.write(ind);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    k.udfald = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    k.ud = p.readAllStandardOutput();
    k.fejl = p.readAllStandardError();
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

} // namespace vexa::test
