/*
 * Turns an error number into a short Danish phrase by a fixed table, and into a text with the bare
 * number when the table has no entry. The phrases are written in UTF-8 and converted to
 * Windows-1252 on the way out. An error code reaches the table only if its category is the generic
 * or the system one.
 */
#include "Systemfejl.h"

#include "Windows1252.h"

#include <cerrno>

namespace vexa {

namespace {

/// The phrase in UTF-8 for the errors a file action meets in practice;
/// nullptr for the rest.
const char* kendtTekst(int nr) {
    switch (nr) {
    case EPERM:
        return "handlingen er ikke tilladt";
    case ENOENT:
        return "filen eller biblioteket findes ikke";
    case EIO:
        return "ind- eller udlæsningsfejl på enheden";
    case ENXIO:
        return "enheden eller adressen findes ikke";
    case EBADF:
        return "filen er ikke åben";
    // Where EWOULDBLOCK has the same value as EAGAIN, as on Linux, a case of its own would be a
    // duplicate label and would not compile.
    case EAGAIN:
        return "ressourcen er midlertidigt optaget";
    case ENOMEM:
        return "der er ikke hukommelse nok";
    case EACCES:
        return "adgang nægtet";
    case EBUSY:
        return "enheden eller filen er optaget";
    case EEXIST:
        return "filen findes allerede";
    case EXDEV:
        return "filen kan ikke flyttes til et andet drev";
    case ENODEV:
        return "enheden findes ikke";
    case ENOTDIR:
        return "en del af stien er ikke et bibliotek";
    case EISDIR:
        return "navnet er et bibliotek, ikke en fil";
    case EINVAL:
        return "ugyldig værdi";
    // The limit for the whole system and the limit for one process share a phrase.
    case ENFILE:
    case EMFILE:
        return "der er for mange åbne filer";
    case ETXTBSY:
        return "filen er i brug";
    case EFBIG:
        return "filen er for stor";
    case ENOSPC:
        return "disken er fuld";
    case ESPIPE:
        return "filen kan ikke læses på en bestemt plads";
    case EROFS:
        return "drevet er skrivebeskyttet";
    case EMLINK:
        return "der er for mange henvisninger til filen";
    case EPIPE:
        return "forbindelsen er afbrudt";
    case ENAMETOOLONG:
        return "filnavnet er for langt";
    case ENOTEMPTY:
        return "biblioteket er ikke tomt";
    case ELOOP:
        return "for mange symbolske henvisninger efter hinanden";
    case EOVERFLOW:
        return "filen er for stor til at blive læst";
    case EILSEQ:
        return "ugyldige tegn i navnet";
    // ENOTSUP has this same value on Linux, so it cannot have a separate case there.
    case EOPNOTSUPP:
        return "handlingen understøttes ikke her";
    case ETIMEDOUT:
        return "tiden løb ud";
    case ESTALE:
        return "netværksfilen er ikke længere gyldig";
    case EDQUOT:
        return "diskkvoten er opbrugt";
    case EINTR:
        return "afbrudt af et signal";
    case ECANCELED:
        return "handlingen blev afbrudt";
    default:
        return nullptr;
    }
}

} // namespace

std::string systemfejlTekst(int nr) {
    // The fallback below needs no conversion, as its letters are plain ASCII and have the same
    // bytes in both encodings. Number 0 is no errno error and reads "systemfejl nr. 0".
    if (const char* tekst = kendtTekst(nr))
        return fraUtf8(tekst);
    return "systemfejl nr. " + std::to_string(nr);
}

std::string systemfejlTekst(std::error_code kode) {
    // Other categories number their errors in their own way, so looking such a value up in the
    // table could give the phrase of an unrelated error.
    if (kode.category() == std::generic_category() || kode.category() == std::system_category())
        return systemfejlTekst(kode.value());
    return "systemfejl nr. " + std::to_string(kode.value());
}

} // namespace vexa
