/*
 * Puts the display over the table together and connects it with the rules. buildDisplay gathers
 * the canvas, the table's parts and the manager's components in one Site, which it passes to a row
 * of functions that add widgets and store them in those components. The wiring functions run last,
 * since some of what they hand on is a widget made before. Widgets added later lie over earlier
 * ones, so the order of the calls is also the order of the layers.
 */
#include "content/scenes/table/display.hpp"

#include "content/art/sounds.hpp"
#include "content/scenes/online/adverts.hpp"
#include "content/scenes/table/display_kit.hpp"
#include "engine/render/camera.hpp"
#include "opponent/computer_player.hpp"
#include "rules/scorer.hpp"
#include "shared/scenes.hpp"
#include "table/aiming_guide.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball.hpp"
#include "table/cue_stick.hpp"
#include "table/event_bus.hpp"

namespace snooker {
namespace display {
namespace {

// Turns a function into a component that calls it late in the frame, so that a widget can follow
// state the rules changed earlier in that frame. The function stays until the component goes, so
// whatever it holds by reference must live as long.
class Mirror : public Component {
public:
    explicit Mirror(std::function<void()> show) : show_(std::move(show)) {}

private:
    void onLateFrame() override { show_(); }

    std::function<void()> show_;
};

// Serves as a prefab: the flow keeps this function and runs it when it needs a scorer, so no
// scorer exists once the display is built. The players are made the same way, by the function
// stored in PlayerPrefab.
void makeScorer(Object& scorer) {
    scorer.name = "GameManager";
    scorer.tag = GameManager::kTag;
    scorer.add<GameManager>().PlayerPrefab = [](Object& player) {
        player.name = "Player";
        player.add<Player>();
    };
}

void addAdverts(const Site& site, Object& holder) {
    site.flow.Ads = adverts::addInterstitials(holder);
    site.gui.VideoAd = adverts::addVideo(holder).object();
    adverts::addTableBanner(holder);
}

void wireMatchFlow(const Site& site) {
    const TableParts& table = site.table;
    GameDefination& flow = site.flow;
    flow.cueBall = table.cueBall;
    flow.cue = table.cueStick->object();
    // CueStick is the pivot, whereas `cue` above is the stick itself. The judge and the display's
    // CueControl get the pivot too.
    flow.CueStick = table.cuePivot->object();
    flow.input = table.swipes;
    flow.Walls = table.walls;
    flow.ListenerMgr = table.manager->get<ListenerManager>();
    flow.lineRender = table.guide;
    flow.GameMgrPrefab = makeScorer;
    flow.guiManager = site.gui;
    flow.BtnClick = sounds::Button;
    flow.WonSound = sounds::Won;
    flow.LostSound = sounds::Lost;

    // Copied from the flow, so this must stay below the assignment to flow.CueStick.
    site.judge.CueStick = flow.CueStick;
    site.judge.GUIMgr = site.gui;
}

void wireDisplay(const Site& site) {
    const TableParts& table = site.table;
    GUIManager& gui = site.gui;
    gui._gameDef = site.flow;
    gui.CueBall = table.cueBall->object();
    gui.CueControl = table.cuePivot;
    gui.RayCastLine = table.guide->object();
    gui.TempSwerveBall = table.swerveBall;
    gui.TopCam = table.topCamera;
    gui.MainCam = table.mainCamera;
    gui.TableMat = table.cloth;
    gui.TableTex = table.clothTextures;
    gui.BtnClick = sounds::Button;
}

void wireOpener(const Site& site) {
    constexpr int kLeastReds = 6;
    const TableParts& table = site.table;
    _GAMESTART_TRIGGER& opener = site.opener;
    // Ball n is at index n - 1. The list runs from kLastRed down to 7, highest first, so balls 1
    // to 6 are never in it.
    for (int red = kLastRed; red > kLeastReds; --red) {
        opener.redCount.push_back(table.balls[red - 1]);
    }
    for (const int colour : {kYellow, kGreen, kBrown}) {
        opener.D_Balls.push_back(table.balls[colour - 1]);
    }
    opener.D_Colliders = table.deeColliders;
    opener.WhiteBall = table.cueBall;
    opener.GuiManager = site.gui;
    // Both banners are made by addBanners and addOpening. Run before them, this would hand the
    // computer player empty references.
    table.computer->playerNotification = {opener.YourTurn, opener.GameStartInfo};
}

}  // namespace

void eachFrame(Object& owner, std::function<void()> show) {
    owner.add<Mirror>(std::move(show));
}

}  // namespace display

DisplayParts buildDisplay(Scene& scene, const TableParts& table) {
    using namespace display;
    DisplayParts parts;
    // Must come before the Site, which dereferences it.
    parts.opener = scene.add("GameStartTrigger").add<_GAMESTART_TRIGGER>();
    // The values go in by position, so they must keep the order of Site's members. The last one is
    // true only in practice mode.
    const Site site{addCanvas(scene, "Display").object(),
                    table,
                    table.manager->get<GUIManager>(),
                    table.manager->get<GameDefination>(),
                    table.manager->get<FoulManager>(),
                    *parts.opener,
                    parts,
                    scene.name() == scenes::PracticeMode};

    addHintBackdrop(site);
    addScoreboard(site);
    addControls(site);
    addSpinPanel(site);
    addTrialHints(site);
    // Under the break question, whose dimming covers the frame's number with the scoreboard.
    addBanners(site);
    addOpening(site);
    addResultPopups(site);
    addPausePopups(site);
    addAchievementPanel(site);
    addAdverts(site, scene.add("Adverts"));

    wireMatchFlow(site);
    wireDisplay(site);
    wireOpener(site);
    return parts;
}

}  // namespace snooker
