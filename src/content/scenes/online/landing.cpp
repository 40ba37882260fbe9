/*
 * Lays a dark panel that blocks touches over the main menu, and hides the menu beneath it. Two
 * teaser cards are built with starting texts, and their flags, headlines and score are then handed
 * to LoadMain, which is added once those parts exist. The social button also gets a wave clip,
 * stored under a name for later play.
 */
#include "content/scenes/online/landing.hpp"

#include "content/art/sounds.hpp"
#include "content/widgets/page.hpp"
#include "frontend/landing_panel.hpp"

namespace snooker {

using namespace widgets;

namespace {

struct Teaser {
    Image& flag;
    Text& headline;
    Object& card;
};

Teaser addTeaser(Object& parent, std::string title, Icon glyph, std::string headline) {
    // The icon and the flag share this frame, with the icon added first. It ends at 24 + 80 = 104,
    // which leaves 24 before the texts at 128.
    const Placement frame = at::left({24, 0}, {80, 58});
    Object& card = panel(parent, "Teaser", at::size(400, 124));
    icon(card, glyph, 44, theme::Quiet, frame);
    label(card, "TeaserTitle", std::move(title), theme::Caption.colored(theme::Accent),
          at::topBand(20, {128, 18, 16, 0}));
    return {flag(card, "Flag", frame),
            label(card, "Headline", std::move(headline), theme::Heading.sized(26),
                  at::topBand(38, {128, 38, 16, 0})),
            card};
}

// The first two keys hold the same pose, so the button rests for half a second. It then swings by
// 12 one way, 12 the other and 6 again, and the last key, with neither turn nor scale, brings it
// to rest at 1.25 seconds.
AnimationClip wave() {
    constexpr float kSwing = 12;
    return {.keys = {{},
                     {.time = 0.5F},
                     {.time = 0.65F, .turn = {0, 0, kSwing}, .scale = 1.2F},
                     {.time = 0.85F, .turn = {0, 0, -kSwing}, .scale = 1.2F},
                     {.time = 1.05F, .turn = {0, 0, kSwing / 2}, .scale = 1.1F},
                     {.time = 1.25F}}};
}

}  // namespace

void addLandingPanel(Object& canvas, Object& menu, Object& socialButton) {
    const Look shade{
        .fill = {0, 0, 0, 0.45F}, .fillEnd = Color{0, 0, 0, 0.8F}, .gradient = Gradient::Radial};
    Object& root = shape(canvas, "Landing", shade).object();
    root.get<Widget>().blocksTouches = true;
    enterWith(root, clips::slideIn());
    label(root, "Title", "SNOOKER", theme::Title.sized(88).centered().shadowed(),
          at::center({0, 180}, {900, 110}));
    shape(root, "Rule", theme::AccentLook.rounded(kRound), at::center({0, 116}, {120, 4}));
    Text& prompt = label(root, "Prompt", "Tap anywhere to play", theme::Label.centered().shadowed(),
                         at::center({0, -132}, {500, 40}));
    enterWith(prompt.object(), clips::pulse());

    Object& teasers = row(root, "Teasers", at::center({0, -10}, {900, 124}), 24);
    const Teaser player = addTeaser(teasers, "BEST PLAYER", icons::Trophy, "It could be you");
    const Teaser nation = addTeaser(teasers, "BEST COUNTRY", icons::Globe, "0");
    // The unit starts at 128 and is 56 wide, so the score placed at 184 follows it directly on the
    // same line.
    label(player.card, "Unit", "Points", theme::Note, at::topLeft({128, 78}, {56, 26}));
    label(nation.card, "Unit", "on the leaderboard", theme::Note,
          at::topLeft({128, 78}, {240, 26}));
    nation.headline.icon = icons::People;

    auto& landing = root.add<LoadMain>();
    // hidden() passes on what it hides, so the menu goes out of sight and to LoadMain in one step.
    landing.MainMenu = hidden(menu);
    landing.FirstRankPlayerName = player.headline;
    landing.FirstRankPlayerScore =
        label(player.card, "BestScore", "0", theme::Body.weighted(FontWeight::Bold),
              at::topLeft({184, 78}, {200, 26}));
    landing.IndividualCountryImage = player.flag;
    landing.TotalPlayerCount = nation.headline;
    landing.nationalCountryImage = nation.flag;
    landing.NoInternet = notice(root, "You don't have an internet connection", icons::Offline);
    landing.FaceBookbutton = socialButton;
    landing.BtnClick = sounds::Button;
    // Whatever plays the clip has to ask for it by this exact name.
    socialButton.add<Animator>().add("FbButtonAnimated", wave());
}

}  // namespace snooker
