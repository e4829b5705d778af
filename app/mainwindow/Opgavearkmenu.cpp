#include "mainwindow/Opgavearkmenu.h"

#include "common/Udskriftsmaal.h"
#include "common/Uretvagt.h"
#include "dialogs/Opgavearkvalg.h"
#include "training/start/Startargumenter.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

#include <memory>

namespace vexa::app {

StilletArk StilArkopgaver(const VexaAlment& s, std::uint32_t seed, int antal, Formelart formel,
                          Opgaveart opgave) {
    // A state of its own, started as the tool starts one: posing the sheet
    // leaves the training's task and its record untouched.
    auto ark = std::make_unique<VexaAlment>();
    StartTrin(*ark, seed, "");
    AnvendStartbetingelser(
        *ark, {s.Niveau, s.StofValg, s.TilladteSidegrupper, s.Tidsgraense, formel, opgave});
    return tegning::StilOpgaveark(*ark, antal);
}

void udskrivOpgaveark(Traening& traening, Dialogtjeneste& dialoger, QWidget* parent,
                      QPrinter& printer) {
    // Choosing and printing a sheet costs the training no time.
    const Uretvagt uret(traening);
    const VexaAlment& s = traening.tilstand();
    const std::uint32_t seed = traening.nytArknummer();
    const auto betingelserFor = [&s, seed](Formelart formel, Opgaveart opgave) {
        return tegning::Startbetingelser(s, formel, opgave, seed);
    };
    int antal = 0;
    // The sheet's formula kind and kind of task are the sheet's own: the
    // training keeps its.
    Formelart formel = s.Formel;
    Opgaveart opgave = s.Opgave;
    bool medLoesning = false;
    {
        Opgavearkvalg valg(betingelserFor, formel, opgave, parent);
        if (valg.exec() != QDialog::Accepted)
            return;
        antal = valg.antal();
        formel = valg.formel();
        opgave = valg.opgave();
        medLoesning = valg.medLoesning();
    }
    const QString betingelser = betingelserFor(formel, opgave);
    printer.setDocName(QStringLiteral("Opgaveark"));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    if (!dialoger.udskrift(parent, printer))
        return;
    Udskriftsmaal maal(printer);
    if (!tegning::TegnOpgaveark(maal.enhed(), StilArkopgaver(s, seed, antal, formel, opgave),
                                betingelser, formel, medLoesning)) {
        dialoger.fejl(parent, QStringLiteral("Fejl"),
                      QStringLiteral("Printeren kunne ikke åbnes. Intet er udskrevet."));
        return;
    }
    if (const QString fejl = maal.gem(); !fejl.isEmpty())
        dialoger.fejl(parent, QStringLiteral("Fejl"), fejl);
}

} // namespace vexa::app
