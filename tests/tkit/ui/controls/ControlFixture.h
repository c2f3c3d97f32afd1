#pragma once
// The ground of the control tests: the framework's classes registered, skins read from clip text into the
// shared library, and a stage on the headless host for real pointer input.

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ControlFixture : public ::testing::Test {
protected:
    void readSkins(const char* clips)
    {
        runtime::core::Clock::useVirtual();
        tkit::utils::core::registerFrameworkClasses();
        // The library is shared by the cases of one process: each text is read once.
        static std::set<const char*> read;
        if (read.insert(clips).second) {
            runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), clips, "controls.clip", {});
        }
        stage = runtime::core::make<runtime::display::Stage>();
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
    }

    static runtime::core::Ref<runtime::display::DisplayObject> skin(const std::string& symbol)
    {
        return runtime::clip::Library::shared()->create(symbol);
    }

    // Records in `sent` the types, among those given, of the events the dispatcher sends.
    void listen(runtime::core::EventDispatcher& dispatcher, const std::vector<std::string_view>& types)
    {
        for (auto type : types) {
            dispatcher.addEventListener(type, [this](runtime::core::Event& event) { sent.push_back(event.type()); });
        }
    }

    runtime::core::Ref<runtime::display::Stage> stage;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
    std::vector<std::string> sent;
};
