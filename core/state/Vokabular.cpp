/*
 * Defines the tables of name parts that the header declares, filled by position, so an entry's
 * place is its key.
 */
#include "Vokabular.h"

#include "Windows1252.h"

namespace vexa {

// `AlfabetiskOrden` and `Alkylrang` use these same codes, so reorder all three together: the
// former starts with 13, "amino" here.
const IndeksTabel<Tekst<10>, 1, 15> Sidegruppenavne{
    "brom",      "chlor",      "iod",   "methyl", "ethyl",   "propyl", "isopropyl", "butyl",
    "isobutyl",  "sec-butyl", "tert-butyl", "nitro",  "amino", "hydroxy", "Ø"_w};

const IndeksTabel<Tekst<5>, 1, 12> Stammer{"meth", "eth", "prop", "but",  "pent",  "hex",
                                           "hept", "oct", "non",  "dec",  "undec", "dodec"};

const IndeksTabel<Tekst<10>, 1, 20> Talord{
    "",         "di",        "tri",        "tetra",     "penta",     "hexa",     "hepta",
    "octa",     "nona",      "deca",       "undeca",    "dodeca",    "trideca",  "tetradeca",
    "pentadeca", "hexadeca", "heptadeca", "octadeca", "nonadeca", "icosa"};

} // namespace vexa
