// A scripted dialog service: file dialogs answer from a queue, message boxes
// are recorded instead of shown.
#pragma once

#include "common/Dialogtjeneste.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace vexa::testhjaelp {

class ScriptedeDialoger : public app::Dialogtjeneste {
  public:
    struct Boks {
        enum class Art { Advarsel, Fejl, Bekraeft } art;
        QString titel, tekst;
    };

    /// The next file dialog returns `sti`; an empty string is Cancel.
    void svar(const QString& sti) { svar_.push_back(sti); }
    void udskriftSvar(bool ok) { udskriftOk_ = ok; }
    /// What the user picks in the print dialog before pressing Print (a
    /// printer, a PDF file, a paper size); called on every accepted print.
    std::function<void(QPrinter&)> udskriftValg;

    const std::vector<Boks>& bokse() const { return bokse_; }
    const std::vector<FilValg>& filvalg() const { return filvalg_; }
    int printeropsaetninger() const { return opsaetninger_; }
    void glem() {
        bokse_.clear();
        filvalg_.clear();
    }

    void advarsel(QWidget*, const QString& titel, const QString& tekst) override {
        bokse_.push_back({Boks::Art::Advarsel, titel, tekst});
    }
    void fejl(QWidget*, const QString& titel, const QString& tekst) override {
        bokse_.push_back({Boks::Art::Fejl, titel, tekst});
    }
    bool bekraeft(QWidget*, const QString& titel, const QString& tekst) override {
        bokse_.push_back({Boks::Art::Bekraeft, titel, tekst});
        return false;
    }
    Gemsvar bekraeftMedGem(QWidget*, const QString& titel, const QString& tekst) override {
        bokse_.push_back({Boks::Art::Bekraeft, titel, tekst});
        return Gemsvar::Nej;
    }
    int vaelg(QWidget*, const QString& titel, const QString& tekst,
              const QStringList& knapper) override {
        bokse_.push_back({Boks::Art::Bekraeft, titel, tekst});
        return static_cast<int>(knapper.size()) - 1;
    }
    QString aabenFil(QWidget*, const FilValg& valg) override { return naeste(valg); }
    QString gemFil(QWidget*, const FilValg& valg) override { return naeste(valg); }
    void printeropsaetning(QWidget*, QPrinter&) override { ++opsaetninger_; }
    bool udskrift(QWidget*, QPrinter& printer) override {
        if (udskriftOk_ && udskriftValg)
            udskriftValg(printer);
        return udskriftOk_;
    }

  private:
    QString naeste(const FilValg& valg) {
        filvalg_.push_back(valg);
        if (svar_.empty())
            return {};
        QString s = svar_.front();
        svar_.pop_front();
        return s;
    }

    std::deque<QString> svar_;
    std::vector<Boks> bokse_;
    std::vector<FilValg> filvalg_;
    bool udskriftOk_ = true;
    int opsaetninger_ = 0;
};

} // namespace vexa::testhjaelp
