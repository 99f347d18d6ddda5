/*
 * Runs the lab's commands inside the test process, with string streams in place of the console,
 * and checks the status, the output and the log. Status 0 is success, 1 a failure with the input
 * or the files, and 2 a command line that cannot be understood.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "lab/commands/Commands.h"
#include "support/TempFolder.h"

using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string log;
};

Outcome runLab(std::vector<std::string> words, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream log;
    const int status = lab::run(std::move(words), {in, out, log});
    return {status, out.str(), log.str()};
}

TEST(Lab, MarksAnswersALineForEachRecord) {
    // An empty line counts as a record and gets an empty answer, and a carriage return before the
    // line end is accepted. The last answer lists four points of two digits each: (2,3), (2,5),
    // (3,3) and (4,4).
    const Outcome outcome = runLab({"marks"}, "77\n\n43ff53ff34ff35ff45\r\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "\n\n23253344\n");
}

// Among the bad records, 43ff53ff34ff35ff33 ends with black making a double three on (3,3), and
// 30ff31ff32ff33ff3499 plays on after black's five from (3,0) to (3,4).
TEST(Lab, ABadRecordIsReportedWithItsLine) {
    // A code off the board is a pass to the game, but only "ff" is one here.
    for (const char* record :
         {"778", "77zz", "7777", "43ff53ff34ff35ff33", "30ff31ff32ff33ff3499", "f0", "0f", "77f7", "777f"}) {
        // A good record goes first, so the reported line number must be counted and not just be 1.
        const Outcome outcome = runLab({"marks"}, std::string("77\n") + record + "\n");
        EXPECT_EQ(outcome.status, 1) << record;
        EXPECT_THAT(outcome.log, HasSubstr("line 2")) << record;
    }
    // The record itself is legal here, but it ends with a five, so there is no move left to ask
    // for.
    EXPECT_THAT(runLab({"move", "--level", "0"}, "30ff31ff32ff33ff34").log,
                HasSubstr("line 1: the game is over"));
}

TEST(Lab, QuizzesRefuseAnArchiveThatCannotBeWrittenBeforePlaying) {
    const TempFolder folder;
    // The first path is the folder itself and the second lies in a folder that does not exist. The
    // pattern must match the whole log, so a second line in it would fail the test.
    for (const std::string& path : {folder.path(), folder.path("missing/data.zip")}) {
        const Outcome outcome = runLab({"quizzes", path, "--percent", "1"});
        EXPECT_EQ(outcome.status, 1) << path;
        EXPECT_THAT(outcome.log, MatchesRegex("kivo-lab: cannot write [^\n]*\n")) << path;
    }
    EXPECT_THAT(folder.list(), testing::IsEmpty());
}

TEST(Lab, ABadCommandLineShowsTheUsage) {
    const std::vector<std::string> lines[] = {{},
                                              {"fly"},
                                              {"marks", "now"},
                                              {"move"},
                                              {"move", "--level", "7"},
                                              {"move", "--level", "1", "--seconds"},
                                              {"match", "1", "--games", "2"},
                                              {"speed", "light"}};
    for (const auto& words : lines) {
        const Outcome outcome = runLab(words);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.log, HasSubstr("usage:"));
    }
}

TEST(Lab, MoveAndMatchUseTheComputerPlayer) {
    // Black holds (7,7) to (7,10) and completes five on (7,6). The last number may differ between
    // runs, so any digits will do.
    EXPECT_THAT(runLab({"move", "--level", "6", "--seconds", "60"}, "77007801790e7aee\n").out,
                MatchesRegex("76 1 2 [0-9]+\n"));
    EXPECT_THAT(runLab({"match", "0", "3", "--games", "2"}).out, HasSubstr("level 3 won"));
}

// A change of this number is a change of how the computer plays. Update it only when that is the intention.
TEST(Lab, TheSearchSignatureIsUnchanged) {
    EXPECT_EQ(runLab({"signature"}).out, "6880\n");
}

}  // namespace
