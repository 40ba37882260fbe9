// The answers of the latest casts, kept while nothing that a cast can meet has moved, changed its
// layer, or come or gone. While a player aims, the guide asks the same casts frame after frame.
#pragma once

#include "engine/physics/physics.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class CastMemo {
public:
    /// The bits of a cast's arguments: two casts that share them have one answer.
    using Question = std::array<std::uint32_t, 9>;
    static Question question(Ray ray, float radius, float reach, LayerMask layers);

    /// The answer kept for that question, or null. An answer from before a change is forgotten.
    [[nodiscard]] const std::optional<Hit>* find(const Question& question);
    /// Keeps the answer to a question that find() has just been asked.
    void keep(const Question& question, const std::optional<Hit>& answer);

private:
    static constexpr std::size_t kKept = 16;

    struct Seen {
        const Collider* collider;
        std::uint32_t poseVersion;  ///< Of its object.
        int layer;
    };
    struct Kept {
        Question question;
        std::optional<Hit> answer;
    };

    /// Whether every collider stands as it stood when the answers were kept.
    [[nodiscard]] bool holds() const;
    void lookAgain();

    std::uint64_t structureVersion_ = 0;
    std::vector<Seen> seen_;
    std::array<Kept, kKept> kept_{};
    std::size_t keptCount_ = 0;
    std::size_t nextSlot_ = 0;
};

}  // namespace engine
