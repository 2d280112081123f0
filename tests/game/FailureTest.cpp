// SPDX-License-Identifier: GPL-3.0-or-later
// What a failing score file or word file leaves of a game. A game, won or lost, is over at its
// last key, and its line, composed there once, is kept until it can be written: later keys, a new
// game and the next game's end try it again, older lines first, each written once. A word that
// cannot be fetched earns no point until the next word arrives; a new game that cannot fetch its
// word leaves no game.
#include "GameFakes.h"

#include "platform/Error.h"

namespace {

using game::Mark;
using gametest::GameTest;
using gametest::RecordingWindow;
using testing_support::cp;

class FailureTest : public GameTest
{
protected:
    // The key fails with "File not found" before any refresh, so that the error box comes up
    // over the label and the box as they were.
    void pressFailing(std::uint8_t key)
    {
        const std::string label = window.label;
        const std::string edit = window.edit;
        const int labelSets = window.labelSets;
        try {
            press(key);
            ADD_FAILURE() << "no error";
        } catch (const platform::IoError &e) {
            EXPECT_EQ(e.code(), 2);
            EXPECT_STREQ(e.what(), "File not found");
        }
        EXPECT_EQ(window.label, label);
        EXPECT_EQ(window.edit, edit);
        EXPECT_EQ(window.labelSets, labelSets) << "the label was set before the error";
    }
};

// A lost game is over at the key that loses it, whether its line is written or not: the label
// shows the word, later keys count nothing, and the line written at last holds the score of the
// loss, not points of letters typed after it.
TEST_F(FailureTest, ALostGameEndsAtOnceAndItsLineKeepsTheScoreOfTheLoss)
{
    const struct
    {
        const char *what;
        int gameType;
        const char *misses; // the last of them loses the game
        const char *scoreFile;
        std::string written;
    } cases[] = {
        { "single game", 1, "ЫЖЭЮЯЩ", "1.resurs", "Noname 1\r\n" },
        { "until-loss game", 2, "АБВГДЕЖЗИЙ", "2.resurs", "Noname 0\r\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.path() / c.scoreFile);
        writeWords("КОТ\n");
        window.marks[Mark::N22] = c.gameType == 1;
        startGame();
        type("К");
        const std::string misses = cp(c.misses);
        typeBytes(misses.substr(0, misses.size() - 1));
        EXPECT_THROW(press(static_cast<std::uint8_t>(misses.back())), platform::IoError);
        EXPECT_FALSE(state.InGame);
        EXPECT_EQ(window.label, "КОТ");
        EXPECT_EQ(window.edit, "");

        // The rest of the word and a further miss: swallowed, each retrying the line in vain.
        const std::string atTheLoss = window.seen();
        random.asked.clear();
        for (const char key : cp("ОТБ"))
            EXPECT_THROW(press(static_cast<std::uint8_t>(key)), platform::IoError);
        EXPECT_EQ(window.seen(), atTheLoss);
        EXPECT_TRUE(random.asked.empty()) << "a next word was picked";
        window.name = cp("Другой"); // the line was composed at the loss

        dir.write(c.scoreFile, "");
        EXPECT_EQ(press('1'), 0);
        EXPECT_EQ(dir.read(c.scoreFile), c.written);
        EXPECT_EQ(press('1'), 0);
        EXPECT_EQ(dir.read(c.scoreFile), c.written) << "written twice";
        window.name = "Noname";
    }
}

// A won single game is over at once (no key counts as a letter any more) and shows its word; its
// line is kept as it was composed at the win and every later key tries it again, until it is
// written once.
TEST_F(FailureTest, WonLineRetriedUntilTheScoreFileIsThere)
{
    writeWords("КОТ\n");
    startGame();
    type("КЫО"); // one miss, so that the memo and the picture have something to lose
    EXPECT_THROW(press(cp("Т")[0]), platform::IoError);
    EXPECT_FALSE(state.InGame);
    EXPECT_EQ(state.Score, 3 + 135 + 50);
    EXPECT_EQ(window.label, "КОТ");

    window.name = cp("Другой"); // the line was composed at the win
    const std::string atTheWin = window.seen();
    pressFailing(cp("А")[0]); // a key that is no letter of the word: no miss after the win
    pressFailing('7');
    EXPECT_EQ(window.seen(), atTheWin) << "a key after the win drew or showed something";
    EXPECT_EQ(state.Score, 188);
    EXPECT_EQ(state.Misses, 1);
    EXPECT_FALSE(dir.exists("1.resurs"));

    dir.write("1.resurs", "Velmorin 40\r\n");
    EXPECT_EQ(press(cp("Б")[0]), 0);
    EXPECT_EQ(dir.read("1.resurs"), "Velmorin 40\r\nNoname 188\r\n");
    EXPECT_EQ(window.seen(), atTheWin);
    EXPECT_EQ(state.Score, 188);

    // Written once: from now on every key is swallowed, as after any ended game.
    window.edit = cp("Б"); // so that emptying the box would show
    const std::string afterTheLine = window.seen();
    EXPECT_EQ(press(cp("Б")[0]), 0);
    EXPECT_EQ(window.seen(), afterTheLine);
    EXPECT_EQ(dir.read("1.resurs"), "Velmorin 40\r\nNoname 188\r\n");
}

// «Новая» writes the kept line of the game before it first; when it still cannot, the new game
// starts all the same, the error is raised once it is there, and the line waits for the next
// write: the next game's end writes it, then its own line, each once.
TEST_F(FailureTest, ANewGameWritesTheKeptLineFirst)
{
    const struct
    {
        const char *what;
        bool fileBackBeforeNewGame;
        const char *nextGame; // the keys of the next game
        std::string written; // once that game is over
    } cases[] = {
        { "written by the new game, then a loss", true, "АБВГДЕ", "Noname 198\r\nNoname 0\r\n" },
        { "still missing at the new game, then a loss", false, "АБВГДЕ",
            "Noname 198\r\nNoname 0\r\n" },
        { "still missing at the new game, then a win", false, "КОТ",
            "Noname 198\r\nNoname 198\r\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.path() / "1.resurs");
        writeWords("КОТ\n");
        startGame();
        type("КО");
        EXPECT_THROW(press(cp("Т")[0]), platform::IoError);

        if (c.fileBackBeforeNewGame) {
            dir.write("1.resurs", "");
            startGame();
            EXPECT_EQ(dir.read("1.resurs"), "Noname 198\r\n");
        } else {
            try {
                startGame();
                ADD_FAILURE() << "no error";
            } catch (const platform::IoError &e) {
                EXPECT_STREQ(e.what(), "File not found");
            }
            dir.write("1.resurs", "");
        }
        EXPECT_TRUE(state.InGame) << "the new game did not start";
        EXPECT_EQ(window.label, "***");
        type(c.nextGame);
        EXPECT_FALSE(state.InGame);
        EXPECT_EQ(dir.read("1.resurs"), c.written);
        startGame();
        EXPECT_EQ(dir.read("1.resurs"), c.written) << "a line written twice";
    }
}

// Lines kept for both score files: each file gets its own, oldest first, and one file that
// still fails holds back only its own lines.
TEST_F(FailureTest, KeptLinesGoToTheirOwnFilesInOrder)
{
    writeWords("КОТ\n");
    startGame();
    type("КО");
    EXPECT_THROW(press(cp("Т")[0]), platform::IoError); // won; 1.resurs is missing
    window.marks[Mark::N22] = false;
    EXPECT_THROW(startGame(), platform::IoError);
    type("АБВГДЕЖЗИ");
    EXPECT_THROW(press(cp("Й")[0]), platform::IoError); // lost; 2.resurs is missing too
    window.marks[Mark::N22] = true;
    dir.write("2.resurs", "");
    EXPECT_THROW(startGame(), platform::IoError); // 1.resurs still fails
    EXPECT_EQ(dir.read("2.resurs"), "Noname 0\r\n");
    type("АБВГД");
    EXPECT_THROW(press(cp("Е")[0]), platform::IoError); // lost
    dir.write("1.resurs", "");
    startGame();
    EXPECT_EQ(dir.read("1.resurs"), "Noname 198\r\nNoname 0\r\n");
    EXPECT_EQ(dir.read("2.resurs"), "Noname 0\r\n");
    EXPECT_TRUE(state.KeptLines.empty());
}

TEST_F(FailureTest, UntilLossRunEarnsNoPointUntilTheNextWordArrives)
{
    writeWords("КОТ\nДОМ\n");
    window.marks[Mark::N22] = false;
    startGame();
    type("ЫКО");
    removeWords();

    pressFailing(cp("Т")[0]);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.HiddenWord, "");
    EXPECT_EQ(state.Pattern, "");
    EXPECT_EQ(state.WrongLetters[0], 0xDB);
    EXPECT_EQ(state.NextWrongSlot, 2);
    EXPECT_TRUE(state.InGame);

    pressFailing('5'); // the empty word counts as complete and the pick is tried again
    EXPECT_EQ(state.Score, 0);

    writeWords("КОТ\nДОМ\n");
    random.script = { 0, 1 };
    RecordingWindow shown = window;
    shown.label = "***";
    shown.memo.clear();
    shown.edit.clear();
    std::uint8_t key = '5';
    const game::KeyOutcome outcome = game::keyPress(ctx(), key);
    EXPECT_EQ(key, 0);
    // The word named is the one completed before the failed picks, not the empty word they
    // left, nor the next one.
    EXPECT_EQ(outcome.end, game::KeyEnd::WordDone);
    EXPECT_EQ(outcome.doneWord, cp("КОТ"));
    EXPECT_EQ(state.Score, 1);
    EXPECT_EQ(state.HiddenWord, cp("ДОМ"));
    EXPECT_EQ(state.WrongLetters, (std::array<std::uint8_t, 10> {}));
    EXPECT_EQ(state.NextWrongSlot, 1);
    EXPECT_EQ(window.seen(), shown.seen());
}

// A run abandoned while its next word could not be fetched: the next run's first word done is
// the one named.
TEST_F(FailureTest, ANewGameForgetsTheWordThatAwaitedItsNext)
{
    writeWords("КОТ\nДОМ\n");
    window.marks[Mark::N22] = false;
    startGame();
    type("КО");
    removeWords();
    pressFailing(cp("Т")[0]);

    writeWords("КОТ\nДОМ\n");
    startGame(2);
    type("ДО");
    std::uint8_t key = cp("М")[0];
    EXPECT_EQ(game::keyPress(ctx(), key).doneWord, cp("ДОМ"));
}

// A new game whose word cannot be fetched leaves no game running, whatever ran before it: no key
// counts, draws, raises a box or writes a line (an empty word would be won by the next key) until
// a new game succeeds.
TEST_F(FailureTest, AFailedNewGameLeavesNoGameUntilTheNextOneStarts)
{
    for (const int gameType : { 1, 2 }) {
        SCOPED_TRACE(gameType == 1 ? "single game" : "until-loss game");
        testing_support::writeScoreFiles(dir.path());
        writeWords("КОТ\n");
        window.marks[Mark::N22] = gameType == 1;
        startGame();
        type("аое");
        removeWords();
        EXPECT_THROW(startGame(), platform::IoError);
        EXPECT_FALSE(state.InGame);

        const std::string shown = window.seen();
        for (const char key : cp("7яК5")) {
            SCOPED_TRACE(static_cast<int>(static_cast<std::uint8_t>(key)));
            std::uint8_t taken = 1;
            EXPECT_NO_THROW(taken = press(static_cast<std::uint8_t>(key)));
            EXPECT_EQ(taken, 0);
        }
        EXPECT_EQ(window.seen(), shown);
        EXPECT_EQ(state.Misses, 0);
        EXPECT_EQ(state.Score, 0);
        EXPECT_EQ(dir.read("1.resurs"), testing_support::kSingleReset);
        EXPECT_EQ(dir.read("2.resurs"), testing_support::kUntilLossReset);

        writeWords("КОТ\n");
        startGame();
        EXPECT_TRUE(state.InGame);
        type("КОТ");
        EXPECT_EQ(state.Score, gameType == 1 ? 198 : 1);
    }
}

// A run lost while its next word is missing writes its loss line and ends; the pick is not tried
// again once the game is over.
TEST_F(FailureTest, UntilLossRunLostWhileItsNextWordIsMissing)
{
    writeWords("КОТ\n");
    dir.write("2.resurs", "");
    window.marks[Mark::N22] = false;
    startGame();
    type("АБВГДЕЖЗИКО");
    removeWords();
    pressFailing(cp("Т")[0]);
    EXPECT_EQ(state.Misses, 9);

    random.asked.clear();
    const auto el = static_cast<std::uint8_t>(cp("Л")[0]);
    EXPECT_EQ(press(el), el);
    EXPECT_EQ(state.Misses, 10);
    EXPECT_FALSE(state.InGame);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(dir.read("2.resurs"), "Noname 0\r\n");
    EXPECT_TRUE(random.asked.empty()) << "the pick was tried after the loss";
    EXPECT_EQ(window.edit, cp("Л")) << "the box was not emptied before it took the key";
}

} // namespace
