/*
 * Builds popups and notices as hidden objects, each with an entry clip that plays when its owner
 * activates it. A popup is a dimming root that holds a card, and the card holds the title, the
 * body and the button row. The root fades in while the card pops into place. The methods of Popup
 * add buttons to the finished card.
 */
#include "content/widgets/popup.hpp"

#include "content/widgets/basics.hpp"
#include "content/widgets/motion.hpp"

namespace snooker::widgets {
namespace {

constexpr float kPadding = 32;
constexpr float kTitleHeight = 44;

}  // namespace

Button& Popup::button(Action action) const {
    return widgets::button(buttons, std::move(action), {});
}

Button& Popup::closeButton(Handlers onClick) const {
    return iconButton(card, icons::Close, std::move(onClick), at::topRight({8, 8}, {56, 56}),
                      Kind::Bare);
}

Popup popup(Object& parent, std::string name, std::string title, std::string message, Vec2 size) {
    Object& root = hidden(shape(parent, std::move(name), {.fill = {0, 0, 0, 0.62F}}).object());
    // Set on the full-size root, so that touches beside the card don't reach what lies under it. A
    // notice leaves this out.
    root.get<Widget>().blocksTouches = true;
    enterWith(root, clips::slideIn());
    Object& card = shape(root, "Card", theme::PopupLook, at::center({0, 0}, size)).object();
    enterWith(card, clips::popIn());

    // Must come before the title is moved into its label. The body starts at 32 + 44 = 76 under a
    // title, or at 32 without one.
    const float top = title.empty() ? kPadding : kPadding + kTitleHeight;
    Text& heading = label(card, "Title", std::move(title), theme::Heading.centered().shrinking(20),
                          at::topBand(kTitleHeight, {kPadding, kPadding - 6, kPadding, 0}));
    // The bottom inset of 32 + 64 + 16 = 112 keeps the body clear of the button row. A titled card
    // 320 high leaves it 132.
    Object& body =
        group(card, "Body",
              at::fill({kPadding, top, kPadding, kPadding + theme::kButtonHeight + theme::kGap}));
    return {
        root,
        card,
        heading,
        body,
        label(body, "Message", std::move(message), theme::Lead.centered().wrapped().shrinking(14)),
        row(card, "Buttons", at::bottomBand(theme::kButtonHeight, Insets::all(kPadding)))};
}

Object& notice(Object& parent, std::string text, Icon glyph) {
    Object& plate = hidden(
        shape(parent, "Notice", theme::PopupLook.rounded(kRound), at::bottom({0, 112}, {560, 60}))
            .object());
    enterWith(plate, clips::slideIn({0, -24}));
    label(plate, "Text", std::move(text), theme::Lead.centered().shrinking(13),
          at::fill(Insets::axes(24, 0)))
        .icon = glyph;
    return plate;
}

}  // namespace snooker::widgets
