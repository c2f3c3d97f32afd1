/*
 * Loads one sound file per detached thread: start() opens a main-queue job, the thread runs
 * readAndCheck(), and the task that comes back closes the job as its outcome. Handlers are called
 * only from tasks given to the main queue, never directly on the worker. The cancel flag is the
 * one piece of state that the caller and the worker share while a load runs.
 */
#include "runtime/audio/SoundLoader.h"

#include "runtime/audio/Decoder.h"
#include "runtime/core/MainQueue.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

namespace runtime::audio {

namespace {

using core::MainQueue;

// The whole of one load, on the worker. Returns the task that reports its outcome.
MainQueue::Task readAndCheck(const std::string& path, const std::atomic<bool>& cancel,
                             const SoundLoader::Handlers& handlers)
{
    // The task owns copies of the handler and the reason, because it runs after this function's
    // locals are gone.
    auto fail = [&](std::string reason) -> MainQueue::Task {
        return [failed = handlers.failed, reason = std::move(reason)] { failed(reason); };
    };
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return fail("cannot open " + path + (error ? ": " + error.message() : ": not a file"));
    }
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return fail("cannot open " + path + ": " + error.message());
    }
    if (size > Decoder::kMaxBytes) {
        return fail(path + " is too large for a sound");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return fail("cannot open " + path);
    }
    MainQueue::instance().post(handlers.opened);
    auto bytes = std::make_shared<SoundData::Bytes>();
    bytes->reserve(static_cast<std::size_t>(size));
    // A file of 150000 bytes arrives as 65536, 65536 and 18928. One that shrinks meanwhile ends
    // the loop by a short read and fails the size check below; one that grows is read only to the
    // size first seen.
    while (in && bytes->size() < size) {
        if (cancel) {
            return nullptr;
        }
        std::size_t old = bytes->size();
        bytes->resize(std::min<std::size_t>(old + SoundLoader::kBlockBytes, static_cast<std::size_t>(size)));
        in.read(reinterpret_cast<char*>(bytes->data() + old), static_cast<std::streamsize>(bytes->size() - old));
        bytes->resize(old + static_cast<std::size_t>(in.gcount()));
        MainQueue::instance().post([progress = handlers.progress, loaded = bytes->size(), size] {
            progress(loaded, size);
        });
    }
    if (bytes->size() != size) {
        return fail("cannot read all of " + path);
    }
    try {
        SoundData data = Decoder::probe(std::move(bytes));
        return [done = handlers.done, data = std::move(data)] { done(data); };
    } catch (const DecodeError& problem) {
        return fail(path + ": " + problem.what());
    }
}

} // namespace

void SoundLoader::start(std::string path, std::shared_ptr<std::atomic<bool>> cancel, Handlers handlers)
{
    MainQueue::instance().beginJob();
    // Copied before the lambda takes the handlers, since the catch below still needs it when no
    // thread can be started.
    auto failed = handlers.failed;
    try {
        std::thread([path, cancel = std::move(cancel), handlers = std::move(handlers)] {
            MainQueue::Task outcome;
            try {
                outcome = readAndCheck(path, *cancel, handlers);
            } catch (const std::exception& problem) {
                outcome = [failed = handlers.failed, reason = path + ": " + problem.what()] { failed(reason); };
            }
            // Cancel is looked at once more, so a load cancelled after its last block reports no
            // outcome either.
            MainQueue::instance().endJob(*cancel ? nullptr : std::move(outcome));
        }).detach();
    } catch (const std::system_error& problem) {
        MainQueue::instance().endJob([failed, reason = path + ": " + problem.what()] { failed(reason); });
    }
}

} // namespace runtime::audio
