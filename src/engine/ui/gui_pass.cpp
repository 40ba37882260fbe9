/*
 * Runs one Dear ImGui frame per pass and turns its output into the engine's own batches. The first
 * open() after begin() starts the frame, and end() closes it, so a pass without controls costs no
 * ImGui work. The list of shown controls doubles as the sign that a frame exists: end(), paint()
 * and wantsText() do nothing with ImGui while it is empty. ImGui counts y downward from the top
 * and the engine upward from the bottom, so y is flipped wherever the two meet.
 */
#include "engine/ui/gui_pass.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/core/screen.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/draw_list.hpp"

#include <imgui.h>

#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr float kTypePixels = 16;
constexpr float kAtlasPixels = 40;  ///< Larger than it is shown, to stay sharp in a large window.
constexpr float kFlowMargin = 12;
constexpr float kFlowGap = 4;

// Pairs ImGui's keys with the names that input() knows. The ImGui key also serves as the index
// into KeysDown, which is why KeyMap maps each one to itself.
constexpr std::array<std::pair<ImGuiKey, std::string_view>, 8> kKeys{
    {{ImGuiKey_Backspace, "backspace"},
     {ImGuiKey_Delete, "delete"},
     {ImGuiKey_Enter, "return"},
     {ImGuiKey_Escape, "escape"},
     {ImGuiKey_LeftArrow, "left"},
     {ImGuiKey_RightArrow, "right"},
     {ImGuiKey_Home, "home"},
     {ImGuiKey_End, "end"}}};

void useNeutralStyle(ImGuiStyle& style) {
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = style.GrabRounding = 5;
    style.FrameBorderSize = 1;
    for (const int resting : {ImGuiCol_Button, ImGuiCol_FrameBg}) {
        // The hovered and the active colour follow the resting one.
        style.Colors[resting] = {0.12F, 0.16F, 0.14F, 0.94F};
        style.Colors[resting + 1] = {0.19F, 0.25F, 0.22F, 1};
        style.Colors[resting + 2] = {0.25F, 0.32F, 0.28F, 1};
    }
    for (const int mark : {ImGuiCol_CheckMark, ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive}) {
        style.Colors[mark] = {0.85F, 0.71F, 0.36F, 1};
    }
}

Texture textureOf(ImFontAtlas& atlas) {
    unsigned char* bytes = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&bytes, &width, &height);
    Bitmap bitmap(width, height);
    // The bytes belong to the atlas, so they are copied; this needs a Pixel to be laid out as four
    // bytes of RGBA. The texture's function then holds its own copy of the bitmap, as the local
    // one ends here.
    std::memcpy(static_cast<void*>(bitmap.pixels().data()), bytes,
                bitmap.pixels().size() * sizeof(Pixel));
    return Texture([bitmap] { return bitmap; }, {.mipmaps = false});
}

}  // namespace

GuiPass::~GuiPass() {
    if (context_ != nullptr) ImGui::DestroyContext(context_);
}

void GuiPass::begin() {
    shown_.clear();
    scale_ = {1, 1};
    flow_ = kFlowMargin;
    isInPass_ = true;
}

void GuiPass::end() {
    isInPass_ = false;
    if (shown_.empty()) return;
    // Undoes the PushID of the last control, which had no successor to do it. ImGui demands this
    // before End.
    ImGui::PopID();
    ImGui::End();
    ImGui::Render();
}

bool GuiPass::hasControlAt(Vec2 point) const {
    return std::ranges::any_of(shown_, [point](const ShownWidget& control) {
        return control.usable && control.rect.contains(point);
    });
}

bool GuiPass::wantsText() const {
    // The list is checked first because the ImGui context may not exist yet.
    return !shown_.empty() && ImGui::GetIO().WantTextInput;
}

Vec2 GuiPass::open(std::string_view kind, std::string_view text, gui::Area area, Vec2 extra) {
    if (!isInPass_) throw std::logic_error("a GUI control was asked for outside the GUI pass");
    if (shown_.empty()) {
        startFrame();
    } else {
        ImGui::PopID();
    }
    // The ID is the control's place in the pass: the third gets 2. A field thus keeps its focus
    // while its text changes, but a control added before it shifts its ID.
    ImGui::PushID(static_cast<int>(shown_.size()));
    // Must come before CalcTextSize, which measures at this scale.
    ImGui::SetWindowFontScale(std::min(scale_.x, scale_.y));

    Vec2 corner{kFlowMargin, flow_};
    Vec2 size{0, 0};
    if (area) {
        corner = area->min() * scale_;
        size = area->size() * scale_;
    } else {
        // A field keeps its width while its text grows.
        const ImVec2 measured =
            ImGui::CalcTextSize(std::string(kind == "input" ? "" : text).c_str());
        // The measured text is already scaled, so only the extra is multiplied. At scale 1 a
        // button with text of 40 by 16 becomes 64 by 30, and the flow goes from 12 to 12 + 30 + 4
        // = 46.
        size = Vec2{measured.x, measured.y} + extra * scale_;
        flow_ += size.y + kFlowGap * scale_.y;
    }
    ImGui::SetCursorScreenPos({corner.x, corner.y});
    ImGui::SetNextItemWidth(size.x);
    // Makes ImGui's frame as high as the control, since it adds the padding above and below the
    // type: (30 - 16) / 2 = 7. An area lower than the type gets no padding, and the frame then
    // stands out of it.
    ImGui::GetStyle().FramePadding = {6, std::max((size.y - ImGui::GetFontSize()) / 2, 0.0F)};

    const Rect rect{corner.x, screen().height() - corner.y - size.y, size.x, size.y};
    // The kind is kept as a view, so callers must pass a string that outlives the list, such as a
    // literal. Text and plates are not usable, so hasControlAt() ignores them.
    shown_.push_back({nullptr, "GUI", kind, std::string(text), rect, {}, kind != "text"});
    return size;
}

void GuiPass::createContext() {
    const std::string fontFile = assetPath("fonts/Inter-Medium.otf");
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.FontGlobalScale = kTypePixels / kAtlasPixels;
    io.Fonts->Flags |= ImFontAtlasFlags_NoBakedLines;
    ImFontConfig config;
    config.OversampleH = 1;
    io.Fonts->AddFontFromFileTTF(fontFile.c_str(), kAtlasPixels, &config);
    // Reading the pixels also builds the atlas, so the font and flags must be set before this, and
    // it must happen before the first NewFrame.
    font_ = textureOf(*io.Fonts);
    for (const auto& [key, name] : kKeys) io.KeyMap[key] = key;
    useNeutralStyle(ImGui::GetStyle());
}

void GuiPass::startFrame() {
    if (context_ == nullptr) createContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {screen().width(), screen().height()};
    io.DeltaTime = kFrameSeconds;
    io.MousePos = {input().pointerPosition().x, screen().height() - input().pointerPosition().y};
    io.MouseDown[0] = input().pointer().held;
    for (const auto& [key, name] : kKeys) io.KeysDown[key] = input().key(name).held;
    io.AddInputCharactersUTF8(input().typed().c_str());

    // NewFrame takes in the input set above, so it has to come after it. The window then covers
    // the whole screen from its corner.
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("GUI", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav);
}

void GuiPass::paint(DrawList& list) const {
    if (shown_.empty()) return;
    const auto toPixels = [](float x, float y) {
        // On a screen 600 high at scale 2, ImGui's point (10, 50) becomes (20, 1100).
        return Vec2{x, screen().height() - y} * screen().scale();
    };
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int i = 0; i < data.CmdListsCount; ++i) {
        const ImDrawList& source = *data.CmdLists[i];
        for (const ImDrawCmd& command : source.CmdBuffer) {
            const ImVec4 box = command.ClipRect;
            // ClipRect holds left, top, right and bottom; after the flip, its left and bottom give
            // the lower corner.
            const Rect clip = rectBetween(toPixels(box.x, box.w), toPixels(box.z, box.y));
            auto& vertices = list.batchFor({Brush::Picture, font_, clip}, clip);
            for (unsigned n = 0; n < command.ElemCount; ++n) {
                // The batch takes plain triangles, so shared vertices are written out once for
                // each index.
                const ImDrawIdx index = source.IdxBuffer[static_cast<int>(command.IdxOffset + n)];
                const ImDrawVert& vertex = source.VtxBuffer[index];
                const ImVec4 c = ImGui::ColorConvertU32ToFloat4(vertex.col);
                vertices.push_back({.position = toPixels(vertex.pos.x, vertex.pos.y),
                                    .uv = {vertex.uv.x, vertex.uv.y},
                                    .color = premultiplied({c.x, c.y, c.z, c.w})});
            }
        }
    }
}

}  // namespace engine
