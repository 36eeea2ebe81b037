#include "store/GameRemoteConfig.h"

#include "platform/Node.h"
#include "store/GameZorbRemoteConfig.h"

const GameRemoteConfig::Defaults& GameRemoteConfig::ZorbDefaults() {
    static const Defaults defaults{{BannerOpenGrade, "11"},
                                   {FullScreenOpenGrade, "11"},
                                   {VideoOpenGrade, "21"},
                                   {FullScreenCoolingTime, "60"},
                                   {DifficultyNumber, "200514a"}};
    return defaults;
}

void GameRemoteConfig::Start() {
    if (fetcher != nullptr) {
        return;
    }
    // A top object of its own, as the service answers it by name.
    fetcher = Node::Create(GameZorbRemoteConfig::kTypeName)->AddComponent<GameZorbRemoteConfig>();
    fetcher->SetGameRemoteConfig(this);
}
