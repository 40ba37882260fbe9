/*
 * Shows two kinds of popup on canvases that outlive scene loads: a one-off notice, and a watch on
 * whether the game is being saved. watchSaving hooks the store's failure callback, which creates
 * the watch once; from then on SaveWatch compares the store's failure text with the last one shown
 * in each frame. Closing the notice destroys it, while closing the watch only hides its popup.
 */
#include "content/scenes/launch_notice.hpp"

#include "content/widgets/popup.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/store.hpp"

namespace snooker {
namespace {

constexpr int kAboveAll = 1000;

constexpr Vec2 kNoticeSize{720, 360};

struct LaunchNotice : Component {
    // The component sits on the canvas root, so this removes the popup along with it.
    void OnCloseNotice() { object().destroy(); }
};

/// Tells the player as soon as their progress stops reaching the disk, and when it does again. It
/// comes with the first failure, and stays.
class SaveWatch : public Component {
public:
    Ref<Object> popup;
    Ref<Text> title, message;

    void onFrame() override {
        const std::string& failure = store().saveFailure();
        // Nothing is touched until the text changes, so a popup that the player has closed stays
        // closed through the same failure. A different failure opens it again. A recovery only
        // changes the words, and does not reopen it.
        if (failure == shown_) return;
        if (failure.empty()) {
            title->text = "Saved again";
            message->text = "Your progress is saved again.";
        } else {
            title->text = "Not saved";
            message->text = fmt::format(
                "Your progress cannot be saved: {}. The game keeps it and goes on trying. If you "
                "quit before it is saved, it is lost.",
                failure);
            popup->setActive(true);
        }
        shown_ = failure;
    }

    void OnCloseNotice() { popup->setActive(false); }

private:
    std::string shown_;
};

}  // namespace

void showLaunchNotice(const std::string& title, const std::string& message) {
    // The strings are captured by reference, so the builder must run before this call returns.
    world().build("LaunchNotice", [&title, &message](Scene& scene) {
        Object& root = addCanvas(scene, "LaunchNotice", kAboveAll).object();
        root.keepAcrossLoads();
        auto& notice = root.add<LaunchNotice>();
        const auto popup = widgets::popup(root, "Notice", title, message, kNoticeSize);
        popup.button({"OK", HANDLER(notice, OnCloseNotice)});
        popup.root.setActive(true);
    });
}

}  // namespace snooker

namespace snooker {

void watchSaving() {
    store().onSavingFails = [] {
        // The watch's root is never destroyed here, so later failures find it by name and leave
        // the rest to its onFrame.
        if (findObject("SaveWatch") == nullptr) showSaveNotice();
    };
    if (!store().saveFailure().empty()) store().onSavingFails();  // Since the opening.
}

void showSaveNotice() {
    world().build("SaveWatch", [](Scene& scene) {
        Object& root = addCanvas(scene, "SaveWatch", kAboveAll).object();
        root.keepAcrossLoads();
        // On the root and not on the popup, so it goes on running while the popup is hidden.
        auto& watch = root.add<SaveWatch>();
        // The message is empty and the popup is not opened here, because the first onFrame sees
        // the failure and does both.
        const auto popup = widgets::popup(root, "SaveNotice", "Not saved", {}, kNoticeSize);
        popup.button({"OK", HANDLER(watch, OnCloseNotice)});
        watch.popup = popup.root;
        watch.title = popup.title;
        watch.message = popup.message;
    });
}

}  // namespace snooker
