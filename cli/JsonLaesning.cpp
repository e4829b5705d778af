/*
 * Builds a JSON value from one line through the SAX interface of nlohmann::json, so that limits
 * apply while the text is being parsed. The parser calls Bygger for each value, key and bracket;
 * on a fault the reason is kept in fejl_ and false stops the parse. stak_ holds the objects and
 * arrays still open and naeste_ the member a key has just named, which together tell saet where a
 * value belongs. LaesJson wraps this into a value or a message.
 */
#include "JsonLaesning.h"

#include "state/Utf8.h"

#include <vector>

namespace vexa::cli {

namespace {

using Json = nlohmann::json;

constexpr std::size_t MaksDybde = 1024;

// Builds the value as the parser reads it, and stops it at a fault the
// parser itself lets through.
class Bygger final : public nlohmann::json_sax<Json> {
  public:
    explicit Bygger(Json& rod) : rod_(rod) {}

    const std::string& fejl() const { return fejl_; }

    bool null() override { return saet(nullptr) != nullptr; }
    bool boolean(bool v) override { return saet(v) != nullptr; }
    bool number_integer(number_integer_t v) override { return saet(v) != nullptr; }
    bool number_unsigned(number_unsigned_t v) override { return saet(v) != nullptr; }
    bool number_float(number_float_t v, const string_t& tekst) override {
        // A written zero such as 0.0 is accepted, but 1e-400 also arrives as 0 and is refused,
        // since its digits show that it was not zero.
        if (v == 0 && forSmaa(tekst)) {
            fejl_ = "number underflow parsing '" + tekst + "'";
            return false;
        }
        return saet(v) != nullptr;
    }
    bool string(string_t& v) override { return saet(std::move(v)) != nullptr; }
    bool binary(binary_t&) override { return false; } // JSON text holds none
    bool start_object(std::size_t) override { return aabn(Json::object()); }
    bool key(string_t& navn) override {
        // operator[] returns the existing member for a repeated key, so the later value replaces
        // the earlier: {"a":1,"a":2} ends with 2.
        naeste_ = &(*stak_.back())[navn];
        return true;
    }
    bool end_object() override {
        stak_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return aabn(Json::array()); }
    bool end_array() override {
        stak_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& fejl) override {
        // "[json.exception.parse_error.101] parse error at line 1, column 5:
        // what" becomes "what at character 5".
        std::string grund = fejl.what();
        // Both cuts are made only when the expected prefix is there, so a message of another shape
        // is kept as it is.
        if (const auto slut = grund.find("] ");
            grund.starts_with("[json.exception.") && slut != std::string::npos)
            grund.erase(0, slut + 2);
        if (const auto kolon = grund.find(": ");
            grund.starts_with("parse error") && kolon != std::string::npos)
            grund.erase(0, kolon + 2);
        fejl_ = GyldigUtf8(grund) + " at character " + std::to_string(position);
        return false;
    }

  private:
    // A number written with a digit other than 0 before its exponent that
    // still became 0 was too small for a double.
    static bool forSmaa(const std::string& tekst) {
        // Stops at the exponent because its digits do not make a number differ from zero: 0e5 is a
        // true zero and gives false, while 0.01e-400 gives true at the 1.
        for (const char c : tekst) {
            if (c == 'e' || c == 'E')
                break;
            if (c >= '1' && c <= '9')
                return true;
        }
        return false;
    }

    // Places the value as the root, at the end of the innermost array or in the member named last,
    // and returns its address there, so that aabn can push a new container in its final place.
    Json* saet(Json v) {
        if (stak_.empty()) {
            rod_ = std::move(v);
            return &rod_;
        }
        Json& forael = *stak_.back();
        if (forael.is_array()) {
            forael.push_back(std::move(v));
            return &forael.back();
        }
        *naeste_ = std::move(v);
        return naeste_;
    }

    bool aabn(Json tom) {
        // Tested before the container is made: with 1023 open the 1024th is still accepted, and
        // the next is refused.
        if (stak_.size() >= MaksDybde) {
            fejl_ = "too deeply nested document";
            return false;
        }
        stak_.push_back(saet(std::move(tom)));
        return true;
    }

    Json& rod_;
    // Pointers into the value under construction. They stay valid because values go only into the
    // innermost open container: an array can grow, and so move its elements, only after a child
    // open inside it has been popped.
    std::vector<Json*> stak_;
    Json* naeste_ = nullptr;
    std::string fejl_;
};

} // namespace

std::string LaesJson(std::string_view linje, Json& ud) {
    ud = Json();
    Bygger bygger(ud);
    if (Json::sax_parse(linje, &bygger))
        return {};
    // Drops the half-built value, so that a caller gets null and not a fragment after a fault.
    ud = Json();
    return "not valid JSON (" + bygger.fejl() + ")";
}

// A member holding null still gives a pointer, to a null value, so it does not count as missing.
// The pointer leads into objekt and must not outlive it.
const Json* Felt(const Json& objekt, const char* navn) {
    const auto it = objekt.find(navn);
    return it == objekt.end() ? nullptr : &*it;
}

} // namespace vexa::cli
