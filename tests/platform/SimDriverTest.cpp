/*
 * Drives a game through one-line JSON requests and checks the one-line JSON answers. Most tests
 * pass single lines to HandleLine through the fixture's Send; two feed a whole stream to Run,
 * which answers line by line until quit or the end of input. Time is virtual: frames pass only
 * when a request or the test asks for them, so frame counts and clock readings can be compared
 * exactly. Refused requests are checked twice, for the error answer and for having left the clocks
 * and the frame count alone.
 */
#include "platform/headless/SimDriver.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

using nlohmann::json;
using testing_support::VirtualGame;

namespace {
// The driver uses the game's loop and clock, so game must be declared first: members are built in
// this order and destroyed in reverse.
struct SimDriverTest : ::testing::Test {
    VirtualGame game;
    SimDriver driver{*game.loop, game.clock};

    // Each answer has to fit on one line, because a line break is what separates answers in a
    // stream. An answer that is not JSON makes parse throw, which fails the test.
    json Send(const std::string& line) {
        const std::string answer = driver.HandleLine(line);
        EXPECT_EQ(answer.find('\n'), std::string::npos);
        return json::parse(answer);
    }
};

class PauseListener : public Component {
public:
    std::vector<bool> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};
} // namespace

TEST_F(SimDriverTest, AdvancesTheVirtualClockExactly) {
    EXPECT_EQ(Send(R"({"op":"advance","seconds":1})"), json({{"ok", true}}));
    json state = Send(R"({"op":"state"})");
    // One second is 60 frames. The three frames below make 63, and advancing by 0 seconds is
    // accepted but runs none.
    EXPECT_EQ(state["state"]["frame"], 60);
    EXPECT_EQ(state["state"]["time"], 1.0);
    Send(R"({"op":"advance","frames":3})");
    EXPECT_EQ(Send(R"({"op":"state"})")["state"]["frame"], 63);
    Send(R"({"op":"advance","seconds":0})");
    EXPECT_EQ(Send(R"({"op":"state"})")["state"]["frame"], 63);
}

TEST_F(SimDriverTest, StateListsActiveNodesInSceneOrder) {
    Node* canvas = Node::Create("Canvas");
    Node::Create("Board", canvas);
    Node::Create("Hidden", canvas)->SetActive(false);
    Node::Create("Map");
    // A node is listed by its path from the root, a parent before its children. The inactive
    // "Hidden" is left out.
    EXPECT_EQ(Send(R"({"op":"state"})")["state"]["nodes"], json({"Canvas", "Canvas/Board", "Map"}));
    driver.AddStateKey("coins", [] { return json(250); });
    EXPECT_EQ(Send(R"({"op":"state"})")["state"]["coins"], 250);
}

TEST_F(SimDriverTest, PauseAndResumeReachComponents) {
    auto* listener = Node::Create("Listener")->AddComponent<PauseListener>();
    Send(R"({"op":"pause"})");
    Send(R"({"op":"resume"})");
    EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
}

TEST_F(SimDriverTest, SetClockMovesTheGameClockAndTimePassesWithFrames) {
    EXPECT_EQ(Send(R"({"op":"set-clock","local":"2026-03-01T09:30:00"})")["local"], "2026-03-01T09:30:00");
    // 90 seconds after 09:30:00 is 09:31:30: the clock that was set runs on with the frames.
    Send(R"({"op":"advance","seconds":90})");
    EXPECT_EQ(GameClock::Now().ToIso(), "2026-03-01T09:31:30");
    Send(R"({"op":"set-clock","local":"2026-03-05T00:00:00","deviceOnly":true})");
    EXPECT_EQ(GameClock::Now().ToIso(), "2026-03-01T09:31:30") << "a device-only jump leaves the game clock";
}

// A refused request changes nothing, whichever field is wrong.
TEST_F(SimDriverTest, RefusedSetClockMovesNoClock) {
    Send(R"({"op":"set-clock","local":"2026-03-01T09:30:00","utcOffsetMinutes":60})");
    // Each line has one wrong field and is otherwise valid, with a new date and mostly a new
    // offset. Applying fields while still checking the others would therefore show up as a moved
    // clock or offset.
    const char* refused[] = {
        R"({"op":"set-clock","local":"2026-06-01T00:00:00","utcOffsetMinutes":300,"deviceOnly":"yes"})",
        R"({"op":"set-clock","local":"2026-06-01T00:00:00","utcOffsetMinutes":300,"deviceOnly":1})",
        R"({"op":"set-clock","local":"2026-06-31T00:00:00","utcOffsetMinutes":300})",
        R"({"op":"set-clock","local":"2026-06-01T00:00:00","utcOffsetMinutes":"300"})",
    };
    for (const char* line : refused) {
        SCOPED_TRACE(line);
        // Game time, device time and offset are read separately because a request can move one
        // without the others.
        const auto utcBefore = GameClock::UtcMillis();
        const auto deviceBefore = game.clock->DeviceUtcMillis();
        const int offsetBefore = game.clock->UtcOffsetSeconds(0);
        EXPECT_FALSE(Send(line)["ok"].get<bool>());
        EXPECT_EQ(game.clock->UtcOffsetSeconds(0), offsetBefore);
        EXPECT_EQ(game.clock->DeviceUtcMillis(), deviceBefore);
        EXPECT_EQ(GameClock::UtcMillis(), utcBefore);
        EXPECT_EQ(GameClock::Now().ToIso(), "2026-03-01T09:30:00");
    }
}

TEST_F(SimDriverTest, BadLinesGetErrorLines) {
    // Covers lines that are not JSON, JSON that is no request, unknown operations, and arguments
    // that are missing, of the wrong type or out of range. The last line is not valid UTF-8, and
    // even its answer must parse.
    const char* bad[] = {
        "",
        "not json",
        "[1,2,3]",
        "42",
        R"({"no":"op"})",
        R"({"op":7})",
        R"({"op":"fly"})",
        R"({"op":"advance"})",
        R"({"op":"advance","seconds":"1"})",
        R"({"op":"advance","seconds":-1})",
        R"({"op":"advance","frames":1.5})",
        R"({"op":"advance","frames":1e12})",
        R"({"op":"advance","seconds":1e300})",
        R"({"op":"set-clock"})",
        R"({"op":"set-clock","local":"2026-02-30T00:00:00"})",
        R"({"op":"set-clock","local":"2026-02-01T00:00:00","utcOffsetMinutes":100000})",
        "{\"op\":\"state\"",
        "{\"op\":\"\xff\xfe\"}",
    };
    for (const char* line : bad) {
        json answer = Send(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string() && !answer["error"].get<std::string>().empty()) << line;
    }
    EXPECT_EQ(Send(R"({"op":"state"})")["state"]["frame"], 0) << "no bad line moved the clock";
}

TEST_F(SimDriverTest, RunAnswersEveryLineAndSurvivesGarbage) {
    std::string input = "{\"op\":\"advance\",\"frames\":2}\n";
    // A fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 bytes(1234);
    for (int line = 0; line < 50; ++line) {
        // Lengths run from 0 to 199; an empty line counts as a request and gets its error too.
        std::string noise(static_cast<std::size_t>(bytes() % 200), ' ');
        for (char& c : noise) {
            c = static_cast<char>(bytes() % 255 + 1);
            // A line break inside the noise would split it into two requests and upset the count
            // of answers below.
            if (c == '\n') {
                c = 'x';
            }
        }
        input += noise + "\n";
    }
    // A line over the limit must give one error, with its remaining bytes dropped and not read as
    // another request.
    input += std::string(SimDriver::kMaxLineBytes + 10, 'a') + "\n";
    input += "{\"op\":\"state\"}"; // no final newline
    std::istringstream in(input);
    std::ostringstream out;
    EXPECT_EQ(driver.Run(in, out), 0);

    std::istringstream answers(out.str());
    std::string answer;
    std::vector<json> lines;
    while (std::getline(answers, answer)) {
        lines.push_back(json::parse(answer));
    }
    // One advance, 50 lines of noise, one overlong line and the final state request make 53.
    // Indexes 1 to 51 are the refused ones.
    ASSERT_EQ(lines.size(), 53u);
    EXPECT_EQ(lines.front()["ok"], true);
    for (std::size_t i = 1; i < 52; ++i) {
        EXPECT_EQ(lines[i]["ok"], false) << i;
    }
    EXPECT_EQ(lines.back()["state"]["frame"], 2);
}

TEST_F(SimDriverTest, QuitStopsReading) {
    std::istringstream in("{\"op\":\"quit\"}\n{\"op\":\"advance\",\"frames\":5}\n");
    std::ostringstream out;
    driver.Run(in, out);
    // The quit itself is answered; the advance after it is neither answered nor run.
    EXPECT_EQ(out.str(), "{\"ok\":true}\n");
    EXPECT_EQ(game.loop->FrameCount(), 0);
}

// The window plays a script through a driver of its own, then runs on without it.
TEST(SimDriverLifetime, TheLoopRunsOnWithoutTheDriverThatWasGone) {
    VirtualGame game;
    // Separate from the game's own clock, and shared so that it can still be read after the driver
    // is gone.
    auto clock = std::make_shared<ManualClockSource>();
    {
        SimDriver script(*game.loop, clock);
        script.HandleLine(R"({"op":"advance","frames":6})");
    }
    const std::int64_t stopped = clock->DeviceUtcMillis();
    // If the driver had left a callback on the loop, these frames would move its clock or call
    // into a destroyed object.
    game.Frames(60);
    EXPECT_EQ(clock->DeviceUtcMillis(), stopped) << "the clock moved with a driver that no longer exists";
}
