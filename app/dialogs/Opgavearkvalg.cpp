#include "dialogs/Opgavearkvalg.h"

#include <QPushButton>

namespace vexa::app {

Opgavearkvalg::Opgavearkvalg(const QString& betingelser, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Opgavearkvalg"));
    setWindowTitle(QStringLiteral("Udskriv opgaveark"));
    Overskrift.setText(QStringLiteral("Opgaverne stilles under startbetingelserne:"));
    Betingelser.setObjectName(QStringLiteral("Betingelser"));
    Betingelser.setTextFormat(Qt::PlainText);
    Betingelser.setText(betingelser);
    Betingelser.setIndent(12);
    AntalTekst.setText(QStringLiteral("&Antal opgaver (1-%1):").arg(MaksAntal));
    AntalTekst.setBuddy(&Antal);
    Antal.setObjectName(QStringLiteral("Antal"));
    Antal.setRange(1, MaksAntal);
    Antal.setValue(StandardAntal);
    Antal.selectAll();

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
    lag_.addWidget(&Knapper);
    lag_.setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace vexa::app
