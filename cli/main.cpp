// vexanomi-cli: the name trainer's compound generator, name builder and answer
// check on the command line, for tests, teachers and scripts. No window system.
// The same program runs natively and, built as WebAssembly, under Node; only
// the desktop build has the subcommands that draw.
#include "Kommando.h"

namespace {

const vexa::cli::Kommando kommandoer[] = {
    {"generate", "pose random tasks as the program does and print them", vexa::cli::KoerGenerate},
    {"name", "name compound records read from standard input", vexa::cli::KoerName},
#ifdef VEXANOMI_CLI_TEGNER
    {"draw", "draw a compound record's structural formula into a PNG", vexa::cli::KoerDraw},
    {"ark", "write an exercise sheet of formulas with its key as a PDF", vexa::cli::KoerArk},
    {"klasse", "report on a class's histories as JSON lines and a PDF", vexa::cli::KoerKlasse},
#endif
    {"check", "judge answers to compound records read from standard input", vexa::cli::KoerCheck},
    {"topti", "show the rows of top-ten files", vexa::cli::KoerTopti},
    {"traen", "replay a training from events read from standard input", vexa::cli::KoerTraen},
    {"historik", "print the trainings of students' history files", vexa::cli::KoerHistorik},
};

} // namespace

int main(int argc, char** argv) {
    return vexa::cli::KoerVaerktoej(kommandoer, argc, argv);
}
