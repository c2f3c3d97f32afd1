/*
 * Moves the fetched bytes into a ByteArray and keeps that or its text, by dataFormat_.
 */
#include "runtime/io/URLLoader.h"

namespace runtime::io {

void URLLoader::received(FetchResult& result)
{
    auto bytes = core::make<ByteArray>(std::move(result.bytes));
    if (dataFormat_ == DataFormat::Binary) {
        data_ = bytes;
    } else {
        data_ = bytes->toString();
    }
}

} // namespace runtime::io
