#pragma once
// The ten-second shot on the moor that Quillmoor plays until its story is built: it holds on its last
// frame and offers a button to see it again.

#include "runtime/clip/MovieClip.h"

namespace escape {

class DemoShot : public runtime::clip::MovieClip {
public:
    // The frame the shot holds on, where its "again" button shows.
    static constexpr int kLastFrame = 300;

protected:
    void constructed() override;

private:
    void atEnd();
    void again();
};

} // namespace escape
