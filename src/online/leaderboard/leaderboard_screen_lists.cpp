// ScoreManager's readers: each asks for one list and makes its rows. A row whose numbers are not
// whole ends its list, and a reply for a page or country that is no longer shown adds nothing.
#include "online/client/requests.hpp"
#include "online/leaderboard/leaderboard_screen.hpp"
#include "online/leaderboard/score_rows.hpp"
#include "shared/leaderboard_protocol.hpp"
#include "shared/text.hpp"

namespace snooker {

using namespace leaderboard;

namespace {

// Passed to oneLine in rankingData as the limit on the rank text that goes into the store.
constexpr std::size_t kLongestRankText = 20;

// Readers dereference the rank without another check, so a row must pass here first. All three
// numbers have to be readable, and one bad one rejects the whole row.
bool isPlayerRow(const Row& row) {
    return row.number("id") && row.number("rank") && row.number("country");
}

void showLastRow(ScrollView& view) {
    view.scrollToShare(1);
}

}  // namespace

// Shared by the two readers that fill the first tab. A failure also ends the wait, since no row
// will come to do it. After a success the loading text stays up until addPlayerRow makes a row.
bool ScoreManager::acceptOpeningReply(const ListRequest& request) {
    noInternet->setActive(!request.succeeded());
    if (request.succeeded()) return true;
    RankFont->setEnabled(false);
    LoadingText->setActive(false);
    return false;
}

Routine ScoreManager::playerData() {
    const ListRequest request(url::myRank(store().get(keys::ID)));
    co_await request.finished();
    if (!acceptOpeningReply(request)) co_return;

    const std::optional<Rows> rows = request.rows("scores");
    if (!rows) co_return;
    for (const Row& row : *rows) {
        // The total is checked here because isPlayerRow does not cover it and showOwnRank takes
        // its value.
        if (!isPlayerRow(row) || !row.number("total")) co_return;
        addPlayerRow(*MY_RANK, row, row.text("rank"));
        MyRankPanel->setActive(true);
        showOwnRank(*row.number("rank"), *row.number("total"));
    }
    showPageControls();
}

void ScoreManager::showOwnRank(int rank, int playerCount) {
    // Rounds up, so a part-filled last page counts. If a page held 10 rows, 20 players would give
    // 19 / 10 + 1 = 2 pages and 21 would give 3. A count of zero or less leaves the total at 0,
    // which means unknown.
    TotalPages = playerCount > 0 ? (playerCount - 1) / kRowsPerPage + 1 : 0;
    store().set(keys::TotalPages, TotalPages);
    store().set(keys::MyRank, rank);
    RankFont->text = fmt::format(" My Rank {}", rank);
    RankFont->setEnabled(true);
    PagePanel->setActive(true);
}

Routine ScoreManager::IndividualData() {
    const ListRequest request(url::firstPage(store().get(keys::ID)));
    co_await request.finished();
    if (!acceptOpeningReply(request)) co_return;

    const Rows rows = request.rows("scores").value_or(Rows());
    // The player may have turned the page while this reply was on its way. These rows would then
    // replace that page and be numbered from its curRank.
    if (curRank == 0) showPage(rows);
    for (const Row& row : rows) {
        if (!isPlayerRow(row)) break;
        // The other tabs unlock only once a readable player row has arrived, so an empty or
        // malformed list leaves them as they were.
        for (const Ref<Button>& tab : {NationalBtn, InterBtn, BreakBtn}) tab->interactable = true;
        PagePanel->setActive(true);
        store().set(keys::RANK, *row.number("rank"));
    }
}

Routine ScoreManager::NextData() {
    return readPageAfter(curRank + kRowsPerPage);
}

Routine ScoreManager::PreviousData() {
    // Stops at the top of the list, so a step back from the first page asks for that page again.
    return readPageAfter(std::max(0, curRank - kRowsPerPage));
}

Routine ScoreManager::readPageAfter(int places) {
    // Set before the wait, so that a second press steps on from the new page and the reply can
    // tell whether it is still wanted. With 10 rows to a page, two quick presses from the top ask
    // for the pages after 10 and 20. The reply for 10 then finds curRank at 20 and is dropped.
    curRank = places;
    const ListRequest request(url::pageAfter(places));
    co_await request.finished();
    if (places != curRank) co_return;
    noInternet->setActive(!request.succeeded());
    if (request.succeeded()) {
        showPage(request.rows("scores").value_or(Rows()));
    } else {
        request.logFailure(LogLevel::Warning);
    }
}

// Numbers the rows by position, not by the rank they carry: with curRank at 20 the first row is
// 21. The rows must therefore belong to the page that curRank names.
void ScoreManager::showPage(const Rows& rows) {
    INDIVIDUAL_ROOT->destroyChildren();  // The page may have been asked for twice.
    int place = curRank;
    for (const Row& row : rows) {
        if (!isPlayerRow(row)) break;
        addPlayerRow(*INDIVIDUAL_ROOT, row, std::to_string(++place));
    }
    showLastRow(*scrollRect_Ind);
}

// Makes the rows of both the player's own rank and the page, from one template. The first row made
// ends the wait.
void ScoreManager::addPlayerRow(Object& list, const Row& row, const std::string& place) {
    auto& shown = instantiate(IND_User, list).get<SetScore_IND>();
    shown.userData(place, row.text("name"), row.text("score"), row.text("country"));
    if (isOwn(row)) shown.markAsOwn();
    LoadingText->setActive(false);
}

Routine ScoreManager::NationalData() {
    // Kept across the wait, so that a reply for a country the player has since left changes
    // nothing, not even the notices.
    const int country = store().get(keys::SELECTEDCOUNTRY);
    const ListRequest request(url::national(country));
    co_await request.finished();
    if (country != store().get(keys::SELECTEDCOUNTRY)) co_return;

    const std::optional<Rows> rows = request.rows("national");
    const bool saysNone =
        (!rows || rows->empty()) && request.body().find(kNoEntries) != std::string::npos;
    // The reply may come after the player has moved to another tab, so the notice also needs
    // isNational.
    NoData->setActive(saysNone && isNational);
    noInternetNat->setActive(!request.succeeded());
    if (rows || !request.succeeded()) LoadingText->setActive(false);
    if (!rows) co_return;

    // Cleared only once a new list has been read, so a failed request leaves the earlier rows in
    // place.
    NATIONAL_ROOT->destroyChildren();
    int place = 0;
    for (const Row& row : *rows) {
        Object& shown = instantiate(NAT_User, *NATIONAL_ROOT);
        shown.name = fmt::format("{}_userNAT", ++place);
        shown.get<SetScore_NAT>().userData(std::to_string(place), row.text("name"),
                                           row.text("score"), row.text("level"));
    }
    showLastRow(*scrollRect_Nat);
    startRoutine(rankingData());
}

// Adds its rows without clearing the list first, as BreakData also does, so a second run on the
// same screen would repeat them.
Routine ScoreManager::InternationalData() {
    const ListRequest request(url::international());
    co_await request.finished();
    const std::optional<Rows> rows = request.rows("international");
    noInternetInt->setActive(!request.succeeded());
    LoadingText->setActive(false);  // No later list would end the wait.
    if (!rows) co_return;

    int place = 0;
    for (const Row& row : *rows) {
        // Rows already made stay, but the scrolling and the rank text below are skipped.
        if (!row.number("country")) co_return;
        Object& shown = instantiate(INT_User, *INTERNATIONAL_ROOT);
        shown.name = fmt::format("{}_userINT", ++place);
        shown.get<SetScore_INT>().userData(std::to_string(place), row.text("country"),
                                           row.text("players"), row.text("points"));
    }
    showLastRow(*scrollRect_Int);
    startRoutine(rankingData());
}

Routine ScoreManager::BreakData() {
    const ListRequest request(url::bestBreaks());
    co_await request.finished();
    if (!request.succeeded()) request.logFailure(LogLevel::Warning);

    const std::optional<Rows> rows = request.rows("break");
    // Needs a list that was read and found empty. After a failed request this stays hidden and the
    // log alone tells of it.
    noBreaks->setActive(rows && rows->empty());
    int place = 0;
    for (const Row& row : rows.value_or(Rows())) {
        if (!row.number("country")) co_return;
        instantiate(BRK_User, *BREAK_ROOT)
            .get<SetScore_BRK>()
            .userData(std::to_string(++place), row.text("country"), row.text("name"),
                      row.text("ubreak"));
    }
    showLastRow(*scrollRect_Brk);
}

// A failed request leaves the rank text of an earlier visit in the store.
Routine ScoreManager::rankingData() {
    const WebRequest request = web().get(url::rankText(store().get(keys::ID)));
    co_await request.finished();
    if (request.succeeded()) store().set(keys::RankText, oneLine(request.text(), kLongestRankText));
}

}  // namespace snooker
