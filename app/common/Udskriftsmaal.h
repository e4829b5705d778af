// Where a print goes. A print the print dialog sends to a PDF file is made in
// memory on the printer's page and saved as every other file of the program
// is (a temporary file in the same folder, synced, renamed), so a full disk
// or a write error keeps the old PDF whole and is told; a print to a printer
// goes to the printer as before.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>

#include <memory>

namespace vexa::app {

class Udskriftsmaal {
  public:
    explicit Udskriftsmaal(QPrinter& printer);
    Udskriftsmaal(const Udskriftsmaal&) = delete;
    Udskriftsmaal& operator=(const Udskriftsmaal&) = delete;

    /// The device to paint on: the printer, or the PDF in memory. Every
    /// painter on it must have ended before `gem`.
    QPagedPaintDevice& enhed();
    /// Saves the PDF, when the print went to a file. Empty when all went
    /// well; otherwise why not, naming the file.
    QString gem();

  private:
    QPrinter& printer_;
    QString fil_;
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> pdf_;
};

} // namespace vexa::app
