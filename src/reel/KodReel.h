#pragma once
// The single entry of the story engine: reads the story project and the file list once at start-up,
// builds the one stage that serves every story, prepares a named script with all its pictures and sounds,
// and starts it on the stage. It also holds the engine's parameter bag, the volume factor of story sounds
// and the dialogue shown in the current run.

#include "reel/KodProjectVo.h"
#include "reel/KodResCenter.h"
#include "reel/KodScriptVo.h"
#include "reel/KodStage.h"
#include "runtime/core/Value.h"
#include "tkit/utils/core/Singleton.h"

#include <string>
#include <vector>

namespace reel {

class KodReel : public tkit::utils::core::Singleton {
public:
    using Handler = KodResCenter::Handler;

    // One finished text of the current run.
    struct HistoryLine {
        std::string name;
        std::string content;
    };

    // The resource ids of the project file and the file list in the text store.
    static constexpr const char* kProjectId = "KodReelProject";
    static constexpr const char* kFileListId = "KodReelFileList";
    // Where the parameter bag lies in the variable tree.
    static constexpr const char* kParaName = "kr";
    static constexpr const char* kNoProject = "KodReel装载错误，没有找到[KodReelProject.json]工程文件";
    static constexpr const char* kNotPrepared = "KodReel舞台尚未准备完毕，请执行prepareScript并等待结束";

    static Ref<KodReel> getIns() { return getInstanceOrCreate<KodReel>(); }

    Ref<KodProjectVo> project;
    Ref<KodStage> stage;
    // The script of the current or last preparation.
    Ref<KodScriptVo> script;
    // Multiplies every story sound's volume, 0 to 1.
    double volume = 1;
    // Emptied at every start.
    std::vector<HistoryLine> history;

    // Empties the parameter bag, reads the project and the file list from the text store and builds the
    // stage. Throws when the text store has no project, or no file list, or one of them is not JSON.
    void startUp();
    // onComplete runs once the script and every picture and sound it names are loaded; onProgress on
    // every progress report of the pictures and sounds.
    void prepareScript(const std::string& name, Handler onComplete, Handler onProgress = nullptr);
    // Plays the prepared script on the stage; throws when its preparation has not finished.
    void startScript();
    // Takes the pictures and sounds of the last preparation out of the stores.
    void removeStageResources();

    // The parameter bag: the variable "kr" of the variable tree.
    runtime::core::Value para() const;
    void setPara(runtime::core::Value value);
};

} // namespace reel
