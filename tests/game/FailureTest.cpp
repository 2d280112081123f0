// SPDX-License-Identifier: GPL-3.0-or-later
// What a failing score file or word file leaves of a game. A lost game whose line could not be
// written stays running and retries the line at every later key; a won single game is over, and
// its line too is retried by every later key; a word that cannot be fetched earns no point until
// the next word arrives; a new game that cannot fetch its word leaves no game.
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

TEST_F(FailureTest, LossLineRetriedUntilTheScoreFileIsThere)
{
    writeWords("КОТ\n");
    startGame();
    type("ЫЖЭЮЯ");
    pressFailing(cp("Щ")[0]);
    EXPECT_TRUE(state.InGame);
    EXPECT_EQ(state.Misses, 6);

    pressFailing(cp("Ы")[0]); // a repeated miss still reaches the loss test
    EXPECT_EQ(state.Misses, 6);
    pressFailing(cp("Б")[0]); // a further miss takes Misses past the loss count
    EXPECT_EQ(state.Misses, 7);
    EXPECT_TRUE(state.InGame);
    EXPECT_FALSE(dir.exists("1.resurs"));

    dir.write("1.resurs", "Velmorin 40\r\n");
    RecordingWindow shown = window;
    shown.label = "КОТ";
    shown.edit.clear();
    EXPECT_EQ(press('1'), 0);
    EXPECT_FALSE(state.InGame);
    EXPECT_EQ(dir.read("1.resurs"), "Velmorin 40\r\nNoname 0\r\n");
    EXPECT_EQ(window.seen(), shown.seen());
}

// A won single game is over at once (no key counts as a letter any more), but its line is kept
// as it was composed at the win and every later key tries it again, until it is written once;
// only then does the label show the whole word.
TEST_F(FailureTest, WonLineRetriedUntilTheScoreFileIsThere)
{
    writeWords("КОТ\n");
    startGame();
    type("КЫО"); // one miss, so that the memo and the picture have something to lose
    pressFailing(cp("Т")[0]);
    EXPECT_FALSE(state.InGame);
    EXPECT_EQ(state.Score, 3 + 135 + 50);

    window.name = cp("Другой"); // the line was composed at the win
    const std::string atTheWin = window.seen();
    pressFailing(cp("А")[0]); // a key that is no letter of the word: no miss after the win
    pressFailing('7');
    EXPECT_EQ(window.seen(), atTheWin) << "a key after the win drew or showed something";
    EXPECT_EQ(state.Score, 188);
    EXPECT_EQ(state.Misses, 1);
    EXPECT_FALSE(dir.exists("1.resurs"));

    dir.write("1.resurs", "Velmorin 40\r\n");
    RecordingWindow shown = window;
    shown.label = "КОТ";
    shown.edit.clear();
    EXPECT_EQ(press(cp("Б")[0]), 0);
    EXPECT_EQ(dir.read("1.resurs"), "Velmorin 40\r\nNoname 188\r\n");
    EXPECT_EQ(window.seen(), shown.seen());
    EXPECT_EQ(state.Score, 188);

    // Written once: from now on every key is swallowed, as after any ended game.
    window.edit = cp("Б"); // so that emptying the box would show
    const std::string afterTheLine = window.seen();
    EXPECT_EQ(press(cp("Б")[0]), 0);
    EXPECT_EQ(window.seen(), afterTheLine);
    EXPECT_EQ(dir.read("1.resurs"), "Velmorin 40\r\nNoname 188\r\n");
}

// A new game abandons a won line not yet written, as it abandons a lost one: the next game's
// line is the only one written.
TEST_F(FailureTest, ANewGameDropsAWonLineNotYetWritten)
{
    writeWords("КОТ\n");
    startGame();
    type("КО");
    pressFailing(cp("Т")[0]);

    dir.write("1.resurs", "");
    startGame();
    type("КОТ");
    EXPECT_EQ(dir.read("1.resurs"), "Noname 198\r\n");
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

// Ten slots only: an eleventh wrong letter for one word counts as a miss, is not stored and
// draws nothing; the memo shows the ten.
TEST_F(FailureTest, EleventhWrongLetterOfAWordIsCountedButNotStored)
{
    writeWords("КОТ\n");
    window.marks[Mark::N22] = false;
    startGame();
    type("АБВГДЕЖЗИ");
    pressFailing(cp("Й")[0]);
    EXPECT_EQ(state.Misses, 10);
    EXPECT_EQ(state.NextWrongSlot, 11);
    const auto full = state.WrongLetters;

    RecordingWindow shown = window;
    shown.memo.push_back("АБВГДЕЖЗИЙ");
    pressFailing(cp("Л")[0]);
    EXPECT_EQ(state.Misses, 11);
    EXPECT_EQ(state.NextWrongSlot, 11);
    EXPECT_EQ(state.WrongLetters, full);
    EXPECT_EQ(window.seen(), shown.seen());

    dir.write("2.resurs", "");
    EXPECT_EQ(press('5'), 0);
    EXPECT_FALSE(state.InGame);
    EXPECT_EQ(dir.read("2.resurs"), "Noname 0\r\n");
}

// A lost game whose line keeps failing stays lost however many misses follow: a wrong letter
// beyond the ten slots counts every time it is typed, and the count must not wrap back into a
// running game that stops retrying its line and draws the figure again from the head.
TEST_F(FailureTest, UnrecordedLossStaysLostPastTwoHundredFiftyFiveMisses)
{
    writeWords("КОТ\n");
    startGame();
    type("АБВГД");
    for (char key : cp("ЕЖЗИЙ"))
        pressFailing(static_cast<std::uint8_t>(key));
    ASSERT_EQ(state.NextWrongSlot, 11);

    const auto picture = window.picture;
    for (int i = 0; i < 300; ++i)
        ASSERT_THROW(press(cp("Л")[0]), platform::IoError) << "after " << i << " more misses";
    EXPECT_TRUE(state.InGame);
    EXPECT_EQ(window.picture, picture);

    dir.write("1.resurs", "");
    EXPECT_EQ(press('1'), 0);
    EXPECT_FALSE(state.InGame);
    EXPECT_EQ(dir.read("1.resurs"), "Noname 0\r\n");
}

// A loss whose line failed is retried by the next key; when that key also completes the word,
// the written loss line ends the game: no win bonus line, no next word.
TEST_F(FailureTest, TheKeyThatWritesARetriedLossLineNeitherWinsNorGoesOn)
{
    const struct
    {
        const char *what;
        int gameType;
        const char *misses; // the last of them is the loss, which fails
        const char *scoreFile;
        std::string written;
    } cases[] = {
        { "single game", 1, "АБВГДЕ", "1.resurs", "Noname 2\r\n" },
        { "until-loss game", 2, "АБВГДЕЖЗИЙ", "2.resurs", "Noname 0\r\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.path() / c.scoreFile);
        writeWords("ЯЯ\n");
        window.marks[Mark::N22] = c.gameType == 1;
        startGame();
        const std::string misses = cp(c.misses);
        typeBytes(misses.substr(0, misses.size() - 1));
        pressFailing(static_cast<std::uint8_t>(misses.back()));
        ASSERT_TRUE(state.InGame);

        dir.write(c.scoreFile, "");
        random.asked.clear();
        RecordingWindow shown = window;
        shown.label = "ЯЯ";
        shown.edit = cp("Я"); // the box emptied, then the key typed into it
        const auto ya = static_cast<std::uint8_t>(cp("Я")[0]);
        EXPECT_EQ(press(ya), ya);
        EXPECT_FALSE(state.InGame);
        EXPECT_EQ(dir.read(c.scoreFile), c.written);
        EXPECT_EQ(state.HiddenWord, cp("ЯЯ"));
        EXPECT_TRUE(random.asked.empty()) << "a next word was picked";
        EXPECT_EQ(window.seen(), shown.seen());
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
