#include "modes/tournament_draw.hpp"

#include "engine/core/random.hpp"
#include "shared/game.hpp"
#include "shared/keys.hpp"
#include "shared/tournament.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

namespace snooker {
namespace {

using Names = std::span<const char* const>;

constexpr std::array AIPlayers_Easy{
    "Barney Pell",  "Dot Marlowe",  "Ollie Finch", "Mina Tandel",   "Sid Hobday",   "Pia Lindqvar",
    "Nobby Crake",  "Tess Wicken",  "Jun Arakida", "Wilf Pargeter", "Rosa Quintel", "Archie Dunmow",
    "Lena Vossler", "Kofi Adjeman", "Milo Brandt", "Edie Larkham"};
constexpr std::array AIPlayers_Medium{
    "Callum Rudge", "Ines Valcor",   "Tariq Senna",  "Maeve Dorrity",
    "Piet Haldorn", "Yuna Moriko",   "Rafe Colley",  "Nadia Orlenko",
    "Emeka Dunbar", "Sofia Tarrant", "Lars Ekwall",  "Priya Nandel",
    "Owen Penhale", "Carla Benedet", "Anton Resnik", "Freya Stroud"};
constexpr std::array AIPlayers_Hard{
    "Victor Ashdown", "Helena Crowle", "Magnus Thorley", "Lian Weshu", "Conrad Vale",
    "Isolde Marrack", "Dario Falcane", "Ruth Kestrel",   "Silas Wray", "Amara Locke"};

struct Level {
    Names names;
    int slots;
};
constexpr std::array<Level, 3> kLevels{
    {{AIPlayers_Easy, 13}, {AIPlayers_Medium, 10}, {AIPlayers_Hard, 8}}};

/// The lowest and highest score of each round. They rise, so those who went on mostly stay ahead.
constexpr std::array<std::pair<int, int>, 5> kScores{
    {{2, 31}, {1, 47}, {2, 86}, {67, 87}, {88, 119}}};

/// Each kind of tournament has a field of its own, so that a look at the bracket of one leaves the
/// other as it stands.
const keys::Numbered<std::string>& slotPlayer() {
    return isOn(keys::ProTournament) ? keys::ProSlotPlayer : keys::SlotPlayer;
}

const keys::Numbered<int>& slotScore() {
    return isOn(keys::ProTournament) ? keys::ProSlotScore : keys::SlotScore;
}

const keys::Int& drawnRound() {
    return isOn(keys::ProTournament) ? keys::PDrawnRound : keys::DrawnRound;
}

std::vector<const char*> reshuffle(Names names) {
    std::vector shuffled(names.begin(), names.end());
    const int last = static_cast<int>(shuffled.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        std::iter_swap(shuffled.begin() + i, shuffled.begin() + rng().integer(i, last));
    }
    return shuffled;
}

std::vector<int> allSlots() {
    std::vector<int> slots(kTournamentSlots);
    std::iota(slots.begin(), slots.end(), 0);
    return slots;
}

void drawScores(const std::vector<int>& slots, int round) {
    const auto [low, high] = kScores.at(static_cast<std::size_t>(round));
    for (const int slot : slots) store().set(slotScore()[slot], rng().integer(low, high));
}

/// The player stays first, so he never meets himself.
void rankOpponents(std::vector<int>& slots) {
    std::ranges::stable_sort(slots.begin() + 1, slots.end(), std::greater{},
                             [](int slot) { return store().get(slotScore()[slot]); });
}

/// Also names the next opponent in the store, and gives the computer his level.
RoundDraw getAllData(const std::vector<int>& slots) {
    std::vector names{store().get(keys::ProfileName)};
    for (const int slot : std::span(slots).subspan(1)) {
        const std::string entry = store().get(slotPlayer()[slot]);
        names.push_back(entry.substr(0, entry.find('|')));
    }
    store().set(keys::AIName, names[1]);
    store().set(keys::CurrentAI, store().get(slotPlayer()[slots[1]]));
    return {std::move(names), slots[1]};
}

/// Those still in a later round, the player first and then by their scores. The round is drawn at
/// the first look, so that the bracket looks the same when it is opened again; who is out stays
/// out.
std::vector<int> stillIn(int round) {
    std::vector<int> slots = allSlots();
    rankOpponents(slots);
    const auto out = slots.begin() + static_cast<std::ptrdiff_t>(slots.size() >> round);
    if (store().get(drawnRound()) != round) {
        std::for_each(out, slots.end(), knockOut);
        drawScores({slots.begin(), out}, round);
        store().set(drawnRound(), round);
    }
    slots.erase(out, slots.end());
    // Equal scores keep the order of the slots, at every look.
    std::sort(slots.begin() + 1, slots.end());
    rankOpponents(slots);
    return slots;
}

}  // namespace

RoundDraw insertData() {
    int slot = 0;
    store().set(slotPlayer()[slot++], store().get(keys::ProfileName));
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        std::vector<const char*> names = reshuffle(kLevels[level].names);
        names.resize(static_cast<std::size_t>(kLevels[level].slots));
        for (const char* name : names) {
            store().set(slotPlayer()[slot++], fmt::format("{}|{}", name, level));
        }
    }
    // Even when a first round was begun and left, as that may have been the other kind's.
    drawScores(allSlots(), 0);
    store().set(drawnRound(), 0);
    return getAllData(allSlots());
}

RoundDraw updateData(int round) {
    return getAllData(stillIn(round));
}

void knockOut(int slot) {
    store().zero(slotScore()[slot]);
}

void winRound() {
    const int round = store().get(roundKey());
    // The first round's opponent stands in the first slot after the player.
    knockOut(round > 0 ? stillIn(round)[1] : 1);
    store().add(roundKey(), 1);
}

}  // namespace snooker
