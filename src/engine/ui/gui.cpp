/*
 * Draws the controls of the immediate-mode GUI. A control first calls GuiPass::open, which places
 * ImGui's cursor, gives the control its own ID and returns its size; only then may it draw or hand
 * itself to ImGui. The labels passed to ImGui can thus be fixed strings such as "##", with the
 * visible text drawn on top. No state is kept here: a changed value goes back to the caller.
 */
#include "engine/ui/gui.hpp"

#include "engine/ui/gui_pass.hpp"
#include "engine/ui/ui.hpp"

#include <imgui.h>

namespace engine::gui {
namespace {

// What a control without an area takes beside its text.
constexpr Vec2 kPlate{24, 14};
// At scale 1 the check box is 16 + 2 * 3 = 22 wide and high, the text starts at 22 + 6 = 28, and 4
// are left on the right.
constexpr Vec2 kToggle{32, 6};
constexpr Vec2 kWide{200, 12};

constexpr std::size_t kMostTextBytes = 255;
constexpr ImU32 kShade = IM_COL32(0, 0, 0, 200);

/// Drawn by hand: a widget's label would lose all after "##".
void write(std::string_view text, ImVec2 corner) {
    const std::string whole(text);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddText({corner.x + 1, corner.y + 1}, kShade, whole.c_str());
    list.AddText(corner, IM_COL32_WHITE, whole.c_str());
}

void writeCentered(std::string_view text, ImVec2 corner, Vec2 size) {
    const ImVec2 needed = ImGui::CalcTextSize(std::string(text).c_str());
    write(text, {corner.x + (size.x - needed.x) / 2, corner.y + (size.y - needed.y) / 2});
}

}  // namespace

void label(std::string_view text, Area area) {
    ui().guiPass().open("text", text, area, {0, 0});
    write(text, ImGui::GetCursorScreenPos());
}

void box(std::string_view text, Area area) {
    const Vec2 size = ui().guiPass().open("text", text, area, kPlate);
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddRectFilled(corner, {corner.x + size.x, corner.y + size.y},
                                              ImGui::GetColorU32(ImGuiCol_FrameBg),
                                              ImGui::GetStyle().FrameRounding);
    writeCentered(text, corner, size);
}

bool button(std::string_view text, Area area) {
    const Vec2 size = ui().guiPass().open("button", text, area, kPlate);
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const bool clicked = ImGui::Button("##", {size.x, size.y});
    writeCentered(text, corner, size);
    return clicked;
}

bool toggle(bool value, std::string_view text, Area area) {
    const Vec2 size = ui().guiPass().open("button", text, area, kToggle);
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    // All of the area switches it; the check box only shows the state.
    if (ImGui::InvisibleButton("area", {std::max(size.x, 1.0F), std::max(size.y, 1.0F)})) {
        value = !value;
    }
    constexpr float kPadding = 3;
    // The invisible button has moved the cursor on; it goes back so that the check box lies on the
    // same spot.
    ImGui::SetCursorScreenPos(corner);
    ImGui::GetStyle().FramePadding = {kPadding, kPadding};
    // A copy, so that the check box cannot change the value a second time.
    bool shown = value;
    ImGui::Checkbox("##", &shown);
    write(text, {corner.x + ImGui::GetFrameHeight() + 2 * kPadding, corner.y + kPadding});
    return value;
}

float slider(float value, float leftValue, float rightValue, Area area) {
    ui().guiPass().open("slider", {}, area, kWide);
    ImGui::SliderFloat("##", &value, leftValue, rightValue, "",
                       ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
    return value;
}

std::string textField(std::string text, Area area) {
    ui().guiPass().open("input", text, area, kWide);
    // ImGui edits in place and needs the spare bytes. A text longer than 255 bytes keeps its
    // length but cannot grow. The + 1 below counts the string's own terminator.
    text.resize(std::max(text.size(), kMostTextBytes), '\0');
    ImGui::InputText("##", text.data(), text.size() + 1);
    return text.substr(0, text.find('\0'));
}

void space(float pixels) {
    ui().guiPass().skip(pixels);
}
void setScale(Vec2 scale) {
    ui().guiPass().setScale(scale);
}

}  // namespace engine::gui
