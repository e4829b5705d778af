/*
 * Shows how one compound's name is worked out, one step at a time, in a dialog that blocks its
 * parent window. vis() stores the compound and formula kind, computes the steps from them and goes
 * to the first. From then on the buttons and keys only ask gaaTil() for a step number, and it
 * limits the number, paints the picture anew and updates texts, buttons and focus. The picture's
 * size is read from the shared screen layout, held by reference, so that object must outlive the
 * dialog.
 */
#include "dialogs/Loesningsvindue.h"

#include "common/Aktiveringsvagt.h"
#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "drawing/skeletal/Loesningstegning.h"
#include "training/texts/Loesningstekster.h"

#include <QKeyEvent>
#include <QPixmap>

namespace vexa::app {

Loesningsvindue::Loesningsvindue(const tegning::Skaermtilpasning& tilpasning, QWidget* parent)
    : QDialog(parent), tilpasning_(tilpasning) {
    setObjectName(QStringLiteral("Loesningsvindue"));
    markerSomForm(*this, Vindue::Loesning);
    setWindowModality(Qt::WindowModal);
    const Loesningsvinduetekster tekster = Loesningsvinduet();
    setWindowTitle(tilQString(tekster.titel));

    Navn.setObjectName(QStringLiteral("Navn"));
    Navn.setAlignment(Qt::AlignCenter);
    Navn.setTextFormat(Qt::PlainText);
    QFont stor = font();
    stor.setPointSizeF(stor.pointSizeF() * 1.3);
    stor.setBold(true);
    Navn.setFont(stor);
    Billede.setObjectName(QStringLiteral("Billede"));
    Billede.setAlignment(Qt::AlignCenter);
    Billede.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Taeller.setObjectName(QStringLiteral("Taeller"));
    Trintekst.setObjectName(QStringLiteral("Trintekst"));
    Trintekst.setWordWrap(true);
    Trintekst.setTextFormat(Qt::PlainText);
    Trintekst.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont trinskrift = font();
    trinskrift.setPointSizeF(trinskrift.pointSizeF() * 1.15);
    Trintekst.setFont(trinskrift);

    Forrige.setObjectName(QStringLiteral("Forrige"));
    Forrige.setText(tilQString(tekster.forrige));
    Forrige.setAutoDefault(false);
    Naeste.setObjectName(QStringLiteral("Naeste"));
    Naeste.setText(tilQString(tekster.naeste));
    Naeste.setDefault(true);
    Luk.setObjectName(QStringLiteral("Luk"));
    Luk.setText(tilQString(tekster.luk));
    Luk.setAutoDefault(false);
    knaplag_.addWidget(&Forrige);
    knaplag_.addWidget(&Naeste);
    knaplag_.addStretch(1);
    knaplag_.addWidget(&Luk);

    lag_.addWidget(&Navn);
    lag_.addWidget(&Billede, 1);
    lag_.addWidget(&Taeller);
    lag_.addWidget(&Trintekst);
    lag_.addLayout(&knaplag_);

    // Neither button checks its target: a number outside the solution is pulled back into range by
    // gaaTil().
    connect(&Forrige, &QPushButton::clicked, this, [this] { gaaTil(trin_ - 1); });
    connect(&Naeste, &QPushButton::clicked, this, [this] { gaaTil(trin_ + 1); });
    connect(&Luk, &QPushButton::clicked, this, &QDialog::accept);
}

void Loesningsvindue::vis(const Stofpost& stof, Formelart formel) {
    stof_ = stof;
    formel_ = formel;
    // The steps are computed for this compound and formula kind, and gaaTil() later draws them on
    // the same pair. The three members must therefore change together.
    loesning_ = tegning::LoesningPaaTegningen(stof, formel);
    Navn.setText(tilQString(loesning_.navn));
    const tegning::Geometri g = tilpasning_.geometri();
    Billede.setMinimumSize(g.BilledBredde, g.BilledHoejde);
    // The sentences wrap at the picture's width. The window is sized when it
    // opens, for the first step; a later step's longer sentence would be cut
    // off, so room for three lines is kept from the start.
    Trintekst.setFixedWidth(g.BilledBredde);
    Trintekst.setMinimumHeight(3 * Trintekst.fontMetrics().lineSpacing());
    // The first step is filled in before open(), so the window gets its size from real contents.
    gaaTil(0);
    open();
    // With a single step gaaTil() has disabled this button and given the focus to Luk. Qt ignores
    // setFocus() on a disabled widget, so Luk keeps it.
    Naeste.setFocus();
}

void Loesningsvindue::gaaTil(int trin) {
    const int antal = antalTrin();
    // Without steps there is nothing to index, and std::clamp would get the upper bound -1 below
    // the lower bound 0, which is undefined.
    if (antal == 0)
        return;
    // With 5 steps, a request for 5 gives 4 and a request for -1 gives 0, so stepping past either
    // end stays on the end step.
    trin_ = std::clamp(trin, 0, antal - 1);
    const tegning::Geometri g = tilpasning_.geometri();
    QImage billede(g.BilledBredde, g.BilledHoejde, QImage::Format_RGB32);
    {
        // The canvas lives only in this block, so it is gone before the image is made into a
        // pixmap.
        tegning::QtCanvas canvas(billede);
        canvas.setClip(0, 0, g.BilledBredde, g.BilledHoejde);
        // A new QImage has undefined pixels, so a silver background is laid before the step is
        // drawn.
        canvas.setPen(tegning::farver::Soelv, 1);
        canvas.setBrush(tegning::farver::Soelv);
        canvas.rectangle(0, 0, g.BilledBredde, g.BilledHoejde);
        canvas.setPen(tegning::farver::Sort, 1);
        tegning::TegnLoesningstrin(canvas, g, stof_, loesning_, trin_,
                                   {8, 8, g.BilledBredde - 8, g.BilledHoejde - 8}, formel_);
    }
    Billede.setPixmap(QPixmap::fromImage(billede));
    const auto& t = loesning_.trin[static_cast<std::size_t>(trin_)];
    Trintekst.setText(tilQString(t.tekst));
    // trin_ counts from 0 but the reader from 1: at trin_ 0 of 5 the counter gets 1 and 5.
    Taeller.setText(tilQString(Trintaeller(trin_ + 1, antal)));
    Billede.setAccessibleName(tilQString(t.tekst));
    Forrige.setEnabled(trin_ > 0);
    Naeste.setEnabled(trin_ + 1 < antal);
    // The last step disables Naeste, which may have the focus, so the keyboard is handed to Luk.
    if (!Naeste.isEnabled())
        Luk.setFocus();
}

void Loesningsvindue::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        gaaTil(trin_ + 1);
        return;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        gaaTil(trin_ - 1);
        return;
    case Qt::Key_Home:
        gaaTil(0);
        return;
    case Qt::Key_End:
        // With no steps this asks for -1, which gaaTil() drops before using it.
        gaaTil(antalTrin() - 1);
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace vexa::app
