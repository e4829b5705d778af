// The student's history in the menu "Resultater": every ended training kept
// in the store in the user's data folder, "Min udvikling" with its plots,
// "Øv mine svage sider", "Gem min historik..." as a spreadsheet or as a history file the browser
// page reads, "Indlæs historik..." from such a file, and "Slet min historik",
// which asks first.
#pragma once

#include "common/Dialogtjeneste.h"
#include "dialogs/MinUdvikling.h"
#include "history/FremmedHistorik.h"
#include "history/Historikfil.h"
#include "history/Historikmodel.h"
#include "history/sqlite/SqliteLager.h"
#include "training/Traening.h"

#include <QAction>
#include <QMenu>
#include <QPrinter>

#include <filesystem>
#include <memory>

namespace vexa::app {

class Historikmenu {
  public:
    /// Adds its items to `menu`; `hovedvindue` owns the window; "Øv mine
    /// svage sider" starts a new `traening` or a round without points in it.
    Historikmenu(QWidget& hovedvindue, QMenu& menu, Dialogtjeneste& dialoger, Traening& traening);
    Historikmenu(const Historikmenu&) = delete;
    Historikmenu& operator=(const Historikmenu&) = delete;

    /// The store of the history: "historik.sqlite" in the data folder Qt's
    /// standard paths give the program.
    static std::filesystem::path lagerfil();
    /// The history file of earlier versions beside it, taken over once.
    static std::filesystem::path gammelHistorikfil();

    /// A training ended: stamped with the time of day and added to the file.
    void gemTraening(Traeningspost post);

    void visMinUdvikling();
    /// Shows the conditions aimed at the weakest class and side groups and
    /// lets the student start a training under them or practise them
    /// without points.
    void oevSvageSider();
    void gemHistorik();
    void indlaesHistorik();
    void sletHistorik();

    /// The window, made when first asked for.
    MinUdvikling& vindue();

    /// The student is back in the main window: the countdown no longer
    /// waits for "Min udvikling", which may stay open beside it.
    void hovedvindueAktiveret() { udviklingForan(false); }

  private:
    /// "Min udvikling" came to the front (true), or was closed: the
    /// countdown waits while it is read.
    void udviklingForan(bool foran);
    /// The history over its store, opened when first needed and again
    /// after a failure to open.
    historik::Historikmodel& model();
    /// Asks whether the file where the store should be, which is no history,
    /// may be moved aside for a new one, and moves it; true when it was. At
    /// the take-over the file is the earlier versions' history file.
    bool flytTilSide(historik::Anledning anledning);
    void opdater();
    void udskriv();

    QWidget& hovedvindue_;
    Dialogtjeneste& dialoger_;
    Traening& traening_;
    /// The countdown waits for "Min udvikling".
    bool uretVenter_ = false;
    QAction MinUdviklingPunkt{QStringLiteral("Min udvikling")};
    QAction OevSvageSiderPunkt{QStringLiteral("Øv mine svage sider")};
    QAction GemHistorikPunkt{QStringLiteral("Gem min historik…")};
    QAction IndlaesHistorikPunkt{QStringLiteral("Indlæs historik…")};
    QAction SletHistorikPunkt{QStringLiteral("Slet min historik")};
    std::unique_ptr<historik::SqliteLager> lager_;
    std::unique_ptr<historik::Historikmodel> model_;
    std::unique_ptr<MinUdvikling> vindue_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace vexa::app
