// The start folder as the program keeps it for the file menu.
//
// Where file names are case-sensitive the folder keeps its case: lower-cased,
// "Klasse7B" would name a folder that does not exist, the file dialogs would
// open there, and saving and deleting in the real folder would be refused.
// Where the file system ignores case it is lower-cased with the locale's
// conversion (Æ, Ø and Å too), which names the same folder there.
#pragma once

#include "mainwindow/Scorefilmenu.h"
#include "state/Tekst.h"

namespace vexa::app {

Tekst<100> tilpassetStartbibliotek(
    const Tekst<100>& start,
    const scorefilmenu::Stiregler& regler = scorefilmenu::platformensStiregler());

} // namespace vexa::app
