/*
 * Fills one row of the watch list with a running game from the list that commonSvrMgr shares with
 * the layer. `init` builds the labels and flags without values, and `resetData` fills them for a
 * row, so one cell can serve many games in turn. A press of the preview button goes to `watch`,
 * which notes the row in the same manager and starts the game in watch mode.
 */
#include "screens/lists/onlineWatchCell.h"

#include "game/GameManager.h"
#include "game/board/spDol.h"
#include "game/panels/PlayerCard.h"
#include "online/api/commonSvrMgr.h"
#include "ui_toolkit/display/spFlag.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/popup/alertBox.h"

using namespace engine;

namespace {

constexpr float kHeadingY = 138;
constexpr float kUpperLineY = 94;
constexpr float kLowerLineY = 46;
constexpr float kNameX = 88;
/// The texts end this far from the row's right edge, clear of the preview.
constexpr float kPreviewColumn = 170;
constexpr float kPreviewHeight = 196;
constexpr int kTextZ = 200;
constexpr int kDigitsPerMove = 2;

void watch(int row) {
    if (!requireNetwork()) return;
    commonSvrMgr* const server = commonSvrMgr::getInstance();
    // `startGame` is told the mode but not which game, so the choice must be left in the manager
    // first. `getSelectedGame` then tells whether that row still has a game; if not, nothing
    // starts.
    server->_nSelectedGame = row;
    if (server->getSelectedGame()) gameManager().startGame(TGAME_WATCH);
}

std::string labelledNumber(const char* key, int number) {
    return FORMAT_STR64("%s: %d", localized(key), number);
}

}  // namespace

onlineWatchCell* onlineWatchCell::create(float width) {
    return engine::create<onlineWatchCell>(width);
}

bool onlineWatchCell::init(float width) {
    addFrame({width, HEIGHT});
    _pGameNo =
        place(makeLabel("", {.size = 32}), {.at = {30, kHeadingY}, .z = kTextZ, .anchor = anchor::kLeft});
    _pMoveCount = place(makeLabel("", {.size = 32}),
                        {.at = {width - kPreviewColumn, kHeadingY}, .z = kTextZ, .anchor = anchor::kRight});
    _black = addPlayerLine(KIVO::DOL_BLACK, kUpperLineY, palette::kInk);
    _white = addPlayerLine(KIVO::DOL_WHITE, kLowerLineY, palette::kLightText);
    return true;
}

onlineWatchCell::SPlayerLine onlineWatchCell::addPlayerLine(KIVO::TDOLTYPE colour, float y, Color textColor) {
    place(spDol::create(colour), {.at = {46, y}, .z = kTextZ, .scale = 0.54});
    return {.flag = add(spFlag::create("xx"), {62, y}, kTextZ),
            .name = place(makeLabel("", {.size = 30, .color = textColor}),
                          {.at = {kNameX, y}, .z = kTextZ, .anchor = anchor::kLeft})};
}

void onlineWatchCell::resetData(int row) {
    setIdx(row);
    const std::vector<SONLINE_GAME>& games = commonSvrMgr::getInstance()->_vecOnlineGame;
    // A reply changes the games a moment before the list hears of it.
    setVisible(row < std::ssize(games));
    // Leaving here also keeps `games[row]` inside the list. The index is already stored, so a
    // later `refresh` tries the same row again.
    if (!isVisible()) return;

    const SONLINE_GAME& game = games[row];
    _pGameNo->setText(labelledNumber("Game", game.gameNo));
    // Two characters make one move: a size of 14 shows 7, and the division drops an odd one.
    _pMoveCount->setText(labelledNumber("Move", static_cast<int>(game.moves.size()) / kDigitsPerMove));
    // With `blackIdx` 0 the first user has black; otherwise the two users swap lines, so that
    // black stays on the upper one.
    const bool firstIsBlack = game.blackIdx == 0;
    showPlayer(firstIsBlack ? _black : _white, game.user1Name, game.user1Rating, game.user1Country);
    showPlayer(firstIsBlack ? _white : _black, game.user2Name, game.user2Rating, game.user2Country);
    showPreviewButton(kPreviewHeight, game.moves, [row] { watch(row); });
}

void onlineWatchCell::showPlayer(const SPlayerLine& line, const std::string& name, int rating,
                                 const std::string& country) const {
    line.flag->change(country);
    // The name runs from x = 88 to 170 before the right edge, so a row 640 wide leaves it 382.
    showName(line.name, '[' + GameManager::getGradeStr(static_cast<unsigned>(rating)) + "] " + name,
             width() - kPreviewColumn - kNameX);
}
