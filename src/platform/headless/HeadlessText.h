#pragma once

#include "platform/Text.h"

// The headless front end's text metrics: fixed proportions of a rounded
// sans-serif per em (narrow letters, wide m and w, capitals wider, bold 5 %
// wider), so text wraps the same way on every machine. The window measures
// with the real fonts (SdlTextMetrics), so its wrapping may differ slightly.
class HeadlessTextMetrics : public TextMetrics {
public:
    float Width(std::string_view utf8, const FontChoice& font) override;
    float LineHeight(const FontChoice& font) override;
};
