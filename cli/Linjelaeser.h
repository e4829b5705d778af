// The one reader of the tool's input lines: standard input cut at its line
// breaks, a line never held beyond a fixed bound, so that one huge line
// cannot take the memory, and a NUL byte never cuts a line short unseen.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vexa::cli {

/// The longest line read: 1 MiB, far more than any record or event needs.
inline constexpr std::size_t MaksLinjelaengde = 1024 * 1024;

struct Inputlinje {
    enum class Fejl { Ingen, ForLang, NulTegn };
    long nummer = 0;
    std::string tekst; ///< without its line break; empty when `fejl` is set
    Fejl fejl = Fejl::Ingen;
};

class Linjelaeser {
  public:
    /// Reads file descriptor `fd` (0 for standard input).
    explicit Linjelaeser(int fd) : fd_(fd) {}

    /// The next line into `linje`; false at the end of the input or when it
    /// could not be read (see `laesefejl`). A line beyond `MaksLinjelaengde`
    /// is read to its end without being kept.
    bool naeste(Inputlinje& linje);
    /// The system's error number when reading failed, otherwise 0.
    int laesefejl() const { return laesefejl_; }

  private:
    bool fyld();

    int fd_;
    std::vector<char> buffer_ = std::vector<char>(64 * 1024);
    std::size_t start_ = 0, slut_ = 0;
    long nummer_ = 0;
    int laesefejl_ = 0;
    bool faerdig_ = false;
};

} // namespace vexa::cli
