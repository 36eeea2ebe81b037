#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "sim/ServicesConfig.h"
#include "support/TestSupport.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using nlohmann::json;
using testing_support::TempFolder;
using testing_support::VirtualGame;

namespace {
class PurchaseStandIn : public ServiceStandIn {
public:
    PurchaseStandIn() : ServiceStandIn("purchase") {}
    void Buy(std::function<void(ServiceOutcome)> done) { Answer("buy", std::move(done)); }
};
} // namespace

TEST(ServicesConfig, OperationOverridesServiceAndBadDocumentsChangeNothing) {
    ServicesConfig config;
    std::string error;
    ASSERT_TRUE(config.Apply(json::parse(R"({"purchase": {"outcome": "failure", "delay": 2,
        "operations": {"restore": {"outcome": "cancel"}}}})"),
                             error))
        << error;
    EXPECT_EQ(config.Get("purchase", "buy").outcome, ServiceOutcome::Failure);
    EXPECT_EQ(config.Get("purchase", "restore").outcome, ServiceOutcome::Cancel);
    EXPECT_DOUBLE_EQ(config.Get("purchase", "restore").delaySeconds, 2.0) << "an operation inherits the delay";
    EXPECT_EQ(config.Get("ads").outcome, ServiceOutcome::Success);

    // In turn: a root that is no object, an unknown outcome, a negative and a far too long delay,
    // a service that is no object, and operations given as a list.
    for (const char* bad : {R"([1])", R"({"ads": {"outcome": "maybe"}})", R"({"ads": {"delay": -1}})",
                            R"({"ads": {"delay": 1e9}})", R"({"ads": 3})", R"({"ads": {"operations": []}})"}) {
        EXPECT_FALSE(config.Apply(json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(config.Get("purchase", "buy").outcome, ServiceOutcome::Failure);
}

TEST(ServicesConfig, FileRoundTripAndAnswersArriveLaterOnTheLoop) {
    TempFolder folder;
    VirtualGame game;
    ServicesConfig& config = ServicesConfig::Shared();
    // Nothing is there to read yet, but Save takes no path and writes to the file named here.
    config.Load(folder / "services.json");
    config.Set("purchase", {ServiceOutcome::NotReady, 0.5});
    ASSERT_TRUE(config.Save());
    config.Load(folder / "services.json");
    EXPECT_EQ(config.Get("purchase").outcome, ServiceOutcome::NotReady);

    std::optional<ServiceOutcome> answer;
    auto purchases = std::make_unique<PurchaseStandIn>();
    purchases->Buy([&](ServiceOutcome outcome) { answer = outcome; });
    // The delay of 0.5 s is 30 frames, so the answer is due on the next one.
    game.Frames(29);
    EXPECT_FALSE(answer);
    game.Frames(1);
    EXPECT_EQ(answer, ServiceOutcome::NotReady);
    // An answer still on its way ends with its stand-in.
    answer.reset();
    purchases->Buy([&](ServiceOutcome outcome) { answer = outcome; });
    purchases.reset();
    game.Frames(31);
    EXPECT_FALSE(answer);

    std::ofstream(folder / "services.json") << "{broken";
    testing_support::LogCapture log;
    // Unlike a refused Apply, a broken file does not leave the old settings: purchase goes back to
    // Success.
    config.Load(folder / "services.json");
    EXPECT_TRUE(log.Contains("ignored"));
    EXPECT_EQ(config.Get("purchase").outcome, ServiceOutcome::Success);
    // The shared settings live on after this test, so they are reset for those that follow.
    config.Clear();
}

TEST(HttpClient, AnswersArriveOnTheLoopAndOnlyWebUrlsAreFetched) {
    httplib::Server server;
    server.Get("/words", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("apple\nbanana\n", "text/plain");
    });
    // One request per connection, so join does not have to wait for an idle connection to time
    // out.
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });

    VirtualGame game;
    HttpClient client;
    // The callbacks run while this thread steps frames, so they may write here without a lock.
    std::vector<HttpResponse> answers(3);
    std::vector<bool> arrived(3, false);
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    client.Get(base + "/words", [&](const HttpResponse& r) {
        answers[0] = r;
        arrived[0] = true;
    });
    client.Get(base + "/missing", [&](const HttpResponse& r) {
        answers[1] = r;
        arrived[1] = true;
    });
    client.Get("file:///etc/passwd", [&](const HttpResponse& r) {
        answers[2] = r;
        arrived[2] = true;
    });
    EXPECT_FALSE(arrived[0] || arrived[1] || arrived[2]) << "nothing is delivered inside Get";

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (client.Busy() && std::chrono::steady_clock::now() < deadline) {
        game.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    server.stop();
    serving.join();

    ASSERT_TRUE(arrived[0] && arrived[1] && arrived[2]);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].body, "apple\nbanana\n");
    EXPECT_FALSE(answers[1].ok);
    EXPECT_EQ(answers[1].status, 404);
    // Status 0 tells a request that got no HTTP answer from one that was answered with an error
    // such as 404.
    EXPECT_FALSE(answers[2].ok);
    EXPECT_EQ(answers[2].status, 0);
}

// A hostile server: one answer declares a body over the cap, the other is
// chunked and never ends. Both fail once the cap is passed, and the loop
// gets its answer instead of a growing buffer.
TEST(HttpClient, TheBodyCapHoldsForEveryAnswer) {
    httplib::Server server;
    server.Get("/declared", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(8192, 'x'), "text/plain");
    });
    server.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(1024, 'y');
            // No end is signalled, so chunks follow until write fails once the client has hung up.
            return sink.write(chunk.data(), chunk.size());
        });
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });

    VirtualGame game;
    HttpClient client;
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    std::map<std::string, HttpResponse> answers;
    for (const char* path : {"/declared", "/endless"}) {
        // The body may hold at most 4096 bytes, half of what /declared sends. path is copied since
        // the loop variable is gone when the answer comes.
        client.Get(
            base + path, [&answers, path](const HttpResponse& r) { answers[path] = r; }, 20, 4096);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (client.Busy() && std::chrono::steady_clock::now() < deadline) {
        game.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    server.stop();
    serving.join();
    for (const char* path : {"/declared", "/endless"}) {
        SCOPED_TRACE(path);
        ASSERT_EQ(answers.count(path), 1u);
        EXPECT_FALSE(answers[path].ok);
        EXPECT_NE(answers[path].error.find("larger than 4096 bytes"), std::string::npos) << answers[path].error;
        EXPECT_TRUE(answers[path].body.empty());
    }
}

// An opener that takes its time (a browser starting) never holds the loop,
// gets the link as one argument, and is reaped once it ends.
TEST(Device, OpeningALinkDoesNotWaitForTheOpener) {
    testing_support::TempFolder folder;
    const auto script = folder / "xdg-open";
    // $0 is the script's own path, so its files land in the folder. The argument is written first
    // and the pid is renamed into place last, so once the pid file exists both are complete. exec
    // keeps that pid for the sleep.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.arg\"\necho $$ > \"$0.pid.tmp\"\n"
                             "mv \"$0.pid.tmp\" \"$0.pid\"\nexec sleep 30\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    // The folder goes in front, so this script is found before an installed xdg-open.
    setenv("PATH", (folder.Path().string() + ":" + oldPath).c_str(), 1);

    VirtualGame game;
    // A shell would split the link at the space and act on the semicolon and $(), so an unchanged
    // argument shows that none has read it.
    Device::OpenWithXdgOpen("https://example.com/a b;$(true)");
    setenv("PATH", oldPath.c_str(), 1);
    const auto pidFile = folder / "xdg-open.pid";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(pidFile) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(std::filesystem::exists(pidFile));
    pid_t opener = 0;
    std::ifstream(pidFile) >> opener;
    // A pid of 0 would make kill address the test's own process group.
    ASSERT_GT(opener, 0);
    EXPECT_EQ(kill(opener, 0), 0) << "the call returned while the opener still runs";
    std::string argument;
    std::getline(std::ifstream(folder / "xdg-open.arg"), argument);
    EXPECT_EQ(argument, "https://example.com/a b;$(true)");

    kill(opener, SIGKILL);
    while (Device::ReapOpeners() > 0 && std::chrono::steady_clock::now() < deadline) {
        game.Seconds(0.5);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Device::ReapOpeners(), 0u);
    // -1 means the process is no longer our child; a zombie would give its pid here.
    EXPECT_EQ(waitpid(opener, nullptr, WNOHANG), -1) << "no zombie is left";
}
