#pragma once
// What the rules need of the saving layer: storing the current player record where it lives. The
// saving layer implements it and hands itself to Game; a save ends with its own floating message.

namespace mirel {

class RecordSaver {
public:
    virtual ~RecordSaver() = default;
    virtual void save() = 0;
};

} // namespace mirel
