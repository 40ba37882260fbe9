/*
 * Builds the basic pieces of a screen by nesting small builders: `group` makes the named object,
 * `shape` puts an Image on it, and panels, pictures, balls, coins and progress bars start from a
 * shape. The caller's name and placement travel down to that first call, and extra parts become
 * children of the object it made. Each builder hands back the object or component that a caller
 * goes on to change, such as the amount of a coin pill. Nothing is remembered between calls.
 */
#include "content/widgets/basics.hpp"

#include "content/widgets/buttons.hpp"
#include "engine/ui/layout.hpp"
#include "shared/scenes.hpp"

namespace snooker::widgets {
namespace {

constexpr Look kTrackLook = theme::SunkenLook.rounded(kRound);
// Fills progress bars and sliders, and is also the disc of a coin, so a change here recolours all
// three.
constexpr Look kBarLook = theme::AccentLook.rounded(kRound);

/// The way out of a development scene, which no menu leads to: back to the menu room.
class LeaveScene : public Component {
public:
    void OnMenuClick() { loadScene(scenes::MenuRoom); }
};

}  // namespace

Object& group(Object& parent, std::string name, const Placement& where) {
    return addWidget(parent, std::move(name), where).object();
}

Object& panel(Object& parent, std::string name, const Placement& where) {
    Object& plate = shape(parent, std::move(name), theme::PanelLook, where).object();
    plate.get<Widget>().blocksTouches = true;
    return plate;
}

Object& row(Object& parent, std::string name, const Placement& where, float gap, Align justify) {
    return group(parent, std::move(name), where)
        .add<Stack>(Axis::Horizontal, gap, justify)
        .object();
}

Object& column(Object& parent, std::string name, const Placement& where, float gap, Align justify) {
    return group(parent, std::move(name), where).add<Stack>(Axis::Vertical, gap, justify).object();
}

Text& label(Object& parent, std::string name, std::string text, const TextStyle& style,
            const Placement& where) {
    return group(parent, std::move(name), where).add<Text>(std::move(text), style);
}

// A glyph is a Text with an empty string whose `icon` field is set, so it is recoloured through
// `style.color` like other text.
Text& icon(Object& parent, Icon glyph, float size, Color color, const Placement& where) {
    Text& text =
        label(parent, "Icon", {}, {.size = size, .color = color, .align = Align::Center}, where);
    text.icon = glyph;
    return text;
}

Image& shape(Object& parent, std::string name, const Look& look, const Placement& where) {
    return group(parent, std::move(name), where).add<Image>(look);
}

Image& picture(Object& parent, std::string name, Texture texture, const Placement& where,
               float radius) {
    Image& image = shape(parent, std::move(name), {.radius = radius}, where);
    image.texture = std::move(texture);
    image.fit = Image::Fit::Cover;
    // The texture may be empty at first: `flag` passes none, and the caller assigns one later.
    // Until then nothing is drawn, instead of a blank plate.
    image.needsTexture = true;
    return image;
}

Image& ball(Object& parent, std::string name, Color color, const Placement& where) {
    constexpr Vec2 kLit{0.36F, 0.68F};
    constexpr Look kBody{.fillEnd = Color::hex(0x6A6A6A),
                         .gradient = Gradient::Radial,
                         .focus = kLit,
                         .radius = kRound};
    constexpr Look kGlint{.fill = {1, 1, 1, 0.85F},
                          .fillEnd = Color{1, 1, 1, 0},
                          .gradient = Gradient::Radial,
                          .radius = kRound};
    Image& body = shape(parent, std::move(name), kBody, where);
    // The colour goes on the image and not into the constant look, so a caller can repaint a ball
    // later and keep its shading.
    body.color = color;
    // The glint is centred on the point where the body's gradient has its focus. Its anchors are
    // fractions, from 0.19 to 0.53 across and 0.51 to 0.85 up, so it scales with the ball.
    shape(body.object(), "Glint", kGlint, {.anchorMin = kLit - 0.17F, .anchorMax = kLit + 0.17F});
    return body;
}

Image& coin(Object& parent, const Placement& where) {
    constexpr Look kRim{.fill = colors::Clear,
                        .radius = kRound,
                        .borderWidth = 1.5F,
                        .border = Color::hex(0x8A6A1F, 0.6F)};
    Image& disc = shape(parent, "Coin", kBarLook, where);
    shape(disc.object(), "Rim", kRim, {.anchorMin = Vec2(0.17F), .anchorMax = Vec2(0.83F)});
    return disc;
}

Image& flag(Object& parent, std::string name, const Placement& where) {
    Image& image = picture(parent, std::move(name), {}, where);
    // Replaces the Cover that `picture` has just set, so that a flag of other proportions is shown
    // whole and not cropped.
    image.fit = Image::Fit::Contain;
    return image;
}

Text& coinPill(Object& parent, const Placement& where) {
    Object& pill = panel(parent, "CoinPill", where);
    coin(pill, at::left({20, 0}, {28, 28}));
    // The coin spans 20 to 48 from the left, so text starting at 60 leaves a gap of 12. At a width
    // of 160 the amount has 160 - 60 - 12 = 88.
    return label(pill, "Coins", "0", theme::Label.shrinking(14), at::fill({60, 0, 12, 0}));
}

Slider& progressBar(Object& parent, std::string name, const Placement& where, float maxValue) {
    Object& track = shape(parent, std::move(name), kTrackLook, where).object();
    auto& bar = track.add<Slider>();
    bar.maxValue = maxValue;
    bar.fill = shape(track, "Fill", kBarLook);
    bar.fill->fillAmount = 0;
    // Disabling the component is what keeps touches off; the bar still has its fill, and owners
    // change it through the returned Slider.
    bar.setEnabled(false);
    return bar;
}

Slider& slider(Object& parent, std::string name, Direction direction, const Placement& where) {
    constexpr float kTrack = 12;
    constexpr float kKnob = 32;
    const bool isUpright = direction == Direction::Up || direction == Direction::Down;
    // The track stops half a knob short of both ends, which leaves room for a knob centred on
    // either end. A horizontal slider 300 wide has its track from 16 to 284.
    const Placement line =
        isUpright
            ? Placement{{0.5F, 0}, {0.5F, 1}, {-kTrack / 2, kKnob / 2}, {kTrack / 2, -kKnob / 2}}
            : Placement{{0, 0.5F}, {1, 0.5F}, {kKnob / 2, -kTrack / 2}, {-kKnob / 2, kTrack / 2}};

    // The Slider sits on the full rectangle and not on the track, which is only 12 thick.
    // `progressBar` puts it on the track itself.
    auto& control = group(parent, std::move(name), where).add<Slider>();
    Object& track = shape(control.object(), "Track", kTrackLook, line).object();
    control.direction = direction;
    control.track = track.get<Widget>();
    control.fill = shape(track, "Fill", kBarLook);
    control.handle =
        shape(track, "Knob", {.fill = theme::Ink, .radius = kRound}, at::size(kKnob, kKnob))
            .object()
            .get<Widget>();
    return control;
}

InputField& inputField(Object& parent, std::string name, std::string placeholder,
                       const Placement& where) {
    const Look look = theme::SunkenLook.bordered(theme::Accent.withAlpha(0.45F));
    auto& field = shape(parent, std::move(name), look, where).object().add<InputField>();
    field.placeholder = std::move(placeholder);
    field.style = theme::Label.weighted(FontWeight::SemiBold).shrinking(14);
    field.padding = 20;
    return field;
}

// Returns its argument, so a builder call can be wrapped in place. Rows and columns place only
// active children, so a hidden one takes no room in them.
Object& hidden(Object& object) {
    object.setActive(false);
    return object;
}

Text& sceneCaption(Scene& scene, std::string text) {
    Object& canvas = addCanvas(scene, "Caption").object();
    Object& band =
        shape(canvas, "Band", {.fill = theme::Panel.withAlpha(0.85F)}, at::bottomBand(48)).object();
    // The text keeps clear of the button on both sides, so that it stays centred.
    constexpr Vec2 kButton{112, 36};
    // The handler's target must exist before the button that refers to it. It lives on the canvas,
    // the same tree as the button.
    auto& leave = canvas.add<LeaveScene>();
    button(band, {"Menu", HANDLER(leave, OnMenuClick), Kind::Plain, icons::Home},
           at::right({6, 0}, kButton));
    // The button ends 6 + 112 = 118 from the right edge and the text is inset by 112 + 12 = 124,
    // which leaves 6 between them.
    return label(band, "Text", std::move(text), theme::Body.centered().wrapped().shrinking(12),
                 at::fill(Insets::axes(kButton.x + 12, 2)));
}

}  // namespace snooker::widgets
