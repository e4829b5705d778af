#include "dialogs/ScoreForm.h"

#include "common/Skrifttyper.h"
#include "drawing/qt/Tekstbro.h"
#include "state/Windows1252.h"

#include <QStringList>
#include <QTextOption>

namespace vexa::app {

namespace {
// Line 0 the heading, lines 2..11 the ten rows.
constexpr int Linjer = 13;
constexpr int ForsteRaekkeLinje = 1;

void visLinjer(QTextEdit& memo, const QStringList& linjer) {
    memo.setPlainText(linjer.join('\n'));
}

void saetMemo(QTextEdit& memo, const char* navn, int x, Qt::Alignment justering) {
    memo.setObjectName(QLatin1String(navn));
    memo.setGeometry(x, 9, x == 9 ? 408 : 145, 312);
    memo.setReadOnly(true);
    memo.setFrameShape(QFrame::NoFrame);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setFocusPolicy(Qt::NoFocus);
    memo.setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette p = memo.palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    p.setColor(QPalette::Text, Qt::black);
    memo.setPalette(p);
    memo.document()->setDefaultTextOption(QTextOption(justering));
    memo.document()->setDocumentMargin(0);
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

    Panel1.setObjectName(QStringLiteral("Panel1"));
    Panel1.setGeometry(9, 16, 568, 329);
    Panel1.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1.setLineWidth(2);
    saetMemo(Memo1, "Memo1", 9, Qt::AlignLeft);
    saetMemo(Memo2, "Memo2", 416, Qt::AlignRight);
    navne_[0] = QStringLiteral("De bedstes score er:");
    point_[0] = QStringLiteral("Point");
    visLinjer(Memo1, navne_);
    visLinjer(Memo2, point_);

    Label1.setObjectName(QStringLiteral("Label1"));
    Label1.move(10, 358);
    Label2.setObjectName(QStringLiteral("Label2"));
    Label2.setGeometry(10, 387, 500, 22);
    for (QLabel* l : {&Label1, &Label2})
        l->setTextFormat(Qt::PlainText);
    Edit1.setObjectName(QStringLiteral("Edit1"));
    Edit1.setGeometry(10, 417, 470, 26);
    Edit1.setMaxLength(MaksToptiNavn);

    OK_Knap.setObjectName(QStringLiteral("OK_Knap"));
    OK_Knap.setText(QStringLiteral("OK"));
    OK_Knap.setGeometry(592, 93, 88, 41);
    OK_Knap.setDefault(true);
    Annuller.setObjectName(QStringLiteral("Annuller"));
    Annuller.setText(QStringLiteral("Luk"));
    Annuller.setGeometry(592, 152, 88, 40);
    Hlp.setObjectName(QStringLiteral("Hlp"));
    Hlp.setText(tilQString("&Hjælp"_w));
    Hlp.setGeometry(592, 211, 88, 40);
    Hlp.setAutoDefault(false);
    connect(&OK_Knap, &QPushButton::clicked, this, &ScoreForm::OK_KnapClick);
    connect(&Annuller, &QPushButton::clicked, this, &ScoreForm::AnnullerClick);
    connect(&Hlp, &QPushButton::clicked, this, &ScoreForm::HlpClick);

    vagt_ = std::make_unique<Aktiveringsvagt>(*this, Vindue::Topti, [this] { FormActivate(); });
}

ScoreForm::~ScoreForm() = default;

void ScoreForm::FormActivate() {
    traening_.toptiAktiveret(*this);
}

void ScoreForm::OK_KnapClick() {
    accepteret_ = true;
    traening_.toptiOK(*this, fraQString(Edit1.text()));
}

void ScoreForm::AnnullerClick() {
    accepteret_ = false;
    traening_.toptiLuk(*this);
}

void ScoreForm::reject() {
    AnnullerClick();
}

void ScoreForm::HlpClick() {
    visHjaelp_(QStringLiteral("topscore"));
}

void ScoreForm::visResultat(const NavneTekst& tekst) {
    Label1.setText(tilQString(tekst));
    Label1.adjustSize();
}

void ScoreForm::visLedetekst(const NavneTekst& tekst) {
    Label2.setText(tilQString(tekst));
}

void ScoreForm::visLedelinje(bool synlig) {
    Label2.setVisible(synlig);
}

void ScoreForm::visNavnefelt(bool synlig) {
    Edit1.setVisible(synlig);
}

void ScoreForm::toemNavnefelt() {
    Edit1.clear();
}

void ScoreForm::visRaekke(int raekke, const Tekst<100>& navn, std::int32_t point) {
    navne_[ForsteRaekkeLinje + raekke] = tilQString(navn);
    point_[ForsteRaekkeLinje + raekke] = QString::number(point);
    visLinjer(Memo1, navne_);
    visLinjer(Memo2, point_);
}

void ScoreForm::givFokus(Toptifokus hvor) {
    if (hvor == Toptifokus::Navnefelt)
        Edit1.setFocus();
    else
        Annuller.setFocus();
}

void ScoreForm::luk() {
    // The base class's own, so that closing does not come back here as "Luk".
    if (accepteret_)
        QDialog::accept();
    else
        QDialog::reject();
}

} // namespace vexa::app
