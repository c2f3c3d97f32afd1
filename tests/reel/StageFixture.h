#pragma once
// The story stage on the headless host: a project of nested layers and two channels, real pictures and
// sounds, stories written as files and played through the engine, and a record of what the stage reports.

#include "ReelFixture.h"
#include "common/driver/StageDriver.h"
#include "reel/KodReel.h"
#include "reel/KodStage.h"
#include "tkit/utils/json/Json.h"

#include <string>

namespace reeltest {

// Layers bottom to top: bg, _charas holding left and right, fx. The stage is 400x300.
constexpr const char* kStageProject = R"({"stageWidht":400,"stageHeight":300,"name":"Test","init":{
    "imgLayer":[{"name":"bg"},{"name":"left"},{"name":"right"},{"name":"_charas","container":"left,right"},
        {"name":"fx"}],
    "soundChannel":[{"name":"bgm"},{"name":"se"}]}})";
constexpr const char* kStageFiles = R"({"files":[
    {"name":"one","src":"stories/one.json","para":{}},
    {"name":"two","src":"stories/two.json","para":{}},
    {"name":"glass","src":"stories/glass.json","para":{"transparent":1}},
    {"name":"room","src":"img/room.png"},{"name":"girl","src":"img/girl.png"},
    {"name":"theme","src":"snd/theme.mp3"},{"name":"bell","src":"snd/bell.mp3"}]})";
// The pictures' sizes.
constexpr int kRoomW = 400;
constexpr int kRoomH = 300;
constexpr int kGirlW = 60;
constexpr int kGirlH = 120;

class StageTest : public ReelTest {
protected:
    void SetUp() override
    {
        ReelTest::SetUp();
        common::driver::StageDriver::startup(host->stage());
        startUp(kStageProject, kStageFiles);
        writePicture("img/room.png", kRoomW, kRoomH);
        writePicture("img/girl.png", kGirlW, kGirlH);
        writeSound("snd/theme.mp3");
        writeSound("snd/bell.mp3");
        stage = reel::KodReel::getIns()->stage;
        host->stage()->addChild(stage);
        stage->addEventListener(runtime::core::Event::COMPLETE, [this](runtime::core::Event&) { ++completes; });
    }

    // Writes the story's command list, prepares it with everything it names and starts it.
    void play(const std::string& name, const std::string& exps)
    {
        writeText("stories/" + name + ".json", R"({"exps":)" + exps + "}");
        auto caller = make<Caller>();
        caller->prepare(name);
        loadAll();
        ASSERT_EQ(caller->completes, 1) << "the story " << name << " is prepared";
        reel::KodReel::getIns()->startScript();
    }
    void play(const std::string& exps) { play("one", exps); }
    // Starts a command list that names no files, without a preparation.
    void start(const std::string& exps) { stage->start(tkit::utils::json::Json::decode(exps).asArray()); }

    Ref<reel::KodImgLayer> layer(const std::string& name) const { return stage->getLayer(name); }
    Ref<reel::KodSoundChannel> channel(const std::string& name) const { return stage->getChannel(name); }
    bool markerShown() const { return stage->dialog->ui->mc_click->visible(); }

    Ref<reel::KodStage> stage;
    int completes = 0;
};

} // namespace reeltest
