#pragma once
// The work list's sheets and record: four work contracts of the first title (ids 301 to 304, coins 150,
// 155, 220 and 100, pictograms 1 to 4) beside the first task, a quick fill of 5 premium coins, the game
// clock at kNow, and a new record with the first title whose worker's search has just begun.

#include "mirel/element/PlayerRecordFixture.h"

#include "mirel/Game.h"
#include "mirel/element/MasterVo.h"
#include "mirel/element/WorkerVo.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace mirel_test {

class WorkFixture : public PlayerRecordFixture {
protected:
    static constexpr std::int32_t kNow = 50000;
    static constexpr std::int32_t kPrice = 5;

    void buildWork()
    {
        sheets["tasks"] = R"({"tasks": [
            {"id": 10, "name": "第一天", "type": 1, "story": "s10", "money": 95, "exp": 40, "needTitle": 0,
             "pz": 2, "nextTask": [""]},
            {"id": 301, "name": "面包房的新橱窗", "type": 3, "story": "w301", "afterStory": "", "money": 150,
             "exp": 40, "needTitle": 1, "pz": 1, "nextTask": [""]},
            {"id": 302, "name": "花艺展", "type": 3, "story": "w302", "afterStory": "", "money": 155, "exp": 45,
             "needTitle": 1, "pz": 2, "nextTask": [""]},
            {"id": 303, "name": "夏季制服", "type": 3, "story": "w303", "afterStory": "", "money": 220, "exp": 50,
             "needTitle": 1, "pz": 3, "nextTask": [""]},
            {"id": 304, "name": "杂志拍摄", "type": 3, "story": "w304", "afterStory": "", "money": 100, "exp": 30,
             "needTitle": 1, "pz": 4, "nextTask": [""]}]})";
        std::string& settings = sheets["setting2"];
        settings.insert(settings.rfind('}'), R"(, "quick_fill": 5)");
        build();
        setClock(kNow);
        mirel::Game::getIns()->master = newRecord();
        player().titleLevel = 1;
        player().worker->startFindTime = kNow;
    }

    static mirel::element::MasterVo& player() { return *mirel::Game::currentMaster(); }
    // Enters the tasks into the record and appends them to its contracts, as finds do.
    static void hold(std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            player().workerTask.push_back(player().enterTask(id));
        }
    }
    static std::vector<std::int32_t> contracts()
    {
        std::vector<std::int32_t> ids;
        for (const auto& contract : player().workerTask) {
            ids.push_back(contract->id);
        }
        return ids;
    }
};

} // namespace mirel_test
