// Two trainings of seed 2024 as `traen` events, shared by the history and
// class-report tests: 1-brom-1-methylcyclopropan (40 points) right at once,
// 1-chlorcyclopentan (32) right at the second try after the time ran out, so
// 16 of it, and the next "nyt" ends the training (56 of 72, 77.8 %); then
// octan (28) right at once and the name "Ida" entered in the list with time
// left, which cuts the second training short (28 of 28, 100 %).
#pragma once

#include <QByteArray>

namespace vexa::test {

inline const QByteArray ToTraeninger = R"({"event": "nyt"}
{"event": "svar", "tekst": "1-brom-1-methylcyclopropan"}
{"event": "nyt"}
{"event": "svar", "tekst": "1-chlorcylopentan"}
{"event": "tik", "antal": 300}
{"event": "svar", "tekst": "1-chlorcyclopentan"}
{"event": "nyt"}
{"event": "top10_luk"}
{"event": "nyt"}
{"event": "svar", "tekst": "octan"}
{"event": "vis_top10"}
{"event": "top10_navn", "tekst": "Ida"}
)";

} // namespace vexa::test
