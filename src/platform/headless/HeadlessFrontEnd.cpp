/*
 * Installs the audio and text back ends on construction and resets both on destruction, so two of
 * these should not overlap in lifetime.
 */
#include "platform/headless/HeadlessFrontEnd.h"

#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessText.h"

HeadlessFrontEnd::HeadlessFrontEnd()
    : audio_(std::make_shared<HeadlessAudio>()), metrics_(std::make_shared<HeadlessTextMetrics>()) {
    Audio::SetBackend(audio_);
    TextMetrics::SetCurrent(metrics_);
}

HeadlessFrontEnd::~HeadlessFrontEnd() {
    Audio::SetBackend(nullptr);
    TextMetrics::SetCurrent(nullptr);
}
