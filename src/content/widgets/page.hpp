// A menu page: a title with Back at its left, a corner for small things, and the content.
#pragma once

#include "content/art/sounds.hpp"
#include "content/widgets/basics.hpp"
#include "content/widgets/buttons.hpp"
#include "content/widgets/lists.hpp"
#include "content/widgets/motion.hpp"
#include "content/widgets/popup.hpp"

#include <string>
#include <vector>

namespace snooker::widgets {

/// It dims and blocks what lies behind it, and slides in.
struct Page {
    Object& root;    ///< The canvas, and the scene's only root object. Popups go here.
    Object& header;  ///< The band of the title, 64 high.
    Text& title;
    Object& corner;   ///< A row at the header's right end; give its items `at::size(width, 64)`.
    Object& content;  ///< All below the header: 1200 x 576 or more.

    /// Adds the page's controller to its root, with the theme's click if it has a `BtnClick`.
    template <class T>
    [[nodiscard]] T& controller() const {
        T& added = root.add<T>();
        if constexpr (requires { added.BtnClick; }) added.BtnClick = sounds::Button;
        return added;
    }

    Button& back(Handlers onClick) const;
    /// The page's accent button, in the bottom right corner of the content.
    Button& next(std::string label, Handlers onClick, Icon glyph = icons::Play) const;
    /// A coin pill in the corner. Returns its amount.
    [[nodiscard]] Text& coins() const;
    /// A coin pill that keeps up with the active profile's balance by itself.
    void balance() const;
    /// Cards in the middle of the content: up to four in one row, more in two.
    std::vector<ButtonParts> cards(std::vector<Entry> entries) const;

    [[nodiscard]] Popup popup(std::string name, std::string heading, std::string message = {},
                              Vec2 size = {560, 320}) const;
    [[nodiscard]] Object& notice(std::string text, Icon glyph = icons::Info) const;
};

Page page(Scene& scene, std::string title);

}  // namespace snooker::widgets
