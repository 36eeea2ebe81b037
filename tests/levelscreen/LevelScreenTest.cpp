/*
 * Runs the whole game inside the test process on a clock that moves when a test advances it. The
 * constructor sets up clock, app and driver in that order; requests then go through Send() as JSON
 * lines, and the board helpers read a fresh state snapshot. Since such a snapshot also hands over
 * the waiting events, calling a helper uses them up.
 */
#include "levelscreen/LevelScreenTest.h"

#include "app/SimOps.h"
#include "sim/EventLog.h"

#include <filesystem>

using nlohmann::json;

LevelScreenTest::LevelScreenTest() {
    GameClock::SetSource(clock);
    GameClock::Anchor();
    EventLog::Shared().Clear();
    AppOptions options;
    options.dataDir = folder.Path();
    options.contentDir = std::filesystem::path(WORDGAME_LEVELSCREEN_FIXTURES);
    // A fixed seed makes shuffles come out the same on each run.
    options.seed = 7;
    options.seedGiven = true;
    app = std::make_unique<GameApp>(options);
    driver = std::make_unique<SimDriver>(app->GetLoop(), clock);
    AddGameOps(*driver, *app);
    subscription_ = Grid().FinishCollapsedEvent.Subscribe([this] {
        notifications += 1;
        for (const auto& stack : Grid().tileList) {
            for (const TileCtrl* tile : stack) {
                allAtRestWhenNotified = allAtRestWhenNotified && tile->AtRest();
            }
        }
    });
    // The word lists load stepwise at start.
    Wait(0.5);
}

LevelScreenTest::~LevelScreenTest() {
    // The callback uses this fixture and the driver runs on the app's loop, so both go before the
    // app.
    subscription_.Disconnect();
    driver.reset();
    app.reset();
    GameClock::SetSource(nullptr);
}

json LevelScreenTest::Send(const json& request) {
    json answer = json::parse(driver->HandleLine(request.dump()));
    // A refused request fails the test here, with request and answer printed.
    EXPECT_TRUE(answer.value("ok", false)) << request.dump() << " -> " << answer.dump();
    return answer;
}

void LevelScreenTest::Start(int level) {
    Send({{"op", "start-level"}, {"level", level}});
    Wait(3.0);
    ASSERT_FALSE(State()["board"]["moving"].get<bool>()) << "level " << level << " still moving after its drop";
}

json LevelScreenTest::Swipe(std::vector<int> from, std::vector<int> to) {
    json answer = Send({{"op", "swipe"}, {"from", from}, {"to", to}});
    Wait(2.0);
    return answer;
}

std::vector<std::string> LevelScreenTest::Columns() {
    std::vector<std::string> columns;
    const json snapshot = State();
    for (const auto& column : snapshot["board"]["columns"]) {
        std::string text;
        for (const auto& letter : column) {
            text += letter.get<std::string>();
        }
        columns.push_back(text);
    }
    return columns;
}

int LevelScreenTest::HiddenTiles() {
    int hidden = 0;
    const json snapshot = State();
    for (const auto& tile : snapshot["tiles"]) {
        hidden += tile["hidden"].get<bool>() ? 1 : 0;
    }
    return hidden;
}
