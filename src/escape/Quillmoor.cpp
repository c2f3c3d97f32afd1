/*
 * Starts the game: it binds content symbols to classes, colours the stage, loads the clip file and
 * puts the document timeline on display once loading completes. The binding comes first, because
 * the document is later made by its symbol and the registry ties that symbol to its class. Loading
 * reports by events, so its outcome arrives in loaded() or failed(). A host gets the stage size,
 * the frame rate and the start function through quillmoor().
 */
#include "Quillmoor.h"

#include "AchievementIcon.h"
#include "ClearDataMain_41.h"
#include "Collectable.h"
#include "Document.h"
#include "EndingCredits.h"
#include "FailScreen.h"
#include "LangChoice.h"
#include "LangChoice6.h"
#include "LangChoice8.h"
#include "MuteButtonMain_46.h"
#include "Sequels1_49.h"
#include "escape/scene/Bagel1_562.h"
#include "escape/scene/CellphoneScene_196.h"
#include "escape/scene/ChairScene_417.h"
#include "escape/scene/ChaseScene_628.h"
#include "escape/scene/CrowbarScene_610.h"
#include "escape/scene/DrillScene_553.h"
#include "escape/scene/FileCellScene_354.h"
#include "escape/scene/FileInbetween_118.h"
#include "escape/scene/FileWindow_126.h"
#include "escape/scene/IntroScene_84.h"
#include "escape/scene/JetpackScene_511.h"
#include "escape/scene/MeetingScene_422.h"
#include "escape/scene/NadesScene_402.h"
#include "escape/scene/NrGLobbyTrashFull_152.h"
#include "escape/scene/NrGScene_136.h"
#include "escape/scene/OpacitatorScene_572.h"
#include "escape/scene/ParachuteScene_491.h"
#include "escape/scene/RocketScene_159.h"
#include "escape/scene/RoofScene_454.h"
#include "escape/scene/RopeScene_475.h"
#include "escape/scene/ShoopDaWhoopPress_549.h"
#include "escape/scene/TeleporterScene_177.h"
#include "preloader_1.h"

#include "runtime/clip/ClipLoader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/display/Stage.h"
#include "runtime/io/ErrorEvent.h"

namespace escape {

namespace {

constexpr int kStageWidth = 960;
constexpr int kStageHeight = 540;
constexpr double kFrameRate = 30;
constexpr std::uint32_t kMoorNight = 0x2B2D42;

// The file that includes every clip of the game.
constexpr std::string_view kContent = "quillmoor.clip";

// Reads the game's clips and puts the document timeline on the stage when they have arrived. The loader keeps it
// alive while it loads; then it goes.
class Opening : public runtime::core::Object {
public:
    explicit Opening(runtime::core::Ref<runtime::display::Stage> stage)
        : stage_(std::move(stage))
    {
    }

    void start()
    {
        // Both listeners are added before load() is called, so an outcome reported early, even
        // during load() itself, still finds its handler.
        loader_ = runtime::core::make<runtime::clip::ClipLoader>();
        loader_->addEventListener(runtime::core::Event::COMPLETE, {this, &Opening::loaded});
        loader_->addEventListener(runtime::io::ErrorEvent::IO_ERROR, {this, &Opening::failed});
        loader_->load(std::string(kContent));
    }

private:
    void loaded()
    {
        // An empty result means that the loaded content has no such symbol; the stage then keeps
        // only its colour and the log line names the symbol.
        if (auto document = runtime::clip::Library::shared()->create(Document::kSymbol)) {
            stage_->addChild(document);
        } else {
            runtime::core::Log::error("Quillmoor's content holds no {}", Document::kSymbol);
        }
    }
    void failed(runtime::io::ErrorEvent& error)
    {
        runtime::core::Log::error("Quillmoor cannot read its scenes: {}", error.text());
    }

    // Held as a member because loaded() needs the stage after the call that passed it in may have
    // returned.
    runtime::core::Ref<runtime::display::Stage> stage_;
    runtime::core::Ref<runtime::clip::ClipLoader> loader_;
};

void start(const runtime::core::Ref<runtime::display::Stage>& stage, const runtime::host::Options& /*options*/)
{
    registerClasses();
    stage->setColor(kMoorNight);
    runtime::core::make<Opening>(stage)->start();
}

} // namespace

// Needs no stage and shows nothing, so it can also run apart from start(). The strings are the
// symbols that the content uses and are not derived from the class names: renaming a C++ class
// must leave its string alone, or clips bound to that symbol lose their class.
void registerClasses()
{
    using runtime::core::Registry;
    Registry::add<scene::IntroScene_84>("escape.IntroScene_84");
    Registry::add<scene::FileInbetween_118>("escape.FileInbetween_118");
    Registry::add<scene::FileWindow_126>("escape.FileWindow_126");
    Registry::add<scene::FileCellScene_354>("escape.FileCellScene_354");
    Registry::add<scene::NrGScene_136>("escape.NrGScene_136");
    Registry::add<scene::NrGLobbyTrashFull_152>("escape.NrGLobbyTrashFull_152");
    Registry::add<scene::TeleporterScene_177>("escape.TeleporterScene_177");
    Registry::add<scene::RocketScene_159>("escape.RocketScene_159");
    Registry::add<scene::CellphoneScene_196>("escape.CellphoneScene_196");
    Registry::add<scene::DrillScene_553>("escape.DrillScene_553");
    Registry::add<scene::NadesScene_402>("escape.NadesScene_402");
    Registry::add<scene::ChairScene_417>("escape.ChairScene_417");
    Registry::add<scene::MeetingScene_422>("escape.MeetingScene_422");
    Registry::add<scene::RoofScene_454>("escape.RoofScene_454");
    Registry::add<scene::RopeScene_475>("escape.RopeScene_475");
    Registry::add<scene::ParachuteScene_491>("escape.ParachuteScene_491");
    Registry::add<scene::JetpackScene_511>("escape.JetpackScene_511");
    Registry::add<scene::OpacitatorScene_572>("escape.OpacitatorScene_572");
    Registry::add<scene::CrowbarScene_610>("escape.CrowbarScene_610");
    Registry::add<scene::ChaseScene_628>("escape.ChaseScene_628");
    Registry::add<scene::ShoopDaWhoopPress_549>("escape.ShoopDaWhoopPress_549");
    Registry::add<scene::Bagel1_562>("escape.Bagel1_562");
    Registry::add<MuteButtonMain_46>("escape.MuteButtonMain_46");
    Registry::add<Sequels1_49>("escape.Sequels1_49");
    Registry::add<preloader_1>("escape.preloader_1");
    Registry::add<ClearDataMain_41>("escape.ClearDataMain_41");
    Registry::add<LangChoice8>("escape.LangChoice8");
    Registry::add<LangChoice>("escape.LangChoice");
    Registry::add<LangChoice6>("escape.LangChoice6");
    // Uses the same constant that Opening::loaded() asks the library for, so the two cannot drift
    // apart.
    Registry::add<Document>(Document::kSymbol);
    // The members of a family are one class, made from their rows.
    for (const auto& row : FailScreen::members()) {
        // One class serves every row, so the symbol picks the row and typeid names the class to
        // the registry. The lambda refers to the row itself, neither to the loop variable nor to a
        // copy, so the table behind members() must outlive the registration. The same holds for
        // the three loops below.
        Registry::add(row.symbol, typeid(FailScreen), [&row] { return runtime::core::make<FailScreen>(row); });
    }
    for (const auto& row : EndingCredits::endings()) {
        Registry::add(row.symbol, typeid(EndingCredits), [&row] { return runtime::core::make<EndingCredits>(row); });
    }
    for (const auto& row : Collectable::collectables()) {
        Registry::add(row.symbol, typeid(Collectable), [&row] { return runtime::core::make<Collectable>(row); });
    }
    for (const auto& row : AchievementIcon::icons()) {
        Registry::add(
            row.symbol, typeid(AchievementIcon), [&row] { return runtime::core::make<AchievementIcon>(row.flag); });
    }
}

const runtime::host::Game& quillmoor()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid for the host. The initialisers must follow the order in which Game declares its
    // members.
    static const runtime::host::Game game{
        .name = "quillmoor",
        .title = "Quillmoor",
        .version = "0.2.0",
        .stageWidth = kStageWidth,
        .stageHeight = kStageHeight,
        .frameRate = kFrameRate,
        .icon = "",
        .addOptions = nullptr,
        .start = start,
    };
    return game;
}

} // namespace escape
