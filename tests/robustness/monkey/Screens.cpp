/*
 * Keeps a tally of which parts of the game a run has brought into view. The constructor enters the
 * known names with a count of zero, so a name that never appears can still be reported. A call to
 * observe() turns the driver's shown nodes into a set of names and compares that set with the
 * flags left by the call before. unseen() and report() only read the resulting map, in the sorted
 * order of its keys.
 */
#include "robustness/monkey/Screens.h"

#include <array>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "game/GameManager.h"
#include "game/overlays/gameControlLayer.h"
#include "game/overlays/gameStartAniLayer.h"
#include "game/overlays/matchingLayer.h"
#include "game/overlays/rankUpAniLayer.h"
#include "game/overlays/rcvDrawBtnLayer.h"
#include "game/overlays/resultBtnLayer.h"
#include "game/panels/userInfoPopup.h"
#include "game/scene/gameScene.h"
#include "game/startup/introScene.h"
#include "screens/avatars/avataPopup.h"
#include "screens/lists/onlineWatchLayer.h"
#include "screens/lists/rankLayer.h"
#include "screens/lists/recordHistoryLayer.h"
#include "screens/menu/mainBody1AI.h"
#include "screens/menu/mainBody2Online.h"
#include "screens/menu/mainBody5Setting.h"
#include "screens/popups/helpPopup.h"
#include "screens/popups/inputNicknamePopup.h"
#include "screens/popups/inputNumberPopup.h"
#include "screens/popups/languagePopup.h"
#include "screens/popups/uiIndicator.h"
#include "screens/quiz/mainBody3Quiz.h"
#include "screens/quiz/quizResultLayer.h"
#include "screens/quiz/quizStartLayer.h"
#include "screens/shop/shopPopup.h"
#include "services/local/screen/Dialog.h"
#include "support/ui/Driver.h"
#include "ui_toolkit/popup/alertBox.h"

namespace {

/// By `TGAME_TYPE`.
constexpr std::array kGames{"computer game", "online game", "replay", "watched game", "free board", "quiz"};

// The lookup uses the exact dynamic type of a node, so an object of a class derived from a listed
// one is not found and needs an entry of its own.
const std::unordered_map<std::type_index, const char*> kScreens{
    {typeid(introScene), "splash"},
    {typeid(mainBody1AI), "computer page"},
    {typeid(mainBody2Online), "online page"},
    {typeid(mainBody3Quiz), "quiz page"},
    {typeid(mainBody5Setting), "settings page"},
    {typeid(rankLayer), "ranking"},
    {typeid(recordHistoryLayer), "records"},
    {typeid(onlineWatchLayer), "watch list"},
    {typeid(helpPopup), "help"},
    {typeid(inputNicknamePopup), "nickname"},
    {typeid(inputNumberPopup), "keypad"},
    {typeid(languagePopup), "languages"},
    {typeid(avataPopup), "avatars"},
    {typeid(shopPopup), "shop"},
    {typeid(userInfoPopup), "player info"},
    {typeid(alertBox), "alert"},
    {typeid(uiIndicator), "busy indicator"},
    {typeid(services::Dialog), "service dialog"},
    {typeid(matchingLayer), "matching"},
    {typeid(gameStartAniLayer), "game start"},
    {typeid(gameControlLayer), "game menu"},
    {typeid(rcvDrawBtnLayer), "draw offer"},
    {typeid(resultBtnLayer), "game result"},
    {typeid(rankUpAniLayer), "rank up"},
    {typeid(quizStartLayer), "quiz start"},
    {typeid(quizResultLayer), "quiz result"},
};

}  // namespace

Screens::Screens() {
    // Indexing the map is enough to create an entry with count 0 and inView false. Without this,
    // unseen() could not name what never came up, and total() would grow during the run.
    for (const char* name : kGames) _visits[name];
    for (const auto& [type, name] : kScreens) _visits[name];
}

void Screens::observe(const Driver& driver) {
    std::set<std::string> inView;
    for (const engine::Node* node : driver.shownNodes()) {
        // The game scene is recognised by its pointer, because one class serves six kinds of game
        // and the current game type picks the name. A type outside kGames makes at() throw.
        if (node == gameScene::_this) inView.insert(kGames.at(gameManager()._nGameType));
        if (const auto screen = kScreens.find(typeid(*node)); screen != kScreens.end())
            inView.insert(screen->second);
    }
    // The loop covers names that are out of view too, since their flag has to fall before a return
    // can count as a new visit.
    for (auto& [name, visits] : _visits) {
        // Only the change from hidden to shown counts. A popup present in three calls in a row
        // adds 1, and if it is absent in the fourth and back in the fifth, the count becomes 2.
        // The old flag is read here, so it must be updated afterwards.
        visits.count += inView.contains(name) && !visits.inView;
        visits.inView = inView.contains(name);
    }
}

std::vector<std::string> Screens::unseen() const {
    std::vector<std::string> names;
    for (const auto& [name, visits] : _visits) {
        if (visits.count == 0) names.push_back(name);
    }
    return names;
}

std::string Screens::report() const {
    std::string text;
    for (const auto& [name, visits] : _visits) {
        text += (text.empty() ? "" : ", ") + name + ' ' + std::to_string(visits.count);
    }
    return text;
}
