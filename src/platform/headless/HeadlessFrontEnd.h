#pragma once

#include <memory>

class HeadlessAudio;
class HeadlessTextMetrics;

// The headless front end, a back end of its own as the window is: while it
// lives it owns and installs
//  - audio: HeadlessAudio (nothing sounds; plays last their clip's length),
//  - text metrics: HeadlessTextMetrics (fixed proportions, the same wrapping
//    everywhere),
// and the loop runs by a fixed delta of 1 / target frame rate (the virtual
// clock of SimDriver's "advance"), so every run is the same. Where it differs
// from the window: no drawing (the draw list is built and compared all the
// same), no sound device, text measured by proportions instead of fonts.
// Destroying it puts the engine's null back ends (silence, zero-width text) back.
class HeadlessFrontEnd {
public:
    HeadlessFrontEnd();
    ~HeadlessFrontEnd();
    HeadlessFrontEnd(const HeadlessFrontEnd&) = delete;
    HeadlessFrontEnd& operator=(const HeadlessFrontEnd&) = delete;

private:
    std::shared_ptr<HeadlessAudio> audio_;
    std::shared_ptr<HeadlessTextMetrics> metrics_;
};
