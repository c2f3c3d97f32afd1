#pragma once
// Sheets for the player record, the worker and the rules: the small valid set with the settings they
// read, a game clock set by the test, and the record classes registered.

#include "common/driver/ClockDriver.h"
#include "mirel/Registration.h"
#include "mirel/data/SheetFixture.h"
#include "mirel/element/MasterVo.h"
#include "runtime/core/Object.h"

#include <cstdint>

namespace mirel_test {

class PlayerRecordFixture : public SheetFixture {
protected:
    PlayerRecordFixture()
    {
        mirel::registerClasses();
        sheets["setting2"] = R"({"save_mode": "local", "api_mode": "local", "trace_mode": 0,
            "first_money1": 500, "first_money2": 10, "first_ml": 3, "sprite_name": "小铃",
            "default_clothes": [1, 2], "start_task": 10, "rq_base_value": 100, "rq_star_value": 50,
            "rq_titlebase_value": 200, "rq_titlelevel_value": 50, "abandon_money": 0.3, "max_work": 3,
            "work_titlelevel": 1, "worker_time": 600, "dress_fx": [{"上衣": [30]}]})";
    }

    static void setClock(std::int32_t seconds) { common::driver::ClockDriver::getInstance()->setTimestamp(seconds); }

    // A new game's record.
    static runtime::core::Ref<mirel::element::MasterVo> newRecord()
    {
        auto master = runtime::core::make<mirel::element::MasterVo>();
        master->init();
        return master;
    }
};

// The record sheets for a test whose own fixture is another, such as the portal's: built for that test
// rather than run as a test of their own.
class RecordSheets : public PlayerRecordFixture {
public:
    void TestBody() override {}
    using SheetFixture::build;
    using SheetFixture::sheets;
};

} // namespace mirel_test
