#pragma once
// The back end when there is no sound: nothing is decoded or heard, but the timeline moves with the
// clock, so channels end and report it at the times they would have, and a run on the virtual clock of
// the headless host repeats exactly.

#include "runtime/audio/Backend.h"

namespace runtime::audio {

class SilentBackend final : public Backend {
public:
    std::string_view name() const override { return "silent"; }
    bool start(MixEngine& engine) override;
    void stop() override;
    bool renders() const override { return false; }
    std::int64_t lookaheadFrames() const override { return 0; }
    void update() override;

private:
    MixEngine* engine_ = nullptr;
    std::int64_t startFrame_ = 0;
    std::int64_t startMs_ = 0;
};

} // namespace runtime::audio
