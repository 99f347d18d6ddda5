/*
 * Builds the settings page as one column of four wooden sections and keeps their labels and
 * switches in step with the player's data. init() stacks the sections from the bottom up, scales
 * the column to the page, and ends by filling in the name, the picture and the look of the
 * switches. The sound switches write to SoundManager and read their look back from it, so the page
 * holds no copy of that state. The avatar popup reports to avataChanged(), which hands the update
 * on to the main menu.
 */
#include "screens/menu/mainBody5Setting.h"

#include <algorithm>

#include "_common/device/PlatformManager.h"
#include "_common/media/SoundManager.h"
#include "game/GameManager.h"
#include "game/Navigation.h"
#include "game/panels/userPicture.h"
#include "game/startup/GameData.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "screens/avatars/avataPopup.h"
#include "screens/popups/helpPopup.h"
#include "screens/popups/inputNicknamePopup.h"
#include "screens/popups/languagePopup.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"
#include "ui_toolkit/panel/edgeBackBoard.h"

namespace anchor = engine::anchor;
using engine::Node;
using engine::Point;
using engine::Size;

namespace {

constexpr float kMargin = 10;
constexpr float kSectionGap = 20;
constexpr float kSectionHeight = 120;
constexpr float kProfileHeight = 200;
constexpr float kSwitchGap = 16;
constexpr float kTextInset = 40;
constexpr float kProfileStripHeight = 30;

// Answers an empty name when _strLang matches no code in the list, so the language button is still
// built, with nothing on its right.
std::string selectedLanguageName() {
    const auto* const entry = std::ranges::find(_g_LanguageList, gameManager()._strLang, &SLANGUAGE::code);
    return entry == _g_LanguageList.end() ? "" : languagePopup::getDisplayName(*entry);
}

/// Gives a sound switch its caption and its icon, which is returned.
Node* addSwitchFace(Node* button, const char* captionKey, const char* icon, float iconScale) {
    Node* const caption =
        makeLabel(localized(captionKey), {.size = 30, .color = palette::kBrown, .outline = 1});
    button->place(caption,
                  {.at = {button->width() / 2, 20}, .z = zorder::kRaised + 1, .anchor = anchor::kBottom});
    // Leaves kTextInset free on each side: on a button 342 wide the caption gets 262.
    shrinkToWidth(caption, button->width() - 2 * kTextInset, 0.86f);
    return button->place(engine::Sprite::create(icon),
                         {.at = button->center() + Point(0, 6), .z = zorder::kRaised, .scale = iconScale});
}

// An icon that is on gets white; one that is off gets a dark grey, with the colour's alpha of 128
// handed on as its opacity.
void showSwitch(Node* icon, bool on) {
    constexpr engine::Color kOff{80, 80, 80, 128};
    const engine::Color look = on ? engine::kWhite : kOff;
    icon->setColor(look);
    icon->setOpacity(look.a);
}

/// The heading of the profile, with the versions of the program and its data.
Node* makeProfileStrip(float width) {
    constexpr float kTextScale = 0.8f;
    Node* const strip = makeStrip({width, kProfileStripHeight});
    strip->place(makeLabel(localized("My Info"), {.size = 30, .color = palette::kDarkText}),
                 {.at = strip->center(), .scale = kTextScale});

    GameData::readVersion();
    // The data version is trimmed, so that stray blanks do not end up inside the brackets: app
    // version 1.2 and data version 7 give v1.2(7).
    const std::string version = 'v' + PlatformManager::getInstance()->getAppVersion() + '(' +
                                StrUtil::Trim(gameManager()._strDataVersion) + ')';
    strip->place(
        makeLabel(version, {.size = 26, .color = palette::kDarkText}),
        {.at = {width - kMargin, kProfileStripHeight / 2}, .anchor = anchor::kRight, .scale = kTextScale});
    return strip;
}

}  // namespace

mainBody5Setting* mainBody5Setting::create(Size size) {
    return engine::create<mainBody5Setting>(size);
}

bool mainBody5Setting::init(Size size) {
    if (!mainBodyBase::init(size)) return false;

    // The column hangs from the top of the page, so on a page taller than the column the spare
    // room is left at the bottom. It has no size until all the sections are in it.
    Node* const column =
        place(Node::create(), {.at = size.at(anchor::kTop), .z = zorder::kFront, .anchor = anchor::kTop});
    float y = kMargin;
    // Here y is the lower edge of the next section: it goes 10, 150, 290, 430 and ends at 650, the
    // height of the column. Half of kBoardMargin lifts each centre, but the margin is not counted
    // in y.
    const auto stack = [&](Node* section, float height) {
        column->add(section, {size.width / 2, y + (height + kBoardMargin) / 2}, zorder::kContent);
        y += height + kSectionGap;
    };
    const Size section{size.width - 2 * kMargin, kSectionHeight};
    // The first section stacked is the lowest. The order is that of TSECTION, from which
    // getColor() takes the shades, so a section moved here needs its enumerator moved too.
    stack(makeWhatIsRenju(section), kSectionHeight);
    stack(makeLanguage(section), kSectionHeight);
    stack(makeSound(section), kSectionHeight);
    stack(makeMyInfo({section.width, kProfileHeight}), kProfileHeight);
    column->setSize({size.width, y});
    // The column shrinks but does not grow: a page 520 high gives 520 / 650 = 0.8, and a page of
    // 650 or more gives 1.
    column->setScale(std::min(1.f, size.height / y));

    // Both calls use pointers that makeSound() and makeMyInfo() set, so they must follow the
    // stacking.
    changeGCInfo();
    resetSoundBtn();
    return true;
}

// Each section is 10 darker in every channel than the one above it: 0 for the profile, then 10 for
// the sound, 20 for the language and 30 for the help.
engine::Color mainBody5Setting::getColor(TSECTION section) {
    const int shade = 10 * (SECTION_PROFILE - section);
    return {palette::kWood.r - shade, palette::kWood.g - shade, palette::kWood.b - shade};
}

spriteButton* mainBody5Setting::makeSectionButton(Size size, TSECTION section,
                                                  std::function<void()> handler) {
    // The board supplies the button's picture. It is coloured before its frame is taken, and is
    // not itself added to the page.
    edgeBackBoard* const board = edgeBackBoard::create(size);
    board->setBackColor(getColor(section));
    spriteButton* const button = spriteButton::create(board->getFrame());
    button->onTap(std::move(handler));
    return button;
}

Node* mainBody5Setting::makeWhatIsRenju(Size size) {
    Node* const button = makeSectionButton(size, SECTION_HELP, [] { helpPopup::create(true); });
    Node* const title =
        button->add(makeLabel(localized("HELP_TITLE"), {.size = 48}), button->center(), zorder::kRaised);
    shrinkToWidth(title, button->width() - 2 * kTextInset, 0.8f);
    return button;
}

Node* mainBody5Setting::makeLanguage(Size size) {
    Node* const button =
        makeSectionButton(size, SECTION_LANGUAGE, withClick([] { languagePopup::create(); }));
    const float y = button->center().y;
    button->place(makeLabel(localized("Language"), {.size = 48, .color = palette::kBrown, .outline = 1}),
                  {.at = {kTextInset, y}, .z = zorder::kRaised, .anchor = anchor::kLeft, .scale = 0.7});
    button->place(makeLabel(selectedLanguageName(), {.size = 48, .color = palette::kBrown, .outline = 2}),
                  {.at = {button->width() - kTextInset, y},
                   .z = zorder::kRaised,
                   .anchor = anchor::kRight,
                   .scale = 0.8});
    return button;
}

Node* mainBody5Setting::makeSound(Size size) {
    Node* const section = Node::create(size);
    section->setAnchor(anchor::kCenter);
    // Two halves and the gap make up the section: a width of 700 gives halves of 342, centred at
    // 171 and 529. Unlike the other sections this is a plain node with two buttons in it, so its
    // anchor is set by hand.
    const Size half{(size.width - kSwitchGap) / 2, size.height};

    Node* const music =
        section->add(makeSectionButton(half, SECTION_SOUND, [this] { switchMusic(); }), half.center());
    _pBgmIcon = addSwitchFace(music, "Background Sound", "icon_bgm", 0.54f);

    Node* const effects = section->add(makeSectionButton(half, SECTION_SOUND, [this] { switchEffects(); }),
                                       half.center() + Point(half.width + kSwitchGap, 0));
    _pFxIcon = addSwitchFace(effects, "Effect Sound", "icon_fx", 0.6f);
    return section;
}

Node* mainBody5Setting::makeMyInfo(Size size) {
    // A tap on the section opens the nickname popup with the present name. The picture placed on
    // it below is a button of its own and opens the avatar popup instead.
    Node* const button = makeSectionButton(
        size, SECTION_PROFILE, [] { inputNicknamePopup::create(myPlayerInfo().getRealUserName(false)); });
    const Size face = button->size();
    button->place(makeProfileStrip(face.width - 30),
                  {.at = {face.width / 2, face.height - 26}, .z = zorder::kContent, .anchor = anchor::kTop});

    // The middle of the room left under a strip of that height: 85 on a face 200 high.
    const float y = (face.height - kProfileStripHeight) / 2;
    _pPicture = placeButton(button, userPicture::create(),
                            {.at = {30, y}, .z = zorder::kContent, .anchor = anchor::kLeft},
                            [this] { onClickAvata(); }, {});
    _pPicture->setEnabled(true);
    // The text starts empty and is set by changeGCInfo(). Centred 60 to the right of the middle, a
    // line of the full width runs from 140, clear of the picture's side, to 20 short of the right
    // edge.
    _pName = button->add(
        makeLabel({}, {.size = 34, .color = palette::kLightText, .outline = 1, .width = face.width - 160}),
        {face.width / 2 + 60, y}, zorder::kRaised);
    return button;
}

void mainBody5Setting::switchMusic() {
    SoundManager& sound = *SoundManager::getInstance();
    // The setting is flipped first, and the music then follows the new value, as does the icon.
    sound.setBGM(!sound.isBGM());
    if (sound.isBGM()) {
        sound.resumeBgm();
    } else {
        sound.pauseBgm();
    }
    resetSoundBtn();
    playFx(FX_CLICK);
}

void mainBody5Setting::switchEffects() {
    SoundManager& sound = *SoundManager::getInstance();
    sound.setEFFNormal(!sound.isEFFNormal());
    resetSoundBtn();
    // Played after the flip, so playFx() runs under the new setting.
    playFx(FX_CLICK);
}

void mainBody5Setting::resetSoundBtn() {
    showSwitch(_pBgmIcon, SoundManager::getInstance()->isBGM());
    showSwitch(_pFxIcon, SoundManager::getInstance()->isEFFNormal());
}

void mainBody5Setting::onClickAvata() {
    // The popup is told of its delegate after it is created; a new avatar then comes back through
    // avataChanged().
    avataPopup::create()->_pDelegate = this;
}

// Also run by init(), so it must work on a page that has just been built. An open nickname popup
// is passed the change as well; _this is null when there is none.
void mainBody5Setting::changeGCInfo() {
    _pPicture->setImgUrl(myPlayerInfo().getRealImgUrl());
    _pPicture->showMark(true);
    _pName->setText(myPlayerInfo().getRealUserName(true));
    if (inputNicknamePopup::_this) inputNicknamePopup::_this->changeGCInfo();
}

void mainBody5Setting::avataChanged() {
    refreshMainMenu();
}
