// vexanomi-cli-tegning: the subcommands of vexanomi-cli that draw with Qt.
// The tool starts this program for them, with the same arguments, so that
// its other subcommands run without loading Qt.
#include "Kommando.h"

namespace {

const vexa::cli::Kommando kommandoer[] = {
    {"draw", vexa::cli::DrawOversigt, vexa::cli::KoerDraw},
    {"ark", vexa::cli::ArkOversigt, vexa::cli::KoerArk},
    {"klasse", vexa::cli::KlasseOversigt, vexa::cli::KoerKlasse},
};

} // namespace

int main(int argc, char** argv) {
    return vexa::cli::KoerVaerktoej(kommandoer, argc, argv);
}
