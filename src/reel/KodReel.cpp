/*
 * Reads the project and the file list from the text store, fills the resource centre's list and
 * builds the stage from the project. After that a script is prepared through the resource centre,
 * which puts it into script, and startScript plays it. The order is startUp, prepareScript, the
 * end of that preparation, then startScript, which throws when a step before it is lacking.
 */
#include "reel/KodReel.h"

#include "common/manager/RM.h"
#include "common/utils/global.h"
#include "tkit/utils/Mapper.h"
#include "tkit/utils/ObjectUtil.h"
#include "tkit/utils/debug/CT.h"
#include "tkit/utils/json/Json.h"

#include <optional>
#include <stdexcept>

namespace reel {

using common::manager::RM;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;

namespace {

// The JSON text stored under the id; throws naming the id when there is none or it is not JSON.
Value storedJson(const std::string& id)
{
    const std::optional<std::string> text = RM::TXT->getTxt(id);
    if (!text) {
        throw std::runtime_error("KodReel: no " + id + " in the text store");
    }
    try {
        return tkit::utils::json::Json::decode(*text);
    } catch (const std::exception& error) {
        throw std::runtime_error("KodReel: " + id + " is not JSON: " + error.what());
    }
}

std::string textOf(const Value& value) { return value.isNothing() ? std::string() : value.toString(); }

} // namespace

void KodReel::startUp()
{
    setPara(Value::object());
    project = make<KodProjectVo>();
    RM::getInstance();
    if (!RM::TXT->hasResource(kProjectId)) {
        throw std::runtime_error(kNoProject);
    }
    tkit::utils::Mapper::fillVariables(*project, storedJson(kProjectId));
    tkit::utils::debug::CT::traceObj(tkit::utils::ObjectUtil::combineObject({Value(project)}));

    const Value fileList = storedJson(kFileListId);
    Ref<KodResCenter> center = KodResCenter::makeIns();
    const Value& entries = fileList["files"];
    if (entries.isArray()) {
        for (const Value& entry : entries.asArray()) {
            std::string name = textOf(entry["name"]);
            // A name listed twice keeps its last entry, and an entry without a name is filed under
            // the empty text.
            center->files.insert_or_assign(name, KodResCenter::FileEntry{name, textOf(entry["src"]), entry["para"]});
        }
    }
    // Built last, so a first startUp that throws earlier leaves no stage, which startScript checks
    // for.
    stage = make<KodStage>(project);
}

void KodReel::prepareScript(const std::string& name, Handler onComplete, Handler onProgress)
{
    KodResCenter::makeIns()->prepareScript(name, std::move(onComplete), std::move(onProgress));
}

void KodReel::startScript()
{
    // The history is emptied before the checks, so a start that is refused clears it too.
    history.clear();
    if (!KodResCenter::makeIns()->prepared) {
        throw std::runtime_error(kNotPrepared);
    }
    if (!stage) {
        throw std::logic_error("KodReel has no stage: startUp has not run");
    }
    stage->bg->setVisible(script->transparent);
    stage->start(script->exps);
}

void KodReel::removeStageResources() { KodResCenter::makeIns()->removeStageResources(); }

Value KodReel::para() const
{
    const Value& root = common::utils::global();
    return root[kParaName];
}

// The bag is replaced whole; nothing of the former one is merged in.
void KodReel::setPara(Value value) { common::utils::global().asObject().set(kParaName, std::move(value)); }

} // namespace reel
