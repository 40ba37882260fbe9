/*
 * Handles the keys and help text of the samples, and lays an extra material over a scene.
 * SampleControls reads keys each frame and draws the help in onGui, which ends in showOptions, so
 * hiding the help hides a subclass's options too. ShaderSelector uses that hook to edit its effect
 * list and look up a matching shader. TestRunningWater stands apart and remembers which renderers
 * it changed, so that it can undo just those.
 */
#include "effects/sample_controls.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/gui.hpp"

namespace snooker {
namespace {

constexpr float kGap = 20;

}  // namespace

void SampleControls::onDestroy() {
    device().setCursorVisible(true);
}

void SampleControls::onFrame() {
    if (input().key("p").ended) {
        lightsPaused = !lightsPaused;
        switchLights();
    }
    if (input().key("o").ended) device().setCursorVisible(!device().isCursorVisible());
    if (input().key("tab").ended) infoShowing = !infoShowing;
}

void SampleControls::switchLights() {
    for (const Ref<Rotate>& script : toggleRotateScripts) script->setEnabled(!lightsPaused);
}

void SampleControls::onGui() {
    if (!infoShowing) return;
    gui::label("Press P key to toggle light movement");
    gui::label(orbitHelp_);
    gui::label("Zoom with the mouse scrollwheel");
    gui::label("Press O key to toggle mouse cursor display");
    gui::label("\nPress Tab to toggle this information\n");
    showOptions();
}

void ShaderSelector::showOptions() {
    using namespace SurfaceFX;
    gui::space(kGap);
    bool changed = false;
    for (int value = 0; value < kEffectCount; ++value) {
        const auto effect = static_cast<ShaderEffect>(value);
        const bool wasOn = effectShader.HasEffect({effect});
        // The toggle returns the state after this pass, so an equal value means that it was not
        // clicked.
        if (gui::toggle(wasOn, macroOf(effect)) == wasOn) continue;
        changed = true;
        if (wasOn) {
            std::erase(effectShader.shaderEffects, effect);
        } else {
            effectShader.shaderEffects.push_back(effect);
        }
    }
    if (!changed) return;
    // When no shader is found, the renderer keeps its present one although the effect list has
    // changed.
    if (const auto shader = Shader::find(effectShader.ShaderName())) {
        objectRenderer->ownMaterial().setShader(*shader);
    } else {
        gui::space(kGap);
        gui::label("That effect combination is a built-in shader");
    }
}

void TestRunningWater::onFrame() {
    if (!addMaterial || !input().key("p").ended) return;
    addedWater = !addedWater;
    addedWater ? wet() : dry();
}

void TestRunningWater::wet() {
    // A copy is kept so that dry() looks for the material that was laid, even if addMaterial is
    // replaced meanwhile.
    added_ = addMaterial;
    for (const auto& each : world().objects()) {
        auto* renderer = each->find<MeshRenderer>();
        if (renderer == nullptr || !each->isActiveInHierarchy()) continue;
        renderer->extraMaterials.push_back(added_);
        wetted_.emplace_back(renderer);
    }
}

void TestRunningWater::dry() {
    // The exchange empties the list, so the next wet() starts afresh.
    for (const Ref<Visual>& renderer : std::exchange(wetted_, {})) {
        // A renderer may have gone since it was wetted.
        if (!renderer) continue;
        std::vector<Material>& materials = renderer->extraMaterials;
        const auto last = std::find(materials.rbegin(), materials.rend(), added_);
        // A reverse iterator's base() lies one past its element, hence the step back. Only the
        // last match goes, so an equal material that was there earlier stays.
        if (last != materials.rend()) materials.erase(std::prev(last.base()));
    }
}

}  // namespace snooker
