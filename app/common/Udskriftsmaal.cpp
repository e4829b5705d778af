/*
 * Chooses once, in the constructor, between painting straight on the printer and painting a PDF
 * into memory; `pdf_` being set marks the second case for the other methods. The order is
 * construct, paint on `enhed`, end the painter, then call `gem`.
 */
#include "common/Udskriftsmaal.h"

#include "state/Windows1252.h"
#include "topten/ToptiFil.h"

#include <QFile>

#include <filesystem>
#include <span>

namespace vexa::app {

Udskriftsmaal::Udskriftsmaal(QPrinter& printer) : printer_(printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    fil_ = printer.outputFileName();
    buffer_.setBuffer(&bytes_);
    buffer_.open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(&buffer_);
    // Resolution and page layout follow the printer, so positions worked out from its page also
    // hold in the PDF.
    pdf_->setResolution(printer.resolution());
    pdf_->setPageLayout(printer.pageLayout());
    pdf_->setTitle(printer.docName());
    pdf_->setCreator(printer.creator());
}

QPagedPaintDevice& Udskriftsmaal::enhed() {
    if (pdf_)
        return *pdf_;
    return printer_;
}

QString Udskriftsmaal::gem() {
    if (!pdf_)
        return {};
    // The bytes are complete only once the painter has ended, as the writer finishes the document
    // then.
    const topti::Udfald u =
        topti::gemBytes(std::filesystem::path(QFile::encodeName(fil_).toStdString()),
                        std::span(reinterpret_cast<const unsigned char*>(bytes_.constData()),
                                  static_cast<std::size_t>(bytes_.size())));
    if (u.ok())
        return {};
    return QStringLiteral("%1 kunne ikke gemmes: %2")
        .arg(fil_, QString::fromStdString(tilUtf8(topti::beskrivelse(u))));
}

} // namespace vexa::app
