/*
 * Passes the core's store calls on to a JavaScript object and answers with "", the sign of no
 * failure.
 */
#include "IndexedDbLager.h"

namespace vexa::web {

using emscripten::val;

std::string IndexedDbLager::tilfoej(std::span<const historik::Lagerlinje> linjer) {
    val ud = val::array();
    for (const historik::Lagerlinje& l : linjer) {
        val post = val::object();
        post.set("tidspunkt", l.tidspunkt);
        post.set("linje", l.linje);
        ud.call<void>("push", post);
    }
    // The browser writes it later; a failure is told by the page then.
    lager_.call<void>("tilfoej", ud);
    return {};
}

std::string IndexedDbLager::gennemgaa(const std::function<void(std::string_view)>& hver) {
    const int antal = lager_.call<int>("antal");
    // The count is taken once. The string made for a line lives only until its `hver` call
    // returns, so a receiver must copy what it keeps of the view.
    for (int i = 0; i < antal; ++i)
        hver(lager_.call<std::string>("linje", i));
    return {};
}

std::string IndexedDbLager::slet() {
    lager_.call<void>("slet");
    return {};
}

} // namespace vexa::web
