#include "dialogs/MineFejl.h"

#include "common/Aktiveringsvagt.h"
#include "drawing/qt/TegnBillede.h"
#include "drawing/qt/Tekstbro.h"

#include <QHeaderView>
#include <QPixmap>

#include <algorithm>

namespace vexa::app {

namespace {
constexpr QSize LilleBillede(200, 80);
constexpr QSize StortBilledeMaks(640, 300);

QString udfaldTekst(Opgaveudfald udfald) {
    return udfald == Opgaveudfald::TreForkerte ? QStringLiteral("tre forkerte svar")
                                               : QStringLiteral("ikke besvaret rigtigt");
}

QPixmap tilpasset(const QImage& billede, QSize maks) {
    if (billede.width() <= maks.width() && billede.height() <= maks.height())
        return QPixmap::fromImage(billede);
    return QPixmap::fromImage(billede.scaled(maks, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
} // namespace

QImage Stofbillede(const Stofpost& stof, const tegning::Skaermtilpasning& tilpasning) {
    const QImage billede = tegning::tegnBillede(stof, tilpasning);
    // The main window's picture is wide and mostly empty; a list shows only
    // the formula, with a margin of the background around it.
    const QRgb baggrund = billede.pixel(billede.width() - 1, billede.height() - 1);
    int x0 = billede.width(), y0 = billede.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < billede.height(); ++y) {
        const auto* linje = reinterpret_cast<const QRgb*>(billede.constScanLine(y));
        for (int x = 0; x < billede.width(); ++x)
            if (linje[x] != baggrund) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0)
        return billede;
    constexpr int Margen = 12;
    return billede.copy(QRect(QPoint(x0 - Margen, y0 - Margen), QPoint(x1 + Margen, y1 + Margen)));
}

MineFejl::MineFejl(Traening& traening, const tegning::Skaermtilpasning& tilpasning,
                   std::function<void()> foerOevelse, QWidget* parent)
    : QDialog(parent), traening_(traening), tilpasning_(tilpasning),
      foerOevelse_(std::move(foerOevelse)) {
    setObjectName(QStringLiteral("MineFejl"));
    setWindowTitle(QStringLiteral("Mine fejl"));
    markerSomForm(*this);

    QFont fed = font();
    fed.setBold(true);
    Overskrift.setObjectName(QStringLiteral("Overskrift"));
    FejlTitel.setText(QStringLiteral("Fejl, du har lavet (flest først):"));
    FejlTitel.setFont(fed);
    Fejlliste.setObjectName(QStringLiteral("Fejlliste"));
    Fejlliste.setColumnCount(2);
    Fejlliste.setHeaderLabels({QStringLiteral("Antal"), QStringLiteral("Fejl")});
    Fejlliste.setRootIsDecorated(false);
    Fejlliste.setSelectionMode(QAbstractItemView::NoSelection);
    Fejlliste.setWordWrap(true);
    Fejlliste.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Fejlliste.header()->setStretchLastSection(true);
    Fejlliste.setMinimumWidth(520);

    StofTitel.setText(QStringLiteral("Stoffer, du ikke fik navngivet rigtigt:"));
    StofTitel.setFont(fed);
    Stofliste.setObjectName(QStringLiteral("Stofliste"));
    Stofliste.setIconSize(LilleBillede);
    Stofliste.setSpacing(2);
    Stofliste.setMinimumWidth(420);

    StortBillede.setObjectName(QStringLiteral("StortBillede"));
    StortBillede.setAlignment(Qt::AlignCenter);
    StortBillede.setMinimumSize(StortBilledeMaks);
    StortBillede.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StortNavn.setObjectName(QStringLiteral("StortNavn"));
    StortNavn.setAlignment(Qt::AlignCenter);
    StortNavn.setTextFormat(Qt::PlainText);
    QFont stor = font();
    stor.setPointSizeF(stor.pointSizeF() * 1.4);
    stor.setBold(true);
    StortNavn.setFont(stor);

    OevIgen.setObjectName(QStringLiteral("OevIgen"));
    OevIgen.setText(QStringLiteral("Øv dem igen"));
    OevIgen.setToolTip(QStringLiteral("Navngiv stofferne igen, uden point og uden tid"));
    Luk.setObjectName(QStringLiteral("Luk"));
    Luk.setText(QStringLiteral("Luk"));
    knaplag_.addStretch(1);
    knaplag_.addWidget(&OevIgen);
    knaplag_.addWidget(&Luk);

    lag_.addWidget(&Overskrift, 0, 0, 1, 2);
    lag_.addWidget(&FejlTitel, 1, 0);
    lag_.addWidget(&Fejlliste, 2, 0);
    lag_.addWidget(&StofTitel, 3, 0);
    lag_.addWidget(&Stofliste, 4, 0);
    lag_.addWidget(&StortBillede, 1, 1, 3, 1);
    lag_.addWidget(&StortNavn, 4, 1, Qt::AlignTop | Qt::AlignHCenter);
    lag_.addLayout(&knaplag_, 5, 0, 1, 2);
    lag_.setColumnStretch(1, 1);

    connect(&Stofliste, &QListWidget::currentRowChanged, this, &MineFejl::visStort);
    connect(&OevIgen, &QPushButton::clicked, this, &MineFejl::oevIgen);
    connect(&Luk, &QPushButton::clicked, this, &QDialog::close);
}

void MineFejl::showEvent(QShowEvent* e) {
    opdater();
    QDialog::showEvent(e);
}

void MineFejl::opdater() {
    const Fejloversigt oversigt = traening_.fejloversigt();
    if (oversigt.opgaver == 0)
        Overskrift.setText(QStringLiteral("Træningen har ikke stillet nogen opgaver endnu."));
    else
        Overskrift.setText(QStringLiteral("%1: %2 opgaver, %3 løst.")
                               .arg(oversigt.forrigeTraening ? QStringLiteral("Forrige træning")
                                                             : QStringLiteral("Denne træning"))
                               .arg(oversigt.opgaver)
                               .arg(oversigt.loeste));

    Fejlliste.clear();
    for (const Fejlantal& f : oversigt.fejl) {
        auto* raekke = new QTreeWidgetItem(&Fejlliste);
        raekke->setText(0, QString::number(f.antal));
        raekke->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        raekke->setText(1, tilQString(f.tekst));
        // A long hint may be cut at the column's edge.
        raekke->setToolTip(1, raekke->text(1));
    }
    if (oversigt.fejl.empty())
        (new QTreeWidgetItem(&Fejlliste))->setText(1, QStringLiteral("Ingen fejl."));

    // Blocked while the rows change: the large picture follows a choice only.
    const QSignalBlocker blokeret(Stofliste);
    Stofliste.clear();
    stoffer_.clear();
    for (const UloestStof& u : oversigt.uloeste) {
        auto* raekke = new QListWidgetItem(&Stofliste);
        raekke->setIcon(tilpasset(Stofbillede(u.genereret, tilpasning_), LilleBillede));
        raekke->setText(tilQString(u.navn) + QStringLiteral("\n(") + udfaldTekst(u.udfald) +
                        QStringLiteral(")"));
        stoffer_.push_back(u.genereret);
    }
    if (oversigt.uloeste.empty()) {
        auto* raekke = new QListWidgetItem(QStringLiteral("Ingen - alle stoffer er løst."));
        raekke->setFlags(Qt::NoItemFlags);
        Stofliste.addItem(raekke);
    }
    Stofliste.setCurrentRow(-1);
    StortBillede.clear();
    StortBillede.setText(
        oversigt.uloeste.empty() ? QString() : QStringLiteral("Vælg et stof for at se det stort."));
    StortNavn.clear();
    OevIgen.setEnabled(!oversigt.uloeste.empty());
}

void MineFejl::visStort(int raekke) {
    if (raekke < 0 || raekke >= static_cast<int>(stoffer_.size())) {
        StortBillede.clear();
        StortNavn.clear();
        return;
    }
    StortBillede.setPixmap(tilpasset(
        Stofbillede(stoffer_[static_cast<std::size_t>(raekke)], tilpasning_), StortBilledeMaks));
    StortNavn.setText(Stofliste.item(raekke)->text().section(QLatin1Char('\n'), 0, 0));
}

void MineFejl::oevIgen() {
    close();
    if (foerOevelse_)
        foerOevelse_();
    traening_.oevIgen();
}

} // namespace vexa::app
