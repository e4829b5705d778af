// The tool's output: one JSON value a line, written by nlohmann-json and
// handed to the output in large pieces, so that 100,000 lines do not make
// 100,000 writes.
#pragma once

#include "state/Tekst.h"
#include "state/Windows1252.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <string_view>

namespace vexa::cli {

using UdJson = nlohmann::ordered_json;

class Jsonlinjer {
  public:
    explicit Jsonlinjer(std::FILE* ud = stdout) : ud_(ud) {}
    Jsonlinjer(const Jsonlinjer&) = delete;
    Jsonlinjer& operator=(const Jsonlinjer&) = delete;
    ~Jsonlinjer() { toem(); }

    /// `linje` on a line of its own; written out when the buffer has grown
    /// large. A byte that is not UTF-8 becomes U+FFFD.
    void skriv(const UdJson& linje);
    /// Writes out what is buffered.
    void toem();

  private:
    std::FILE* ud_;
    std::string buffer_;
};

/// A Windows-1252 text as a JSON string.
inline UdJson Tekstvaerdi(std::string_view cp1252) {
    return tilUtf8(cp1252);
}
template <std::size_t N> UdJson Tekstvaerdi(const Tekst<N>& t) {
    return tilUtf8(t.bytes());
}

} // namespace vexa::cli
