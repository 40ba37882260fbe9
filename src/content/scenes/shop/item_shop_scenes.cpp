// The four shops that sell from a shelf.
#include "content/scenes/shop/shop_scenes.hpp"

#include "content/art/ball_skins.hpp"
#include "content/art/cue_wraps.hpp"
#include "content/scenes/online/adverts.hpp"
#include "content/widgets/page.hpp"
#include "engine/render/gpu.hpp"
#include "frontend/flags.hpp"
#include "frontend/shop/item_shop.hpp"
#include "frontend/shop/list_marker.hpp"

namespace snooker {
namespace {

using namespace widgets;

// Holds four tiles of 268 with gaps of 20 (1132 in all), or three of 344 with gaps of 40 (1112).
constexpr float kShelfWidth = 1160;
constexpr float kTileGap = 20;  ///< Room for the chosen one to grow.
constexpr std::size_t kShelfRows = 2;
/// Light enough for an ebony butt to show.
constexpr Look kShowcase{.fill = Color::hex(0x2F5843),
                         .fillEnd = Color::hex(0x14261D),
                         .gradient = Gradient::Radial,
                         .radius = 10};

/// The shop's next item. Its lock is a tag in the corner, which leaves the item in view.
template <class Marker>
Tile addItem(Object& grid, ItemShop& shop, std::string name, Texture picture, Handlers onTap) {
    const Tile item = tile(grid, std::move(name), std::move(onTap));
    // The number is the count of locks so far plus one, so the first tile is 1. This holds only
    // while each item adds exactly one lock, and does so after its name is set.
    item.object().name = shop.shelf.tileName(static_cast<int>(shop.LockBtn.size()) + 1);
    // The marker type differs from shop to shop, but each must have a `mark` to take this frame,
    // which starts hidden.
    item.object().add<Marker>().mark = hidden(chosenMark(item.object()));
    // The showcase look goes on the picture's parent, not on the picture, so the parent must carry
    // an Image of its own.
    item.picture.object().parent()->get<Image>().look = kShowcase;
    item.picture.texture = std::move(picture);
    item.picture.fit = Image::Fit::Contain;

    Object& lock = group(item.object(), "Lock", at::bottomRight({12, 48}, {84, 28}));
    priceTag(lock, shop.shelf.price, {});
    shop.LockBtn.emplace_back(lock);
    return item;
}

/// Returns the offer.
Popup addPopups(const Page& page, ItemShop& shop, std::string_view advice, Action earn) {
    // The question is left empty because the shops word it differently: the cosmetic shops hand
    // the text to their controller, while the room shop writes it once. That is why the offer is
    // returned.
    const Popup offer = page.popup("Popup", {}, {}, {560, 260});
    offer.message.style = offer.message.style.sized(26).weighted(FontWeight::Bold);
    offer.button({"Close", HANDLER(shop, OnCloseClick)});
    offer.button({"Buy", HANDLER(shop, OnUnlockClick), Kind::Accent, icons::Cart});
    shop.Popup = offer.root;

    // The price is written into the text now, so the shelf must have its price before the popups
    // are built.
    const Popup refusal =
        page.popup("CoinsPopup", "Not enough coins",
                   fmt::format("It costs {} coins. {}", shop.shelf.price, advice));
    refusal.button({"Close", HANDLER(shop, OnCloseClick)});
    refusal.button(std::move(earn));
    shop.CoinsPopup = refusal.root;
    return offer;
}

// Shows the plain item at first. The name and the picture are handed to the controller, so that it
// can change them when another item is chosen.
void addPreview(Object& counter, CosmeticShop& shop, const art::CosmeticArt& plain) {
    constexpr float kNameWidth = 250;
    Object& plate = panel(counter, "Preview", at::topBand(124, Insets::axes(12, 0)));
    label(plate, "Caption", "YOUR CHOICE", theme::Caption.colored(theme::Accent),
          at::topLeft({28, 32}, {kNameWidth, 20}));
    // Starts at 28 and is 210 wide, so it ends at 238, short of the showcase that begins at 250.
    // Longer names shrink to 16 at the least.
    shop.previewName = label(plate, "Name", plain.name, theme::Heading.sized(26).shrinking(16),
                             at::topLeft({28, 54}, {kNameWidth - 40, 38}));
    Object& showcase =
        shape(plate, "Showcase", kShowcase, at::fill({kNameWidth, 8, 8, 8})).object();
    shop.previewImage = picture(showcase, "Picture", plain.preview, at::fill(Insets::axes(24, 4)));
    shop.previewImage->fit = Image::Fit::Contain;
}

struct Stock {
    const char* kind;
    std::vector<art::CosmeticArt> items;
    art::CosmeticArt plain;  ///< What the table shows while nothing is chosen.
    float tileWidth;
};

/// The preview over the tiles. `onTap` gives the handlers for an item's number.
template <class Marker>
Scroller fillShop(const Page& page, CosmeticShop& shop, const Stock& stock,
                  const std::function<Handlers(int)>& onTap) {
    page.back(HANDLER(shop, OnCueBackPress));
    page.balance();
    Object& counter = group(page.content, "Counter", at::center({0, 6}, {kShelfWidth, 560}));
    addPreview(counter, shop, stock.plain);
    // The counter's 560 units hold the preview's 124 and the shelf's 424, with 12 between them.
    // Two rows of 180 and their gap take 380 of the shelf.
    const Scroller grid = tileGrid(counter, "Shelf", at::bottomBand(424), {stock.tileWidth, 180},
                                   Axis::Horizontal, kShelfRows, kTileGap);
    // What the first picture shows is made while the rest of the shop is built and laid out.
    if (Gpu::exists()) {
        // Adding one gap to the width makes up for the last tile, which needs none after it. Tiles
        // of 268 give 1180 / 288, cut to 4 columns, so 8 pictures; tiles of 344 give 3 columns and
        // 6 pictures.
        const auto inView =
            static_cast<std::size_t>((kShelfWidth + kTileGap) / (stock.tileWidth + kTileGap)) *
            kShelfRows;
        std::vector<Texture> shown{stock.plain.preview};
        // The smaller of the two counts keeps a short stock, such as the five fun cues, from being
        // read past its end.
        for (std::size_t item = 0; item < std::min(inView, stock.items.size()); ++item) {
            shown.push_back(stock.items[item].tile);
        }
        gpu().beginMaking(shown);
    }
    for (const art::CosmeticArt& item : stock.items) {
        // Comes before the tile is made, because the size after the push is the item's number: the
        // first item gets 1. The handlers and the entries in previews rely on this shared order,
        // with item n at index n - 1.
        shop.previews.push_back({item.name, item.preview});
        // The pictures are clear where the showcase rounds its corners, so they are drawn square:
        // a rounded picture needs a shader of its own, which a first opening would have to build.
        addItem<Marker>(grid.items, shop, item.name, item.tile,
                        onTap(static_cast<int>(shop.previews.size())))
            .picture.look.radius = 0;
    }

    const Popup offer =
        addPopups(page, shop, fmt::format("A video earns you {}.", RewardedVideoButton::kReward),
                  {"Watch video", HANDLER(shop, OnEarnClick), Kind::Accent, icons::Video});
    shop.itemKind = stock.kind;
    shop.PopupText = offer.message;
    // Picks "Buy" by its place as the last button of the offer. A button added after it in
    // addPopups would be taken instead.
    shop.yesButton = offer.buttons.children().back();
    shop.VideoAd = adverts::addVideo(page.root).object();
    return grid;
}

}  // namespace

void buildFlagCueShop(Scene& scene) {
    const Page page = widgets::page(scene, "Flag cues");
    auto& shop = page.controller<ShopBase>();
    const Scroller grid =
        fillShop<DisableCueFlag>(page, shop, {"cue", art::flagCues(), art::clubCue(), 268},
                                 [&](int item) { return HANDLER(shop, CurrentFlage, item); });
    int item = 0;
    // Relies on the grid holding nothing but tiles, in the order of the stock: the first child is
    // cue 1, and its flag is looked up by that number.
    for (Object* each : grid.items.children()) {
        flag(*each, "Country", at::topLeft({16, 16}, {52, 37})).texture =
            flagOf(art::countryOfCue(++item));
    }
    shop.flagGrid = scrollHints(grid);
}

void buildCueBallShop(Scene& scene) {
    const Page page = widgets::page(scene, "Cue balls");
    auto& shop = page.controller<CueShopBase>();
    const Scroller grid =
        fillShop<DisableCueBallFlag>(page, shop, {"ball", art::ballSkins(), art::clubBall(), 268},
                                     [&](int item) { return HANDLER(shop, CurrentFlag, item); });
    shop.flagGrid = scrollHints(grid);
}

void buildFunCueShop(Scene& scene) {
    const Page page = widgets::page(scene, "Fun cues");
    auto& shop = page.controller<Fun5xCueMenuUIController>();
    const Scroller grid =
        fillShop<DisableFunCue>(page, shop, {"cue", art::funCues(), art::clubCue(), 344},
                                [&](int item) { return HANDLER(shop, FunCue, item); });
    // Five need no scrolling, and read better in rows.
    auto& layout = grid.items.get<Grid>();
    // fillShop laid the shelf out sideways in two rows. The grid and its scroll view must turn
    // together, or the view would scroll along an axis on which the tiles do not run.
    layout.axis = grid.view.axis = Axis::Vertical;
    // Five cues make a row of three and a row of two. With the wider gap a full row takes 3 * 344
    // + 2 * 40 = 1112 of the shelf's 1160 units.
    layout.lanes = 3;
    layout.spacing.x = 2 * kTileGap;
}

void buildRoomShop(Scene& scene) {
    // A larger kRoomCount needs a name here as well: entries left out are null pointers, from
    // which no std::string can be made.
    constexpr std::array<const char*, kRoomCount> kNames{"Club room", "City loft", "Grand hall"};
    const Page page = widgets::page(scene, "Rooms");
    auto& shop = page.controller<RoomSelectUicontroller>();
    page.back(HANDLER(shop, OnBackClick));
    page.balance();
    Object& rooms = group(page.content, "Rooms", at::center({0, 24}, {kShelfWidth, 340}));
    rooms.add<Grid>(Vec2(344, 340), Vec2(2 * kTileGap)).lanes = kRoomCount;
    // Rooms are numbered from 1 for the handler and the picture's file, so room 1 shows
    // art/rooms/1.svg, while its name is at index 0.
    for (int room = 1; room <= kRoomCount; ++room) {
        addItem<DisableRoomFlag>(rooms, shop, kNames[room - 1],
                                 Texture::svg(fmt::format("art/rooms/{}.svg", room), 720, 630),
                                 HANDLER(shop, RoomSelect, room))
            .picture.fit = Image::Fit::Cover;
    }
    label(page.content, "Hint", "A room is bought once for all profiles.", theme::Note,
          at::bottomLeft({0, 0}, {600, theme::kButtonHeight}))
        .icon = icons::Info;
    // The question quotes kRoomPrice, while the tags and the refusal quote the shelf's price, so
    // the two have to stay the same figure.
    addPopups(page, shop, "Matches earn you more.",
              {"Play a match", HANDLER(shop, OnEarnClick), Kind::Accent, icons::Play})
        .message.text = fmt::format("Buy this room for {} coins?", kRoomPrice);
}

}  // namespace snooker
