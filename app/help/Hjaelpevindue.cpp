/*
 * Shows help pages compiled into the program in a text browser, with a row of controls for
 * contents, back, search and printing above it. visEmne() turns a topic key into a page address
 * and brings the window forward, while soeg() and udskriv() work on the page then in the browser.
 * Searches share the browser's text cursor, which is how a repeated search moves on.
 */
#include "help/Hjaelpevindue.h"

#include "common/Udskriftsmaal.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "state/Windows1252.h"

#include <QFile>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

// The pages are compiled into this static library; nothing else refers to
// them, so they are registered by hand.
static void indlaesHjaelpesider() {
    // The macro declares a function where it stands, so it cannot be used inside a namespace. The
    // constructor calls this wrapper before a page is loaded.
    Q_INIT_RESOURCE(hjaelp);
}

namespace vexa::app {

QStringList hjaelpeEmner() {
    return {QStringLiteral("programmet"), QStringLiteral("oversigt"),   QStringLiteral("svaerhed"),
            QStringLiteral("stoftype"),   QStringLiteral("sidegruppe"), QStringLiteral("tiden"),
            QStringLiteral("topscore"),   QStringLiteral("tegn")};
}

namespace {
QUrl side(const QString& noegle) {
    return QUrl(QStringLiteral("qrc:/hjaelp/%1.html").arg(noegle));
}
} // namespace

Hjaelpevindue::Hjaelpevindue(Dialogtjeneste& dialoger, QWidget* parent)
    : QWidget(parent, Qt::Window), dialoger_(dialoger) {
    indlaesHjaelpesider();
    setObjectName(QStringLiteral("Hjaelpevindue"));
    setWindowTitle(tilQString("Vexanomi32 - Hjælp"_w));
    resize(Stoerrelse);

    indhold_.setText(QStringLiteral("Indhold"));
    tilbage_.setText(QStringLiteral("Tilbage"));
    soegefelt_.setObjectName(QStringLiteral("Soegefelt"));
    soegefelt_.setPlaceholderText(tilQString("Søg i siden"_w));
    soegKnap_.setText(tilQString("Søg"_w));
    udskriv_.setText(QStringLiteral("Udskriv"));
    browser_.setObjectName(QStringLiteral("Hjaelpetekst"));
    browser_.setOpenExternalLinks(false);

    linje_.addWidget(&indhold_);
    linje_.addWidget(&tilbage_);
    linje_.addSpacing(12);
    linje_.addWidget(&soegefelt_, 1);
    linje_.addWidget(&soegKnap_);
    linje_.addWidget(&soegeSvar_);
    linje_.addSpacing(12);
    linje_.addWidget(&udskriv_);
    lag_.addLayout(&linje_);
    lag_.addWidget(&browser_, 1);

    connect(&indhold_, &QPushButton::clicked, this,
            [this] { browser_.setSource(side(QStringLiteral("indhold"))); });
    connect(&tilbage_, &QPushButton::clicked, &browser_, &QTextBrowser::backward);
    connect(&soegKnap_, &QPushButton::clicked, this, &Hjaelpevindue::soeg);
    connect(&soegefelt_, &QLineEdit::returnPressed, this, &Hjaelpevindue::soeg);
    // The answer belongs to the text last searched for, so it goes as soon as the field changes.
    connect(&soegefelt_, &QLineEdit::textChanged, &soegeSvar_, &QLabel::clear);
    connect(&udskriv_, &QPushButton::clicked, this, &Hjaelpevindue::udskriv);
}

// The contents page has no key in the list, so "indhold" itself also gets there through the
// fallback. raise() and activateWindow() are for a window already open behind others.
void Hjaelpevindue::visEmne(const QString& noegle) {
    const QString n = hjaelpeEmner().contains(noegle) ? noegle : QStringLiteral("indhold");
    browser_.setSource(side(n));
    show();
    raise();
    activateWindow();
}

bool Hjaelpevindue::soeg() {
    const QString tekst = soegefelt_.text();
    if (tekst.isEmpty())
        return false;
    // The search ignores case and goes on from the cursor, which stands at the last hit. On a page
    // with one hit, a second search finds nothing further down, starts over from the top and finds
    // the same hit again.
    if (!browser_.find(tekst)) {
        QTextCursor c = browser_.textCursor();
        c.movePosition(QTextCursor::Start);
        browser_.setTextCursor(c);
        if (!browser_.find(tekst)) {
            soegeSvar_.setText(QStringLiteral("Ikke fundet"));
            return false;
        }
    }
    soegeSvar_.clear();
    return true;
}

void Hjaelpevindue::udskriv() {
    QPrinter printer;
    if (!dialoger_.udskrift(this, printer))
        return;
    Udskriftsmaal maal(printer);
    browser_.print(&maal.enhed());
    // gem() comes after the printing; a text that is not empty is shown as the error.
    if (const QString fejl = maal.gem(); !fejl.isEmpty())
        dialoger_.fejl(this, windowTitle(), fejl);
}

} // namespace vexa::app
