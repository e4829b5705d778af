/*
 * Builds a window-modal dialog from two nested layouts; vis() fills in the picture and the name
 * and opens it, and can be called again with another picture.
 */
#include "dialogs/StortStof.h"

#include "common/Aktiveringsvagt.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "training/texts/Fejloversigtstekster.h"
#include "training/texts/Loesningstekster.h"

#include <QPixmap>

namespace vexa::app {

StortStof::StortStof(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StortStof"));
    markerSomForm(*this, Vindue::StortStof);
    // Blocks only the list it belongs to: the main window and the top-ten
    // dialog stay usable.
    setWindowModality(Qt::WindowModal);

    Billede.setObjectName(QStringLiteral("Billede"));
    Billede.setAlignment(Qt::AlignCenter);
    Billede.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Navn.setObjectName(QStringLiteral("Navn"));
    Navn.setAlignment(Qt::AlignCenter);
    Navn.setTextFormat(Qt::PlainText);
    Navn.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont stor = font();
    // 1.4 times the dialog's own size, so 10 points give 14. The font must be set in points, as
    // pointSizeF() is -1 otherwise.
    stor.setPointSizeF(stor.pointSizeF() * 1.4);
    stor.setBold(true);
    Navn.setFont(stor);
    Luk.setObjectName(QStringLiteral("Luk"));
    Luk.setText(tilQString(Fejlvinduet().luk));
    Luk.setDefault(true);
    Loesning.setObjectName(QStringLiteral("Loesning"));
    Loesning.setText(tilQString(Loesningsvinduet().aabn));
    // Without this the button would take over Enter from Luk while it has the focus.
    Loesning.setAutoDefault(false);
    knaplag_.addWidget(&Loesning);
    knaplag_.addStretch(1);
    knaplag_.addWidget(&Luk);

    lag_.addWidget(&Navn);
    lag_.addWidget(&Billede, 1);
    lag_.addLayout(&knaplag_);
    // The window follows the size its contents ask for, so it fits each picture and the user
    // cannot resize it.
    lag_.setSizeConstraint(QLayout::SetFixedSize);

    connect(&Luk, &QPushButton::clicked, this, &QDialog::accept);
    connect(&Loesning, &QPushButton::clicked, this, &StortStof::loesningOensket);
}

void StortStof::vis(const QImage& billede, const QString& navn) {
    setWindowTitle(navn);
    Navn.setText(navn);
    Billede.setPixmap(QPixmap::fromImage(billede));
    open();
    // Done at each showing, since the focus may have been left elsewhere the last time.
    Luk.setFocus();
}

} // namespace vexa::app
