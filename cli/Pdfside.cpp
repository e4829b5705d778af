/*
 * Gives the caller's QPdfWriter its page layout and metadata; the margins need the explicit unit,
 * since QPageLayout otherwise counts in points.
 */
#include "Pdfside.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace vexa::cli {

void IndretPdf(QPdfWriter& pdf, const QString& titel) {
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    pdf.setTitle(titel);
    pdf.setCreator(QStringLiteral("vexanomi-cli"));
}

} // namespace vexa::cli
