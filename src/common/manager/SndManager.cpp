#include "common/manager/SndManager.h"

#include "common/net/resource/ResourceType.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/Symbol.h"

#include <stdexcept>

namespace common::manager {

using runtime::audio::Sound;
using runtime::core::make;
using runtime::core::Ref;

namespace {

bool namesSoundFile(std::string_view id)
{
    std::size_t mp3 = id.find(".mp3", 1);
    return mp3 != std::string_view::npos || id.find("http://") != std::string_view::npos ||
        id.find("file://") != std::string_view::npos;
}

} // namespace

Ref<Sound> SndManager::getSound(std::string_view id)
{
    if (Ref<ResourceVo> stored = find(id)) {
        return stored->data().as<Sound>();
    }
    const Ref<runtime::clip::Library>& library = runtime::clip::Library::shared();
    auto symbol = library->find(id);
    if (symbol && symbol->kind == runtime::clip::Symbol::Kind::Sound) {
        if (Ref<Sound> sound = library->sound(id)) {
            auto record = make<ResourceVo>();
            record->type = std::string(net::resource::ResourceType::MP3);
            record->id = std::string(id);
            record->setData(sound);
            push(record);
            return sound;
        }
    }
    if (namesSoundFile(id)) {
        return make<Sound>(std::string(id));
    }
    throw std::invalid_argument("没有名称为 " + std::string(id) + " 的声音文件!");
}

} // namespace common::manager
