// The page the tool writes its PDFs on.
#pragma once

#include <QPdfWriter>
#include <QString>

namespace vexa::cli {

/// A4 upright with 15 mm margins, the sheet's and the class report's page,
/// with the document's title and the tool as its maker.
void IndretPdf(QPdfWriter& pdf, const QString& titel);

} // namespace vexa::cli
