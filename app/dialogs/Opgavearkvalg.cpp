/*
 * Asks for the choices behind a printed task sheet and shows, while the user chooses, the start
 * conditions that go with them. The button ids are the link between screen and program: they are
 * set from the order of the texts, and the header's getters cast the checked id straight back to
 * the enum. A change in either group calls visBetingelser(), which fetches the text again through
 * the caller's function. The caller reads the getters once the dialog is accepted.
 */
#include "dialogs/Opgavearkvalg.h"

#include <QPushButton>

namespace vexa::app {

namespace {

// A group of radio buttons, one for each text, with ids 0, 1, ... in order.
template <std::size_t N>
void lavKnapper(QGroupBox& gruppe, QButtonGroup& knapgruppe, QVBoxLayout& lag,
                std::array<QRadioButton, N>& knapper, const std::array<QString, N>& tekster,
                int valgt) {
    for (std::size_t i = 0; i < N; ++i) {
        QRadioButton& knap = knapper[i];
        // The box becomes parent for display only; the buttons remain array members. They are
        // declared after their box in the class, so they are destroyed first and Qt does not
        // delete them a second time.
        knap.setParent(&gruppe);
        knap.setText(tekster[i]);
        // Builds names such as Formelgruppe0, so the box must have its own object name before this
        // is called.
        knap.setObjectName(gruppe.objectName() + QString::number(i));
        // The id is the enum value: checking the third text gives id 2. Reordering the texts
        // without the enum would return the wrong choice.
        knapgruppe.addButton(&knap, static_cast<int>(i));
        lag.addWidget(&knap);
    }
    // valgt is used as an index unchecked, so it must lie in 0 to N-1.
    knapper[static_cast<std::size_t>(valgt)].setChecked(true);
}

} // namespace

Opgavearkvalg::Opgavearkvalg(Betingelsestekst betingelser, Formelart formel, Opgaveart opgave,
                             QWidget* parent)
    : QDialog(parent), betingelser_(std::move(betingelser)) {
    setObjectName(QStringLiteral("Opgavearkvalg"));
    setWindowTitle(QStringLiteral("Udskriv opgaveark"));
    Overskrift.setText(QStringLiteral("Opgaverne stilles under startbetingelserne:"));
    Betingelser.setObjectName(QStringLiteral("Betingelser"));
    Betingelser.setTextFormat(Qt::PlainText);
    // The arguments are used here because no button exists in the groups yet, and checkedId()
    // would give -1. The function is called through the member, since the parameter has been moved
    // from.
    Betingelser.setText(betingelser_(formel, opgave));
    Betingelser.setIndent(12);
    AntalTekst.setText(QStringLiteral("&Antal opgaver (1-%1):").arg(MaksAntal));
    AntalTekst.setBuddy(&Antal);
    Antal.setObjectName(QStringLiteral("Antal"));
    Antal.setRange(1, MaksAntal);
    Antal.setValue(StandardAntal);
    // The suggested number is selected, so typing replaces it.
    Antal.selectAll();

    Formelgruppe.setObjectName(QStringLiteral("Formelgruppe"));
    Formelgruppe.setTitle(QStringLiteral("Stofferne vises som:"));
    lavKnapper(
        Formelgruppe, formelgruppe_, formelLag_, formelknapper_,
        {QStringLiteral("Strukturformel"), QStringLiteral("Stregformel"), QStringLiteral("Begge")},
        static_cast<int>(formel));
    Opgavegruppe.setObjectName(QStringLiteral("Opgavegruppe"));
    Opgavegruppe.setTitle(QStringLiteral("Opgaven er:"));
    lavKnapper(Opgavegruppe, opgavegruppe_, opgaveLag_, opgaveknapper_,
               {QStringLiteral("Navngiv formlen"), QStringLiteral("Tegn stoffet"),
                QStringLiteral("Skiftevis")},
               static_cast<int>(opgave));
    MedLoesning.setObjectName(QStringLiteral("MedLoesning"));
    MedLoesning.setText(
        QStringLiteral("Facitliste med &løsning (stamkæden markeret og nummereret)"));
    // The conditions shown are the sheet's heading, which names the kind of
    // formula and of task.
    connect(&formelgruppe_, &QButtonGroup::idToggled, this, [this](int, bool valgt) {
        // A change toggles two buttons, the old one off and the new one on. Only the second is
        // acted on, so the text is fetched once.
        if (valgt)
            visBetingelser();
    });
    connect(&opgavegruppe_, &QButtonGroup::idToggled, this, [this](int, bool valgt) {
        if (valgt)
            visBetingelser();
    });

    Knapper.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // button() finds only buttons already added, so the standard buttons are set first.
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
    lag_.addWidget(&Opgavegruppe);
    lag_.addSpacing(8);
    lag_.addWidget(&MedLoesning);
    lag_.addSpacing(8);
    lag_.addWidget(&Knapper);
    // Ties the dialog to its layout's size hint, which lets it follow the length of the
    // conditions.
    lag_.setSizeConstraint(QLayout::SetFixedSize);
}

void Opgavearkvalg::visBetingelser() {
    Betingelser.setText(betingelser_(formel(), opgave()));
    // A longer heading widens the dialog at once, not at the next event.
    lag_.activate();
}

} // namespace vexa::app
