/*
 * Lays out a fixed-size dialog whose two list columns are written as text from the string lists
 * navne_ and point_, and passes what the student does on to traening_. Activation and the OK and
 * Luk buttons call the training with this dialog as argument, and the training can answer through
 * the Toptivisning methods, which set texts, rows, visibility and focus. A button press does not
 * itself close the dialog: it records the choice in accepteret_, which luk() reads to close as
 * accepted or rejected.
 */
#include "dialogs/ScoreForm.h"

#include "common/Skrifttyper.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "state/Windows1252.h"

#include <QStringList>
#include <QTextOption>

namespace vexa::app {

namespace {
// Line 0 the heading, lines 2..11 the ten rows.
constexpr int Linjer = 13;
constexpr int ForsteRaekkeLinje = 1;

void visLinjer(QTextEdit& kolonne, const QStringList& linjer) {
    kolonne.setPlainText(linjer.join('\n'));
}

void saetKolonne(QTextEdit& kolonne, const char* navn, int x, Qt::Alignment justering) {
    kolonne.setObjectName(QLatin1String(navn));
    // The left edge tells the columns apart: 9 is the names, 408 wide; the points start at 416 and
    // end at 416 + 145 = 561, inside the panel's 568.
    kolonne.setGeometry(x, 9, x == 9 ? 408 : 145, 312);
    kolonne.setReadOnly(true);
    kolonne.setFrameShape(QFrame::NoFrame);
    kolonne.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kolonne.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kolonne.setFocusPolicy(Qt::NoFocus);
    // setReadOnly(true) sets interaction flags of its own that allow selecting with the mouse, so
    // this must come after it.
    kolonne.setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette p = kolonne.palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    p.setColor(QPalette::Text, Qt::black);
    kolonne.setPalette(p);
    kolonne.document()->setDefaultTextOption(QTextOption(justering));
    kolonne.document()->setDocumentMargin(0);
}
} // namespace

ScoreForm::ScoreForm(Traening& traening, std::function<void(const QString&)> visHjaelp,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      traening_(traening), visHjaelp_(std::move(visHjaelp)), navne_(Linjer), point_(Linjer) {
    setObjectName(QStringLiteral("ScoreForm"));
    setWindowTitle(QStringLiteral("Top-ti-listen."));
    setModal(false);
    setFixedSize(700, 475);
    setFont(skrift(QStringLiteral("Arial"), 19, true));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    Listepanel.setObjectName(QStringLiteral("Panel1"));
    Listepanel.setGeometry(9, 16, 568, 329);
    Listepanel.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Listepanel.setLineWidth(2);
    saetKolonne(Navneliste, "Memo1", 9, Qt::AlignLeft);
    saetKolonne(Pointliste, "Memo2", 416, Qt::AlignRight);
    navne_[0] = QStringLiteral("De bedstes score er:");
    point_[0] = QStringLiteral("Point");
    visLinjer(Navneliste, navne_);
    visLinjer(Pointliste, point_);

    Resultatlinje.setObjectName(QStringLiteral("Label1"));
    Resultatlinje.move(10, 358);
    Ledelinje.setObjectName(QStringLiteral("Label2"));
    Ledelinje.setGeometry(10, 387, 500, 22);
    for (QLabel* l : {&Resultatlinje, &Ledelinje})
        l->setTextFormat(Qt::PlainText);
    Navnefelt.setObjectName(QStringLiteral("Edit1"));
    Navnefelt.setGeometry(10, 417, 470, 26);
    Navnefelt.setMaxLength(MaksToptiNavn);

    OKKnap.setObjectName(QStringLiteral("OK_Knap"));
    OKKnap.setText(QStringLiteral("OK"));
    OKKnap.setGeometry(592, 93, 88, 41);
    OKKnap.setDefault(true);
    LukKnap.setObjectName(QStringLiteral("Annuller"));
    LukKnap.setText(QStringLiteral("Luk"));
    LukKnap.setGeometry(592, 152, 88, 40);
    HjaelpKnap.setObjectName(QStringLiteral("Hlp"));
    HjaelpKnap.setText(tilQString("&Hjælp"_w));
    HjaelpKnap.setGeometry(592, 211, 88, 40);
    HjaelpKnap.setAutoDefault(false);
    connect(&OKKnap, &QPushButton::clicked, this, &ScoreForm::okTrykket);
    connect(&LukKnap, &QPushButton::clicked, this, &ScoreForm::lukTrykket);
    connect(&HjaelpKnap, &QPushButton::clicked, this, &ScoreForm::hjaelpTrykket);

    // Made last, when the controls its callback leads to are set up. As the last member it is also
    // destroyed first, before those controls are gone.
    vagt_ = std::make_unique<Aktiveringsvagt>(*this, Vindue::Topti, [this] { vedAktivering(); });
}

ScoreForm::~ScoreForm() = default;

void ScoreForm::vedAktivering() {
    traening_.toptiAktiveret(*this);
}

// accepteret_ is set before the training is told, because luk() may be called from inside that
// call.
void ScoreForm::okTrykket() {
    accepteret_ = true;
    traening_.toptiOK(*this, fraQString(Navnefelt.text()));
}

void ScoreForm::lukTrykket() {
    accepteret_ = false;
    traening_.toptiLuk(*this);
}

// The base version would close the dialog at once without the training hearing of it; here the
// closing is left to luk().
void ScoreForm::reject() {
    lukTrykket();
}

void ScoreForm::hjaelpTrykket() {
    visHjaelp_(QStringLiteral("topscore"));
}

void ScoreForm::visResultat(const NavneTekst& tekst) {
    Resultatlinje.setText(tilQString(tekst));
    Resultatlinje.adjustSize();
}

void ScoreForm::visLedetekst(const NavneTekst& tekst) {
    Ledelinje.setText(tilQString(tekst));
}

void ScoreForm::visLedelinje(bool synlig) {
    Ledelinje.setVisible(synlig);
}

void ScoreForm::visNavnefelt(bool synlig) {
    Navnefelt.setVisible(synlig);
}

void ScoreForm::toemNavnefelt() {
    Navnefelt.clear();
}

// raekke is not checked: 1 + raekke must lie within the 13 lines, 0..12. Both columns are written
// again in full for each row.
void ScoreForm::visRaekke(int raekke, const Tekst<100>& navn, std::int32_t point) {
    navne_[ForsteRaekkeLinje + raekke] = tilQString(navn);
    point_[ForsteRaekkeLinje + raekke] = QString::number(point);
    visLinjer(Navneliste, navne_);
    visLinjer(Pointliste, point_);
}

// Any value but Navnefelt gives the focus to Luk, and Enter then presses Luk instead of OK.
void ScoreForm::givFokus(Toptifokus hvor) {
    if (hvor == Toptifokus::Navnefelt)
        Navnefelt.setFocus();
    else
        LukKnap.setFocus();
}

void ScoreForm::luk() {
    // The base class's own, so that closing does not come back here as "Luk".
    if (accepteret_)
        QDialog::accept();
    else
        QDialog::reject();
}

} // namespace vexa::app
