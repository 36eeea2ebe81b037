#include "store/GameZorbRemoteConfig.h"

#include "platform/BuildInfo.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "services/CompanySDKCode.h"
#include "services/CompanySDKInterfaces.h"
#include "services/PlayerProgress.h"
#include "store/AdsControllerInGame.h"
#include "store/GameRemoteConfig.h"

#include <charconv>
#include <exception>

void GameZorbRemoteConfig::Awake() {
    DefineOperation<std::string>(
        "OnFetchFinish", std::function<void(std::string)>([this](std::string status) { OnFetchFinish(status); }));
}

void GameZorbRemoteConfig::Start() {
    CompanySDKInterfaces::ABTest::Init(CompanySDKCode::Cid(), CompanySDKCode::IDForProtocol19());
    if (!BuildInfo::Release()) {
        CompanySDKInterfaces::ABTest::EnableLog(true);
    }
    UpdateConfig();
    if (SettingsStore::Shared().HasKey(PlayerProgress::GroupKey)) {
        StartCoroutine(FetchDelay());
    } else {
        // The first start waits for the group: ask at once.
        Fetch();
    }
    StartCoroutine(FetchLoop());
}

Routine GameZorbRemoteConfig::FetchDelay() {
    co_await WaitSeconds(kFirstFetchSeconds);
    Fetch();
}

Routine GameZorbRemoteConfig::FetchLoop() {
    co_await WaitSeconds(kLoopStartSeconds);
    while (true) {
        const std::int64_t last = SettingsStore::Shared().GetInt(KeyLastFetchTime, 0);
        if (getTimestamp() / 1000 - last > kRefetchSeconds) {
            Fetch();
        }
        co_await WaitSeconds(kLoopSeconds);
    }
}

void GameZorbRemoteConfig::Fetch() {
    ++fetches;
    const std::string channel = CompanySDKInterfaces::BuySDK::GetChannel();
    const int userType = CompanySDKInterfaces::BuySDK::GetUserType();
    try {
        CompanySDKInterfaces::ABTest::Fetch(GetNode().Name(), "OnFetchFinish", {718, 724, 0}, userType, channel);
    } catch (const std::exception&) {
        Log::Line(kTypeName, "ABTest Fetch Error.");
    }
    Log::Line(kTypeName, "!!!!!!!! 3 " + channel + " : " + std::to_string(userType));
    Log::Line(kTypeName, "GameZorbRemoteConfig Fectch");
    SettingsStore::Shared().SetInt(KeyLastFetchTime, static_cast<int>(getTimestamp() / 1000));
}

void GameZorbRemoteConfig::OnFetchFinish(const std::string& status) {
    Log::Line(kTypeName, "GameZorbRemoteConfig OnFetchFinish:" + status);
    if (status != "1") {
        return;
    }
    UpdateLocalValue();
    UpdateConfig();
    SettingsStore& store = SettingsStore::Shared();
    if (!store.HasKey(PlayerProgress::GroupKey)) {
        store.SetString(PlayerProgress::GroupKey, GetStringValue(GameRemoteConfig::DifficultyNumber));
    }
}

void GameZorbRemoteConfig::UpdateLocalValue() {
    SettingsStore& store = SettingsStore::Shared();
    for (const auto& [key, value] : GameRemoteConfig::ZorbDefaults()) {
        (void)value;
        if (CompanySDKInterfaces::ABTest::ContainsKey(key)) {
            store.SetString(KeyLocalDataPre + key, CompanySDKInterfaces::ABTest::GetStringCfgValue(key));
        } else if (store.HasKey(KeyLocalDataPre + key)) {
            store.DeleteKey(KeyLocalDataPre + key);
        }
    }
}

std::string GameZorbRemoteConfig::DefaultOf(const std::string& key) const {
    const GameRemoteConfig::Defaults& defaults = GameRemoteConfigInstance != nullptr
                                                     ? GameRemoteConfigInstance->getDefaults()
                                                     : GameRemoteConfig::ZorbDefaults();
    for (const auto& [name, value] : defaults) {
        if (name == key) {
            return value;
        }
    }
    return "";
}

std::string GameZorbRemoteConfig::GetStringValue(const std::string& key) const {
    const SettingsStore& store = SettingsStore::Shared();
    if (store.HasKey(KeyLocalDataPre + key)) {
        return store.GetString(KeyLocalDataPre + key);
    }
    return DefaultOf(key);
}

std::optional<int> GameZorbRemoteConfig::ReadInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int GameZorbRemoteConfig::GetIntValue(const std::string& key) const {
    if (const std::optional<int> value = ReadInt(GetStringValue(key))) {
        return *value;
    }
    Log::Line(kTypeName, "the value of " + key + " is not a whole number; its default applies");
    return ReadInt(DefaultOf(key)).value_or(0);
}

std::int64_t GameZorbRemoteConfig::getTimestamp() {
    return GameClock::UtcMillis();
}

void GameZorbRemoteConfig::UpdateConfig() {
    if (GameRemoteConfigInstance != nullptr) {
        GameRemoteConfigInstance->TuningChanged.Raise(GetIntValue(GameRemoteConfig::FullScreenOpenGrade),
                                                      GetIntValue(GameRemoteConfig::VideoOpenGrade));
    }
    AdsControllerInGame::cdTime = GetIntValue(GameRemoteConfig::FullScreenCoolingTime);
    std::string line = "UpdateConfig(";
    for (const auto& [key, value] : GameRemoteConfig::ZorbDefaults()) {
        (void)value;
        line += key + ":" + GetStringValue(key) + ",";
    }
    Log::Line(kTypeName, line + ")");
}
