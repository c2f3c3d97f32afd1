#pragma once
// The document timeline of the test clips on a headless stage, with the phone services recording what
// they are asked, a data folder of the test's own, and the stored record at hand.

#include "escape/Document.h"
#include "escape/Quillmoor.h"
#include "escape/Record.h"
#include "mobile/support/WrapperFixture.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Json.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/io/Storage.h"
#include "runtime/text/TextField.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace escape_test {

using runtime::clip::MovieClip;
using runtime::core::Ref;
using runtime::core::Value;

class EscapeFixture : public mobile_test::WrapperFixture {
protected:
    static inline const std::filesystem::path kFixtures = ESCAPE_FIXTURES;

    void SetUp() override
    {
        WrapperFixture::SetUp();
        data = std::filesystem::temp_directory_path() / ("escape-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        runtime::io::Storage::setDataFolder(data);
        escape::registerClasses();
        ane().SpecifiedLanguage.reset();
        runtime::clip::ClipReader::readFile(*library, kFixtures / "document.clip", kFixtures);
    }
    void TearDown() override
    {
        // Areas live for the process: the next case in it starts with nothing stored.
        runtime::io::Storage::getLocal(escape::Record::kArea)->clear();
        std::filesystem::remove_all(data);
        WrapperFixture::TearDown();
    }

    // Puts the document on the stage and plays it into the title.
    void start()
    {
        document = runtime::core::cast<escape::Document>(library->create(escape::Document::kSymbol));
        ASSERT_NE(document, nullptr);
        stage->addChild(document);
        host->frames(2);
        playTo(escape::Document::kTitleFrame);
    }
    // Frames until the document stands on `frame`; fails after a few hundred.
    void playTo(int frame)
    {
        for (int i = 0; i < 400 && document->currentFrame() != frame; ++i) {
            host->frames(1);
        }
        ASSERT_EQ(document->currentFrame(), frame);
    }
    // Frames until a clip reaches `frame`.
    void playTo(const Ref<MovieClip>& clip, int frame)
    {
        for (int i = 0; i < 3000 && clip->currentFrame() != frame; ++i) {
            host->frames(1);
        }
        ASSERT_EQ(clip->currentFrame(), frame);
    }

    Ref<MovieClip> clip(const Ref<runtime::display::DisplayObjectContainer>& in, std::string_view name) const
    {
        return runtime::core::cast<MovieClip>(in->getChildByName(name));
    }
    Ref<MovieClip> scene() const { return clip(document, "scene"); }

    // Presses a button as the pointer would, if it is there.
    static bool press(const Ref<runtime::display::DisplayObjectContainer>& in, std::string_view button)
    {
        auto found = in->getChildByName(button);
        if (found) {
            found->dispatchEvent(runtime::display::MouseEvent(std::string(runtime::display::MouseEvent::CLICK)));
        }
        return found != nullptr;
    }

    static std::string text(const Ref<runtime::display::DisplayObjectContainer>& in, std::string_view field);

    // The record as stored on disk, or undefined when nothing is stored.
    Value stored() const
    {
        std::ifstream file(data / runtime::io::Storage::fileNameOf(escape::Record::kArea));
        if (!file) {
            return Value();
        }
        std::stringstream text;
        text << file.rdbuf();
        return runtime::core::json::parse(text.str());
    }
    // Writes entries into the stored area before the game opens it.
    static void store(std::initializer_list<std::pair<const char*, Value>> entries)
    {
        auto area = runtime::io::Storage::getLocal(escape::Record::kArea);
        for (const auto& [key, value] : entries) {
            area->data().asObject().set(key, value);
        }
        area->flush();
    }
    // Every distinct fail but one stored, so that the next new one is the eighteenth.
    static void storeAllFailsBut(std::string_view missing)
    {
        auto area = runtime::io::Storage::getLocal(escape::Record::kArea);
        int seen = 0;
        for (auto flag : escape::Record::kFailFlags) {
            if (flag != missing) {
                area->data().asObject().set(flag, Value(1));
                ++seen;
            }
        }
        area->data().asObject().set(escape::Record::kTotalFails, Value(seen));
        area->data().asObject().set(escape::Record::kUniqueFails, Value(seen));
        area->flush();
    }
    std::size_t advertRequests() const
    {
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(),
            [](const std::string& line) { return line.starts_with("showVideo function"); }));
    }

    std::filesystem::path data;
    Ref<runtime::clip::Library> library = runtime::core::make<runtime::clip::Library>();
    Ref<escape::Document> document;
};

inline std::string EscapeFixture::text(const Ref<runtime::display::DisplayObjectContainer>& in, std::string_view field)
{
    auto found = runtime::core::cast<runtime::text::TextField>(in->getChildByName(field));
    return found ? found->text() : "(no field)";
}

} // namespace escape_test
