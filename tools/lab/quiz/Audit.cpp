/*
 * Audits an archive one quiz kind at a time. readRows loads all rows and notes the wrong,
 * misordered and alike ones; examineChosen then has workers solve and rehearse a regular sample.
 * Workers only return verdicts, and the calling process writes the report and counts the flaws.
 * _folder keeps the unpacked databases in place for the whole run.
 */
#include "lab/quiz/Audit.h"

#include <map>
#include <ostream>
#include <unordered_set>

#include "engine/core/Random.h"
#include "lab/core/Workers.h"
#include "lab/quiz/Archive.h"
#include "lab/quiz/Rehearsal.h"
#include "lab/quiz/Solution.h"

namespace lab {
namespace {

// mapTasks returns only when all its tasks are done, so the rounds are what lets progress be
// logged: 450 quizzes run as 200, 200 and 50.
constexpr int kQuizzesPerRound = 200;

// Verdicts travel between processes as raw bytes, so this type must stay trivially copyable.
struct Verdict {
    Flaw flaw = Flaw::None;
    double slowestShare = 0;
};

class Audit {
public:
    Audit(const std::string& path, const AuditOptions& options, std::ostream& report, std::ostream& log)
        : _folder(path), _options(options), _report(report), _log(log) {}

    int run() {
        for (_TQUIZTYPE type : kQuizTypes) {
            const std::vector<SQUIZ_DATA> rows = readRows(type);
            reportCounts(type, rows);
            examineChosen(type, rows);
        }
        return _flaws;
    }

private:
    std::vector<SQUIZ_DATA> readRows(_TQUIZTYPE type) {
        kivoQuizDB& database = *kivoQuizDB::getInstance();
        const int count = database.getQuizMaxNo(type);
        // A kind without any quizzes is itself a flaw, reported under number 1.
        if (count == 0) note(type, 1, Flaw::WrongRow);

        std::vector<SQUIZ_DATA> rows;
        for (int number = 1; number <= count; ++number) {
            // The first flaw thrown ends the checks of a row, so a row is noted at most once here.
            note(type, number, flawOf([&] {
                     SQUIZ_DATA row{.no = number};
                     if (!database.getQuizData(type, row)) throw Flaw::WrongRow;
                     const bool isInOrder = rows.empty() || rows.back().step <= row.step;
                     // The row is kept before its order is judged, so it still counts and the next
                     // row is compared with it: of the steps 5, 9, 7, 9 only the 7 is noted. A row
                     // that cannot be read is left out.
                     rows.push_back(row);
                     if (!isInOrder) throw Flaw::OutOfOrder;
                     // _positions is shared by all kinds, so a quiz that resembles one of another
                     // kind is caught too.
                     if (!_positions.insert(likenessOf(rebuild(row.hash, 0).getKey())).second)
                         throw Flaw::Alike;
                 }));
        }
        return rows;
    }

    void reportCounts(_TQUIZTYPE type, const std::vector<SQUIZ_DATA>& rows) {
        std::map<int, int> byLength;
        int forWhite = 0;
        for (const SQUIZ_DATA& row : rows) {
            ++byLength[row.step];
            // Black moves first, so an odd number of stones means that White is to move.
            forWhite += row.dcnt % 2;
        }
        _report << kivoQuizDB::getTableName(type) << ": " << rows.size() - forWhite << " for black, "
                << forWhite << " for white; by plies";
        for (const auto& [plies, count] : byLength) _report << ' ' << plies << ':' << count;
        _report << '\n';
    }

    void examineChosen(_TQUIZTYPE type, const std::vector<SQUIZ_DATA>& rows) {
        // The division rounds up so that the last partial step counts: 10 rows with every 3 give
        // 12 / 3 = 4, at indices 0, 3, 6 and 9.
        const int chosen = (static_cast<int>(rows.size()) + _options.every - 1) / _options.every;
        double slowestShare = 0;
        for (int done = 0; done < chosen;) {
            // This reads done by reference, so done may be raised only after the verdicts of the
            // round are noted.
            const auto rowOf = [&](int task) { return rows[(done + task) * _options.every]; };
            const int count = std::min(kQuizzesPerRound, chosen - done);
            const auto verdicts =
                mapTasks(count, _options.workers, [&](int task) { return examine(type, rowOf(task)); });
            for (int task = 0; task < count; ++task) {
                note(type, rowOf(task).no, verdicts[task].flaw);
                slowestShare = std::max(slowestShare, verdicts[task].slowestShare);
            }
            done += count;
            _log << kivoQuizDB::getTableName(type) << ' ' << done << '/' << chosen << std::endl;
        }
        _report << "  " << chosen << " played; the judge took at most " << 100 * slowestShare
                << "% of its time\n";
    }

    Verdict examine(_TQUIZTYPE type, const SQUIZ_DATA& row) const {
        // The seed comes from the options and the quiz number alone, so the outcome does not
        // depend on which worker takes the quiz. Seed 1 and quiz 5 give 2^32 + 5.
        engine::Random::seed(static_cast<std::uint64_t>(_options.seed) << 32 | row.no);
        Verdict verdict;
        verdict.flaw = flawOf([&] {
            // The quiz is solved afresh from its stored position, and the stored step and stone
            // count must match the result. A flaw thrown before the rehearsal returns leaves
            // slowestShare at 0.
            const Quiz quiz = solve(type, row.hash);
            if (quiz.data.step != row.step || quiz.data.dcnt != row.dcnt) throw Flaw::WrongRow;
            Table table(_folder.path());
            verdict.slowestShare = rehearse(quiz, table, _options.seed);
        });
        return verdict;
    }

    void note(_TQUIZTYPE type, int number, Flaw flaw) {
        if (flaw == Flaw::None) return;
        ++_flaws;
        _report << kivoQuizDB::getTableName(type) << ' ' << number << ": " << describe(flaw) << '\n';
    }

    const DataFolder _folder;
    const AuditOptions& _options;
    std::ostream& _report;
    std::ostream& _log;
    std::unordered_set<std::string> _positions;
    int _flaws = 0;
};

}  // namespace

int auditArchive(const std::string& path, const AuditOptions& options, std::ostream& report,
                 std::ostream& log) {
    return Audit(path, options, report, log).run();
}

}  // namespace lab
