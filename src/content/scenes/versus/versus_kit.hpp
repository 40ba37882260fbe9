// What the scenes of the challenge mode and of Wi-Fi play share.
#pragma once

#include "content/scenes/table/table_parts.hpp"
#include "content/widgets/page.hpp"
#include "online/versus/match_panels.hpp"

#include <array>

namespace snooker::versus {

/// A hidden page, one of several under `panels`.
widgets::Page addPanel(Object& panels, std::string name, std::string title);

/// The match's options, which lead on to `lobby`. `onNext` is called as well.
widgets::Page addCreatePanel(Object& panels, Object& lobby, bool withReds, Handlers onNext = {});

struct Lobby {
    widgets::Page page;
    LobbyMenuScript& script;
    std::array<Ref<Text>, 2> names;  ///< By side.
    Text& note;                      ///< The line under the terms.
    Button& start;
};

/// The two players, the terms, and Start.
Lobby addLobby(Object& panels, std::string title, const std::array<const char*, 2>& roles,
               Handler onStart);

/// The way out of a frame, where the other tables have their pause button.
void addLeaveButton(const DisplayParts& display, Handlers onClick);

}  // namespace snooker::versus
