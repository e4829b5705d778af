/*
 * Builds JSON text piece by piece in buffer_ and sends it to ud_ in larger portions. Each key and
 * value begins with komma, and behoverKomma_ is cleared after a key and at the end of a line so
 * that what follows gets no comma. Text comes in through tekst as Windows-1252 or through utf8,
 * and both share escape for the ASCII part.
 */
#include "JsonSkriver.h"

#include "codec/Stofjson.h"
#include "state/Windows1252.h"

#include <charconv>

namespace vexa::cli {

void JsonSkriver::noegle(std::string_view navn) {
    komma();
    buffer_ += '"';
    buffer_ += navn; // keys are plain ASCII names
    buffer_ += "\":";
    behoverKomma_ = false;
}

void JsonSkriver::tal(std::int64_t v) {
    komma();
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error can be ignored.
    char cifre[24];
    const auto [slut, fejl] = std::to_chars(cifre, cifre + sizeof cifre, v);
    (void)fejl;
    buffer_.append(cifre, slut);
}

void JsonSkriver::sandhed(bool v) {
    komma();
    buffer_ += v ? "true" : "false";
}

void JsonSkriver::escape(unsigned char c) {
    switch (c) {
    case '"':
        buffer_ += "\\\"";
        return;
    case '\\':
        buffer_ += "\\\\";
        return;
    case '\n':
        buffer_ += "\\n";
        return;
    case '\r':
        buffer_ += "\\r";
        return;
    case '\t':
        buffer_ += "\\t";
        return;
    default:
        break;
    }
    if (c < 0x20) {
        static constexpr char hex[] = "0123456789abcdef";
        buffer_ += "\\u00";
        buffer_ += hex[c >> 4];
        buffer_ += hex[c & 15];
        return;
    }
    buffer_ += static_cast<char>(c);
}

void JsonSkriver::tekst(std::string_view cp1252) {
    komma();
    buffer_ += '"';
    for (const char tegn : cp1252) {
        const auto c = static_cast<unsigned char>(tegn);
        // Bytes from 0x80 up can be converted singly because Windows-1252 has one byte per
        // character: 0xE6 becomes the two bytes 0xC3 0xA6.
        if (c < 0x80)
            escape(c);
        else
            buffer_ += tilUtf8(std::string_view(&tegn, 1));
    }
    buffer_ += '"';
}

void JsonSkriver::utf8(std::string_view t) {
    komma();
    buffer_ += '"';
    for (const char tegn : t) {
        const auto c = static_cast<unsigned char>(tegn);
        // Bytes from 0x80 up are parts of longer UTF-8 sequences and are copied untouched, so the
        // text must already be valid UTF-8.
        if (c < 0x80)
            escape(c);
        else
            buffer_ += tegn;
    }
    buffer_ += '"';
}

void JsonSkriver::stof(const Stofpost& s) {
    komma();
    buffer_ += stofjson::TilJson(s).dump();
}

void JsonSkriver::linjeslut() {
    buffer_ += '\n';
    behoverKomma_ = false;
    // Checked only at a line's end, so a portion sent from here, once 65536 bytes are reached,
    // ends with a whole line. Anything less waits for a later call of toem.
    if (buffer_.size() >= 1 << 16)
        toem();
}

void JsonSkriver::toem() {
    if (!buffer_.empty())
        std::fwrite(buffer_.data(), 1, buffer_.size(), ud_);
    buffer_.clear();
    std::fflush(ud_);
}

} // namespace vexa::cli
