/*
 * Lists what went wrong in a training: the hints with their counts, the wrong answers, and the
 * compounds not solved. opdater() rebuilds the lists from a fresh summary whenever the window is
 * shown, and keeps the unsolved compounds in stoffer_ in the same order as their rows, so a row
 * number is also an index there. Choosing a row leads through visStort() to the large view, and
 * from there a signal opens the worked solution of the same index. oevIgen() leaves the window and
 * starts a new round in the training model, which is held by reference and must outlive the
 * dialog.
 */
#include "dialogs/MineFejl.h"

#include "common/Aktiveringsvagt.h"
#include "drawing/canvas/qt/TegnBillede.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "training/texts/Fejloversigtstekster.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace vexa::app {

namespace {
/// The window's width: with the top-ten dialog's 700 it fits a screen
/// 1280 pixels wide.
constexpr int Bredde = 540;
constexpr int StartHoejde = 700;
/// The room for a compound's picture in the list.
constexpr QSize Listebillede(460, 220);

/// The formula as the list shows it: drawn at the smallest layout row, whose
/// small fonts are drawn sharp, and shrunk only where it is larger than the
/// room for it.
QPixmap formindsket(const QImage& billede) {
    // A picture that fits is returned as it is, because scaled() would enlarge it to fill the
    // room.
    if (billede.width() <= Listebillede.width() && billede.height() <= Listebillede.height())
        return QPixmap::fromImage(billede);
    // The tighter side decides the scale: a 920 x 300 picture is halved to 460 x 150 by its width,
    // although its height alone would need less shrinking.
    return QPixmap::fromImage(
        billede.scaled(Listebillede, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
QPixmap listebillede(const Stofpost& stof, Formelart formel) {
    return formindsket(
        tegning::tegnFormeludsnit(stof, tegning::VaelgSkaermtilpasning(640, 480), formel));
}

/// A row of the list with its picture above its text, both centred.
class BilledeOverTekst : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    // QStyledItemDelegate calls this both for painting and for the size hint, so the row's height
    // and its drawing agree. The base class runs first because it fills in the option from the
    // model and would overwrite the alignment set here.
    void initStyleOption(QStyleOptionViewItem* valg, const QModelIndex& i) const override {
        QStyledItemDelegate::initStyleOption(valg, i);
        valg->decorationPosition = QStyleOptionViewItem::Top;
        valg->decorationAlignment = Qt::AlignCenter;
        valg->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    }
};
} // namespace

MineFejl::MineFejl(Traening& traening, const tegning::Skaermtilpasning& tilpasning,
                   std::function<void()> foerOevelse, QWidget* parent)
    : QDialog(parent), traening_(traening), tilpasning_(tilpasning),
      foerOevelse_(std::move(foerOevelse)) {
    setObjectName(QStringLiteral("MineFejl"));
    const Fejlvinduetekster tekster = Fejlvinduet();
    setWindowTitle(tilQString(tekster.titel));
    markerSomForm(*this, Vindue::MineFejl);

    QFont fed = font();
    fed.setBold(true);
    Overskrift.setObjectName(QStringLiteral("Overskrift"));
    Overskrift.setWordWrap(true);
    FejlTitel.setText(tilQString(tekster.fejlTitel));
    FejlTitel.setFont(fed);
    Fejlliste.setObjectName(QStringLiteral("Fejlliste"));
    Fejlliste.setColumnCount(2);
    Fejlliste.setHeaderLabels({tilQString(tekster.antalKolonne), tilQString(tekster.fejlKolonne)});
    Fejlliste.setRootIsDecorated(false);
    Fejlliste.setSelectionMode(QAbstractItemView::NoSelection);
    Fejlliste.setFocusPolicy(Qt::NoFocus);
    Fejlliste.setWordWrap(true);
    Fejlliste.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The count column takes just the width it needs and the text column the rest. With no
    // horizontal scroll bar, long hints have to wrap there.
    Fejlliste.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Fejlliste.header()->setStretchLastSection(true);

    SvarTitel.setText(tilQString(tekster.svarTitel));
    SvarTitel.setFont(fed);
    Svarliste.setObjectName(QStringLiteral("Svarliste"));
    // A view does not take ownership of its delegate, so the list is made its parent and deletes
    // it.
    Svarliste.setItemDelegate(new BilledeOverTekst(&Svarliste));
    Svarliste.setIconSize(Listebillede);
    Svarliste.setSpacing(3);
    Svarliste.setWordWrap(true);
    Svarliste.setSelectionMode(QAbstractItemView::NoSelection);
    Svarliste.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Svarliste.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Svarliste.setResizeMode(QListView::Adjust);

    StofTitel.setFont(fed);
    VaelgTekst.setObjectName(QStringLiteral("VaelgTekst"));
    VaelgTekst.setText(tilQString(tekster.vaelgStof));
    Stofliste.setObjectName(QStringLiteral("Stofliste"));
    Stofliste.setItemDelegate(new BilledeOverTekst(&Stofliste));
    Stofliste.setIconSize(Listebillede);
    Stofliste.setSpacing(3);
    Stofliste.setWordWrap(true);
    Stofliste.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Stofliste.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Stofliste.setResizeMode(QListView::Adjust);

    OevIgen.setObjectName(QStringLiteral("OevIgen"));
    OevIgen.setText(tilQString(tekster.oevIgen));
    // Enter does not start a round by chance.
    OevIgen.setAutoDefault(false);
    Luk.setObjectName(QStringLiteral("Luk"));
    Luk.setText(tilQString(tekster.luk));
    knaplag_.addStretch(1);
    knaplag_.addWidget(&OevIgen);
    knaplag_.addWidget(&Luk);

    lag_.addWidget(&Overskrift);
    lag_.addWidget(&FejlTitel);
    lag_.addWidget(&Fejlliste, 1);
    lag_.addWidget(&SvarTitel);
    lag_.addWidget(&Svarliste, 2);
    lag_.addWidget(&StofTitel);
    lag_.addWidget(&VaelgTekst);
    lag_.addWidget(&Stofliste, 3);
    lag_.addLayout(&knaplag_);
    resize(Bredde, StartHoejde);

    // A click, Enter or a double click chooses a compound; moving through
    // the list with the arrow keys only marks it.
    connect(&Stofliste, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* r) { visStort(Stofliste.row(r)); });
    // itemActivated covers Enter and the double click; itemClicked above covers the single click.
    connect(&Stofliste, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* r) { visStort(Stofliste.row(r)); });
    // Back from the large view, the list goes on where it was.
    connect(&Stort, &QDialog::finished, this, [this] {
        activateWindow();
        Stofliste.setFocus();
    });
    connect(&Stort, &StortStof::loesningOensket, this, [this] {
        // stortValgt_ starts at -1, and opdater() may refill stoffer_ with fewer compounds, so the
        // index is checked before use.
        if (stortValgt_ >= 0 && stortValgt_ < static_cast<int>(stoffer_.size()))
            Loesningen.vis(stoffer_[static_cast<std::size_t>(stortValgt_)],
                           traening_.tilstand().Formel);
    });
    connect(&OevIgen, &QPushButton::clicked, this, &MineFejl::oevIgen);
    connect(&Luk, &QPushButton::clicked, this, &QDialog::close);
}

void MineFejl::showEvent(QShowEvent* e) {
    // Qt sends the show event before the window becomes visible, so the lists are filled before
    // the user sees them.
    opdater();
    QDialog::showEvent(e);
    // The arrow keys and Enter choose a compound at once.
    if (!stoffer_.empty())
        Stofliste.setFocus();
}

void MineFejl::keyPressEvent(QKeyEvent* e) {
    // Enter in the list has chosen a compound. The dialog's own Enter would
    // press the default button of any window it owns, the large view's
    // "Luk" among them, and close the view just opened.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && Stofliste.hasFocus()) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void MineFejl::opdater() {
    const Fejloversigt oversigt = traening_.fejloversigt();
    Overskrift.setText(tilQString(Oversigtsoverskrift(oversigt)));
    StofTitel.setText(tilQString(Stoftitel(oversigt)));
    OevIgen.setToolTip(tilQString(OevIgenTip(oversigt)));

    Fejlliste.clear();
    for (const Fejlantal& f : oversigt.fejl) {
        // Giving the list as parent both appends the row and hands it over; the next clear()
        // deletes it.
        auto* raekke = new QTreeWidgetItem(&Fejlliste);
        raekke->setText(0, QString::number(f.antal));
        raekke->setTextAlignment(0, Qt::AlignRight | Qt::AlignTop);
        raekke->setText(1, tilQString(f.tekst));
        raekke->setToolTip(1, raekke->text(1));
    }
    // An empty record still gets one row, with its message in the text column and the count left
    // blank.
    if (oversigt.fejl.empty())
        (new QTreeWidgetItem(&Fejlliste))->setText(1, tilQString(IngenFejl()));

    Svarliste.clear();
    const Formelart formel = traening_.tilstand().Formel;
    for (const ForkertSvar& f : oversigt.forkerte) {
        auto* raekke = new QListWidgetItem(&Svarliste);
        // The picture is drawn from the compound posed together with what the student's name
        // describes, then fitted to the list like the others.
        raekke->setIcon(formindsket(tegning::tegnDitNavnudsnit(
            f.genereret, f.ditNavn, tegning::VaelgSkaermtilpasning(640, 480), formel)));
        raekke->setText(tilQString(DuSkrev(f.svar)) + QLatin1Char('\n') +
                        tilQString(f.ditNavn.tekst));
    }
    // Title and list are hidden together when there are no wrong answers, which leaves their room
    // to the other lists.
    SvarTitel.setVisible(!oversigt.forkerte.empty());
    Svarliste.setVisible(!oversigt.forkerte.empty());

    Stofliste.clear();
    // Rows and stoffer_ are emptied together, and the loop below adds one of each per compound, so
    // row 2 belongs to stoffer_[2]. Sorting the list or inserting other rows would break this.
    stoffer_.clear();
    for (const UloestStof& u : oversigt.uloeste) {
        auto* raekke = new QListWidgetItem(&Stofliste);
        raekke->setIcon(listebillede(u.genereret, traening_.tilstand().Formel));
        // The name must stay alone on the first line: visStort() cuts the text at the line break
        // to get the large view's heading.
        raekke->setText(tilQString(u.navn) + QLatin1Char('\n') +
                        tilQString(Udfaldstekst(u.udfald)));
        stoffer_.push_back(u.genereret);
    }
    if (oversigt.uloeste.empty()) {
        // This row has no entry in stoffer_. It is disabled, and visStort() would reject its row 0
        // against a size of 0.
        auto* raekke = new QListWidgetItem(tilQString(AlleLoest()));
        raekke->setFlags(Qt::NoItemFlags);
        Stofliste.addItem(raekke);
    }
    // No compound is marked after a refill; the user's own choice does that.
    Stofliste.setCurrentRow(-1);
    VaelgTekst.setVisible(!oversigt.uloeste.empty());
    OevIgen.setEnabled(!oversigt.uloeste.empty());
}

void MineFejl::visStort(int raekke) {
    // Rejects -1, which QListWidget gives for no row, and a row without a compound behind it.
    if (raekke < 0 || raekke >= static_cast<int>(stoffer_.size()))
        return;
    // Stored before the large view opens, since its request for the solution carries no compound
    // and relies on this index.
    stortValgt_ = raekke;
    // The compound is drawn again at the main window's layout instead of enlarging the list's
    // small picture.
    Stort.vis(tegning::tegnFormeludsnit(stoffer_[static_cast<std::size_t>(raekke)], tilpasning_,
                                        traening_.tilstand().Formel),
              Stofliste.item(raekke)->text().section(QLatin1Char('\n'), 0, 0));
}

void MineFejl::oevIgen() {
    close();
    // The callback may be left empty, and calling an empty std::function throws. It has to run
    // before the round starts, while the main window is not yet showing a new compound.
    if (foerOevelse_)
        foerOevelse_();
    traening_.oevIgen();
}

} // namespace vexa::app
