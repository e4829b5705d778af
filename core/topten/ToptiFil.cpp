#include "ToptiFil.h"

#include "state/Windows1252.h"

#include <cerrno>
#include <fstream>
#include <random>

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

/// The reason the last failed stream operation left in errno, where the
/// library set one.
std::error_code sidsteFejl() {
    const int nr = errno;
    return nr != 0 ? std::error_code(nr, std::generic_category())
                   : std::make_error_code(std::errc::io_error);
}

/// A name for the temporary file next to `maal` that does not exist yet.
fs::path midlertidigtNavn(const fs::path& maal) {
    std::random_device kilde;
    std::uniform_int_distribution<unsigned long long> tal;
    static constexpr char hex[] = "0123456789abcdef";
    for (;;) {
        auto v = tal(kilde);
        std::string endelse = ".tmp-";
        for (int i = 0; i < 16; ++i, v >>= 4)
            endelse += hex[v & 0xFu];
        fs::path kandidat = maal;
        kandidat += endelse;
        std::error_code ec;
        if (!fs::exists(kandidat, ec) && !ec)
            return kandidat;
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
    std::error_code ec;
    const auto status = fs::status(fil, ec);
    if (status.type() == fs::file_type::not_found) {
        Udfald u;
        u.art = Fejlart::Mangler;
        return u;
    }
    if (fs::is_directory(status))
        return ioFejl(std::make_error_code(std::errc::is_a_directory));

    errno = 0;
    std::ifstream ind(fil, std::ios::binary); // read access is all that opening needs
    if (!ind)
        return ioFejl(sidsteFejl());
    FilIndhold bytes{};
    ind.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto laest = static_cast<std::size_t>(ind.gcount());
    if (ind.bad())
        return ioFejl(sidsteFejl());
    return fraBytes(std::span<const unsigned char>(bytes.data(), laest), tabel);
}

Udfald gem(const fs::path& fil, const ToptiTabel& tabel) {
    std::error_code ec;
    // Save through a symbolic link into the file it names, not over the link.
    fs::path maal = fil;
    if (fs::is_symlink(fs::symlink_status(fil, ec))) {
        maal = fs::weakly_canonical(fil, ec);
        if (ec)
            return ioFejl(ec);
    }

    const auto status = fs::status(maal, ec);
    const bool fandtes = fs::exists(status);
    if (fandtes) {
        if (!fs::is_regular_file(status))
            return ioFejl(std::make_error_code(fs::is_directory(status)
                                                   ? std::errc::is_a_directory
                                                   : std::errc::invalid_argument));
        // Renaming would replace a write-protected file as easily as any
        // other; opening it for update (which neither creates nor truncates)
        // asks the system whether it may be written.
        errno = 0;
        std::fstream proeve(maal, std::ios::in | std::ios::out | std::ios::binary);
        if (!proeve)
            return ioFejl(sidsteFejl());
    }

    const fs::path midlertidig = midlertidigtNavn(maal);
    const auto bytes = tilBytes(tabel);
    {
        errno = 0;
        std::ofstream ud(midlertidig, std::ios::binary | std::ios::trunc);
        if (!ud)
            return ioFejl(sidsteFejl());
        ud.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
        ud.flush();
        bool godt = ud.good();
        auto kode = godt ? std::error_code() : sidsteFejl();
        ud.close();
        if (godt && ud.fail()) {
            godt = false;
            kode = sidsteFejl();
        }
        if (!godt) {
            fs::remove(midlertidig, ec);
            return ioFejl(kode);
        }
    }
    if (fandtes) // keep the old file's permissions
        fs::permissions(midlertidig, status.permissions(), ec);

    fs::rename(midlertidig, maal, ec);
    if (ec) {
        std::error_code ignoreret;
        fs::remove(midlertidig, ignoreret);
        return ioFejl(ec);
    }
    return {};
}

namespace {

std::string ioBeskrivelse(std::error_code kode) {
    const auto er = [&kode](std::errc e) { return kode == std::make_error_condition(e); };
    if (er(std::errc::permission_denied) || er(std::errc::operation_not_permitted))
        return "adgang nægtet"_w.str();
    if (er(std::errc::no_space_on_device))
        return "disken er fuld"_w.str();
    if (er(std::errc::read_only_file_system))
        return "drevet er skrivebeskyttet"_w.str();
    if (er(std::errc::is_a_directory))
        return "navnet er et bibliotek, ikke en fil"_w.str();
    if (er(std::errc::no_such_file_or_directory))
        return "biblioteket findes ikke"_w.str();
    return fraUtf8(kode.message());
}

} // namespace

std::string beskrivelse(const Udfald& udfald) {
    switch (udfald.art) {
    case Fejlart::Ingen:
        return {};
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
