// The main window's scenarios, each a script of the student's actions with
// what the window shows after each: tasks, tries, Stop, the countdown and the
// return from other windows. The training model's tests play them on the
// model, the main window's through the real window and its keys. The tasks
// alternate between 2,3-dimethylbutan and 2-methylpropan, starting with the
// first, on the start options and the seed 1; the points are those of the
// score rule (2,3-dimethylbutan 42, 2-methylpropan 35), the hints and fault
// positions those of the check.
#pragma once

#include "training/views/Hovedvisning.h"

#include <vector>

namespace vexa::test {

// The seed 1 starts the generator with the word 1791095845, the
// published first value for that seed; the praise is word mod 10, so the
// first praise of every scenario is number 5 of its list.
constexpr const char* Ros1 = "Fint";
constexpr const char* Ros2 = "Jah - helt ringe er det da ikke";

enum class Handling { Nyt, Svar, Stop, Tik, VisTop10, Aktiveret, Skrivemaade };

struct Trin {
    Handling handling;
    const char* tekst = ""; // the answer
    int antal = 1;          // ticks

    // Shown afterwards.
    const char* rosRis;
    const char* ledetxt;
    const char* panel4;
    const char* panel5;
    const char* label4;
    const char* label6;
    bool ok, stopKnap, svarfelt;
    Hovedfokus fokus;
    int markoer; // -1: not set since the field was emptied
    bool nedtaelling;
    bool topti;
    int forsoeg;
    int muligTotal;
};

struct Scenarie {
    const char* navn;
    std::vector<Trin> trin;
};

constexpr const char* Skriv = "Skriv navnet på stoffet - tryk <RETUR> for at teste svaret";
constexpr const char* NyOpgave = "Tryk <RETUR> for at få en ny opgave";
constexpr auto F = Hovedfokus::NytStof;
constexpr auto E = Hovedfokus::Svarfelt;
constexpr auto Nyt = Handling::Nyt;
constexpr auto Svar = Handling::Svar;
constexpr auto Tik = Handling::Tik;

// "Nyt stof" at the start: 2,3-dimethylbutan, worth 42.
inline const Trin ForsteOpgave{
    Nyt,  "", 1,  "",   Skriv, "Indsæt", "300", "Mulig score: 42", "Total: 0", true, true,
    true, E,  -1, true, false, 0,        42};

inline const std::vector<Scenarie> Scenarier = {
    {"right at the first try wins the whole value",
     {ForsteOpgave,
      {Svar, "2,3-dimethylbutan", 1, Ros1, NyOpgave, "Indsæt", "300", "Mulig score: 0", "Total: 42",
       false, false, true, F, -1, true, false, 1, 42}}},

    {"wrong, wrong, right halves twice, an exact half to the even neighbour",
     {ForsteOpgave,
      {Svar, "2-methylbutan", 1, "Du har overset en substituent", Skriv, "Indsæt", "300",
       "Mulig score: 21", "Total: 0", true, true, true, E, 1, true, false, 1, 42},
      {Svar, "2,3-methylbutan", 1,
       "Husk \"di\", \"tri\" osv. når samme substituent optræder flere gange", Skriv, "Indsæt",
       "300", "Mulig score: 10", "Total: 0", true, true, true, E, 4, true, false, 2, 42},
      {Svar, "2,3-dimethylbutan", 1, Ros2, NyOpgave, "Indsæt", "300", "Mulig score: 0", "Total: 10",
       false, false, true, F, 4, true, false, 3, 42}}},

    {"three wrong answers lose the points and show the name",
     {ForsteOpgave,
      {Svar, "2-methylbutan", 1, "Du har overset en substituent", Skriv, "Indsæt", "300",
       "Mulig score: 21", "Total: 0", true, true, true, E, 1, true, false, 1, 42},
      {Svar, "23-dimethylbutan", 1, "Husk der skal \",\" mellem tallene", Skriv, "Indsæt", "300",
       "Mulig score: 10", "Total: 0", true, true, true, E, 1, true, false, 2, 42},
      {Svar, "2,3dimethylbutan", 1, "Stoffet er",
       "2,3-dimethylbutan  -  tryk <RETUR> for at få en ny opgave", "Indsæt", "300",
       "Mulig score: 0", "Total: 0", false, false, true, F, 1, true, false, 3, 42},
      // OK is disabled now: another answer is not taken.
      {Svar, "2,3-dimethylbutan", 1, "Stoffet er",
       "2,3-dimethylbutan  -  tryk <RETUR> for at få en ny opgave", "Indsæt", "300",
       "Mulig score: 0", "Total: 0", false, false, true, F, 1, true, false, 3, 42}}},

    {"blanks in front move the caret; an empty answer costs a try",
     {ForsteOpgave,
      // The fault at 5 in the answer without its three blanks.
      {Svar, "   2,3-methylbutan", 1,
       "Husk \"di\", \"tri\" osv. når samme substituent optræder flere gange", Skriv, "Indsæt",
       "300", "Mulig score: 21", "Total: 0", true, true, true, E, 7, true, false, 1, 42},
      // The check leaves the fault position of an empty answer as it was;
      // the caret cannot go past the end of the empty field.
      {Svar, "", 1, "Ingen pjat!", Skriv, "Indsæt", "300", "Mulig score: 10", "Total: 0", true,
       true, true, E, 0, true, false, 2, 42},
      {Svar, "2,3-dimethylbutan", 1, Ros2, NyOpgave, "Indsæt", "300", "Mulig score: 0", "Total: 10",
       false, false, true, F, 0, true, false, 3, 42}}},

    {"Stop forfeits the task, keeps the training and pauses the countdown",
     {ForsteOpgave,
      {Tik, "", 4, "", Skriv, "Indsæt", "296", "Mulig score: 42", "Total: 0", true, true, true, E,
       -1, true, false, 0, 42},
      {Svar, "2-methylbutan", 1, "Du har overset en substituent", Skriv, "Indsæt", "296",
       "Mulig score: 21", "Total: 0", true, true, true, E, 1, true, false, 1, 42},
      {Handling::Stop, "", 1, "Du har overset en substituent", Skriv, "Indsæt", "296",
       "Mulig score: 0", "Total: 0", false, false, false, F, 1, false, false, 1, 42},
      {Tik, "", 5, "Du har overset en substituent", Skriv, "Indsæt", "296", "Mulig score: 0",
       "Total: 0", false, false, false, F, 1, false, false, 1, 42},
      {Svar, "2,3-dimethylbutan", 1, "Du har overset en substituent", Skriv, "Indsæt", "296",
       "Mulig score: 0", "Total: 0", false, false, false, F, 1, false, false, 1, 42},
      // The next task goes on with the same training: 42 + 35 possible.
      {Nyt, "", 1, "", Skriv, "Indsæt", "296", "Mulig score: 35", "Total: 0", true, true, true, E,
       -1, true, false, 0, 77},
      {Tik, "", 2, "", Skriv, "Indsæt", "294", "Mulig score: 35", "Total: 0", true, true, true, E,
       -1, true, false, 0, 77}}},

    {"the countdown runs out during a task, which can still be answered",
     {ForsteOpgave,
      {Tik, "", 299, "", Skriv, "Indsæt", "1", "Mulig score: 42", "Total: 0", true, true, true, E,
       -1, true, false, 0, 42},
      {Tik, "", 1, "", Skriv, "Indsæt", "0", "Mulig score: 42", "Total: 0", true, true, true, E, -1,
       false, false, 0, 42},
      {Tik, "", 3, "", Skriv, "Indsæt", "0", "Mulig score: 42", "Total: 0", true, true, true, E, -1,
       false, false, 0, 42},
      {Svar, "2,3-dimethylbutan", 1, Ros1, NyOpgave, "Indsæt", "0", "Mulig score: 0", "Total: 42",
       false, false, true, F, -1, false, false, 1, 42},
      // The next "Nyt stof" ends the training and shows the top-ten dialog.
      {Nyt, "", 1, Ros1, NyOpgave, "Indsæt", "0", "Mulig score: 0", "Total: 42", false, false,
       false, F, -1, false, true, 1, 42}}},

    {"Vis top10 breaks the task off; back in the main window the training goes on",
     {ForsteOpgave,
      {Svar, "2-methylbutan", 1, "Du har overset en substituent", Skriv, "Indsæt", "300",
       "Mulig score: 21", "Total: 0", true, true, true, E, 1, true, false, 1, 42},
      {Handling::VisTop10, "", 1, "Du har overset en substituent", Skriv, "Indsæt", "300",
       "Mulig score: 0", "Total: 0", false, false, false, F, 1, false, true, 1, 42},
      {Handling::Aktiveret, "", 1, "", "", "Indsæt", "300", "Mulig score: 0", "Total: 0", false,
       false, false, F, -1, false, true, 1, 42},
      {Nyt, "", 1, "", Skriv, "Indsæt", "300", "Mulig score: 35", "Total: 0", true, true, true, E,
       -1, true, true, 0, 77}}},

    {"coming back to the main window hides the answer field but keeps the task open",
     {ForsteOpgave,
      {Handling::Aktiveret, "", 1, "", "", "Indsæt", "300", "Mulig score: 42", "Total: 0", true,
       true, false, F, -1, true, false, 0, 42},
      // Enter now checks the empty field.
      {Svar, "", 1, "Ingen pjat!", "", "Indsæt", "300", "Mulig score: 21", "Total: 0", true, true,
       false, E, 0, true, false, 1, 42}}},

    {"Insert switches between inserting and overwriting",
     {{Handling::Skrivemaade, "", 1, "", "", "Overskriv", "300", "Mulig score: 0", "Total: 0",
       false, false, false, F, -1, true, false, 0, 0},
      {Handling::Skrivemaade, "", 1, "", "", "Indsæt", "300", "Mulig score: 0", "Total: 0", false,
       false, false, F, -1, true, false, 0, 0}}},
};

} // namespace vexa::test
