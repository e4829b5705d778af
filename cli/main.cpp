// vexanomi-cli: the name trainer's compound generator, name builder and answer
// check on the command line, for tests, teachers and scripts. No window system.
#include "Kommando.h"
#include "Tilvalg.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

void skriv(std::FILE* ud, const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), ud);
}

QString oversigt() {
    QString t = QStringLiteral(
        "Usage: vexanomi-cli COMMAND [options]\n\n"
        "Works with the compounds of the naming trainer without opening its window: it\n"
        "can make random compounds the way the program does, give their systematic\n"
        "Danish names, and more. Input and output are JSON Lines (one JSON object per\n"
        "line, UTF-8), so the results can be read by other programs.\n\n"
        "Commands:\n");
    for (const auto& k : vexa::cli::Kommandoer())
        t += QStringLiteral("  %1  %2\n")
                 .arg(QString::fromUtf8(k.navn), -10)
                 .arg(QString::fromUtf8(k.beskrivelse));
    t += QStringLiteral("\n") + vexa::cli::FaellesTilvalgHjaelp() +
         QStringLiteral("\n\"vexanomi-cli COMMAND --help\" explains one command.\n"
                        "Exit status: 0 all went well, 2 some input line was refused (reported on\n"
                        "standard error with its line number), 1 bad options.\n");
    return t;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        skriv(stderr, oversigt());
        return vexa::cli::UdfaldForkertTilvalg;
    }
    const char* kommando = argv[1];
    if (std::strcmp(kommando, "--help") == 0 || std::strcmp(kommando, "-h") == 0 ||
        std::strcmp(kommando, "help") == 0) {
        skriv(stdout, oversigt());
        return vexa::cli::UdfaldOK;
    }
    for (const auto& k : vexa::cli::Kommandoer())
        if (std::strcmp(kommando, k.navn) == 0) {
            QStringList argumenter;
            std::vector<std::string> bytes;
            for (int i = 1; i < argc; ++i) {
                argumenter << QString::fromLocal8Bit(argv[i]);
                bytes.emplace_back(argv[i]);
            }
            return k.koer(argumenter, bytes);
        }
    skriv(stderr, QStringLiteral("vexanomi-cli: unknown command '%1'\n\n")
                          .arg(QString::fromLocal8Bit(kommando)) +
                      oversigt());
    return vexa::cli::UdfaldForkertTilvalg;
}
