// A whole training replayed from a seed: twenty tasks answered rightly at
// once, after one or two wrong tries, never, or broken off; a look at the
// list in the middle; the countdown running out during the last task; and the
// top-ten entry that ends the training. Every text and number the windows
// show after each step is compared with the value the program showed for this
// script, so any change of a rule, a text, the generator or the random
// source shows here.
#include "training/Traening.h"
#include "training/views/Visningsposter.h"

#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::test {
namespace {

// Plays a fixed list of steps against the training model, without any window, and compares the
// state after each step with the values in the same row. A Handling is one thing the student or
// the clock does; spilManuskript turns it into calls on Traening, which change the VexaAlment and
// the Hovedpost that the checks then read. The steps build on one another: scores, countdown and
// random draws carry over, so a row holds only in its place after the rows before it. Both tests
// play the same list, one of them with a sheet number drawn on the way.
enum class Handling { Nyt, Svar, Stop, Tik, VisTop10, ToptiLuk, ToptiNavn };
using enum Handling;

// One row: the action with its input, then what must be seen after it. The rows are filled by
// position, so a field added, removed or moved here must be changed in every row of Manuskript
// too. Neighbours of the same type, such as the texts or the three bools, can be swapped without
// the compiler noticing.
struct Skridt {
    Handling handling;
    // Read by Svar and ToptiNavn alone. An empty answer is a step of its own kind: it counts as a
    // wrong try and halves the score, as from 26 to 13 for cyclohexan.
    const char* tekst; // the answer or the name typed
    // Read by Tik alone; the 1 in the other rows has no effect.
    int antal;         // seconds ticked

    // Shown afterwards.
    const char* rosRis;
    // Stays at Skriv after a first or second wrong try, and also after Stop. A third wrong try
    // puts the right name here, in front of the invitation to go on.
    const char* ledetxt;
    // The seconds left as bare digits, checked against both the status text and the number behind
    // it.
    const char* panel5;
    // What the open task can still give. A wrong try halves it, 28 to 14 to 7, and 35 becomes 18.
    // A right answer, a third wrong one, Stop and opening the top-ten list all bring it to 0.
    const char* label4;
    // Grows at a right answer by the possible score shown just before it: 40 for the first task
    // and 16 for the second make 56. A task failed or broken off leaves it unchanged.
    const char* label6;
    // Still holds the last task's name when the task has ended, even after the dialog has closed
    // and the picture is gone.
    const char* navn; // the task's name, which the student does not see
    // The first two are true just while a task is open for answers. The answer field stays visible
    // after a right or a third wrong answer, but is hidden after Stop and when the top-ten dialog
    // has been opened, until the next task.
    bool ok, stopKnap, svarfelt;
    // Where the typed text first departs from the name, counted from 0 and with leading blanks
    // included: "1-chlorcylopentan" departs at 9, and "  ocan" at 2 + 2 = 4. An empty answer gives
    // 0. A right answer and a third wrong one leave the caret's old value, as the 1 after
    // "octanx".
    int markoer; // -1: not placed since the field was emptied
    // Tries used on the task, the right one included, so a compound named at once shows 1. A new
    // task sets it to 0; Stop and closing the dialog do not, and it still reads 2 when the new
    // training has begun.
    int forsoeg;
    // The sum of the full scores of the tasks set so far: 40, then 40 + 32 = 72, then 72 + 28 =
    // 100. It grows when a task is set, and wrong tries or Stop take nothing from it, so every
    // failed or abandoned task lowers the percentage.
    int muligTotal;
    // The percentage has one decimal: 122 of 275 is 44.36, shown as 44.4, and 259 of 611 is 42.39,
    // shown as 42.4.
    const char* label1; // the top-ten dialog's lines; nullptr while it is closed
    const char* label2;
    bool billede; // a compound on the picture
};

constexpr const char* Skriv = "Skriv navnet på stoffet - tryk <RETUR> for at teste svaret";
constexpr const char* NyOpgave = "Tryk <RETUR> for at få en ny opgave";

// clang-format off
const Skridt Manuskript[] = {
    {Nyt, "", 1, "", Skriv, "300", "Mulig score: 40", "Total: 0", "1-brom-1-methylcyclopropan", true, true, true, -1, 0, 40, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "285", "Mulig score: 40", "Total: 0", "1-brom-1-methylcyclopropan", true, true, true, -1, 0, 40, nullptr, nullptr, true},
    {Svar, "1-brom-1-methylcyclopropan", 1, "Ikke så ringe endda", NyOpgave, "285", "Mulig score: 0", "Total: 40", "1-brom-1-methylcyclopropan", false, false, true, -1, 1, 40, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "285", "Mulig score: 32", "Total: 40", "1-chlorcyclopentan", true, true, true, -1, 0, 72, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "270", "Mulig score: 32", "Total: 40", "1-chlorcyclopentan", true, true, true, -1, 0, 72, nullptr, nullptr, true},
    {Svar, "1-chlorcylopentan", 1, "Har du overset, at det er en cycloalkan?", Skriv, "270", "Mulig score: 16", "Total: 40", "1-chlorcyclopentan", true, true, true, 9, 1, 72, nullptr, nullptr, true},
    {Svar, "1-chlorcyclopentan", 1, "Så lykkedes det", NyOpgave, "270", "Mulig score: 0", "Total: 56", "1-chlorcyclopentan", false, false, true, 9, 2, 72, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "270", "Mulig score: 28", "Total: 56", "octan", true, true, true, -1, 0, 100, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "255", "Mulig score: 28", "Total: 56", "octan", true, true, true, -1, 0, 100, nullptr, nullptr, true},
    {Svar, "ocan", 1, "Stavefejl i stamnavn eller fejl i valg af længste kæde", Skriv, "255", "Mulig score: 14", "Total: 56", "octan", true, true, true, 2, 1, 100, nullptr, nullptr, true},
    {Svar, "otcan", 1, "Stavefejl i stamnavn eller fejl i valg af længste kæde", Skriv, "255", "Mulig score: 7", "Total: 56", "octan", true, true, true, 1, 2, 100, nullptr, nullptr, true},
    {Svar, "octanx", 1, "Stoffet er", "octan  -  tryk <RETUR> for at få en ny opgave", "255", "Mulig score: 0", "Total: 56", "octan", false, false, true, 1, 3, 100, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "255", "Mulig score: 26", "Total: 56", "cyclohexan", true, true, true, -1, 0, 126, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "240", "Mulig score: 26", "Total: 56", "cyclohexan", true, true, true, -1, 0, 126, nullptr, nullptr, true},
    {Svar, "", 1, "Ingen pjat!", Skriv, "240", "Mulig score: 13", "Total: 56", "cyclohexan", true, true, true, 0, 1, 126, nullptr, nullptr, true},
    {Svar, "   CYCLOHEXAN ", 1, "Godt nok - til sidst", NyOpgave, "240", "Mulig score: 0", "Total: 69", "cyclohexan", false, false, true, 0, 2, 126, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "240", "Mulig score: 32", "Total: 69", "1-bromcyclooctan", true, true, true, -1, 0, 158, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "225", "Mulig score: 32", "Total: 69", "1-bromcyclooctan", true, true, true, -1, 0, 158, nullptr, nullptr, true},
    {Svar, "1-brocmyclooctan", 1, "Stavefejl i stamnavn eller fejl i valg af længste kæde", Skriv, "225", "Mulig score: 16", "Total: 69", "1-bromcyclooctan", true, true, true, 5, 1, 158, nullptr, nullptr, true},
    {Stop, "", 1, "Stavefejl i stamnavn eller fejl i valg af længste kæde", Skriv, "225", "Mulig score: 0", "Total: 69", "1-bromcyclooctan", false, false, false, 5, 1, 158, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "225", "Mulig score: 28", "Total: 69", "octan", true, true, true, -1, 0, 186, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "210", "Mulig score: 28", "Total: 69", "octan", true, true, true, -1, 0, 186, nullptr, nullptr, true},
    {Svar, "  ocan", 1, "Stavefejl i stamnavn eller fejl i valg af længste kæde", Skriv, "210", "Mulig score: 14", "Total: 69", "octan", true, true, true, 4, 1, 186, nullptr, nullptr, true},
    {Svar, "otcan", 1, "Stavefejl i stamnavn eller fejl i valg af længste kæde", Skriv, "210", "Mulig score: 7", "Total: 69", "octan", true, true, true, 1, 2, 186, nullptr, nullptr, true},
    {Svar, "octan", 1, "Den er god nok - nu", NyOpgave, "210", "Mulig score: 0", "Total: 76", "octan", false, false, true, 1, 3, 186, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "210", "Mulig score: 28", "Total: 76", "prop-1-yn", true, true, true, -1, 0, 214, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "195", "Mulig score: 28", "Total: 76", "prop-1-yn", true, true, true, -1, 0, 214, nullptr, nullptr, true},
    {Svar, "prop-1-yn", 1, "Ja, det er rigtigt", NyOpgave, "195", "Mulig score: 0", "Total: 104", "prop-1-yn", false, false, true, -1, 1, 214, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "195", "Mulig score: 35", "Total: 104", "2-brombutan", true, true, true, -1, 0, 249, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "180", "Mulig score: 35", "Total: 104", "2-brombutan", true, true, true, -1, 0, 249, nullptr, nullptr, true},
    {Svar, "2-brobutan", 1, "Glemt substituent eller stavefejl?", Skriv, "180", "Mulig score: 18", "Total: 104", "2-brombutan", true, true, true, 5, 1, 249, nullptr, nullptr, true},
    {Svar, "2-brombutan", 1, "Godt nok - til sidst", NyOpgave, "180", "Mulig score: 0", "Total: 122", "2-brombutan", false, false, true, 5, 2, 249, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "180", "Mulig score: 26", "Total: 122", "cyclobutan", true, true, true, -1, 0, 275, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "165", "Mulig score: 26", "Total: 122", "cyclobutan", true, true, true, -1, 0, 275, nullptr, nullptr, true},
    {Svar, "cycolbutan", 1, "Har du overset, at det er en cycloalkan?", Skriv, "165", "Mulig score: 13", "Total: 122", "cyclobutan", true, true, true, 3, 1, 275, nullptr, nullptr, true},
    {VisTop10, "", 1, "Har du overset, at det er en cycloalkan?", Skriv, "165", "Mulig score: 0", "Total: 122", "cyclobutan", false, false, false, 3, 1, 275, "Du scorede i alt 122 point ud af 275 mulige. Det svarer til  44.4%", "Hvis du vil ind på topscorerlisten, så skriv dit navn her:", true},
    {ToptiLuk, "", 1, "", "", "165", "Mulig score: 0", "Total: 122", "cyclobutan", false, false, false, -1, 1, 275, nullptr, nullptr, false},
    {Nyt, "", 1, "", Skriv, "165", "Mulig score: 35", "Total: 122", "3-chlorhexan", true, true, true, -1, 0, 310, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "150", "Mulig score: 35", "Total: 122", "3-chlorhexan", true, true, true, -1, 0, 310, nullptr, nullptr, true},
    {Svar, "", 1, "Ingen pjat!", Skriv, "150", "Mulig score: 18", "Total: 122", "3-chlorhexan", true, true, true, 0, 1, 310, nullptr, nullptr, true},
    {Svar, "   3-CHLORHEXAN ", 1, "Godt nok - til sidst", NyOpgave, "150", "Mulig score: 0", "Total: 140", "3-chlorhexan", false, false, true, 0, 2, 310, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "150", "Mulig score: 28", "Total: 140", "but-1-en", true, true, true, -1, 0, 338, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "135", "Mulig score: 28", "Total: 140", "but-1-en", true, true, true, -1, 0, 338, nullptr, nullptr, true},
    {Svar, "bu-t1-en", 1, "Der skal stå \"-\" mellem tallene og bogstaverne", Skriv, "135", "Mulig score: 14", "Total: 140", "but-1-en", true, true, true, 2, 1, 338, nullptr, nullptr, true},
    {Stop, "", 1, "Der skal stå \"-\" mellem tallene og bogstaverne", Skriv, "135", "Mulig score: 0", "Total: 140", "but-1-en", false, false, false, 2, 1, 338, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "135", "Mulig score: 40", "Total: 140", "1-chlor-2-methylcyclobutan", true, true, true, -1, 0, 378, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "120", "Mulig score: 40", "Total: 140", "1-chlor-2-methylcyclobutan", true, true, true, -1, 0, 378, nullptr, nullptr, true},
    {Svar, "  1-chlor-2-metylcyclobutan", 1, "Glemt substituent eller stavefejl?", Skriv, "120", "Mulig score: 20", "Total: 140", "1-chlor-2-methylcyclobutan", true, true, true, 15, 1, 378, nullptr, nullptr, true},
    {Svar, "1-chlor--2methylcyclobutan", 1, "Stavefejl eller manglende nummerering?", Skriv, "120", "Mulig score: 10", "Total: 140", "1-chlor-2-methylcyclobutan", true, true, true, 8, 2, 378, nullptr, nullptr, true},
    {Svar, "1-chlor-2-methylcyclobutan", 1, "Jah - helt ringe er det da ikke", NyOpgave, "120", "Mulig score: 0", "Total: 150", "1-chlor-2-methylcyclobutan", false, false, true, 8, 3, 378, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "120", "Mulig score: 26", "Total: 150", "cyclobutan", true, true, true, -1, 0, 404, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "105", "Mulig score: 26", "Total: 150", "cyclobutan", true, true, true, -1, 0, 404, nullptr, nullptr, true},
    {Svar, "cyclobutan", 1, "Ja, det er rigtigt", NyOpgave, "105", "Mulig score: 0", "Total: 176", "cyclobutan", false, false, true, -1, 1, 404, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "105", "Mulig score: 32", "Total: 176", "1-chlorcyclopentan", true, true, true, -1, 0, 436, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "90", "Mulig score: 32", "Total: 176", "1-chlorcyclopentan", true, true, true, -1, 0, 436, nullptr, nullptr, true},
    {Svar, "1-chlorcylopentan", 1, "Har du overset, at det er en cycloalkan?", Skriv, "90", "Mulig score: 16", "Total: 176", "1-chlorcyclopentan", true, true, true, 9, 1, 436, nullptr, nullptr, true},
    {Svar, "1-chlorcyclopentan", 1, "Endelig, færdigt arbejde", NyOpgave, "90", "Mulig score: 0", "Total: 192", "1-chlorcyclopentan", false, false, true, 9, 2, 436, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "90", "Mulig score: 28", "Total: 192", "hept-3-en", true, true, true, -1, 0, 464, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "75", "Mulig score: 28", "Total: 192", "hept-3-en", true, true, true, -1, 0, 464, nullptr, nullptr, true},
    {Svar, "hept3-en", 1, "Der skal stå \"-\" mellem tallene og bogstaverne", Skriv, "75", "Mulig score: 14", "Total: 192", "hept-3-en", true, true, true, 4, 1, 464, nullptr, nullptr, true},
    {Svar, "hep-t3-en", 1, "Der skal stå \"-\" mellem tallene og bogstaverne", Skriv, "75", "Mulig score: 7", "Total: 192", "hept-3-en", true, true, true, 3, 2, 464, nullptr, nullptr, true},
    {Svar, "hept-3-enx", 1, "Stoffet er", "hept-3-en  -  tryk <RETUR> for at få en ny opgave", "75", "Mulig score: 0", "Total: 192", "hept-3-en", false, false, true, 3, 3, 464, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "75", "Mulig score: 35", "Total: 192", "3-iodhex-1-yn", true, true, true, -1, 0, 499, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "60", "Mulig score: 35", "Total: 192", "3-iodhex-1-yn", true, true, true, -1, 0, 499, nullptr, nullptr, true},
    {Svar, "", 1, "Ingen pjat!", Skriv, "60", "Mulig score: 18", "Total: 192", "3-iodhex-1-yn", true, true, true, 0, 1, 499, nullptr, nullptr, true},
    {Svar, "   3-IODHEX-1-YN ", 1, "OK - med lidt lykke og lidt held", NyOpgave, "60", "Mulig score: 0", "Total: 210", "3-iodhex-1-yn", false, false, true, 0, 2, 499, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "60", "Mulig score: 26", "Total: 210", "cyclobutan", true, true, true, -1, 0, 525, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "45", "Mulig score: 26", "Total: 210", "cyclobutan", true, true, true, -1, 0, 525, nullptr, nullptr, true},
    {Svar, "cycolbutan", 1, "Har du overset, at det er en cycloalkan?", Skriv, "45", "Mulig score: 13", "Total: 210", "cyclobutan", true, true, true, 3, 1, 525, nullptr, nullptr, true},
    {Stop, "", 1, "Har du overset, at det er en cycloalkan?", Skriv, "45", "Mulig score: 0", "Total: 210", "cyclobutan", false, false, false, 3, 1, 525, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "45", "Mulig score: 32", "Total: 210", "1-bromcyclobutan", true, true, true, -1, 0, 557, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "30", "Mulig score: 32", "Total: 210", "1-bromcyclobutan", true, true, true, -1, 0, 557, nullptr, nullptr, true},
    {Svar, "  1-bromcylobutan", 1, "Har du overset, at det er en cycloalkan?", Skriv, "30", "Mulig score: 16", "Total: 210", "1-bromcyclobutan", true, true, true, 10, 1, 557, nullptr, nullptr, true},
    {Svar, "1-brocmyclobutan", 1, "Stavefejl i stamnavn eller fejl i valg af længste kæde", Skriv, "30", "Mulig score: 8", "Total: 210", "1-bromcyclobutan", true, true, true, 5, 2, 557, nullptr, nullptr, true},
    {Svar, "1-bromcyclobutan", 1, "OK - med lidt lykke og lidt held", NyOpgave, "30", "Mulig score: 0", "Total: 218", "1-bromcyclobutan", false, false, true, 5, 3, 557, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "30", "Mulig score: 28", "Total: 218", "eth-1-yn", true, true, true, -1, 0, 585, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "15", "Mulig score: 28", "Total: 218", "eth-1-yn", true, true, true, -1, 0, 585, nullptr, nullptr, true},
    {Svar, "eth-1-yn", 1, "Ja, det er rigtigt", NyOpgave, "15", "Mulig score: 0", "Total: 246", "eth-1-yn", false, false, true, -1, 1, 585, nullptr, nullptr, true},
    {Nyt, "", 1, "", Skriv, "15", "Mulig score: 26", "Total: 246", "cyclopropan", true, true, true, -1, 0, 611, nullptr, nullptr, true},
    {Tik, "", 15, "", Skriv, "0", "Mulig score: 26", "Total: 246", "cyclopropan", true, true, true, -1, 0, 611, nullptr, nullptr, true},
    {Svar, "cycloropan", 1, "Stavefejl i stamnavn eller fejl i valg af længste kæde", Skriv, "0", "Mulig score: 13", "Total: 246", "cyclopropan", true, true, true, 5, 1, 611, nullptr, nullptr, true},
    {Svar, "cyclopropan", 1, "Ja, så er det rigtigt", NyOpgave, "0", "Mulig score: 0", "Total: 259", "cyclopropan", false, false, true, 5, 2, 611, nullptr, nullptr, true},
    {Tik, "", 3, "Ja, så er det rigtigt", NyOpgave, "0", "Mulig score: 0", "Total: 259", "cyclopropan", false, false, true, 5, 2, 611, nullptr, nullptr, true},
    {Nyt, "", 1, "Ja, så er det rigtigt", NyOpgave, "0", "Mulig score: 0", "Total: 259", "cyclopropan", false, false, false, 5, 2, 611, "Du scorede i alt 259 point ud af 611 mulige. Det svarer til  42.4%", "Hvis du vil ind på topscorerlisten, så skriv dit navn her:", true},
    {ToptiNavn, "  Ida  ", 1, "", "", "300", "Mulig score: 0", "Total: 0", "cyclopropan", false, false, false, -1, 2, 0, nullptr, nullptr, false},
};
// clang-format on

std::string tal(const char* foran, std::int32_t v) {
    // Being a std::string, the result is compared with the script's const char* by its characters
    // and not as a pointer. An empty prefix gives the bare number, such as "285".
    return foran + std::to_string(v);
}

/// Plays the script from seed 2024; before step `arkFoer` (counted from 1;
/// 0 for none) an exercise sheet's number is drawn, as printing a sheet does.
void spilManuskript(int arkFoer) {
    // The state and the window's record are declared before the training that works on them, so
    // they outlive it, and the checks below read its changes directly from them.
    VexaAlment s;
    // The compounds in the rows belong to this seed; another seed calls for another script.
    StartTrin(s, 2024, "");
    Hovedpost h;
    Toptipost topti;
    Traening t(s, h);
    t.start();
    t.hovedvindueAktiveret();

    // The top-ten dialog comes to the front when the model asks for it, and
    // the main window when the dialog closes.
    const auto visToptiHvisBedt = [&] {
        // The request is taken back before the dialog is activated, so that one request opens it
        // once. Activating it is what fills in the lines that label1 and label2 are compared with.
        if (h.ToptiBedt) {
            h.ToptiBedt = false;
            t.toptiAktiveret(topti);
        }
    };
    int nummer = 0;
    for (const Skridt& trin : Manuskript) {
        // The step is counted inside the trace message, so this line must stay ahead of the
        // comparison with arkFoer. The first step is number 1, which is why 0 never matches and
        // means no sheet.
        SCOPED_TRACE(::testing::Message() << "step " << ++nummer);
        if (nummer == arkFoer)
            t.nytArknummer();
        switch (trin.handling) {
        case Nyt:
            // Sets a task while there is time left. Once the countdown has reached 0, the same
            // call asks for the top-ten dialog and sets no task, so a request has to be looked for
            // after each one.
            t.nytStof();
            visToptiHvisBedt();
            break;
        case Svar:
            // True does not mean that the answer was right: the misspelt ones must give it too. A
            // failed ASSERT returns from this function at once, which keeps one refused call from
            // causing a failure in every later row; it also requires the function to return void.
            ASSERT_TRUE(t.testSvar(fraUtf8(trin.tekst)));
            break;
        case Stop:
            // The points still possible are lost, 16 to 0 for 1-bromcyclooctan, while the total
            // and the number of tries stay.
            ASSERT_TRUE(t.stop());
            break;
        case Tik:
            // One call is one second: fifteen take the countdown from 300 to 285. The three calls
            // made at 0 near the end must leave it at 0. Reaching 0 does not close the open task
            // either, as cyclopropan is still answered afterwards and gives its 13 points.
            for (int i = 0; i < trin.antal; ++i)
                t.tik();
            break;
        case VisTop10:
            // Opening the list breaks off the open task: the 13 points still possible become 0,
            // but the 26 it was set with stay in the 275 that the result is measured against.
            t.visTop10();
            visToptiHvisBedt();
            break;
        case ToptiLuk:
            // Closing without a name lets the training go on: time left, total and possible total
            // are unchanged in this row, while the prompt, the remark and the picture are cleared.
            // The main window has to come to the front again, just as the dialog's closing would
            // bring it there.
            t.toptiLuk(topti);
            t.hovedvindueAktiveret();
            break;
        case ToptiNavn:
            // A name ends the training, so this row shows 300 seconds and both totals at 0. The
            // blanks around "  Ida  " are there to be removed; the entry is checked without them
            // after the loop.
            t.toptiOK(topti, fraUtf8(trin.tekst));
            // Checked before the main window comes forward, since that is only right once the
            // dialog has accepted the name and closed.
            ASSERT_TRUE(topti.Lukket);
            t.hovedvindueAktiveret();
            break;
        }
        // The script is written in UTF-8 and the model's texts are in Windows-1252, so they are
        // converted before comparing.
        EXPECT_EQ(tilUtf8(h.RosRis), trin.rosRis);
        EXPECT_EQ(tilUtf8(h.Ledetxt), trin.ledetxt);
        // No step switches to overwriting, so the expected value is the same throughout and has no
        // field in the script.
        EXPECT_EQ(tilUtf8(h.status(Statusfelt::Skrivemaade)), "Indsæt");
        EXPECT_EQ(tilUtf8(h.status(Statusfelt::RestTid)), trin.panel5);
        // The number in the state is held against the same expected text as the status field. A
        // field that was not refreshed and a count that went wrong thus fail on different lines.
        // The two scores below are checked in the same way.
        EXPECT_EQ(tal("", s.RestTid), trin.panel5);
        EXPECT_EQ(tilUtf8(h.status(Statusfelt::MuligScore)), trin.label4);
        EXPECT_EQ(tal("Mulig score: ", s.MuligScore), trin.label4);
        EXPECT_EQ(tilUtf8(h.status(Statusfelt::Total)), trin.label6);
        EXPECT_EQ(tal("Total: ", s.TotalScore), trin.label6);
        EXPECT_EQ(tilUtf8(s.StofNavn), trin.navn);
        EXPECT_EQ(h.OKAktiv, trin.ok);
        EXPECT_EQ(h.StopAktiv, trin.stopKnap);
        EXPECT_EQ(h.SvarfeltVist, trin.svarfelt);
        // An unset caret becomes -1, which cannot be mistaken for a position, as those begin at 0.
        EXPECT_EQ(h.Markoer.value_or(-1), trin.markoer);
        EXPECT_EQ(s.Forsoeg, trin.forsoeg);
        EXPECT_EQ(s.MuligTotal, trin.muligTotal);
        EXPECT_EQ(h.Billede.has_value(), trin.billede);
        // The rows have no separate flag for the dialog: it must be open exactly when label1 is
        // given. Its lines are compared only then, because a null pointer is no text to compare
        // with.
        EXPECT_EQ(t.toptiAaben(), trin.label1 != nullptr);
        if (trin.label1 != nullptr) {
            EXPECT_EQ(tilUtf8(topti.Resultat), trin.label1);
            EXPECT_EQ(tilUtf8(topti.Ledetekst), trin.label2);
        }
    }

    // The entry stands at the top of the list, and a new training has begun.
    EXPECT_EQ(tilUtf8(s.Topti[1].Navn), "Ida");
    // The total of the last row before the name was entered. It has to be stored before the new
    // training sets the total to 0.
    EXPECT_EQ(s.Topti[1].Point, 259);
    // The other places must be empty. This also shows that the dialog opened in the middle and
    // closed without a name left no entry with its 122 points.
    for (int i = 2; i <= 11; ++i) {
        EXPECT_EQ(s.Topti[i].Navn, "") << i;
        EXPECT_EQ(s.Topti[i].Point, 0) << i;
    }
    EXPECT_EQ(s.RestTid, 300);
    EXPECT_EQ(tilUtf8(h.Meddelelse), "Du kom på plads 1 på topscorerlisten");
    // The training gave hints, so "Mine fejl" was offered; the new training's
    // countdown waits until it is closed.
    ASSERT_TRUE(h.FejloversigtTilbudt);
    // Both sides of the call are checked: without this line a countdown that had been running all
    // along would pass as well.
    EXPECT_FALSE(h.Nedtaelling);
    t.fejloversigtLukket();
    EXPECT_TRUE(h.Nedtaelling);
    // Closing the summary releases the countdown but takes no second from it; that is left to the
    // next tick.
    EXPECT_EQ(s.RestTid, 300);
}

// The plain run is the reference for the one below: if both fail at the same step, the cause is
// not the sheet number.
TEST(Genspilning, ASeededTrainingShowsTheSameAtEveryStep) {
    spilManuskript(0);
}

// A sheet printed in the middle of a training, here with a task open, draws
// its number from a source of its own: the training goes on as if it had not
// been printed.
TEST(Genspilning, ASheetPrintedInTheMiddleLeavesTheTrainingAsItWas) {
    // Step 9 is the fifteen seconds during the third task, so the number is drawn while octan is
    // open and unanswered. A draw that disturbed the training's own random source could first show
    // in the remarks and in the compounds from step 13 on, where cyclohexan must still come.
    spilManuskript(9);
}

} // namespace
} // namespace vexa::test
