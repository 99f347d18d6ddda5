/*
 * Tests the two text formats through their readers, then the manager that merges such files for
 * the selected language. In the fixture's resources the key "file" tells which language file was
 * read and "all" tells which file had the last word, so one lookup reveals both the choice and the
 * order of loading.
 */
#include <gmock/gmock.h>

#include "_common/localization/LocalizeManager.h"
#include "engine/core/Files.h"
#include "support/DamagedInput.h"
#include "support/DeviceTest.h"

namespace {

using enum ZumbraLanguageType;

TextTable fromCsv(std::string_view content, std::string_view language) {
    // Starts empty because the readers add to whatever the table already holds.
    TextTable table;
    readCsvTable(content, language, table);
    return table;
}

TextTable fromLines(std::string_view content) {
    TextTable table;
    readLocalizedLines(content, table);
    return table;
}

// The keys name their cases: "short" has no German field and takes the English one, while "blank"
// has an empty German field and is left out. The backslash and n in "quoted" become a line break.
// The empty line ends the table, so "late" is never read.
const std::string kCsv =
    "key,English,German\r\n"
    "both, yes ,ja\n"
    "short,only\n"
    "blank,unused,\n"
    "quoted,\"a, b\",\"c,\\nd\"\r\n"
    "\n"
    "late,never,nie\n";

// In this raw string \n is two characters, which the reader turns into a line break. The link line
// is missing from the expected table, as are the comment and the line without a key.
const std::string kLines = R"(
  "plain" = "a = b\nc";
"empty" = "";
bare="cut";
"link" = "http://example.org";
/* "old" = "x";
= "no key";
)";

TEST(TextTable, CsvTakesTheLanguageColumnOrEnglishWhereALineLacksIt) {
    EXPECT_EQ(fromCsv(kCsv, "German"), (TextTable{{"both", "ja"}, {"short", "only"}, {"quoted", "c,\nd"}}));
    EXPECT_EQ(fromCsv(kCsv, ""),
              (TextTable{{"both", "yes"}, {"short", "only"}, {"blank", "unused"}, {"quoted", "a, b"}}));
    // With neither the requested language nor English in the header, the table stays empty.
    EXPECT_EQ(fromCsv("key,,French\na,b,c", ""), TextTable());
}

TEST(TextTable, LocalizedLinesAreUnquotedAndCommentsPassedOver) {
    EXPECT_EQ(fromLines(kLines), (TextTable{{"plain", "a = b\nc"}, {"empty", ""}, {"bar", "cut"}}));
}

TEST(TextTable, DamagedFilesLeaveOtherTextsAlone) {
    // Joining both formats makes each reader also meet lines meant for the other.
    std::vector<std::string> inputs = damagedCopiesOf(kCsv + kLines);
    for (const char repeated : {'"', ',', '=', '\\', '\n'}) inputs.emplace_back(50'000, repeated);
    for (const std::string& input : inputs) {
        TextTable table = {{"other", "kept"}};
        readCsvTable(input, "German", table);
        readLocalizedLines(input, table);
        ASSERT_EQ(table["other"], "kept");
    }
}

class LocalizeManagerTest : public DeviceTest {
protected:
    LocalizeManagerTest() {
        engine::files::setResourceFolders({resources.path()});
        resources.write("Localized_en", "\"file\" = \"en\";\n\"all\" = \"file\";");
        resources.write("Localized_ko", "\"file\" = \"ko\";");
        resources.write("Localized_hu", "\"file\" = \"hu\";");
        resources.write("commonlib/string/Common_Localized.csv", "key,English,Korean\nall,common,공통");
        // The Korean field is empty, so this file replaces the common text in English but not in
        // Korean.
        resources.write("game.csv", "key,English,Korean\nall,game,");
    }

    // This is initialised before the constructor body writes the files, so the manager must not
    // depend on them when it is created.
    LocalizeManager& texts = *LocalizeManager::getInstance();
};

TEST_F(LocalizeManagerTest, LaterFilesReplaceEarlierTextsFromTheNextReload) {
    EXPECT_STREQ(localized("all"), "common");
    // A name without a file is accepted and simply adds no texts.
    texts.addCsvFileName("absent.csv");
    texts.addCsvFileName("game.csv");
    // Adding a name loads nothing; the new file counts once a language is selected again.
    EXPECT_STREQ(localized("all"), "common");
    texts.setSelectLanguage(ENGLISH);
    EXPECT_STREQ(localized("all"), "game");
    texts.setSelectLanguage(KOREAN);
    EXPECT_STREQ(localized("all"), "공통");
}

TEST_F(LocalizeManagerTest, FollowsTheDeviceAndFallsBackToEnglish) {
    // Hungarian gets English although its file exists, so a file alone does not enable a language.
    // Codes are case-sensitive, which is why "KO" gets English too.
    const std::pair<const char*, const char*> cases[] = {
        {"ko", "ko공통"}, {"ja", "encommon"}, {"hu", "encommon"}, {"KO", "encommon"}};
    for (const auto& [code, expected] : cases) {
        javaHelper.profile().language = code;
        texts.setSelectAutoLanguage();
        EXPECT_EQ(std::string(localized("file")) + localized("all"), expected) << code;
    }
}

TEST_F(LocalizeManagerTest, AMissingKeyAnswersItselfLastinglyAndIsReported) {
    // The temporary key is gone after this statement, so the answer must point to a lasting copy.
    // The key is too long for a string's internal buffer, where a stale pointer might go
    // unnoticed.
    const char* const text = texts.getString(std::string("a key too long for a small string"));
    EXPECT_STREQ(text, "a key too long for a small string");
    EXPECT_THAT(takeMissingResources(), testing::ElementsAre("text: a key too long for a small string"));
}

TEST_F(LocalizeManagerTest, OnlyEnabledLanguagesHaveACode) {
    EXPECT_STREQ(texts.getLanguageIso(NORWEGIAN), "en");
    for (const auto type : {NORWEGIAN, DUTCH, AUTO}) texts.setEnableLanguage(type, true);
    // The device code "nb" also means Norwegian, whose own code is "no".
    EXPECT_STREQ(texts.getLanguageIso(LocalizeManager::getCurrentLanguage("nb")), "no");
    EXPECT_STREQ(texts.getLanguageIso(DUTCH), "en");
    EXPECT_STREQ(texts.getLanguageIso(AUTO), "en");
}

TEST_F(LocalizeManagerTest, PicturesButNotSoundsHaveLanguageVariants) {
    // Only the last dot begins the extension, so the language goes after "a.b".
    resources.write("a.b_ko.png", "");
    resources.write("a_ko.WAV", "");
    texts.setSelectLanguage(KOREAN);
    EXPECT_EQ(texts.getLocalizeFileName("a.b.png"), "a.b_ko.png");
    for (const char* name : {"a.WAV", "other.png", "a"}) EXPECT_EQ(texts.getLocalizeFileName(name), name);
}

}  // namespace
