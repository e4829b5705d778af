/*
 * Builds a dialog that asks for a number of formulas and a formula kind, and shows the conditions
 * text that belongs to the kind checked. Each change of kind fetches the text again through
 * betingelser_. After the dialog closes, antal() and formel() read the answers straight from the
 * widgets.
 */
#include "dialogs/Opgavearkvalg.h"

#include <QPushButton>

namespace vexa::app {

Opgavearkvalg::Opgavearkvalg(std::function<QString(Formelart)> betingelser, Formelart formel,
                             QWidget* parent)
    : QDialog(parent), betingelser_(std::move(betingelser)) {
    setObjectName(QStringLiteral("Opgavearkvalg"));
    setWindowTitle(QStringLiteral("Udskriv opgaveark"));
    Overskrift.setText(QStringLiteral("Opgaverne stilles under startbetingelserne:"));
    Betingelser.setObjectName(QStringLiteral("Betingelser"));
    Betingelser.setTextFormat(Qt::PlainText);
    // Uses the member, because the parameter has already been moved from.
    Betingelser.setText(betingelser_(formel));
    Betingelser.setIndent(12);
    AntalTekst.setText(QStringLiteral("&Antal opgaver (1-%1):").arg(MaksAntal));
    AntalTekst.setBuddy(&Antal);
    Antal.setObjectName(QStringLiteral("Antal"));
    // The range comes before the value: QSpinBox clamps a value to the range in force, which is 0
    // to 99 by default.
    Antal.setRange(1, MaksAntal);
    Antal.setValue(StandardAntal);
    Antal.selectAll();

    Formelgruppe.setObjectName(QStringLiteral("Formelgruppe"));
    Formelgruppe.setTitle(QStringLiteral("Stofferne vises som:"));
    const std::array<QString, 3> emner{QStringLiteral("Strukturformel"),
                                       QStringLiteral("Stregformel"), QStringLiteral("Begge")};
    for (std::size_t i = 0; i < emner.size(); ++i) {
        QRadioButton& knap = formelknapper_[i];
        // The buttons are members, not heap objects. Declared after Formelgruppe, they are
        // destroyed before it and so leave its child list in time.
        knap.setParent(&Formelgruppe);
        knap.setText(emner[i]);
        knap.setObjectName(QStringLiteral("Formelgruppe%1").arg(i));
        // The id is the Formelart value that formel() casts back, so the order of emner must
        // follow the enum.
        formelgruppe_.addButton(&knap, static_cast<int>(i));
        formelLag_.addWidget(&knap);
    }
    formelknapper_[static_cast<std::size_t>(formel)].setChecked(true);
    // The conditions shown are the sheet's heading, which names the kind.
    connect(&formelgruppe_, &QButtonGroup::idToggled, this, [this](int id, bool valgt) {
        // A change from 0 to 2 signals twice, off for 0 and on for 2; only the second sets the
        // text.
        if (valgt)
            Betingelser.setText(betingelser_(static_cast<Formelart>(id)));
    });

    Knapper.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Knapper.button(QDialogButtonBox::Ok)->setText(QStringLiteral("Udskriv…"));
    Knapper.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuller"));
    connect(&Knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&Knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);

    lag_.addWidget(&Overskrift);
    lag_.addWidget(&Betingelser);
    lag_.addSpacing(8);
    lag_.addWidget(&AntalTekst);
    lag_.addWidget(&Antal);
    lag_.addSpacing(8);
    lag_.addWidget(&Formelgruppe);
    lag_.addSpacing(8);
    lag_.addWidget(&Knapper);
    // Keeps the dialog at its size hint, so it follows a longer or shorter conditions text.
    lag_.setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace vexa::app
