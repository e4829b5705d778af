/*
 * Collects each JSON value as one compact line and writes the buffer out once it holds 65,536
 * bytes or more.
 */
#include "Jsonlinjer.h"

namespace vexa::cli {

void Jsonlinjer::skriv(const UdJson& linje) {
    buffer_ += linje.dump(-1, ' ', false, UdJson::error_handler_t::replace);
    buffer_ += '\n';
    if (buffer_.size() >= 1 << 16)
        toem();
}

void Jsonlinjer::toem() {
    if (!buffer_.empty())
        std::fwrite(buffer_.data(), 1, buffer_.size(), ud_);
    buffer_.clear();
    std::fflush(ud_);
}

} // namespace vexa::cli
