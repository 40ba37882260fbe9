/*
 * Feeds arbitrary bytes to the readers of two kinds of file, ball layouts in XML and settings in
 * JSON, and throws through require when a result breaks a rule.
 */
#include "drive/temporary_folder.hpp"
#include "engine/platform/settings.hpp"
#include "fuzz/targets.hpp"
#include "modes/legend_layout.hpp"
#include "support/log_capture.hpp"

#include <fstream>

namespace snooker::fuzz {

void legendLayout(std::string_view xml) {
    for (int level = 1; level <= 3; ++level) {
        const LegendLayout layout = readLegendLayout(xml, level);
        require(std::ssize(layout) <= kLayoutBallCount, "there is a ball for each place");
        for (const std::optional<Vec2>& place : layout) {
            require(!place || isFinite(Vec3(*place, 0)), "a place is finite");
        }
    }
}

void servicesFile(std::string_view json) {
    // Static, so all runs in a process share one folder and each replaces the file of the last.
    static const TemporaryFolder folder;
    const std::string file = folder.path() + "/services.json";
    std::remove(file.c_str());  // Some file systems flush a file that is written over.
    std::ofstream(file, std::ios::binary) << json;

    const engine::test::LogCapture silence;
    // Only a runtime_error counts as a refusal; any other exception leaves the function and fails
    // the run.
    try {
        const Settings settings(file);
    } catch (const std::runtime_error& refusal) {
        const std::string_view message = refusal.what();
        require(message.find(file) != std::string_view::npos, "a refusal names the file");
        require(message.find('\n') == std::string_view::npos, "a refusal is one line");
    }
}

}  // namespace snooker::fuzz
