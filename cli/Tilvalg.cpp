#include "Tilvalg.h"

#include <cstdio>

namespace vexa::cli {

namespace {

const QString stofvalgNavn = QStringLiteral("stofvalg");
const QString niveauNavn = QStringLiteral("niveau");
const QString sidegrupperNavn = QStringLiteral("sidegrupper");
const QString tidsgraenseNavn = QStringLiteral("tidsgraense");
const QString seedNavn = QStringLiteral("seed");

void skrivFejl(const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stderr);
}

void skrivUd(const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stdout);
}

std::optional<long long> heltal(const QString& t) {
    bool ok = false;
    const long long v = t.trimmed().toLongLong(&ok);
    return ok ? std::optional<long long>(v) : std::nullopt;
}

} // namespace

QString FaellesTilvalgHjaelp() {
    return QStringLiteral(
        "Options of every command (without them the program's start settings apply):\n"
        "  --stofvalg V     which compound classes: 0..11 means that class and every class\n"
        "                   above it in the options dialog's list (0 alkanes, 1 alkenes and\n"
        "                   alkynes, 2 cycloalkanes, 3 benzene compounds, 4 alcohols,\n"
        "                   5 aldehydes, 6 ketones, 7 carboxylic acids, 8 ethers, 9 amines,\n"
        "                   10 esters, 11 unsaturated aldehydes and acids); 17..28 means\n"
        "                   only the class V - 17. Start setting: 2.\n"
        "  --niveau N       difficulty: 1 easy, 2 middle, 4 hard. Start setting: 1.\n"
        "  --sidegrupper L  the side-group kinds that may occur, as codes separated by\n"
        "                   commas: 1 brom, 2 chlor, 3 iod, 4 methyl, 5 ethyl, 6 propyl,\n"
        "                   7 isopropyl, 8 butyl, 9 isobutyl, 10 sec-butyl, 11 tert-butyl,\n"
        "                   12 nitro, 13 amino; \"\" for none. Start setting: 1,2,3,4.\n"
        "  --tidsgraense T  training length in seconds: 300, 600 or 900 (it scales the\n"
        "                   points). Start setting: 300.\n"
        "  --seed S         a whole number 0..4294967295 that fixes the random draws: the\n"
        "                   same seed and options give the same output. Without it the\n"
        "                   clock chooses.\n");
}

namespace {

// Qt's help begins with a usage line naming the executable; the description
// already begins with this command's own usage line, so Qt's goes.
QString hjaelpetekst(const QCommandLineParser& parser) {
    QString t = parser.helpText();
    const qsizetype slut = t.indexOf(QLatin1Char('\n'));
    if (t.startsWith(QStringLiteral("Usage:")) && slut >= 0)
        t.remove(0, slut + 1);
    return t;
}

} // namespace

int ForkertTilvalg(const QCommandLineParser& parser, const QString& fejl) {
    skrivFejl(QStringLiteral("vexanomi-cli: ") + fejl + QStringLiteral("\n\n") +
              hjaelpetekst(parser));
    return UdfaldForkertTilvalg;
}

std::optional<int> Forbered(QCommandLineParser& parser, const QStringList& argumenter,
                            const QString& beskrivelse, VexaAlment& s) {
    parser.setApplicationDescription(QStringLiteral("Usage: ") + beskrivelse +
                                     QStringLiteral("\n\n") + FaellesTilvalgHjaelp());
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hjaelp({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Show this help."));
    parser.addOption(hjaelp);
    parser.addOption(
        {stofvalgNavn, QStringLiteral("Compound classes (see above)."), QStringLiteral("V")});
    parser.addOption({niveauNavn, QStringLiteral("Difficulty 1, 2 or 4."), QStringLiteral("N")});
    parser.addOption({sidegrupperNavn, QStringLiteral("Allowed side-group codes, e.g. 1,2,3,4."),
                      QStringLiteral("L")});
    parser.addOption(
        {tidsgraenseNavn, QStringLiteral("Training length 300, 600 or 900."), QStringLiteral("T")});
    parser.addOption({seedNavn, QStringLiteral("Seed of the random draws."), QStringLiteral("S")});

    QStringList args = argumenter;
    if (!args.isEmpty())
        args[0] = QStringLiteral("vexanomi-cli ") + args[0];
    if (!parser.parse(args))
        return ForkertTilvalg(parser, parser.errorText());
    if (parser.isSet(hjaelp)) {
        skrivUd(hjaelpetekst(parser));
        return UdfaldOK;
    }
    if (!parser.positionalArguments().isEmpty())
        return ForkertTilvalg(parser, QStringLiteral("unexpected argument '") +
                                          parser.positionalArguments().first() +
                                          QStringLiteral("'"));

    if (parser.isSet(seedNavn)) {
        const auto seed = heltal(parser.value(seedNavn));
        if (!seed || *seed < 0 || *seed > 0xFFFFFFFFLL)
            return ForkertTilvalg(parser, QStringLiteral("--seed must be a whole number "
                                                         "0..4294967295"));
        StartTrin(s, static_cast<std::uint32_t>(*seed), "");
    } else {
        StartTrin(s);
    }

    if (parser.isSet(stofvalgNavn)) {
        const auto v = heltal(parser.value(stofvalgNavn));
        if (!v || !((*v >= 0 && *v <= 11) || (*v >= 17 && *v <= 28)))
            return ForkertTilvalg(parser, QStringLiteral("--stofvalg must be 0..11 or 17..28"));
        s.StofValg = static_cast<std::uint8_t>(*v);
    }
    if (parser.isSet(niveauNavn)) {
        const auto v = heltal(parser.value(niveauNavn));
        if (!v || !(*v == 1 || *v == 2 || *v == 4))
            return ForkertTilvalg(parser, QStringLiteral("--niveau must be 1, 2 or 4"));
        s.Niveau = static_cast<std::uint8_t>(*v);
    }
    if (parser.isSet(tidsgraenseNavn)) {
        const auto v = heltal(parser.value(tidsgraenseNavn));
        if (!v || !(*v == 300 || *v == 600 || *v == 900))
            return ForkertTilvalg(parser, QStringLiteral("--tidsgraense must be 300, 600 or 900"));
        s.Tidsgraense = static_cast<std::int32_t>(*v);
        s.RestTid = s.Tidsgraense;
    }
    if (parser.isSet(sidegrupperNavn)) {
        for (int kode = 1; kode <= 13; ++kode)
            s.TilladteSidegrupper[kode] = false;
        const QString liste = parser.value(sidegrupperNavn).trimmed();
        if (!liste.isEmpty())
            for (const QString& del : liste.split(QLatin1Char(','))) {
                const auto kode = heltal(del);
                if (!kode || *kode < 1 || *kode > 13)
                    return ForkertTilvalg(parser, QStringLiteral("--sidegrupper takes codes 1..13 "
                                                                 "separated by commas, not '") +
                                                      del + QStringLiteral("'"));
                s.TilladteSidegrupper[static_cast<int>(*kode)] = true;
            }
    }
    return std::nullopt;
}

} // namespace vexa::cli
