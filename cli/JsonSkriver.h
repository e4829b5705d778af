// Writes JSON straight into a buffer: one object per line, no document built
// in between. The buffer goes to standard output in large pieces.
#pragma once

#include "state/Stofpost.h"
#include "state/Tekst.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace vexa::cli {

class JsonSkriver {
  public:
    explicit JsonSkriver(std::FILE* ud = stdout) : ud_(ud) {}
    JsonSkriver(const JsonSkriver&) = delete;
    JsonSkriver& operator=(const JsonSkriver&) = delete;
    ~JsonSkriver() { toem(); }

    void begyndObjekt() {
        komma();
        buffer_ += '{';
        behoverKomma_ = false;
    }
    void slutObjekt() {
        buffer_ += '}';
        behoverKomma_ = true;
    }
    void begyndListe() {
        komma();
        buffer_ += '[';
        behoverKomma_ = false;
    }
    void slutListe() {
        buffer_ += ']';
        behoverKomma_ = true;
    }
    /// The key of the next member of the open object.
    void noegle(std::string_view navn);

    void tal(std::int64_t v);
    void sandhed(bool v);
    /// JSON's null: a value that is not there.
    void intet() {
        komma();
        buffer_ += "null";
    }
    /// A Windows-1252 text, written as a UTF-8 JSON string.
    void tekst(std::string_view cp1252);
    template <std::size_t N> void tekst(const Tekst<N>& t) { tekst(t.bytes()); }
    /// A text that already is UTF-8.
    void utf8(std::string_view t);

    /// The compound record as the core's one writer writes it.
    void stof(const Stofpost& s);

    // A member of the open object: its key and its value in one call.
    void talFelt(std::string_view navn, std::int64_t v) {
        noegle(navn);
        tal(v);
    }
    void sandhedFelt(std::string_view navn, bool v) {
        noegle(navn);
        sandhed(v);
    }
    template <std::size_t N> void tekstFelt(std::string_view navn, const Tekst<N>& t) {
        noegle(navn);
        tekst(t.bytes());
    }
    void tekstFelt(std::string_view navn, std::string_view cp1252) {
        noegle(navn);
        tekst(cp1252);
    }
    void utf8Felt(std::string_view navn, std::string_view t) {
        noegle(navn);
        utf8(t);
    }
    void stofFelt(std::string_view navn, const Stofpost& s) {
        noegle(navn);
        stof(s);
    }
    /// A member that the front end may not show: `skrivVaerdi()` writes its
    /// value when `vist`, otherwise it is JSON's null.
    template <class Skriv>
    void feltEllerNull(std::string_view navn, bool vist, Skriv&& skrivVaerdi) {
        noegle(navn);
        if (vist)
            skrivVaerdi();
        else
            intet();
    }

    /// Ends the line; the buffer is written out when it has grown large.
    void linjeslut();
    void toem();

  private:
    void komma() {
        if (behoverKomma_)
            buffer_ += ',';
        behoverKomma_ = true;
    }
    void escape(unsigned char c);

    std::FILE* ud_;
    std::string buffer_;
    bool behoverKomma_ = false;
};

} // namespace vexa::cli
