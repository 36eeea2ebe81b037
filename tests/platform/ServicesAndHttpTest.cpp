#include "platform/HttpClient.h"
#include "sim/ServicesConfig.h"
#include "support/TestSupport.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using nlohmann::json;
using testing_support::TempFolder;
using testing_support::VirtualGame;

namespace {
class PurchaseStandIn : public ServiceStandIn {
public:
    PurchaseStandIn() : ServiceStandIn("purchase") {}
    void Buy(std::function<void(ServiceOutcome)> done) const { Answer("buy", std::move(done)); }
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
    config.Load(folder / "services.json");
    config.Set("purchase", {ServiceOutcome::NotReady, 0.5});
    ASSERT_TRUE(config.Save());
    config.Load(folder / "services.json");
    EXPECT_EQ(config.Get("purchase").outcome, ServiceOutcome::NotReady);

    std::optional<ServiceOutcome> answer;
    PurchaseStandIn().Buy([&](ServiceOutcome outcome) { answer = outcome; });
    game.Frames(29);
    EXPECT_FALSE(answer);
    game.Frames(1);
    EXPECT_EQ(answer, ServiceOutcome::NotReady);

    std::ofstream(folder / "services.json") << "{broken";
    testing_support::LogCapture log;
    config.Load(folder / "services.json");
    EXPECT_TRUE(log.Contains("ignored"));
    EXPECT_EQ(config.Get("purchase").outcome, ServiceOutcome::Success);
    config.Clear();
}

TEST(HttpClient, AnswersArriveOnTheLoopAndOnlyWebUrlsAreFetched) {
    httplib::Server server;
    server.Get("/words", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("apple\nbanana\n", "text/plain");
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });

    VirtualGame game;
    HttpClient client;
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
    EXPECT_FALSE(answers[2].ok);
    EXPECT_EQ(answers[2].status, 0);
}
