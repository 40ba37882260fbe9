// The game in a process of its own, for a test whose game needs somebody on the network.
#pragma once

#include "drive/temporary_folder.hpp"
#include "support/drive_process.hpp"
#include "support/played_game.hpp"

#include <fstream>

namespace snooker::test {

/// Its frames run only for a command, and the test's own game runs meanwhile.
class SecondDevice : private TemporaryFolder, public DriveProcess {
public:
    /// It stands before that scene, and looks for Wi-Fi games on that port.
    SecondDevice(PlayedGame& ownGame, std::string_view scene, int port)
        : DriveProcess({"--scene", std::string(scene), "--data-dir", path(), "--services",
                        writeServices(path(), port)},
                       [&ownGame] { ownGame.frames(); }) {}

private:
    static std::string writeServices(const std::string& folder, int port) {
        const std::string file = folder + "/services.json";
        std::ofstream(file) << fmt::format(R"({{"localNetwork.port": "{}"}})", port);
        return file;
    }
};

}  // namespace snooker::test
