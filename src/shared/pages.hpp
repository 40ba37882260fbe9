// The web pages that the game links to. Their addresses are settings.
#pragma once

#include "engine/platform/device.hpp"
#include "engine/platform/settings.hpp"

#include <string_view>

namespace snooker {

namespace pages {
inline constexpr std::string_view Store = "pages.store";
inline constexpr std::string_view Social = "pages.social";
inline constexpr std::string_view MoreGames = "pages.moreGames";
inline constexpr std::string_view PromotedGame = "pages.promotedGame";
inline constexpr std::string_view MailboxInfo = "pages.mailboxInfo";
inline constexpr std::string_view MailboxDownload = "pages.mailboxDownload";
}  // namespace pages

/// What to tell the player when openPage fails.
inline constexpr std::string_view kNoPageNotice = "This page can't be opened just now.";

/// Opens one of `pages` in the browser. False if it has no address.
inline bool openPage(std::string_view page) {
    return engine::device().openPage(engine::settings().text(page));
}

}  // namespace snooker
