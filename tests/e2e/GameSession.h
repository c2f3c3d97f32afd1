#pragma once
// A game started on the headless host with a data folder of its own, as the drive tool starts it, and the
// drive tool's commands to play it as a player would.

#include "Driver.h"

#include "runtime/audio/Mixer.h"
#include "runtime/core/Clock.h"
#include "runtime/core/MainQueue.h"
#include "runtime/core/Value.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Game.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace e2e {

class GameSession : public ::testing::Test {
protected:
    using Value = runtime::core::Value;

    void TearDown() override
    {
        // A floating message still rising when the process ends keeps the message centre alive past it, which the leak
        // check reports: let the messages finish.
        if (host_) {
            host_->advance(10000);
        }
        // A sound still loading holds its listeners, and so the player that waits for it: the loads
        // running on the workers end, and their results are delivered.
        runtime::core::MainQueue::instance().settle();
        // A tune still playing holds its sound and what it was loaded from.
        runtime::audio::Mixer::instance().stopAll();
        std::filesystem::remove_all(data_);
    }

    // Starts the game with these options after the data folder's.
    void start(const runtime::host::Game& game, std::vector<std::string> words = {})
    {
        runtime::core::Clock::useVirtual();
        data_ = std::filesystem::temp_directory_path() / (game.name + "-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data_);
        words.insert(words.begin(), {game.name, "--data-dir", data_.string()});
        std::vector<const char*> argv;
        for (const std::string& word : words) {
            argv.push_back(word.c_str());
        }
        runtime::host::Options options(game.name, game.version);
        ASSERT_FALSE(game.prepare(options, static_cast<int>(argv.size()), argv.data()).has_value());
        stage_ = game.makeStage();
        host_ = std::make_unique<runtime::host::headless::HeadlessHost>(stage_);
        game.start(stage_, options);
        driver_ = std::make_unique<drive::Driver>(*host_);
    }

    Value run(std::string_view command)
    {
        Value answer = driver_->run(command);
        EXPECT_TRUE(answer["ok"].toBoolean()) << command << ": " << answer["error"].toString();
        return answer;
    }

    // The first node of the tree with this name or class, depth first; undefined for none.
    static Value node(const Value& tree, std::string_view name)
    {
        if (tree["name"] == Value(name) || tree["class"] == Value(name)) {
            return tree;
        }
        for (const Value& child : tree["children"].asArray()) {
            if (Value found = node(child, name); !found.isUndefined()) {
                return found;
            }
        }
        return Value();
    }
    // A field of a node that may be missing: undefined then.
    static Value field(const Value& tree, std::string_view name, std::string_view key)
    {
        const Value found = node(tree, name);
        return found.isObject() ? found[key] : Value();
    }

    std::filesystem::path data_;
    runtime::core::Ref<runtime::display::Stage> stage_;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host_;
    std::unique_ptr<drive::Driver> driver_;
};

} // namespace e2e
