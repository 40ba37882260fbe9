// One frame of the immediate-mode GUI. Dear ImGui is started only when a control is asked for.
#pragma once

#include "engine/render/texture.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/inspection.hpp"

struct ImGuiContext;

namespace engine {

class DrawList;

class GuiPass {
public:
    GuiPass() = default;
    ~GuiPass();
    GuiPass(const GuiPass&) = delete;
    GuiPass& operator=(const GuiPass&) = delete;

    void begin();
    void end();

    // Of the latest pass.
    [[nodiscard]] const std::vector<ShownWidget>& shown() const { return shown_; }
    [[nodiscard]] bool hasControlAt(Vec2 point) const;
    [[nodiscard]] bool wantsText() const;
    void paint(DrawList& list) const;

    /// Puts Dear ImGui's cursor on the next control, notes it as shown, and returns its size.
    /// `extra` is what it needs beside its text if it has no area.
    Vec2 open(std::string_view kind, std::string_view text, gui::Area area, Vec2 extra);
    void skip(float pixels) { flow_ += pixels * scale_.y; }
    void setScale(Vec2 scale) { scale_ = scale; }

private:
    void createContext();
    void startFrame();

    ImGuiContext* context_ = nullptr;
    Texture font_;
    std::vector<ShownWidget> shown_;
    Vec2 scale_{1, 1};
    float flow_ = 0;  ///< How far down the controls without an area have come.
    bool isInPass_ = false;
};

}  // namespace engine
