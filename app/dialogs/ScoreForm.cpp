#include "dialogs/ScoreForm.h"

#include "common/Skrifttyper.h"
#include "common/Tekstbro.h"
#include "state/Windows1252.h"
#include "training/Toptiregler.h"

#include <QStringList>
#include <QTextOption>

namespace vexa::app {

namespace {
constexpr int Linjer = 13; // line 0 the heading, lines 2..11 the ten rows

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

ScoreForm::ScoreForm(VexaAlment& s, std::function<void()> genstartNedtaelling,
                     std::function<void(const QString&)> visHjaelp, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), s_(s),
      genstartNedtaelling_(std::move(genstartNedtaelling)), visHjaelp_(std::move(visHjaelp)) {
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
    QStringList m1(Linjer), m2(Linjer);
    m1[0] = QStringLiteral("De bedstes score er:");
    m2[0] = QStringLiteral("Point");
    visLinjer(Memo1, m1);
    visLinjer(Memo2, m2);

    Label1.setObjectName(QStringLiteral("Label1"));
    Label1.move(10, 358);
    Label2.setObjectName(QStringLiteral("Label2"));
    Label2.setGeometry(10, 387, 500, 22);
    for (QLabel* l : {&Label1, &Label2})
        l->setTextFormat(Qt::PlainText);
    Edit1.setObjectName(QStringLiteral("Edit1"));
    Edit1.setGeometry(10, 417, 470, 26);
    Edit1.setMaxLength(25);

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

    vagt_ = std::make_unique<Aktiveringsvagt>(*this, [this] { FormActivate(); });
}

ScoreForm::~ScoreForm() = default;

void ScoreForm::FormActivate() {
    Edit1.clear();
    PaaListen_ = false;
    if (s_.MuligTotal <= 0) {
        Label1.setText(QStringLiteral("Du har intet scoret."));
        Label2.hide();
        Edit1.hide();
        Annuller.setFocus();
    } else {
        Label1.setText(
            QStringLiteral("Du scorede i alt %1 point ud af %2 mulige. Det svarer til %3%")
                .arg(s_.TotalScore)
                .arg(s_.MuligTotal)
                .arg(QString::fromStdString(Procent(s_.TotalScore, s_.MuligTotal))));
        const Placering placering = FindPlads(s_.Topti, s_.TotalScore);
        PaaListen_ = placering.PaaListen;
        Plads_ = placering.Plads;
        if (PaaListen_) {
            Label2.setText(
                tilQString("Hvis du vil ind på topscorerlisten, så skriv dit navn her:"_w));
            Edit1.show();
        } else {
            Label2.setText(tilQString("Du er ikke på topscorerlisten"_w));
            Edit1.hide();
            Annuller.setFocus();
        }
        Label2.show();
    }
    Label1.adjustSize();

    QStringList navne(Linjer), point(Linjer);
    navne[0] = QStringLiteral("De bedstes score er:");
    point[0] = QStringLiteral("Point");
    for (int i = 1; i <= 10; ++i) {
        navne[i + 1] = tilQString(s_.Topti[i].Navn);
        point[i + 1] = QString::number(s_.Topti[i].Point);
    }
    visLinjer(Memo1, navne);
    visLinjer(Memo2, point);

    if (PaaListen_)
        Edit1.setFocus();
}

void ScoreForm::OK_KnapClick() {
    if (PaaListen_) {
        // Only blanks are trimmed; the name is stored as typed otherwise.
        QString uden = Edit1.text();
        while (uden.startsWith(QLatin1Char(' ')))
            uden.remove(0, 1);
        while (uden.endsWith(QLatin1Char(' ')))
            uden.chop(1);
        if (uden.isEmpty()) {
            Label2.setText(tilQString("Tryk på \"Luk\" hvis du ikke vil på topscorerlisten"_w));
            return;
        }
        IndsaetIListen(s_.Topti, Plads_, Tekst<100>(fraQString(uden)), s_.TotalScore);
        NulstilTraening();
    } else if (s_.RestTid <= 0) {
        NulstilTraening();
    }
    QDialog::accept();
}

void ScoreForm::AnnullerClick() {
    if (s_.RestTid <= 0)
        NulstilTraening();
    QDialog::reject();
}

void ScoreForm::reject() {
    AnnullerClick();
}

void ScoreForm::HlpClick() {
    visHjaelp_(QStringLiteral("topscore"));
}

void ScoreForm::NulstilTraening() {
    s_.RestTid = s_.Tidsgraense;
    genstartNedtaelling_();
    s_.TotalScore = 0;
    s_.MuligTotal = 0;
    s_.MuligScore = 0;
}

} // namespace vexa::app
