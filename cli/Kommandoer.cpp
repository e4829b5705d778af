// The one table of subcommands. To add one: declare its function here and add
// its row; the source file is picked up by the build by itself.
#include "Kommando.h"

namespace vexa::cli {

int KoerGenerate(const QStringList& argumenter, std::span<const std::string> bytes);
int KoerName(const QStringList& argumenter, std::span<const std::string> bytes);
int KoerDraw(const QStringList& argumenter, std::span<const std::string> bytes);
int KoerCheck(const QStringList& argumenter, std::span<const std::string> bytes);
int KoerTopti(const QStringList& argumenter, std::span<const std::string> bytes);
int KoerArk(const QStringList& argumenter, std::span<const std::string> bytes);
int KoerTraen(const QStringList& argumenter, std::span<const std::string> bytes);

std::span<const Kommando> Kommandoer() {
    static const Kommando tabel[] = {
        {"generate", "pose random tasks as the program does and print them", KoerGenerate},
        {"name", "name compound records read from standard input", KoerName},
        {"draw", "draw a compound record's structural formula into a PNG", KoerDraw},
        {"ark", "write an exercise sheet of formulas with its key as a PDF", KoerArk},
        {"check", "judge answers to compound records read from standard input", KoerCheck},
        {"topti", "show the rows of top-ten files", KoerTopti},
        {"traen", "replay a training from events read from standard input", KoerTraen},
    };
    return tabel;
}

} // namespace vexa::cli
