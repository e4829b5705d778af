// The page's store of the history: the browser's IndexedDB, one record per
// training, through the page's object (historik.js) that keeps a copy of the
// records in JavaScript for the core to read a line at a time. Each training
// is written in a transaction of its own, so two tabs lose nothing, and one
// tab's "Slet min historik" deletes the trainings its question counted: it is
// not undone by another tab that writes next, and it keeps a training that
// tab ended while the question was open.
#pragma once

#include "history/Historiklager.h"

#include <emscripten/val.h>

namespace vexa::web {

class IndexedDbLager final : public historik::Historiklager {
  public:
    /// `lager` is the page's object: {antal(), linje(i), tilfoej([{tidspunkt,
    /// linje}]), slet()}.
    explicit IndexedDbLager(emscripten::val lager) : lager_(std::move(lager)) {}

    std::string tilfoej(std::span<const historik::Lagerlinje> linjer) override;
    std::string gennemgaa(const std::function<void(std::string_view)>& hver) override;
    std::string slet() override;

  private:
    emscripten::val lager_;
};

} // namespace vexa::web
