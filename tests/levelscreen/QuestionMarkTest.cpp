// Question marks: from level 31 on, on the newest level only, opened over the level's first words.
#include "levelscreen/LevelScreenTest.h"

#include "progression/CurrentGameData.h"

TEST_F(LevelScreenTest, QuestionMarksOpenAroundTheFindableWordOverThreeSteps) {
    Start(31);
    CurrentGameData& data = app->PlayerData();
    EXPECT_EQ(data.QuestionMarkStep(), 3);
    // 16 tiles, target ceiling(16 / 3) = 6: columns 0 and 1 open, the first holding BEAR.
    EXPECT_EQ(Columns(), (std::vector<std::string>{"BEAR", "DEER", "????", "????"}));
    EXPECT_EQ(Swipe({0, 0}, {0, 3})["verdict"], "theme word");
    EXPECT_EQ(data.QuestionMarkStep(), 2);
    EXPECT_EQ(Columns(), (std::vector<std::string>{"", "DEER", "GOAT", "????"}));
    EXPECT_EQ(Swipe({1, 0}, {1, 3})["verdict"], "theme word");
    EXPECT_EQ(data.QuestionMarkStep(), 0);
    EXPECT_EQ(HiddenTiles(), 0);
}

TEST_F(LevelScreenTest, NoQuestionMarksUpToLevel30OrOnAReplay) {
    Start(30);
    EXPECT_EQ(HiddenTiles(), 0) << "level 30";
    Start(32);
    EXPECT_GT(HiddenTiles(), 0) << "level 32 as the newest";
    Start(31);
    EXPECT_EQ(HiddenTiles(), 0) << "level 31 replayed";
}
