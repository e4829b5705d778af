#include "Tegnekommando.h"

#include "Tilvalg.h"
#include "state/Utf8.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace vexa::cli {

namespace {

const char* const Tegneprogram = "vexanomi-cli-tegning";

/// The folder of the running tool, from the kernel's link to its file; empty
/// when it cannot be read.
std::string egenMappe() {
    std::vector<char> sti(4096);
    const ssize_t n = readlink("/proc/self/exe", sti.data(), sti.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= sti.size())
        return {};
    std::string s(sti.data(), static_cast<std::size_t>(n));
    const auto skel = s.rfind('/');
    return skel == std::string::npos ? std::string() : s.substr(0, skel);
}

} // namespace

int KoerTegnekommando(std::span<const std::string> argumenter) {
    // Beside the tool in a build folder; in its own folder under libexec
    // once installed, where it stays out of the users' PATH.
    std::vector<std::string> steder;
    if (const std::string mappe = egenMappe(); !mappe.empty())
        steder.push_back(mappe + "/" + Tegneprogram);
    steder.push_back(std::string(VEXANOMI_TEGNER_MAPPE) + "/" + Tegneprogram);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(Tegneprogram));
    for (const std::string& a : argumenter)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int fejl = ENOENT;
    for (const std::string& sti : steder) {
        std::fflush(nullptr);
        execv(sti.c_str(), argv.data());
        fejl = errno; // only reached when the program could not be started
    }
    Skriv(stderr, "vexanomi-cli: " + GyldigUtf8(argumenter.front()) +
                      " needs the drawing program " + Tegneprogram + ", which cannot be started (" +
                      std::strerror(fejl) + "); looked in:\n");
    for (const std::string& sti : steder)
        Skriv(stderr, "  " + GyldigUtf8(sti) + "\n");
    return UdfaldForkertTilvalg;
}

} // namespace vexa::cli
