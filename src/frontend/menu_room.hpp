// The room behind the menus: it opens the first overlay and plays the music.
#pragma once

#include "engine/render/material.hpp"
#include "shared/game.hpp"

#include <string_view>

namespace snooker {

/// The object of the menu room that has the music's AudioSource.
inline constexpr std::string_view kMusicObject = "Camera0";

class LoadMenu : public Component {
public:
    Texture TableTex;
    Material TableMat;

    void OnAdClick();

    void onEnable() override;
    void onStart() override;

private:
    Routine openFirstOverlay();
};

/// Starts the AudioSource of its object, if the music is on.
class SoundScript : public Component {
public:
    void onStart() override;
};

}  // namespace snooker
