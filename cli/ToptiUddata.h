// The rows of a top-ten table as JSON, as `topti --json` and `traen` show them.
#pragma once

#include "Jsonlinjer.h"

#include "state/ToptiRaekke.h"

namespace vexa::cli {

/// A list of objects {"Navn": …, "Point": …}, all eleven rows.
UdJson ToptiRaekker(const ToptiTabel& tabel);

} // namespace vexa::cli
