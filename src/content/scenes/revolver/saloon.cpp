/*
 * Builds the shared pieces that the revolver scenes are put together from: backdrop, logo, plates,
 * buttons, boards and counters. The two button functions lay a text or an icon over a plate, and
 * notice puts a text in a board's body, so a change to plate or board reaches them as well. New
 * objects go under the parent passed in, and the references returned point into that tree, for the
 * caller to fill or show.
 */
#include "content/scenes/revolver/saloon.hpp"

namespace snooker::saloon {

using widgets::group;
using widgets::label;
using widgets::shape;

Street street(Scene& scene, int hour) {
    Object& root = addCanvas(scene, "Street").object();
    return {root, widgets::picture(root, "Town", art::western::town(hour))};
}

Object& logo(Object& parent, const Placement& where) {
    Object& made = group(parent, "Logo", where);
    widgets::picture(made, "Badge", art::western::badge(5), at::top({0, 0}, {120, 120}));
    const TextStyle title = Poster.sized(92).spaced(8);
    // The same word in the outline colour, 5 units to the right and 6 down. It is added before the
    // title because later siblings lie on top.
    label(made, "Shade", "REVOLVER", title.colored(Outline), at::top({5, 118}, {640, 110}));
    label(made, "Title", "REVOLVER", title, at::top({0, 112}, {640, 110}));
    Object& ribbon = shape(made, "Ribbon", RedLook, at::bottom({0, 0}, {420, 40})).object();
    label(ribbon, "Motto", "SIX CHAMBERS OF LUCK", Label.sized(18).spaced(4));
    return made;
}

Object& plate(Object& parent, Handlers onClick, const Look& look, const Placement& where) {
    Object& made = widgets::blankButton(parent, std::move(onClick), look, where).object();
    // Three keys: at rest, shrunk to 92 percent at 0.1 s, then back by 0.35 s with an overshoot
    // that carries it briefly past its own size.
    made.add<Animator>().add(
        "BtnClick",
        {{{}, {.time = 0.1F, .scale = 0.92F}, {.time = 0.35F, .ease = Ease::Overshoot}}});
    return made;
}

Object& button(Object& parent, std::string text, Handlers onClick, const Look& look,
               const Placement& where) {
    Object& made = plate(parent, std::move(onClick), look, where);
    label(made, "Label", std::move(text), Label, at::fill(Insets::axes(12, 0)));
    return made;
}

Object& cornerButton(Object& parent, Icon glyph, Handlers onClick) {
    Object& made = plate(parent, std::move(onClick), PlankLook, at::topLeft({32, 24}, {72, 72}));
    widgets::icon(made, glyph, 40, Paper);
    return made;
}

Board board(Object& parent, std::string name, std::string title, Vec2 size) {
    Object& root =
        widgets::hidden(shape(parent, std::move(name), {.fill = Outline.withAlpha(0.55F)}))
            .object();
    root.get<Widget>().blocksTouches = true;
    widgets::enterWith(root, widgets::clips::slideIn());

    Object& wood = shape(root, "Board", WoodLook, at::center({0, -16}, size)).object();
    widgets::enterWith(wood, widgets::clips::popIn());
    shape(wood, "Inlay", Look{.fill = colors::Clear, .radius = 6}.bordered(Gold.withAlpha(0.4F), 2),
          at::fill(14));
    // Hangs 32 units over the board's upper edge and leaves 80 free on each side: 480 wide on the
    // default board of 640.
    Object& sign = shape(wood, "Sign", RedLook, at::top({0, -32}, {size.x - 160, 76})).object();
    label(sign, "Title", std::move(title), Poster.sized(36), at::fill(Insets::axes(16, 0)));
    // The lower inset of 120 keeps the body clear of the buttons, which reach 38 + 68 = 106 units
    // up. A default board of 640 x 360 leaves a body of 560 x 176.
    return {root, group(wood, "Body", at::fill({40, 64, 40, 120})),
            widgets::row(wood, "Buttons", at::bottomBand(68, {40, 0, 40, 38}))};
}

Board notice(Object& parent, std::string name, std::string title, std::string message) {
    const Board made = board(parent, std::move(name), std::move(title));
    label(made.body, "Message", std::move(message), Prose);
    return made;
}

Text& counter(Object& parent, std::string caption, std::string figure, const Placement& where) {
    // Joining the strings copies the caption, which must happen before the next statement moves it
    // away.
    Object& made = shape(parent, caption + " counter", WoodLook, where).object();
    label(made, "Caption", std::move(caption), Caption.colored(Gold),
          at::topBand(20, {8, 9, 8, 0}));
    return label(made, "Figure", std::move(figure), Poster.sized(32).spaced(0).shrinking(14),
                 at::fill({8, 26, 8, 6}));
}

}  // namespace snooker::saloon
