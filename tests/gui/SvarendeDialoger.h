// A dialog service whose confirmation boxes answer Yes or No as the test
// says, and which records every box instead of showing it.
#pragma once

#include "common/Dialogtjeneste.h"

#include <vector>

namespace vexa::testhjaelp {

class SvarendeDialoger : public app::Dialogtjeneste {
  public:
    bool svarJa = false;
    std::vector<QString> tekster;

    void advarsel(QWidget*, const QString&, const QString& tekst) override {
        tekster.push_back(tekst);
    }
    void fejl(QWidget*, const QString&, const QString& tekst) override { tekster.push_back(tekst); }
    bool bekraeft(QWidget*, const QString&, const QString& tekst) override {
        tekster.push_back(tekst);
        return svarJa;
    }
    /// The answer to a confirmation that offers to save first.
    Gemsvar gemsvar = Gemsvar::Nej;
    Gemsvar bekraeftMedGem(QWidget*, const QString&, const QString& tekst) override {
        tekster.push_back(tekst);
        return gemsvar;
    }
    /// The button a choice is answered with; the buttons it offered. The
    /// answers in `foerst` go first, one a choice, in order.
    int valg = 0;
    std::vector<int> foerst;
    QStringList knapper;
    int vaelg(QWidget*, const QString&, const QString& tekst, const QStringList& k) override {
        tekster.push_back(tekst);
        knapper = k;
        if (!foerst.empty()) {
            const int svar = foerst.front();
            foerst.erase(foerst.begin());
            return svar;
        }
        return valg;
    }
    QString aabenFil(QWidget*, const FilValg&) override { return {}; }
    /// Where the save dialog saves; empty is Cancel.
    QString gemSti;
    QString gemFil(QWidget*, const FilValg&) override { return gemSti; }
    void printeropsaetning(QWidget*, QPrinter&) override {}
    bool udskrift(QWidget*, QPrinter&) override { return false; }
};

} // namespace vexa::testhjaelp
