#pragma once

#include "platform/Component.h"

#include <string>

class CurrentGameData;
class GameManager;

// The contact button: a support mail with the player's progress, to the cash
// feature's support for players who see that feature, else to the general one.
class ContactLogic : public Component {
public:
    static constexpr const char* kTypeName = "ContactLogic";
    std::string_view TypeName() const override { return kTypeName; }

    std::string desURL; // the support address of the latest mail
    std::string title;
    std::string additionalInfo;
    // The two addresses (settings, CompanySDKCode).
    std::string supportAddress;
    std::string cashSupportAddress;
    CurrentGameData* playerData = nullptr;
    const GameManager* gameManager = nullptr;

    void SendEmail();

protected:
    void Awake() override;
};
