#pragma once

#include "platform/Text.h"

#include <map>
#include <string>
#include <tuple>

// Text widths for layout, measured by the page's canvas in the same web
// fonts it draws with (loaded before the game starts).
class WebTextMetrics : public TextMetrics {
public:
    float Width(std::string_view utf8, const FontChoice& font) override;
    float LineHeight(const FontChoice& font) override;

private:
    static constexpr int kReferencePixels = 64;
    std::map<std::tuple<std::string, FontStyle, std::string>, float> widths_;
};
