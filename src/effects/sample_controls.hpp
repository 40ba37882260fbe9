// The keys and the on-screen help of the rendering samples.
#pragma once

#include "effects/animators.hpp"
#include "effects/effect_shader.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace snooker {

/// P pauses the lights, O hides the mouse cursor and Tab the help.
class SampleControls : public Component {
public:
    std::vector<Ref<Rotate>> toggleRotateScripts;
    bool infoShowing = true;
    bool lightsPaused = true;

    void onCreate() override { switchLights(); }
    void onDestroy() override;

protected:
    explicit SampleControls(std::string_view orbitHelp) : orbitHelp_(orbitHelp) {}

private:
    void onFrame() override;
    void onGui() override;
    /// What it shows under the help.
    virtual void showOptions() {}
    void switchLights();

    std::string_view orbitHelp_;
};

class SwapHeadMaterials : public SampleControls {
public:
    SwapHeadMaterials()
        : SampleControls("Click and drag or use arrow keys to orbit camera around the head") {}
};

/// Adds a switch for each effect, and gives the shown object the shader of those that are on.
class ShaderSelector : public SampleControls {
public:
    ShaderSelector() : SampleControls("Click and drag or use arrow keys to orbit camera") {}

    Ref<Visual> objectRenderer;

    void onEnable() override { effectShader = {}; }

private:
    void showOptions() override;

    SurfaceFX::EffectShader effectShader;
};

/// P lays `addMaterial` over every mesh of the scene, and takes it off again.
class TestRunningWater : public Component {
public:
    Material addMaterial;
    bool addedWater = false;

private:
    void onFrame() override;
    void wet();
    void dry();

    Material added_;
    std::vector<Ref<Visual>> wetted_;
};

}  // namespace snooker
