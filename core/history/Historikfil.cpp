/*
 * Moves history between files on disk and the parser, the importer and the store. LaesFil takes a
 * file whole through laesAlt and parses it, while IndlaesFil hands it line by line to an
 * Indlaesning, which does the adding and words the outcome. Both check the file's kind before
 * opening it and report trouble as a topti::Udfald or a sentence made from one. SidenAf picks a
 * free name, and FlytTilSide checks once more that it is free before renaming.
 */
#include "Historikfil.h"

#include <fstream>
#include <span>
#include <sstream>
#include <system_error>

namespace vexa::historik {

namespace fs = std::filesystem;

namespace {

/// The whole file, or what kept it from being read.
topti::Udfald laesAlt(const fs::path& fil, std::string& indhold) {
    topti::Udfald u;
    std::error_code ec;
    const fs::file_status status = fs::status(fil, ec);
    if (!fs::exists(status)) {
        u.art = topti::Fejlart::Mangler;
        return u;
    }
    // A FIFO or a device would keep the reader waiting, or never end.
    if (!fs::is_regular_file(status)) {
        u.art = topti::Fejlart::IkkeAlmindeligFil;
        u.filart = fs::is_directory(status) ? topti::Filart::Bibliotek : topti::Filart::Anden;
        return u;
    }
    std::ifstream ind(fil, std::ios::binary);
    if (ind) {
        // In one piece: a history at its bound is a few megabytes.
        std::ostringstream alt;
        // An empty file sets failbit on alt, not on ind, so it passes the check below with indhold
        // empty.
        alt << ind.rdbuf();
        indhold = std::move(alt).str();
    }
    if (!ind && !ind.eof()) {
        u.art = topti::Fejlart::IoFejl;
        u.kode = std::make_error_code(std::errc::io_error);
        if (errno != 0)
            u.kode = std::error_code(errno, std::generic_category());
    }
    return u;
}

} // namespace

Filresultat LaesFil(const fs::path& fil) {
    Filresultat r;
    std::string indhold;
    r.io = laesAlt(fil, indhold);
    if (r.io.art == topti::Fejlart::Mangler)
        r.io = {};
    else if (r.io.ok())
        r.laest = Laes(indhold);
    return r;
}

topti::Udfald SkrivFil(const fs::path& fil, std::string_view indhold) {
    return topti::gemBytes(
        fil, std::span(reinterpret_cast<const unsigned char*>(indhold.data()), indhold.size()));
}

Indlaesning::Udfald IndlaesFil(Historiklager& lager, const fs::path& fil) {
    Indlaesning ind(lager);
    topti::Udfald u;
    std::error_code ec;
    const fs::file_status status = fs::status(fil, ec);
    if (!fs::exists(status)) {
        u.art = topti::Fejlart::Mangler;
        return ind.afbryd(topti::beskrivelse(u));
    }
    // A FIFO or a device would keep the reader waiting, or never end.
    if (!fs::is_regular_file(status)) {
        u.art = topti::Fejlart::IkkeAlmindeligFil;
        u.filart = fs::is_directory(status) ? topti::Filart::Bibliotek : topti::Filart::Anden;
        return ind.afbryd(topti::beskrivelse(u));
    }
    std::ifstream fra(fil, std::ios::binary);
    std::string linje;
    // getline cuts only the line feed, so a line of a CRLF file can arrive with its carriage
    // return. A false from linje means the reason is already held in ind, and afslut below returns
    // it.
    while (std::getline(fra, linje))
        if (!ind.linje(linje))
            break;
    if (fra.bad()) {
        u.art = topti::Fejlart::IoFejl;
        u.kode = std::make_error_code(std::errc::io_error);
        return ind.afbryd(topti::beskrivelse(u));
    }
    return ind.afslut();
}

fs::path SidenAf(const fs::path& fil) {
    std::error_code ec;
    fs::path til = fil;
    til += ".fremmed";
    // symlink_status does not follow links, so a dangling link also counts as taken. With
    // a.txt.fremmed and a.txt.fremmed-2 present, the result is a.txt.fremmed-3.
    for (int n = 2; fs::exists(fs::symlink_status(til, ec)); ++n) {
        til = fil;
        til += ".fremmed-" + std::to_string(n);
    }
    return til;
}

topti::Udfald FlytTilSide(const fs::path& fil, const fs::path& til) {
    topti::Udfald u;
    std::error_code ec;
    // On POSIX a rename silently replaces an existing target, hence the look at til first.
    if (fs::exists(fs::symlink_status(til, ec))) {
        u.art = topti::Fejlart::IoFejl;
        u.kode = std::make_error_code(std::errc::file_exists);
        return u;
    }
    fs::rename(fil, til, ec);
    if (ec) {
        u.art = topti::Fejlart::IoFejl;
        u.kode = ec;
    }
    return u;
}

std::string Beskrivelse(const Filresultat& r) {
    if (!r.io.ok())
        return topti::beskrivelse(r.io);
    return Beskrivelse(r.laest);
}

} // namespace vexa::historik
