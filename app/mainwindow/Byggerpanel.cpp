/*
 * Shows a molecule that the user builds and turns clicks, keys, palette buttons and menu choices
 * into calls on the training model. The canvas widget knows nothing of molecules: it hands
 * painting and input to functions the panel installs while it builds itself. Palette choices from
 * button, key and menu meet in udfoer(), and the new molecule is taken in by visBygger(). Two
 * pieces of state tie this together: markering_, the selected atom or bond, and billede_, the
 * latest layout, which clicks and arrow keys are looked up in. The model changes first, then the
 * message is set, then the selection, because the accessible description is put together from the
 * last two.
 */
#include "mainwindow/Byggerpanel.h"

#include "common/Skrifttyper.h"
#include "drawing/canvas/qt/QtCanvas.h"
#include "drawing/canvas/qt/Tekstbro.h"
#include "training/Byggerhandling.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vexa::app {

namespace {

using molekyle::Markering;

const molekyle::Byggertekster& tekster() {
    return molekyle::Byggertekst();
}

// The picture's background, as the formula's.
const QColor Baggrund(192, 192, 192);

} // namespace

// Strong focus lets both Tab and a click bring the keys here. Qt need not fill the background,
// since paintEvent() covers the whole widget itself.
Byggerlaerred::Byggerlaerred(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
}

void Byggerlaerred::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Baggrund);
    if (hasFocus()) {
        // Where the keys go, for one who does not use the mouse.
        p.setPen(QPen(QColor(0, 60, 170), 2, Qt::DotLine));
        // The pen is two pixels wide and centred on the line, so the frame is drawn in from the
        // edge. In a canvas of 200 by 100 the rectangle is 197 by 97 from (1, 1), and its outer
        // edge stays inside the widget.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    // Calling an empty std::function throws, so each handler is tested before use; without one the
    // canvas is just a grey field.
    if (tegn)
        tegn(p);
}

// Any button brings the focus, so that the keys work after a right click too, but only the left
// one selects here; a right click selects through the menu handler.
void Byggerlaerred::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (klik && e->button() == Qt::LeftButton)
        klik(e->position().toPoint());
}

void Byggerlaerred::contextMenuEvent(QContextMenuEvent* e) {
    if (menu && e->reason() == QContextMenuEvent::Mouse)
        menu(e->pos());
    else if (menu && tast) {
        // The keyboard's menu key opens it where the selection is.
        const QKeyEvent k(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
        // The made-up key press takes the same way as a real one, so tastet() also turns it down
        // once the task is closed.
        tast(k);
    }
    // Accepted even when no menu opened, so that the event does not go on to the parent widgets.
    e->accept();
}

void Byggerlaerred::keyPressEvent(QKeyEvent* e) {
    if (tast && tast(*e)) {
        e->accept();
        return;
    }
    // The base class ignores a key it has no use for, which lets it climb to the parents; this is
    // how Enter and Escape reach the main window.
    QWidget::keyPressEvent(e);
}

Byggerpanel::Byggerpanel(Traening& traening, QWidget* parent)
    : QWidget(parent), traening_(traening) {
    byg();
}

void Byggerpanel::byg() {
    setObjectName(QStringLiteral("Byggerpanel"));
    Opgavenavn.setObjectName(QStringLiteral("Opgavenavn"));
    Opgavenavn.setTextFormat(Qt::PlainText);
    Opgavenavn.setWordWrap(true);

    Begyndtekst.setText(tilQString(tekster().begynd));
    Startvalg.setObjectName(QStringLiteral("Startvalg"));
    for (const auto& s : molekyle::Startmuligheder())
        Startvalg.addItem(tilQString(s.etiket));
    Begyndtekst.setBuddy(&Startvalg);
    Antaltekst.setText(tilQString(tekster().antal));
    Antal.setObjectName(QStringLiteral("Antal"));
    Antaltekst.setBuddy(&Antal);
    BegyndKnap.setObjectName(QStringLiteral("Begynd"));
    BegyndKnap.setText(tilQString(tekster().begyndKnap));
    FortrydKnap.setObjectName(QStringLiteral("Fortryd"));
    FortrydKnap.setText(tilQString(tekster().fortryd));
    FortrydKnap.setToolTip(QStringLiteral("Ctrl+Z"));
    // Auto-default would let a focused button take Enter, which belongs to the main window.
    for (QPushButton* k : {&BegyndKnap, &FortrydKnap})
        k->setAutoDefault(false);
    startlag_.addWidget(&Begyndtekst);
    startlag_.addWidget(&Startvalg);
    startlag_.addWidget(&Antaltekst);
    startlag_.addWidget(&Antal);
    startlag_.addWidget(&BegyndKnap);
    startlag_.addSpacing(12);
    startlag_.addWidget(&FortrydKnap);
    startlag_.addStretch(1);

    Laerred.setObjectName(QStringLiteral("Byggerbillede"));
    Laerred.setAccessibleName(tilQString(tekster().billede));
    Laerred.tegn = [this](QPainter& p) { tegnPaa(p); };
    Laerred.klik = [this](QPoint p) { klikket(p); };
    Laerred.tast = [this](const QKeyEvent& e) { return tastet(e); };
    // The click selects first, because the menu is filled from the selection; the other way round
    // it would list the choices for what was selected before.
    Laerred.menu = [this](QPoint p) {
        klikket(p);
        if (redigerbar_)
            visValgmenu();
    };
    Valgmenu.setObjectName(QStringLiteral("Valgmenu"));

    Palettekst.setObjectName(QStringLiteral("Palettekst"));
    Palettekst.setWordWrap(true);
    paletgitter_.setSpacing(2);
    const auto valg = molekyle::Palet();
    int raekke = 0, soejle = 0;
    // tilpas() reckons the caption's width for three columns as well, so the two numbers must
    // change together.
    constexpr int Soejler = 3;
    for (std::size_t i = 0; i < valg.size(); ++i) {
        const molekyle::Paletvalg& v = valg[i];
        QPushButton& k = Paletknapper[i];
        // The array's buttons are made without a parent and get it here. As members they are
        // destroyed before the QWidget base and leave its child list by themselves, so Qt does not
        // delete them a second time.
        k.setParent(this);
        k.setObjectName(
            QStringLiteral("Palet_%1").arg(QLatin1Char(v.tast)) +
            (v.art == molekyle::Paletvalg::Art::Binding ? QStringLiteral("_binding") : QString()));
        k.setText(tilQString(v.etiket));
        const QString hvad =
            tilQString(v.beskrivelse) + QStringLiteral(" (tast %1)").arg(QLatin1Char(v.tast));
        k.setToolTip(hvad);
        k.setAccessibleDescription(hvad);
        k.setAutoDefault(false);
        // The keys choose from the picture; the buttons are for the mouse.
        k.setFocusPolicy(Qt::NoFocus);
        // The reference to the palette entry is used long after byg() has returned, so Palet()
        // must give a view of entries that outlive the panel, not a container of its own. The
        // menu's actions rest on the same rule.
        connect(&k, &QPushButton::clicked, this, [this, &v] { udfoer(v); });
        // The bonds' choices begin a row of their own, as "Fjern" does.
        if (i > 0 && v.art != valg[i - 1].art && soejle != 0) {
            // After four choices of one kind the column is 1, so the next kind moves from row 1 to
            // row 2. After six the full row has already moved on and the column is 0, so no empty
            // row is left.
            ++raekke;
            soejle = 0;
        }
        paletgitter_.addWidget(&k, raekke, soejle);
        if (++soejle == Soejler) {
            ++raekke;
            soejle = 0;
        }
    }
    paletlag_.addWidget(&Palettekst);
    paletlag_.addLayout(&paletgitter_);
    paletlag_.addStretch(1);
    midtlag_.addWidget(&Laerred, 1);
    midtlag_.addLayout(&paletlag_);

    Byggerbesked.setObjectName(QStringLiteral("Byggerbesked"));
    Byggerbesked.setTextFormat(Qt::PlainText);
    Byggerbesked.setWordWrap(true);

    lag_.setContentsMargins(6, 4, 6, 2);
    lag_.setSpacing(3);
    navnlag_.addWidget(&Opgavenavn, 1);
    navnlag_.addWidget(&NavnFri);
    lag_.addLayout(&navnlag_);
    lag_.addLayout(&startlag_);
    lag_.addLayout(&midtlag_, 1);
    lag_.addWidget(&Byggerbesked);

    connect(&Startvalg, &QComboBox::currentIndexChanged, this, [this] { startvalgSkiftet(); });
    connect(&BegyndKnap, &QPushButton::clicked, this, [this] { begynd(); });
    connect(&FortrydKnap, &QPushButton::clicked, this, [this] { fortryd(); });
    FortrydGenvej.setContext(Qt::WindowShortcut);
    connect(&FortrydGenvej, &QShortcut::activated, this, [this] { fortryd(); });
    Antal.setRange(1, molekyle::MaksStartkulstof);
    Antal.setValue(molekyle::Startmuligheder()[0].forslag);
    // Called by hand because the choices were added before the signal was connected. It narrows
    // the wide range set above to that of the first choice.
    startvalgSkiftet();
}

// The layout geometry kept here is used each time the molecule is placed, so this must run before
// a task is shown. The font height comes as a negative number: -16 gives 16 for the text, 20 for
// the name and 14 for the palette, while -11 is lifted to 13, 17 and 12.
void Byggerpanel::tilpas(const tegning::Skaermtilpasning& t) {
    g_ = t.geometri();
    const int hoejde = std::max(13, -t.LedetxtFonthoejde);
    Opgavenavn.setFont(skrift(QStringLiteral("Arial"), hoejde + 4, true));
    const QFont tekst = systemSkrift(hoejde);
    for (QWidget* w :
         std::initializer_list<QWidget*>{&Begyndtekst, &Startvalg, &Antaltekst, &Antal, &BegyndKnap,
                                         &FortrydKnap, &Palettekst, &Byggerbesked})
        w->setFont(tekst);
    const QFont knap = systemSkrift(std::max(12, hoejde - 2));
    for (QPushButton& k : Paletknapper)
        k.setFont(knap);
    // The caption keeps room for two lines, so that the buttons under it do
    // not move when it changes with the selection.
    Palettekst.setFixedHeight(2 * QFontMetrics(tekst).lineSpacing() + 2);
    // The palette as narrow as its labels allow; the picture takes the rest.
    Palettekst.setMaximumWidth(
        3 * (QFontMetrics(knap).horizontalAdvance(QStringLiteral("tert-Butyl")) + 16));
}

// The number is kept where the new choice allows it: with limits 3 and 8, 10 becomes 8 and 2
// becomes 3. Where the limits are equal there is nothing to choose, so the box is disabled.
// saetRedigerbar() also calls this to renew the enabled state.
void Byggerpanel::startvalgSkiftet() {
    const auto muligheder = molekyle::Startmuligheder();
    // With nothing chosen the index is -1 and counts as the first choice. The list must not be
    // empty, or the upper limit would fall below the lower.
    const int i = std::clamp(Startvalg.currentIndex(), 0, static_cast<int>(muligheder.size()) - 1);
    const auto& m = muligheder[static_cast<std::size_t>(i)];
    const int foer = Antal.value();
    Antal.setRange(m.mindst, m.flest);
    Antal.setValue(m.mindst == m.flest ? m.mindst : std::clamp(foer, m.mindst, m.flest));
    Antal.setEnabled(redigerbar_ && m.mindst != m.flest);
}

void Byggerpanel::visOpgave(const NavneTekst& navn, const molekyle::Bygger& bygger) {
    const QString hele = tilQString(tekster().opgave) + QLatin1Char(' ') + tilQString(navn);
    // A long name has no blanks to wrap at: it may wrap after its hyphens
    // and commas. A screen reader reads it whole.
    QString delbar = hele;
    // A zero-width space is invisible but allows a line break: "2,3-dimethylbutan" can then wrap
    // after the comma and after the hyphen.
    delbar.replace(QLatin1Char('-'), QStringLiteral("-\u200B"));
    delbar.replace(QLatin1Char(','), QStringLiteral(",\u200B"));
    Opgavenavn.setText(delbar);
    Opgavenavn.setAccessibleName(hele);
    // A new task begins with nothing selected; the same task shown again
    // (back from another window) keeps what she had selected.
    if (bygger.tom())
        markering_ = {};
    // Emptied before visBygger(), which would otherwise carry the former task's message into the
    // picture's description.
    sidsteBesked_.clear();
    Byggerbesked.clear();
    visBygger(bygger, {});
}

void Byggerpanel::visBygger(const molekyle::Bygger& bygger, std::string_view tekst) {
    // Placing needs a canvas, and outside a paint event a tiny image serves. billede_ thus fits
    // the new molecule at once, also for a click or arrow that comes before the next repaint.
    QImage maal(1, 1, QImage::Format_RGB32);
    tegning::QtCanvas c(maal);
    billede_ = tegning::PlacerBygger(c, g_, bygger, {0, 0, Laerred.width(), Laerred.height()},
                                     traening_.tilstand().Formel);
    const auto& m = bygger.molekyle();
    // Undo or a new start can leave fewer atoms or bonds than the selection's index. With five
    // atoms, index 4 stays and index 5 is dropped, before opdater() uses it.
    if ((markering_.erAtom() && markering_.indeks >= m.antal()) ||
        (markering_.erBinding() && markering_.indeks >= static_cast<int>(m.bindinger.size())))
        markering_ = {};
    BegyndKnap.setText(tilQString(bygger.tom() ? tekster().begyndKnap : tekster().begyndForfra));
    // A change she made here is told when the model has answered whether
    // it was refused; what the model does of itself is told at once.
    if (!tekst.empty() && !iGang_)
        meddel(tilQString(tekst), false);
    opdater();
    Laerred.update();
}

void Byggerpanel::meddel(const QString& tekst, bool afvist) {
    sidsteBesked_ = tekst;
    Byggerbesked.setText(tekst);
    Byggerbesked.setAccessibleName(tekst);
    QPalette p = Byggerbesked.palette();
    // Black is set explicitly too, or the red of an earlier refusal would remain.
    p.setColor(QPalette::WindowText, afvist ? QColor(160, 0, 0) : QColor(0, 0, 0));
    Byggerbesked.setPalette(p);
    QAccessibleEvent navn(&Byggerbesked, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&navn);
    if (afvist) {
        QAccessibleEvent alarm(&Byggerbesked, QAccessible::Alert);
        QAccessible::updateAccessibility(&alarm);
    }
}

void Byggerpanel::saetRedigerbar(bool redigerbar) {
    redigerbar_ = redigerbar;
    // What she built stands judged; nothing in it is to be worked on.
    if (!redigerbar)
        markering_ = {};
    for (QWidget* w : std::initializer_list<QWidget*>{&Startvalg, &BegyndKnap, &FortrydKnap})
        w->setEnabled(redigerbar);
    // Ctrl+Z undoes in the builder only while it is shown; otherwise it is
    // the answer field's.
    FortrydGenvej.setEnabled(redigerbar && isVisible());
    // The number box is not in the loop above because its state also depends on the range. This
    // call and the next read redigerbar_, which is why it is set first.
    startvalgSkiftet();
    opdater();
}

void Byggerpanel::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Catches up when saetRedigerbar() was called while the panel was hidden and had to leave the
    // shortcut off.
    FortrydGenvej.setEnabled(redigerbar_);
}

void Byggerpanel::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    FortrydGenvej.setEnabled(false);
}

void Byggerpanel::tagFokus() {
    if (traening_.bygger().tom())
        Startvalg.setFocus();
    else
        Laerred.setFocus();
}

void Byggerpanel::opdater() {
    const auto& b = traening_.bygger();
    const auto valg = molekyle::Palet();
    for (std::size_t i = 0; i < valg.size(); ++i)
        Paletknapper[i].setEnabled(redigerbar_ && molekyle::Gaelder(valg[i], b, markering_));
    Palettekst.setText(tilQString(markering_.erAtom()      ? tekster().paaAtom
                                  : markering_.erBinding() ? tekster().paaBinding
                                                           : tekster().vaelg));
    // What a screen reader says of the picture: what is selected, and the
    // last change.
    QString beskrivelse = tilQString(molekyle::Markeringstekst(b, markering_));
    if (!sidsteBesked_.isEmpty())
        beskrivelse += QStringLiteral(". ") + sidsteBesked_;
    // Told only when the text has changed, so that repeated calls do not make a screen reader say
    // the same again.
    if (beskrivelse != Laerred.accessibleDescription()) {
        Laerred.setAccessibleDescription(beskrivelse);
        QAccessibleEvent e(&Laerred, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
    }
}

void Byggerpanel::vaelg(Markering m) {
    markering_ = m;
    opdater();
    Laerred.update();
}

void Byggerpanel::begynd() {
    const auto muligheder = molekyle::Startmuligheder();
    const int i = std::clamp(Startvalg.currentIndex(), 0, static_cast<int>(muligheder.size()) - 1);
    // While this is set, visBygger() keeps back any text that reaches it during the call; the
    // answer is told once, below, with its colour for accepted or refused.
    iGang_ = true;
    const molekyle::Byggesvar svar =
        traening_.byggerStart(muligheder[static_cast<std::size_t>(i)].start, Antal.value());
    iGang_ = false;
    meddel(tilQString(svar.tekst), !svar.ok);
    // Selecting the chain's first atom lets the palette be used straight away. The test for an
    // empty chain must stay, as front() needs an element.
    if (svar.ok && !traening_.bygger().kaede().empty())
        vaelg(Markering::atom(traening_.bygger().kaede().front()));
    Laerred.setFocus();
}

void Byggerpanel::fortryd() {
    if (!redigerbar_)
        return;
    // iGang_ stays false here, so a text that comes to visBygger() with the undone molecule is
    // shown at once.
    traening_.byggerFortryd();
    opdater();
}

void Byggerpanel::udfoer(const molekyle::Paletvalg& valg) {
    if (!redigerbar_)
        return;
    iGang_ = true;
    const Byggerudfald u = UdfoerPaletvalg(traening_, valg, markering_);
    iGang_ = false;
    meddel(tilQString(u.svar.tekst), !u.svar.ok);
    // The selection is taken from the result after a refusal as well, and set after the message so
    // that the description holds both.
    vaelg(u.markering);
}

void Byggerpanel::klikket(QPoint p) {
    if (!redigerbar_)
        return;
    // The point needs no conversion, because the molecule is placed in a box that starts at the
    // canvas's own corner (0, 0).
    vaelg(tegning::Ramt(billede_, p.x(), p.y()));
}

bool Byggerpanel::tastet(const QKeyEvent& e) {
    // After the task the keys are the main window's again (Enter: a new one).
    if (!redigerbar_)
        return false;
    int dx = 0, dy = 0;
    switch (e.key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // Unlike the buttons and the menu, this does not ask Gaelder() first; udfoer() shows the
        // answer either way.
        for (const molekyle::Paletvalg& v : molekyle::Palet())
            if (v.art == molekyle::Paletvalg::Art::Fjern)
                udfoer(v);
        return true;
    case Qt::Key_Menu:
        visValgmenu();
        return true;
    case Qt::Key_F10:
        if (e.modifiers() & Qt::ShiftModifier) {
            visValgmenu();
            return true;
        }
        break;
    default:
        break;
    }
    const auto& b = traening_.bygger();
    if (dx != 0 || dy != 0) {
        // Shift and an arrow choose the bond that way from the atom.
        vaelg((e.modifiers() & Qt::ShiftModifier) && markering_.erAtom()
                  ? tegning::NaesteBinding(billede_, b, markering_, dx, dy)
                  : tegning::NaesteAtom(billede_, b, markering_, dx, dy));
        // An arrow counts as used even if the selection stays where it was, so it does not climb
        // to the parents.
        return true;
    }
    // Combinations such as Ctrl+F belong to the window. Shift is not in the test, so a capital
    // letter still gets through.
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString tekst = e.text();
    // Keys without text, such as a plain F10, stop here, and so does "æ" (230), which would not
    // survive the cast to char. Enter passes as character 13 and goes on to the main window unless
    // the palette has a choice for it.
    if (tekst.size() != 1 || tekst.at(0).unicode() > 127)
        return false;
    const char tegn = static_cast<char>(tekst.at(0).unicode());
    if (const molekyle::Paletvalg* v = molekyle::ValgAfTast(tegn, b, markering_)) {
        udfoer(*v);
        return true;
    }
    return false;
}

void Byggerpanel::visValgmenu() {
    // The palette's choices that apply, beside what is selected: for one
    // who does not know the keys, and for a screen reader, which reads it.
    Valgmenu.clear();
    const auto& b = traening_.bygger();
    for (const molekyle::Paletvalg& v : molekyle::Palet()) {
        if (!molekyle::Gaelder(v, b, markering_))
            continue;
        // What follows the tab is shown in the menu's shortcut column without becoming a shortcut;
        // the letter itself is handled in tastet().
        QAction* a =
            Valgmenu.addAction(tilQString(v.etiket) + QLatin1Char('\t') + QLatin1Char(v.tast));
        a->setToolTip(tilQString(v.beskrivelse));
        connect(a, &QAction::triggered, this, [this, &v] { udfoer(v); });
    }
    if (Valgmenu.isEmpty())
        return;
    // The middle of the canvas serves for a bond or no selection. In a canvas of 600 by 400 that
    // is (300, 200), while an atom at (140.7, 90.2) gives (152, 102).
    QPoint hvor(Laerred.width() / 2, Laerred.height() / 2);
    if (markering_.erAtom() && !billede_.tomt())
        hvor = QPoint(static_cast<int>(billede_.x(markering_.indeks)) + 12,
                      static_cast<int>(billede_.y(markering_.indeks)) + 12);
    // popup() returns at once, so the menu has to be a member that lives on; the choice arrives
    // later through its action.
    Valgmenu.popup(Laerred.mapToGlobal(hvor));
}

void Byggerpanel::tegnPaa(QPainter& p) {
    tegning::QtCanvas c(p);
    c.setBrush(tegning::farver::Soelv);
    const auto& b = traening_.bygger();
    // Placed anew at each painting, since the canvas may have been resized since visBygger().
    // Keeping the result makes clicks hit what is on the screen.
    billede_ = tegning::PlacerBygger(c, g_, b, {0, 0, Laerred.width(), Laerred.height()},
                                     traening_.tilstand().Formel);
    tegning::TegnBygger(c, g_, b, billede_, markering_);
}

} // namespace vexa::app
