#pragma once

#include "platform/Component.h"

#include <functional>
#include <string>
#include <string_view>

// Fills a label from the running edition's text table once the table is built
// (screens are assembled before the player data loads its tables).
class TableText : public Component {
public:
    std::string key;
    std::function<std::string(const std::string&)> format;
    std::string_view TypeName() const override { return "TableText"; }

protected:
    void OnEnable() override { Apply(); }
    void Start() override { Apply(); }

private:
    void Apply();
};
