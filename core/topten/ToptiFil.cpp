#include "ToptiFil.h"

#include "state/Systemfejl.h"
#include "state/Windows1252.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string_view>
#include <utility>

namespace vexa::topti {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t PointOffset = 104;

void skrivInt32(unsigned char* ud, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        ud[i] = static_cast<unsigned char>((u >> (8 * i)) & 0xFFu);
}

std::int32_t laesInt32(const unsigned char* ind) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(ind[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

Udfald ioFejl(std::error_code kode) {
    Udfald u;
    u.art = Fejlart::IoFejl;
    u.kode = kode ? kode : std::make_error_code(std::errc::io_error);
    return u;
}

std::error_code fejlnr(int nr) {
    return std::error_code(nr, std::generic_category());
}

Udfald ikkeAlmindelig(mode_t type) {
    Udfald u;
    u.art = Fejlart::IkkeAlmindeligFil;
    u.filart = S_ISDIR(type)    ? Filart::Bibliotek
               : S_ISFIFO(type) ? Filart::Fifo
               : S_ISCHR(type)  ? Filart::Tegnenhed
               : S_ISBLK(type)  ? Filart::Blokenhed
               : S_ISSOCK(type) ? Filart::Sokkel
                                : Filart::Anden;
    return u;
}

/// A file descriptor that closes itself.
class Fil {
  public:
    explicit Fil(int fd = -1) : fd_(fd) {}
    ~Fil() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fil(const Fil&) = delete;
    Fil& operator=(const Fil&) = delete;

    int fd() const { return fd_; }
    bool aaben() const { return fd_ >= 0; }
    /// Takes `fd` in place of the one held, which is closed.
    void tag(int fd) {
        luk();
        fd_ = fd;
    }
    /// Closes now and gives the error number of the close, 0 when it went well.
    int luk() {
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

  private:
    int fd_;
};

int aabn(const fs::path& sti, int flag, mode_t tilladelser = 0) {
    int fd;
    do
        fd = ::open(sti.c_str(), flag | O_CLOEXEC | O_NOCTTY, tilladelser);
    while (fd < 0 && errno == EINTR);
    return fd;
}

/// Writes all of `bytes`; the error number, or 0.
int skrivAlt(int fd, std::span<const unsigned char> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return 0;
}

/// Reads until `bytes` is full or the file ends; the number read, or -1.
ssize_t laesOp(int fd, std::span<unsigned char> bytes) {
    std::size_t laest = 0;
    while (laest < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + laest, bytes.size() - laest);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        laest += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(laest);
}

/// The longest file name the folder takes.
std::size_t navnegraense(const fs::path& mappe) {
    const long graense = ::pathconf(mappe.c_str(), _PC_NAME_MAX);
    return graense > 0 ? static_cast<std::size_t>(graense) : 255;
}

constexpr std::string_view Midlertidig = ".tmp-";
constexpr std::size_t Endelseslaengde = Midlertidig.size() + 16;
constexpr char Hex[] = "0123456789abcdef";

fs::path mappeAf(const fs::path& maal) {
    return maal.has_parent_path() ? maal.parent_path() : fs::path(".");
}

/// The name the temporary files of `maal` begin with: the target's own name,
/// shortened (at a character boundary) where the ending would take it past
/// what the folder takes, so a target whose name already is at that limit
/// can still be saved.
std::string midlertidigtGrundnavn(const fs::path& maal) {
    std::string navn = maal.filename().native();
    const std::size_t graense = navnegraense(mappeAf(maal));
    const std::size_t plads = graense > Endelseslaengde ? graense - Endelseslaengde : 0;
    if (navn.size() > plads) {
        navn.resize(plads);
        // The last character of UTF-8 may have been cut: drop it whole.
        while (!navn.empty() && (static_cast<unsigned char>(navn.back()) & 0xC0) == 0x80)
            navn.pop_back();
        if (!navn.empty() && static_cast<unsigned char>(navn.back()) >= 0xC0)
            navn.pop_back();
    }
    return navn;
}

/// A name for the temporary file next to `maal`: its base name with a random
/// ending.
fs::path midlertidigtNavn(const fs::path& maal, std::mt19937_64& tal) {
    std::string navn = midlertidigtGrundnavn(maal) + std::string(Midlertidig);
    auto v = tal();
    for (int i = 0; i < 16; ++i, v >>= 4)
        navn += Hex[v & 0xFu];
    return maal.has_parent_path() ? maal.parent_path() / navn : fs::path(navn);
}

/// Removes the temporary files of `maal` that saves killed midway left
/// behind. A running save holds a lock on its file from the moment it made
/// it, so only files nobody holds go. (A save caught between making its file
/// and locking it would find its file gone at the rename, and report that,
/// with the old file still whole.) Nothing here stops the save: a file that
/// cannot be looked at or removed is left as it is.
void fjernEfterladte(const fs::path& maal) {
    const std::string grund = midlertidigtGrundnavn(maal) + std::string(Midlertidig);
    std::error_code ec;
    for (fs::directory_iterator i(mappeAf(maal), ec), slut; !ec && i != slut; i.increment(ec)) {
        const std::string navn = i->path().filename().native();
        if (navn.size() != grund.size() + 16 || !navn.starts_with(grund) ||
            navn.find_first_not_of(Hex, grund.size()) != std::string::npos)
            continue;
        Fil f(aabn(i->path(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW));
        struct stat status {};
        if (f.aaben() && ::fstat(f.fd(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(f.fd(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(i->path().c_str());
    }
}

} // namespace

FilIndhold tilBytes(const ToptiTabel& tabel) {
    FilIndhold ud{};
    for (int r = 1; r <= static_cast<int>(AntalPoster); ++r) {
        unsigned char* post = ud.data() + static_cast<std::size_t>(r - 1) * PostStoerrelse;
        const auto navn = tabel[r].Navn.bytes();
        post[0] = static_cast<unsigned char>(navn.size());
        for (std::size_t i = 0; i < navn.size(); ++i)
            post[1 + i] = static_cast<unsigned char>(navn[i]);
        skrivInt32(post + PointOffset, tabel[r].Point);
    }
    return ud;
}

Udfald fraBytes(std::span<const unsigned char> bytes, ToptiTabel& tabel) {
    if (bytes.size() < FilStoerrelse) {
        Udfald u;
        u.art = Fejlart::ForKort;
        u.stoerrelse = bytes.size();
        return u;
    }
    ToptiTabel ny{};
    for (int r = 1; r <= static_cast<int>(AntalPoster); ++r) {
        const unsigned char* post = bytes.data() + static_cast<std::size_t>(r - 1) * PostStoerrelse;
        const int laengde = post[0];
        if (laengde > static_cast<int>(MaksNavnelaengde)) {
            Udfald u;
            u.art = Fejlart::ForLangtNavn;
            u.post = r;
            u.laengde = laengde;
            return u;
        }
        ny[r].Navn = std::string_view(reinterpret_cast<const char*>(post + 1),
                                      static_cast<std::size_t>(laengde));
        ny[r].Point = laesInt32(post + PointOffset);
    }
    tabel = ny;
    return {};
}

Udfald laes(const fs::path& fil, ToptiTabel& tabel) {
    // Opened without waiting, so that a FIFO cannot hold the program until
    // someone writes to it; what the name really is shows after opening.
    Fil ind(aabn(fil, O_RDONLY | O_NONBLOCK));
    if (!ind.aaben()) {
        if (errno == ENOENT || errno == ENOTDIR) {
            Udfald u;
            u.art = Fejlart::Mangler;
            return u;
        }
        return ioFejl(fejlnr(errno));
    }
    struct stat status {};
    if (::fstat(ind.fd(), &status) != 0)
        return ioFejl(fejlnr(errno));
    if (!S_ISREG(status.st_mode))
        return ikkeAlmindelig(status.st_mode);

    FilIndhold bytes{};
    const ssize_t laest = laesOp(ind.fd(), bytes);
    if (laest < 0)
        return ioFejl(fejlnr(errno));
    return fraBytes(std::span<const unsigned char>(bytes.data(), static_cast<std::size_t>(laest)),
                    tabel);
}

Udfald gem(const fs::path& fil, const ToptiTabel& tabel) {
    const auto bytes = tilBytes(tabel);
    return gemBytes(fil, bytes);
}

Udfald gemBytes(const fs::path& fil, std::span<const unsigned char> bytes) {
    std::error_code ec;
    // Save through a symbolic link into the file it names, not over the link.
    fs::path maal = fil;
    if (fs::is_symlink(fs::symlink_status(fil, ec))) {
        maal = fs::weakly_canonical(fil, ec);
        if (ec)
            return ioFejl(ec);
    }

    struct stat gammel {};
    const bool fandtes = ::stat(maal.c_str(), &gammel) == 0;
    if (!fandtes && errno != ENOENT)
        return ioFejl(fejlnr(errno));
    if (fandtes) {
        if (!S_ISREG(gammel.st_mode))
            return ikkeAlmindelig(gammel.st_mode);
        // Renaming would replace a write-protected file as easily as any
        // other; opening it for writing (which neither creates nor
        // truncates) asks the system whether it may be written.
        Fil proeve(aabn(maal, O_WRONLY | O_NONBLOCK));
        if (!proeve.aaben())
            return ioFejl(fejlnr(errno));
    }

    fjernEfterladte(maal);

    // The temporary file is made by this call alone (O_EXCL), so a name that
    // exists already, or appears meanwhile, is never written into. A few
    // tries are plenty for random names; any other error ends the save.
    std::random_device kilde;
    std::mt19937_64 tal((static_cast<std::uint64_t>(kilde()) << 32) ^ kilde());
    fs::path midlertidig;
    Fil ud;
    for (int forsoeg = 0; forsoeg < 16 && !ud.aaben(); ++forsoeg) {
        midlertidig = midlertidigtNavn(maal, tal);
        ud.tag(aabn(midlertidig, O_WRONLY | O_CREAT | O_EXCL, 0666));
        if (!ud.aaben() && errno != EEXIST)
            return ioFejl(fejlnr(errno));
    }
    if (!ud.aaben())
        return ioFejl(fejlnr(EEXIST));
    // Held until the file has its place: it tells another save that this
    // one is still running. A system without locks saves all the same.
    const Fil laas(::fcntl(ud.fd(), F_DUPFD_CLOEXEC, 0));
    if (laas.aaben())
        (void)::flock(laas.fd(), LOCK_EX | LOCK_NB);

    const auto fjern = [&midlertidig](int nr) {
        ::unlink(midlertidig.c_str());
        return ioFejl(fejlnr(nr));
    };
    if (const int nr = skrivAlt(ud.fd(), bytes))
        return fjern(nr);
    // The new file keeps the old one's permissions.
    if (fandtes && ::fchmod(ud.fd(), gammel.st_mode & 07777) != 0)
        return fjern(errno);
    // On the disk before it takes the old file's place, so a crash leaves
    // the old file or the new one, never an empty one.
    if (::fsync(ud.fd()) != 0)
        return fjern(errno);
    if (const int nr = ud.luk())
        return fjern(nr);
    if (::rename(midlertidig.c_str(), maal.c_str()) != 0)
        return fjern(errno);

    // The rename itself reaches the disk when the folder is synced.
    Fil mappefil(aabn(mappeAf(maal), O_RDONLY | O_DIRECTORY));
    if (!mappefil.aaben() || (::fsync(mappefil.fd()) != 0 && errno != EINVAL)) {
        Udfald u;
        u.art = Fejlart::IkkeSikret;
        u.kode = fejlnr(errno);
        return u;
    }
    return {};
}

namespace {

std::string ioBeskrivelse(std::error_code kode) {
    // In a file action these two say more precisely what happened: a refused
    // operation is a denied access.
    if (kode == std::errc::operation_not_permitted)
        return systemfejlTekst(EACCES);
    if (kode == std::errc::no_such_file_or_directory)
        return "biblioteket findes ikke"_w.str();
    return systemfejlTekst(kode);
}

std::string filartTekst(Filart art) {
    switch (art) {
    case Filart::Bibliotek:
        return systemfejlTekst(EISDIR);
    case Filart::Fifo:
        return "navnet er en navngiven kanal (FIFO), ikke en almindelig fil"_w.str();
    case Filart::Tegnenhed:
        return "navnet er en tegnenhed, ikke en almindelig fil"_w.str();
    case Filart::Blokenhed:
        return "navnet er en blokenhed, ikke en almindelig fil"_w.str();
    case Filart::Sokkel:
        return "navnet er en sokkel (socket), ikke en almindelig fil"_w.str();
    case Filart::Anden:
        break;
    }
    return "navnet er ikke en almindelig fil"_w.str();
}

} // namespace

std::string beskrivelse(const Udfald& udfald) {
    switch (udfald.art) {
    case Fejlart::Ingen:
        return {};
    case Fejlart::IkkeAlmindeligFil:
        return filartTekst(udfald.filart);
    case Fejlart::IkkeSikret:
        return "filen er gemt, men det kunne ikke sikres, at den er skrevet til disken: "_w.str() +
               ioBeskrivelse(udfald.kode);
    case Fejlart::Mangler:
        return "filen findes ikke"_w.str();
    case Fejlart::IoFejl:
        return "ind- eller udlæsningsfejl: "_w.str() + ioBeskrivelse(udfald.kode);
    case Fejlart::ForKort:
        return "filen er kun på "_w.str() + std::to_string(udfald.stoerrelse) +
               " byte, men en top-ti-fil fylder 1188 byte"_w.str();
    case Fejlart::ForLangtNavn:
        return "række "_w.str() + std::to_string(udfald.post) + " angiver et navn på "_w.str() +
               std::to_string(udfald.laengde) + " tegn, men højst 100 er muligt"_w.str();
    }
    return {};
}

} // namespace vexa::topti
