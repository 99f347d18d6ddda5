#pragma once

#include <optional>

#include "_common/Singleton.h"
#include "board_ai/PlayState.h"
#include "board_ai/books/DataFile.h"
#include "board_ai/keys/boardHashData.h"

struct SQUIZ_DATA {
    int no = -1;
    int dcnt = 0;  ///< Stones on the board.
    int step = 0;  ///< Plies in which it must be solved.
    boardHashData hash;
};

/// The quizzes, "quiz.bin": one table for each `_TQUIZTYPE`.
class kivoQuizDB : public DataFile, public Singleton<kivoQuizDB> {
public:
    kivoQuizDB() : DataFile("quiz.bin") {}

    /// Empty for an unknown type.
    static const char* getTableName(int type);

    /// 0 when there is no quiz.
    int getQuizMaxNo(int type);
    /// The same, but nothing while another connection holds the file, so that nothing can be told now.
    std::optional<int> findQuizMaxNo(int type);

    /// Fills in the quiz numbered `data.no`. True when it has a well-formed position and a step count.
    bool getQuizData(int type, SQUIZ_DATA& data);

    /// The position of a `QUIZ_IVC` quiz.
    bool getInvincibleData(int no, boardHashData& hash);

    /// Adds a quiz; false when its position is there already. For the tools that make the collection.
    bool insertQuizData(int type, const SQUIZ_DATA& data);

private:
    bool prepareTables() override;
    bool holdsTables(const dbBaseClass& database) const override;
};
