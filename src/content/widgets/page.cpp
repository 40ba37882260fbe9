/*
 * Lays out a menu page on a modal canvas and hands back references to its parts. The backdrop is
 * made first, so that it lies under the header and the content, which both get an entry animation.
 * The methods of Page then add to those parts: Back to the header, coins to the corner, cards and
 * the accent button to the content, popups and notices to the root.
 */
#include "content/widgets/page.hpp"

#include "frontend/balance_label.hpp"

namespace snooker::widgets {
namespace {

using theme::kButtonHeight;
using theme::kGap;
using theme::kMargin;
using theme::kTopMargin;

constexpr float kCornerWidth = 420;
constexpr float kHeaderGap = 24;

}  // namespace

Button& Page::back(Handlers onClick) const {
    return iconButton(header, icons::Back, std::move(onClick), at::leftBand(kButtonHeight));
}

Button& Page::next(std::string label, Handlers onClick, Icon glyph) const {
    return button(content, {std::move(label), std::move(onClick), Kind::Accent, glyph},
                  at::bottomRight({0, 0}, {260, kButtonHeight}));
}

Text& Page::coins() const {
    return coinPill(corner, at::size(160, kButtonHeight));
}

void Page::balance() const {
    coins().object().add<BalanceLabel>();
}

std::vector<ButtonParts> Page::cards(std::vector<Entry> entries) const {
    constexpr float kCardGap = 24;
    constexpr int kMostInRow = 4;
    const int count = static_cast<int>(entries.size());
    const int rows = count > kMostInRow ? 2 : 1;
    // Rounds up, so that an odd card still gets a place: five cards in two rows need (5 + 1) / 2 =
    // 3 lanes.
    const int lanes = (count + rows - 1) / rows;
    // Sized for the content's 1200 x 576 and up to eight cards: four lanes take 4 * 280 + 3 * 24 =
    // 1192, three take 1068, and two rows take 2 * 256 + 24 = 536.
    const Vec2 cell{lanes < kMostInRow ? 340 : 280, rows > 1 ? 256 : 320};
    const float height = static_cast<float>(rows) * (cell.y + kCardGap) - kCardGap;

    Object& deck = group(content, "Cards", at::center({0, 12}, {1200, height}));
    deck.add<Grid>(cell, Vec2(kCardGap)).lanes = lanes;
    std::vector<ButtonParts> made;
    for (Entry& entry : entries) made.push_back(card(deck, std::move(entry), {}));
    return made;
}

Popup Page::popup(std::string name, std::string heading, std::string message, Vec2 size) const {
    // The qualifier is needed: inside Page the bare name finds this member and not the free
    // function.
    return widgets::popup(root, std::move(name), std::move(heading), std::move(message), size);
}

Object& Page::notice(std::string text, Icon glyph) const {
    return widgets::notice(root, std::move(text), glyph);
}

Page page(Scene& scene, std::string title) {
    Canvas& canvas = addCanvas(scene, scene.name(), theme::depth::Screen);
    canvas.isModal = true;
    Object& root = canvas.object();
    shape(root, "Backdrop",
          {.fill = Color::hex(0x070B09, 0.84F), .fillEnd = Color::hex(0x070B09, 0.66F)});

    Object& header =
        group(root, "Header", at::topBand(kButtonHeight, {kMargin, kTopMargin, kMargin, 0}));
    // The top inset is 28 + 64 + 24 = 116, which leaves a gap of 24 under the header.
    Object& content =
        group(root, "Content",
              at::fill({kMargin, kTopMargin + kButtonHeight + kHeaderGap, kMargin, kTopMargin}));
    enterWith(header, clips::slideIn());
    enterWith(content, clips::slideIn({0, -16}));
    return {root, header,
            label(header, "Title", std::move(title), theme::Heading.shrinking(20),
                  at::fill({kButtonHeight + kHeaderGap, 0, kCornerWidth, 0})),
            row(header, "Corner", at::rightBand(kCornerWidth), kGap, Align::End), content};
}

}  // namespace snooker::widgets
