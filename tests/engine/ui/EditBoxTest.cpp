/*
 * Puts an edit box on screen and drives it with taps, typed text, editing keys and input method
 * events. These reach whichever box holds the keyboard, which the fixture reads from the input
 * object as the current text receiver. The tests compare the stored text with what is drawn.
 */
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "support/ui/UiTest.h"

namespace engine {
namespace {

class EditBoxTest : public UiTest {
protected:
    TextReceiver* keyboard() { return driver.director().input().textReceiver(); }

    EditBox* box = driver.show(EditBox::create({200, 40}));
};

TEST_F(EditBoxTest, EditsWholeCharactersAtTheCaret) {
    box->setMaxLength(5);
    driver.tap(box);
    driver.type("a한\nяb");
    // The newline is dropped, leaving "a한яb". Left and Backspace remove я, the next Left and
    // Backspace do nothing at the start, and Delete removes a. With "한b" and the caret between,
    // the limit of 5 admits only "123".
    for (const EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Left,
                              EditKey::Backspace, EditKey::Delete, EditKey::Right}) {
        driver.key(key);
    }
    driver.type("12345");
    EXPECT_EQ(box->text(), "한123b");

    driver.tap({1, 20});
    driver.key(EditKey::Delete);
    EXPECT_EQ(box->text(), "123b");
}

TEST_F(EditBoxTest, ShowsWhatTheInputMethodComposesButKeepsOnlyWhatItCommits) {
    box->setPlaceholder("name", {}, kWhite);
    box->beginEditing();
    keyboard()->onComposition("にほ");
    EXPECT_EQ(driver.texts(), std::vector<std::string>{"にほ"});
    EXPECT_EQ(box->text(), "");
    driver.type("日本");
    // This composition is never committed, so ending the edit discards it.
    keyboard()->onComposition("ご");
    box->endEditing();
    EXPECT_EQ(driver.texts(), std::vector<std::string>{"日本"});
}

TEST_F(EditBoxTest, SlidesALongTextToKeepTheCaretInView) {
    driver.tap(box);
    driver.type(std::string(30, 'W'));
    const Node* text = driver.findText(box->text());
    EXPECT_NEAR(text->worldBounds().right(), 200, 3);
    driver.key(EditKey::Home);
    EXPECT_EQ(text->worldBounds().x, 0);
}

TEST_F(EditBoxTest, GivesUpTheKeyboard) {
    EditBox* other = driver.show(EditBox::create({200, 40}));
    box->beginEditing();
    driver.key(EditKey::Enter);
    EXPECT_FALSE(keyboard());

    box->beginEditing();
    other->beginEditing();
    driver.type("x");
    EXPECT_EQ(other->text(), "x");

    box->beginEditing();
    box->detach();
    EXPECT_FALSE(keyboard());
}

}  // namespace
}  // namespace engine
