/*
 * Builds the pressable pieces of a screen on top of `blankButton`, which puts a Button on the same
 * object as its plate image. The builders for labelled buttons first ask `paletteOf` for colours,
 * then add icon, title and detail as children, and the larger ones return these in a ButtonParts.
 * `choiceRow` works differently: the game marks a choice by turning its label white, and a
 * component on each segment copies that to a highlight every frame.
 */
#include "content/widgets/buttons.hpp"

#include "content/widgets/basics.hpp"

namespace snooker::widgets {
namespace {

// `icon` is read by `menuButton` and `card` alone; the other builders paint their glyph in
// `title`. The two differ only for the plain kind.
struct Palette {
    Look plate;
    Color title;
    Color icon;
    Color detail;
};

/// `plain` is the plate of the plain kind: raised on a panel, a panel itself over the room.
Palette paletteOf(Kind kind, const Look& plain) {
    using namespace theme;
    switch (kind) {
        case Kind::Accent: return {AccentLook, OnAccent, OnAccent, OnAccent};
        case Kind::Danger: return {DangerLook, Ink, Ink, Ink};
        // Bare still gets a plate, with a clear fill, so the Image that ButtonParts refers to
        // exists for every kind.
        case Kind::Bare: return {{.fill = colors::Clear}, Quiet, Quiet, Quiet};
        case Kind::Plain: break;
    }
    // `Accent` here is the theme's colour. Kind is a scoped enum, so its enumerator of the same
    // name does not clash.
    return {plain, Ink, Accent, Quiet};
}

/// Lights up the segment of a choice while its label is white, which is all that the game sets.
class ChoiceHighlight : public Component {
public:
    ChoiceHighlight(Text& text, Image& plate) : text_(text), plate_(plate) {}

private:
    // The label is polled because nothing reports a change of its colour. Any colour that does not
    // equal white hides the plate, and an alpha set elsewhere is overwritten on the next frame.
    void onLateFrame() override { plate_->color.a = text_->style.color == colors::White ? 1 : 0; }

    Ref<Text> text_;
    Ref<Image> plate_;
};

}  // namespace

Button& blankButton(Object& parent, Handlers onClick, const Look& look, const Placement& where) {
    // The name is copied out before `onClick` is moved into the Button. Without a handler the name
    // is "Button", and buttons that share a first handler share a name.
    std::string name = onClick.list().empty() ? "Button" : onClick.list().front().name;
    return shape(parent, std::move(name), look, where).object().add<Button>(std::move(onClick));
}

Button& button(Object& parent, Action action, const Placement& where) {
    const Palette palette = paletteOf(action.kind, theme::RaisedLook);
    Button& made = blankButton(parent, std::move(action.onClick), palette.plate, where);
    const TextStyle style = theme::Label.centered().colored(palette.title).shrinking(14);
    // The icon belongs to the label's own Text, so this button has one child, unlike the builders
    // that add a separate "Icon".
    label(made.object(), "Label", std::move(action.label), style, at::fill(Insets::axes(12, 0)))
        .icon = action.icon;
    return made;
}

Button& iconButton(Object& parent, Icon glyph, Handlers onClick, const Placement& where,
                   Kind kind) {
    const Palette palette = paletteOf(kind, theme::PanelLook);
    Button& made = blankButton(parent, std::move(onClick), palette.plate, where);
    icon(made.object(), glyph, 32, palette.title);
    return made;
}

ButtonParts roundButton(Object& parent, Entry entry, const Placement& where) {
    const Palette palette = paletteOf(entry.kind, theme::PanelLook);
    Button& made =
        blankButton(parent, std::move(entry.onClick), palette.plate.rounded(kRound), where);
    Object& self = made.object();
    // The caption hangs outside the plate, from 6 to 26 below its lower edge, so the caller must
    // leave that space free. An entry's detail is not shown, and `detail` stays null.
    return {made, self.get<Image>(), icon(self, entry.icon, 30, palette.title),
            label(self, "Label", std::move(entry.title), theme::Caption.centered().shadowed(),
                  at::bottom({0, -26}, {120, 20}))};
}

ButtonParts tabButton(Object& parent, Entry entry, const Placement& where) {
    const Palette palette = paletteOf(entry.kind, theme::PanelLook);
    Button& made = blankButton(parent, std::move(entry.onClick), palette.plate, where);
    Object& self = made.object();
    const TextStyle caption =
        theme::Caption.centered().spaced(0.2F).colored(palette.detail).shrinking(9);
    // The icon's area ends 20 above the bottom, where the caption's band begins; on an 80 x 80 tab
    // it is 80 x 60.
    return {
        made, self.get<Image>(), icon(self, entry.icon, 28, palette.title, at::fill({0, 0, 0, 20})),
        label(self, "Label", std::move(entry.title), caption, at::bottomBand(20, {4, 0, 4, 9}))};
}

ButtonParts menuButton(Object& parent, Entry entry, const Placement& where) {
    constexpr float kTextLeft = 82;
    const Palette palette = paletteOf(entry.kind, theme::PanelLook);
    Button& made = blankButton(parent, std::move(entry.onClick), palette.plate, where);
    Object& self = made.object();
    // Must be read before `entry.detail` is moved from. At a height of 76, a title with detail
    // fills the top 52 and the detail the bottom 46, so their middles lie 26 and 53 from the top;
    // a title alone is centred at 38.
    const float lift = entry.detail.empty() ? 0 : 24;
    return {made, self.get<Image>(),
            icon(self, entry.icon, 34, palette.icon, at::leftBand(kTextLeft + 2)),
            label(self, "Label", std::move(entry.title),
                  theme::Label.colored(palette.title).shrinking(16),
                  at::fill({kTextLeft, 0, 16, lift})),
            &label(self, "Detail", std::move(entry.detail),
                   theme::Body.sized(15).colored(palette.detail).shrinking(12),
                   at::fill({kTextLeft, 30, 16, 0}))};
}

ButtonParts card(Object& parent, Entry entry, const Placement& where) {
    const Palette palette = paletteOf(entry.kind, theme::RaisedLook);
    Button& made = blankButton(parent, std::move(entry.onClick), palette.plate, where);
    Object& self = made.object();
    const Look halo = Look{.fill = palette.icon.withAlpha(0.1F), .radius = kRound}.bordered(
        palette.icon.withAlpha(0.3F));
    // Without detail, the halo and title move down by 18 to stay near the middle. They then span
    // 74 above the centre to 70 below it, instead of 92 to 52.
    const float drop = entry.detail.empty() ? 18 : 0;
    Object& disc = shape(self, "Halo", halo, at::center({0, 44 - drop}, {96, 96})).object();
    // `top` is measured upwards from the card's centre. With no drop, band(-18, 34) covers -52 to
    // -18, just under the halo's lower edge at -4.
    const auto band = [drop](float top, float height) {
        return Placement{{0, 0.5F}, {1, 0.5F}, {16, top - drop - height}, {-16, top - drop}};
    };
    return {made, self.get<Image>(), icon(disc, entry.icon, 52, palette.icon),
            label(self, "Label", std::move(entry.title),
                  theme::Label.sized(24).centered().colored(palette.title).shrinking(16),
                  band(-18, 34)),
            &label(self, "Detail", std::move(entry.detail),
                   theme::Body.centered().atTop().wrapped().colored(palette.detail).shrinking(12),
                   band(-56, 48))};
}

Text& badge(Object& owner, std::string text) {
    Object& disc = shape(owner, "Badge", {.fill = theme::Accent, .radius = kRound},
                         at::topRight({-8, -6}, {26, 26}))
                       .object();
    // The text is shown as given, a "0" included. To remove a badge, hide the disc, because hiding
    // the text leaves the disc on screen.
    return label(disc, "Count", std::move(text),
                 theme::Label.sized(14).centered().colored(theme::OnAccent).shrinking(8));
}

std::vector<Ref<Text>> choiceRow(Object& parent, std::string title, std::vector<Choice> choices,
                                 const Placement& where) {
    constexpr float kTitleWidth = 200;
    constexpr Look kChosen{.fill = Color::hex(0x1F4634),
                           .fillEnd = Color::hex(0x143024),
                           .radius = 10,
                           .borderWidth = 2,
                           .border = theme::Accent};
    // `title` is copied for the object's name here, since the next call moves it into the label.
    Object& line = group(parent, title, where);
    label(line, "Title", std::move(title), theme::Label, at::leftBand(kTitleWidth));
    Object& bar = shape(line, "Bar", {.fill = theme::MidTone, .radius = theme::kCorner},
                        at::fill({kTitleWidth, 0, 0, 0}))
                      .object();
    Object& segments = row(bar, "Choices", at::fill(5), 4);

    std::vector<Ref<Text>> labels;
    for (Choice& choice : choices) {
        // An unchosen segment has the bar's own colour, so only its label stands out.
        Object& segment = blankButton(segments, std::move(choice.onClick),
                                      {.fill = theme::MidTone, .radius = 10}, {})
                              .object();
        Image& highlight = shape(segment, "Highlight", kChosen);
        // Highlights start invisible and labels black, so no choice is marked until the caller
        // turns a label white.
        highlight.color.a = 0;
        Text& text = label(segment, "Label", std::move(choice.label),
                           theme::Label.centered().colored(colors::Black).shrinking(14));
        segment.add<ChoiceHighlight>(text, highlight);
        // Labels keep the order of `choices`, so an index into one fits the other. No choices give
        // an empty result.
        labels.emplace_back(text);
    }
    return labels;
}

}  // namespace snooker::widgets
