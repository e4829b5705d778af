/*
 * Reads a file descriptor block by block into a fixed buffer and hands the bytes out one line at a
 * time. The unread bytes lie between start_ and slut_; when the two meet, naeste calls fyld, so a
 * line may be joined from several blocks. Once a read ends or fails, faerdig_ stays set and the
 * descriptor is not read again.
 */
#include "Linjelaeser.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace vexa::cli {

bool Linjelaeser::fyld() {
    if (faerdig_)
        return false;
    // What is there, not a full buffer: a program that writes a line and
    // waits for the answer gets it at once.
    ssize_t n;
    do
        n = ::read(fd_, buffer_.data(), buffer_.size());
    while (n < 0 && errno == EINTR);
    start_ = 0;
    slut_ = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (n <= 0) {
        faerdig_ = true;
        laesefejl_ = n < 0 ? errno : 0;
        return false;
    }
    return true;
}

bool Linjelaeser::naeste(Inputlinje& linje) {
    linje.tekst.clear();
    linje.fejl = Inputlinje::Fejl::Ingen;
    bool noget = false;
    for (;;) {
        if (start_ == slut_ && !fyld())
            break;
        noget = true;
        const char* fra = buffer_.data() + start_;
        const std::size_t antal = slut_ - start_;
        const auto* skift = static_cast<const char*>(std::memchr(fra, '\n', antal));
        const std::size_t stykke = skift != nullptr ? static_cast<std::size_t>(skift - fra) : antal;
        // Clearing tekst brings its size back to 0, so without this test a later piece of a line
        // already found too long would be kept as if the line began there.
        if (linje.fejl != Inputlinje::Fejl::ForLang) {
            // A line of exactly 1048576 bytes still passes; one byte more sets ForLang.
            if (linje.tekst.size() + stykke > MaksLinjelaengde) {
                linje.fejl = Inputlinje::Fejl::ForLang;
                linje.tekst.clear();
                linje.tekst.shrink_to_fit();
            } else {
                if (std::memchr(fra, '\0', stykke) != nullptr)
                    linje.fejl = Inputlinje::Fejl::NulTegn;
                linje.tekst.append(fra, stykke);
            }
        }
        start_ += stykke;
        if (skift != nullptr) {
            ++start_;
            break;
        }
    }
    if (!noget)
        return false;
    linje.nummer = ++nummer_;
    if (linje.fejl != Inputlinje::Fejl::Ingen)
        linje.tekst.clear();
    return true;
}

} // namespace vexa::cli
