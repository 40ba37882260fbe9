#include "content/scenes/launch_notice.hpp"

#include "content/widgets/popup.hpp"
#include "engine/core/world.hpp"

namespace snooker {
namespace {

constexpr int kAboveAll = 1000;

struct LaunchNotice : Component {
    void OnCloseNotice() { object().destroy(); }
};

}  // namespace

void showLaunchNotice(const std::string& message) {
    world().build("LaunchNotice", [&message](Scene& scene) {
        Object& root = addCanvas(scene, "LaunchNotice", kAboveAll).object();
        root.keepAcrossLoads();
        auto& notice = root.add<LaunchNotice>();
        const auto popup = widgets::popup(root, "Notice", "Starting afresh", message, {720, 360});
        popup.button({"OK", HANDLER(notice, OnCloseNotice)});
        popup.root.setActive(true);
    });
}

}  // namespace snooker
