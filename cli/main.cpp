// vexanomi-cli: the name trainer's compound generator, name builder and answer
// check on the command line, for tests, teachers and scripts. No window system.
// The same program runs natively and, built as WebAssembly, under Node; only
// the desktop build has the subcommands that draw, in a program of their own
// that this one starts for them.
#include "Kommando.h"
#ifdef VEXANOMI_CLI_TEGNER
#include "Tegnekommando.h"
#endif

namespace {

const vexa::cli::Kommando kommandoer[] = {
    {"generate", "pose random tasks as the program does and print them", vexa::cli::KoerGenerate},
    {"name", "name compound records read from standard input", vexa::cli::KoerName},
#ifdef VEXANOMI_CLI_TEGNER
    {"draw", vexa::cli::DrawOversigt, vexa::cli::KoerTegnekommando},
    {"ark", vexa::cli::ArkOversigt, vexa::cli::KoerTegnekommando},
    {"klasse", vexa::cli::KlasseOversigt, vexa::cli::KoerTegnekommando},
#endif
    {"check", "judge answers to compound records read from standard input", vexa::cli::KoerCheck},
    {"laes", "read names as a student writes them into the compounds they describe",
     vexa::cli::KoerLaes},
    {"loesning", "work out compound records' names step by step on the drawn formula",
     vexa::cli::KoerLoesning},
    {"tegn-tjek", "judge drawn molecules (molfiles) against the compounds tasks name",
     vexa::cli::KoerTegnTjek},
    {"topti", "show the rows of top-ten files", vexa::cli::KoerTopti},
    {"traen", "replay a training from events read from standard input", vexa::cli::KoerTraen},
    {"historik", "print the trainings of students' history files", vexa::cli::KoerHistorik},
};

} // namespace

int main(int argc, char** argv) {
    return vexa::cli::KoerVaerktoej(kommandoer, argc, argv);
}
