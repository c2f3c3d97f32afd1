/*
 * Holds one clipboard for the whole process; installing another destroys the previous one, so a
 * reference from current() must not outlive that.
 */
#include "runtime/text/Clipboard.h"

namespace runtime::text {

namespace {
std::unique_ptr<Clipboard>& installed()
{
    static std::unique_ptr<Clipboard> clipboard = std::make_unique<Clipboard>();
    return clipboard;
}
} // namespace

Clipboard& Clipboard::current() { return *installed(); }

void Clipboard::install(std::unique_ptr<Clipboard> clipboard)
{
    installed() = clipboard ? std::move(clipboard) : std::make_unique<Clipboard>();
}

} // namespace runtime::text
