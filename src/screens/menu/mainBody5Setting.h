#pragma once

#include "screens/avatars/avataPopupDelegate.h"
#include "screens/menu/mainBodyBase.h"

class LabelEx;
class userPicture;

/// The settings: the profile, the sound switches, the language and the rules, scaled to fit the page.
class mainBody5Setting : public mainBodyBase, public avataPopupDelegate {
public:
    static mainBody5Setting* create(engine::Size size);
    bool init(engine::Size size) override;

    void changeGCInfo() override;
    void avataChanged() override;

private:
    /// From the bottom up.
    enum TSECTION { SECTION_HELP, SECTION_LANGUAGE, SECTION_SOUND, SECTION_PROFILE };

    static engine::Color getColor(TSECTION section);
    /// A button whose face shows `size` of wood.
    static spriteButton* makeSectionButton(engine::Size size, TSECTION section,
                                           std::function<void()> handler);

    // Each is given the size of its section, and answers a node that is anchored at its centre.
    static Node* makeWhatIsRenju(engine::Size size);
    static Node* makeLanguage(engine::Size size);
    Node* makeSound(engine::Size size);
    Node* makeMyInfo(engine::Size size);

    void switchMusic();
    void switchEffects();
    void resetSoundBtn();
    void onClickAvata();

    userPicture* _pPicture = nullptr;
    LabelEx* _pName = nullptr;
    Node* _pBgmIcon = nullptr;
    Node* _pFxIcon = nullptr;
};
