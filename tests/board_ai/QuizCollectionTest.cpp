/*
 * Checks the shipped quiz archive and the tools that make and audit one. Quizzes are read through
 * the kivoQuizDB singleton, solved again, spoilt in a chosen way and written to a temporary
 * archive, whose audit must then name the flaw. Other tests compare archives made with different
 * numbers of workers and the signature stored in the shipped one.
 */
#include <filesystem>
#include <functional>
#include <sstream>

#include "board_ai/EngineTest.h"
#include "lab/core/Signature.h"
#include "lab/quiz/Archive.h"
#include "lab/quiz/Audit.h"
#include "lab/quiz/Generator.h"
#include "lab/quiz/Solution.h"

using namespace lab;
using testing::HasSubstr;

namespace {

class QuizCollection : public DeviceTest {
protected:
    /// The number of flaws; the words are in `report`.
    int audit(const std::string& archive, int every = 1) {
        std::ostringstream text;
        const int flaws = auditArchive(archive, {.every = every}, text, log);
        report = text.str();
        return flaws;
    }

    static SQUIZ_DATA row(_TQUIZTYPE type, int number) {
        SQUIZ_DATA data{.no = number};
        EXPECT_TRUE(kivoQuizDB::getInstance()->getQuizData(type, data));
        return data;
    }

    static Quiz firstShipped(_TQUIZTYPE type) {
        // Has to be in scope before row() asks the singleton for data.
        const DataFolder shipped(KIVO_DATA_ARCHIVE);
        Quiz quiz = solve(type, row(type, 1).hash);
        // solve() is given only the type and the hash, so the number is set by hand; the audit's
        // words name a quiz by type and number.
        quiz.data.no = 1;
        return quiz;
    }

    std::string report;
    std::ostringstream log;
};

TEST_F(QuizCollection, ShipsEnoughOfEachKindInASmallArchive) {
    EXPECT_LT(std::filesystem::file_size(KIVO_DATA_ARCHIVE), 5'000'000u);
    const DataFolder shipped(KIVO_DATA_ARCHIVE);
    kivoQuizDB& quizzes = *kivoQuizDB::getInstance();
    EXPECT_GE(quizzes.getQuizMaxNo(QUIZ_VCF), 2000);
    EXPECT_GE(quizzes.getQuizMaxNo(QUIZ_VCT), 1000);
    EXPECT_GE(quizzes.getQuizMaxNo(QUIZ_IVC), 300);
    // The first quiz takes 5 steps and the last at least 21, so the numbers must run from easy to
    // hard at least at the two ends.
    EXPECT_EQ(row(QUIZ_VCF, 1).step, 5);
    EXPECT_GE(row(QUIZ_VCF, quizzes.getQuizMaxNo(QUIZ_VCF)).step, 21);
}

TEST_F(QuizCollection, ASampleOfTheShippedQuizzesIsTrueAndSolvable) {
    // With the 3300 quizzes required above, one in 207 makes about 16 audits.
    EXPECT_EQ(audit(KIVO_DATA_ARCHIVE, 207), 0) << report;
}

TEST_F(QuizCollection, TheCheckNamesWhatIsWrongWithAnArchive) {
    const Quiz fours = firstShipped(QUIZ_VCF);
    const Quiz threes = firstShipped(QUIZ_VCT);
    // Has the row of a real quiz but neither its position nor its solution lines.
    Quiz withoutLines;
    withoutLines.data = fours.data;

    const struct {
        std::string quiz;
        Flaw flaw;
        std::function<void(Quiz&)> spoil;
    } cases[] = {
        {"QUIZ_VCF 1", Flaw::WrongRow, [](Quiz& quiz) { quiz.data.step += 2; }},
        {"QUIZ_VCF 1", Flaw::WrongRow, [](Quiz& quiz) { quiz.data.no = 2; }},
        {"QUIZ_VCF 1", Flaw::NoHint, [&](Quiz& quiz) { quiz = withoutLines; }},
        {"QUIZ_VCF 1", Flaw::WrongAnswers,
         [](Quiz& quiz) {
             quiz.add({quiz.position, {3, quiz.position.getBox().min}});
         }},
        {"QUIZ_VCF 1", Flaw::NoWin, [&](Quiz& quiz) { quiz.data = threes.data; }},
        {"QUIZ_VCT 1", Flaw::Alike, [&](Quiz& quiz) { quiz.data.hash = threes.position.getBoxKey(5); }},
        {"QUIZ_VCT 2", Flaw::WinsByFours, [](Quiz& quiz) { quiz.type = QUIZ_VCT, quiz.data.no = 2; }},
    };
    for (const auto& [quiz, flaw, spoil] : cases) {
        // Fresh copies for each case: only the first quiz is spoilt, and the intact VCT quiz 1
        // beside it is what the Alike case collides with. The WinsByFours case takes number 2 to
        // keep clear of it.
        std::array quizzes{fours, threes};
        spoil(quizzes.front());
        writeArchive(writable.path("spoilt.zip"), quizzes, 0);
        audit(writable.path("spoilt.zip"));
        EXPECT_THAT(report, HasSubstr(quiz + ": " + std::string(describe(flaw))));
    }
    // A file that is no archive at all is an exception and not a count of flaws.
    EXPECT_THROW(audit(writable.write("text.zip", "no archive")), std::runtime_error);
}

TEST_F(QuizCollection, ASeedGivesTheSameArchiveWithAnyNumberOfWorkers) {
    // A few rounds of games are enough to show it, and stay short under the sanitizers.
    constexpr GeneratorOptions kAlone{.percent = 1, .workers = 1, .games = 12};
    const std::vector<Quiz> alone = generateQuizzes(kAlone, log);
    // Two empty archives would be equal and prove nothing.
    ASSERT_FALSE(alone.empty());
    writeArchive(writable.path("alone.zip"), alone, 6880);
    GeneratorOptions shared = kAlone;
    shared.workers = 3;
    writeArchive(writable.path("shared.zip"), generateQuizzes(shared, log), 6880);
    // Compared inside EXPECT_TRUE so that a failure does not print two binary archives.
    EXPECT_TRUE(writable.read("alone.zip") == writable.read("shared.zip"));
    EXPECT_EQ(readArchiveSignature(writable.path("alone.zip")), 6880);
}

// The books and the quizzes hold what the engine proved and how it judged; another engine may judge
// otherwise.
TEST_F(QuizCollection, TheShippedArchiveWasMadeByTodaysEngine) {
    EXPECT_EQ(readArchiveSignature(KIVO_DATA_ARCHIVE), searchSignature())
        << "make the archive again, as tools/lab/quiz/README.md says";
}

}  // namespace
