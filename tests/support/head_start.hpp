// Settles who wins a frame that is really played.
#pragma once

#include "drive/table_view.hpp"
#include "rules/scorer.hpp"

namespace snooker::test {

enum Side { You, Opponent };

/// Gives one side more points than the table holds, at the other side's first turn.
class HeadStart : public Component {
public:
    explicit HeadStart(Side side) : side_(side) {}

private:
    void onFrame() override {
        GameManager* scorer = GameManager::find();
        if (scorer == nullptr || tablePhase() != TablePhase::Aiming ||
            scorer->ActivePlayer == side_)
            return;
        scorer->AddFoulScore(300);
        setEnabled(false);
    }

    Side side_;
};

}  // namespace snooker::test
