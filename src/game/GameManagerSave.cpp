// The content of "privateinfo.dat".

#include <algorithm>

#include "_common/json/JsonRead.h"
#include "_common/json/JsonWrite.h"
#include "_common/text/StrUtil.h"
#include "game/GameManager.h"
#include "game/data/RatingLimit.h"
#include "game/data/privateInfo.h"
#include "screens/menu/mainTabButton.h"

namespace {

// Type 1 gives "quizTry_1". The number is part of the saved format, so renumbering the quiz types
// would hand one kind's progress to another.
std::string quizKey(const char* name, int type) {
    return FORMAT_STR64("%s_%d", name, type);
}

// Levels count from 0 here, so the first is "ai_data_00", although the player sees it as level 1.
std::string levelKey(int level) {
    return FORMAT_STR64("ai_data_%02d", level);
}

/// The nearest tab that the tab bar offers.
int offeredTab(int stored) {
    using enum mainTabButton::TBTN_TYPE;
    // A stored number outside the bar moves to its nearer end. The free board has no tab to return
    // to, so the quiz tab stands in for it.
    const int tab = std::clamp<int>(stored, TAB_AI, TAB_SETTING);
    return tab == TAB_FREE_BOARD ? TAB_QUIZ : tab;
}

// The counterpart of readQuizProgress: a key changed on one side must change on the other, or that
// value is lost on the next start.
void writeQuizProgress(JsonWriter& writer, const GameManager& game) {
    for (int type = 0; type < QUIZ_TYPE_COUNT; ++type) {
        putJson(writer, quizKey("quizSolved", type), game.quizSolved[type]);
        putJson(writer, quizKey("quizTry", type), game.quizTry[type]);
        putJson(writer, quizKey("quizCurNo", type), game.quizCurNo[type]);
        putJsonFlag(writer, quizKey("quizMaxOver", type), game.quizMaxOver[type]);
    }
}

void writeStatistics(JsonWriter& writer, const GameManager& game) {
    {
        // The inner braces close this object before "aiGameData" is opened. Without them the
        // levels would be nested inside it, where readStatistics does not look.
        const JsonObjectScope online(writer, "MyOnlineGameData");
        game.MyOnlineGameData.writeJsonData(writer);
        // Kept beside the record's own fields; on reading, this value takes precedence over the
        // rating found in the record.
        putJson(writer, "MyRating", game.MyOnlineGameData.rating);
    }
    const JsonObjectScope levels(writer, "aiGameData");
    for (int level = 0; level < AI_LEVEL_COUNT; ++level) {
        const JsonObjectScope record(writer, levelKey(level).c_str());
        game.aiGameData[level].writeJsonData(writer);
    }
}

}  // namespace

void GameManager::saveAllData() {
    privateInfo::save();
}

// Writes one object whose keys resetLoadedJsonData reads back. The key order is free, but names
// and value types must agree between the two.
void GameManager::writeJsonData(JsonWriter& writer) const {
    const JsonObjectScope data(writer);
    putJson(writer, "UUID", UUID);
    putJsonFlag(writer, "UpdateGCUserID", UpdateGCUserID);
    // Until start-up has selected the saved language, that one is still the player's choice.
    putJson(writer, "lang", _strLang.empty() ? _strLoadedLang : _strLang);
    putJsonFlag(writer, "ConGameCenter", ConGameCenter);
    putJson(writer, "MainTabIdx", MainTabIdx.load());
    putJson(writer, "AiLevel", AiLevel);
    putJson(writer, "MatchingMsgStep", MatchingMsgStep);
    putJsonFlag(writer, "FirstShowHelpPopup", FirstShowHelpPopup);
    putJsonFlag(writer, "ShowOrderNumInGame", ShowOrderNumInGame);
    putJsonFlag(writer, "ShowOrderNumInFreeBoard", ShowOrderNumInFreeBoard);
    putJsonFlag(writer, "ShowOrderNumInGibo", ShowOrderNumInGibo);
    putJson(writer, "BoardScale", BoardScale);
    putJson(writer, "itemUndo", itemUndo);
    putJson(writer, "itemHint", itemHint);
    putJson(writer, "itemSearch", itemSearch);
    putJson(writer, "itemPoint", itemPoint);
    writeQuizProgress(writer, *this);
    writeStatistics(writer, *this);
}

// Takes over a saved object, whose values may be missing or out of range. Where the current value
// is passed as the default, a missing key leaves it as it is; numbers used as positions or limits
// are forced into their range.
void GameManager::resetLoadedJsonData(const JsonValue& data) {
    UUID = getJsonStringValue(data, "UUID");
    UpdateGCUserID = getJsonBool2Value(data, "UpdateGCUserID");
    ConGameCenter = getJsonBool2Value(data, "ConGameCenter");
    MatchingMsgStep = std::max(getJsonInt32Value(data, "MatchingMsgStep"), 0);
    MainTabIdx = offeredTab(getJsonInt32Value(data, "MainTabIdx"));
    // The level serves as an index into aiGameData, so a number out of range must not get through.
    AiLevel = std::clamp(getJsonInt32Value(data, "AiLevel", AiLevel), 0, AI_LEVEL_COUNT - 1);
    FirstShowHelpPopup = getJsonBool2Value(data, "FirstShowHelpPopup");
    ShowOrderNumInGame = getJsonBool2Value(data, "ShowOrderNumInGame");
    // Move numbers on the free board and in replays are on when the key is missing.
    ShowOrderNumInFreeBoard = getJsonBool2Value(data, "ShowOrderNumInFreeBoard", true);
    ShowOrderNumInGibo = getJsonBool2Value(data, "ShowOrderNumInGibo", true);
    // The item counts keep their present values when the save does not mention them.
    itemUndo = getJsonUint32Value(data, "itemUndo", itemUndo);
    itemHint = getJsonUint32Value(data, "itemHint", itemHint);
    itemSearch = getJsonUint32Value(data, "itemSearch", itemSearch);
    itemPoint = getJsonUint32Value(data, "itemPoint", itemPoint);
    // In this order, so that a stored "nan" becomes the smallest zoom.
    const double scale = getJsonDoubleValue(data, "BoardScale", DEFAULT_BOARD_SCALE);
    BoardScale = std::min(std::max(MIN_BOARD_SCALE, scale), MAX_BOARD_SCALE);
    readQuizProgress(data);
    readStatistics(data);
    // Goes to _strLoadedLang and not to _strLang, which start-up sets later. Until then
    // writeJsonData saves this value, so an early save does not lose the choice.
    _strLoadedLang = getJsonStringValue(data, "lang");
    // An empty code is replaced, so an early save writes a usable language.
    if (_strLoadedLang.empty()) _strLoadedLang = AUTO_LANGUAGE;
}

void GameManager::readQuizProgress(const JsonValue& data) {
    for (int type = 0; type < QUIZ_TYPE_COUNT; ++type) {
        quizSolved[type] = getJsonUint32Value(data, quizKey("quizSolved", type).c_str(), quizSolved[type]);
        quizTry[type] = getJsonUint32Value(data, quizKey("quizTry", type).c_str(), quizTry[type]);
        quizCurNo[type] = getJsonUint32Value(data, quizKey("quizCurNo", type).c_str(), quizCurNo[type]);
        quizMaxOver[type] = getJsonBool2Value(data, quizKey("quizMaxOver", type).c_str());
    }
    // Set once all kinds are through, even if keys were missing and the former numbers stayed.
    _bQuizDataLoaded = true;
}

void GameManager::readStatistics(const JsonValue& data) {
    const JsonValue& online = getJsonMember(data, "MyOnlineGameData");
    MyOnlineGameData.readJsonData(online);
    // Must follow readJsonData, because the rating read there is the fallback when "MyRating" is
    // missing. Whichever is used, limitRating is applied to it before it is kept.
    MyOnlineGameData.rating = limitRating(getJsonUint32Value(online, "MyRating", MyOnlineGameData.rating));
    privateInfo::clear();

    const JsonValue& levels = getJsonMember(data, "aiGameData");
    for (int level = 0; level < AI_LEVEL_COUNT; ++level) {
        // Every level is read, so the records must be stored under the same numbers by which
        // AiLevel selects them.
        aiGameData[level].readJsonData(getJsonMember(levels, levelKey(level).c_str()));
    }
}
