/*
 * Exercises ClipLoader through its events: load() only starts the work, and the outcome, COMPLETE
 * or IO_ERROR, reaches listeners when the main queue is drained. The tests therefore add a
 * listener, call load(), drain the queue, and only then look at the library, the counter or the
 * error text. SetUp points the content root at the fixture folder, and the file names given to
 * load() are relative to it.
 */
#include "runtime/clip/ClipLoader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/MainQueue.h"
#include "runtime/io/ErrorEvent.h"
#include "runtime/io/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace runtime::clip {
namespace {

class Loader : public ::testing::Test {
protected:
    void SetUp() override { io::Paths::setContentRoot(CLIP_FIXTURES); }
};

TEST_F(Loader, CompletesBetweenFramesEvenWhenNobodyKeepsIt)
{
    auto library = core::make<Library>();
    int completes = 0;
    {
        // The scope drops the test's only reference to the loader before the queue is drained, so
        // COMPLETE has to arrive with no caller holding it.
        auto loader = core::make<ClipLoader>(library);
        loader->addEventListener(core::Event::COMPLETE, [&](core::Event&) { ++completes; });
        loader->load("all.clip");
        EXPECT_EQ(completes, 0); // never inside the call
    }
    core::MainQueue::instance().drain();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(library->has("scene.Shot"));
}

TEST_F(Loader, MalformedFileEndsInTheErrorEventWithFileLineAndCause)
{
    auto library = core::make<Library>();
    auto loader = core::make<ClipLoader>(library);
    std::string text;
    loader->addEventListener(
        io::ErrorEvent::IO_ERROR, [&](core::Event& event) { text = static_cast<io::ErrorEvent&>(event).text(); });
    loader->load("broken.clip");
    core::MainQueue::instance().drain();
    EXPECT_EQ(text, "broken.clip:3: no symbol 'broken.Nothing'");
    EXPECT_EQ(loader->errorText(), text);
    EXPECT_FALSE(library->has("broken.Panel")); // a failed load adds nothing
}

TEST_F(Loader, PathOutOfTheContentIsRefused)
{
    auto loader = core::make<ClipLoader>(core::make<Library>());
    bool failed = false;
    loader->addEventListener(io::ErrorEvent::IO_ERROR, [&](core::Event&) { failed = true; });
    loader->load("../../outside.clip");
    core::MainQueue::instance().drain();
    EXPECT_TRUE(failed);
}

} // namespace
} // namespace runtime::clip
