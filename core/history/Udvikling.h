// "Min udvikling": the numbers the plots of a student's history show, worked
// out here once so that the program, the page, the printout and the
// teacher's report show the same.
#pragma once

#include "training/Traeningspost.h"

#include "evaluation/Forskelsart.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vexa::historik {

/// The rolling average is taken over this many trainings (the one at hand
/// and those before it).
inline constexpr int GennemsnitOver = 5;
/// The hints "in the last trainings" are counted over this many.
inline constexpr int SidsteTraeninger = 5;

struct Procentpunkt {
    /// The training's place in the history, counted from 1.
    int nummer = 0;
    std::string tidspunkt;
    double procent = 0;
    /// 1, 2 or 4: the level most of its tasks were posed under.
    int niveau = 1;
    /// The mean of this training's percentage and those of up to
    /// `GennemsnitOver` - 1 trainings before it.
    double gennemsnit = 0;
    bool afbrudt = false;
    /// Its level, side groups or class choice changed while it went on.
    bool skiftet = false;
};

/// How often tasks of one kind were named rightly at the first try.
struct Rate {
    /// The class (`Stoftype` 0..10) or the side-group kind (1..13).
    int hvad = 0;
    /// Tasks of that kind that got at least one answer; a task left without
    /// any says nothing about what the student knows.
    int opgaver = 0;
    int rigtigFoersteGang = 0;

    double procent() const { return opgaver > 0 ? rigtigFoersteGang * 100.0 / opgaver : 0.0; }
    friend bool operator==(const Rate&, const Rate&) = default;
};

struct Tipantal {
    NavneTekst tekst;
    int antal = 0;
    friend bool operator==(const Tipantal&, const Tipantal&) = default;
};

/// How often wrong answers made one kind of difference.
struct Forskelsantal {
    Forskelsart art = Forskelsart::Ingen;
    int antal = 0;
    friend bool operator==(const Forskelsantal&, const Forskelsantal&) = default;
};

/// The two ways a task asks, as the numbers below are kept apart by them.
enum class Maade : std::uint8_t { Navngiv, Tegn };
inline constexpr int Maader = 2;
inline Maade MaadeAf(const Opgavepost& o) {
    return o.tegn ? Maade::Tegn : Maade::Navngiv;
}

struct Udvikling {
    /// Every training that could score points, oldest first.
    std::vector<Procentpunkt> procenter;
    /// The classes and side-group kinds that occurred, in their order.
    std::vector<Rate> klasser;
    std::vector<Rate> sidegrupper;
    /// The hints by how often they were earned, the most frequent first,
    /// equal counts in the order they first came: over all trainings, and over
    /// the last `SidsteTraeninger`.
    std::vector<Tipantal> tipsAlle;
    std::vector<Tipantal> tipsSidste;
    int traeninger = 0;
    /// The same rates for the tasks of each way alone (indexed by `Maade`),
    /// and the answered tasks of each.
    std::array<std::vector<Rate>, Maader> klasserPr;
    std::array<std::vector<Rate>, Maader> sidegrupperPr;
    std::array<int, Maader> besvarede{};
    /// The kinds of difference of the wrong answers of each way over all
    /// trainings, the most frequent first, equal counts in the order of
    /// `Forskelsart`; hints of unknown kind are not counted.
    std::array<std::vector<Forskelsantal>, Maader> forskelle;

    /// Both ways occur: the plots keep them apart.
    bool beggeMaader() const { return besvarede[0] > 0 && besvarede[1] > 0; }
};

/// What the wrong answers of `maade` most often were, as a teacher says
/// it: "Dine forkerte navne betegnede oftest en kæde med for mange C (4 af
/// 9 gange)", "Dine forkerte tegninger viste oftest …"; empty when no kind is
/// known.
NavneTekst Forskelssaetning(const Udvikling& u, Maade maade);

/// The numbers built a training at a time, oldest first, so that a history
/// is never held whole in memory: the page reads its trainings one by one.
class Udviklingsbygger {
  public:
    Udviklingsbygger();
    void tilfoej(const Traeningspost& post);
    Udvikling resultat() const;

  private:
    Udvikling u_;
    std::vector<Rate> klasser_;
    std::vector<Rate> sidegrupper_;
    std::array<std::vector<Rate>, Maader> klasserPr_;
    std::array<std::vector<Rate>, Maader> sidegrupperPr_;
    std::array<std::array<int, Forskelsarter>, Maader> forskelle_{};
    /// The hints of the last `SidsteTraeninger` trainings, oldest first.
    std::deque<std::vector<Tip>> sidsteTips_;
};

Udvikling LavUdvikling(const std::vector<Traeningspost>& traeninger);

/// The class's name as the plots write it, "Alkaner" .. "Estere"
/// (Windows-1252).
NavneTekst Klassenavn(int klasse);
/// The side-group kind's name with a capital, "Brom" .. "Amino".
NavneTekst Sidegruppenavn(int kode);

} // namespace vexa::historik
