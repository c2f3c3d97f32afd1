#pragma once
// The escape game's one local record: fails, distinct fails, achievements and collectables, with the
// only rules by which they change. It knows nothing of the screens that show it.

#include <array>
#include <string>
#include <string_view>

namespace escape {

class Record {
public:
    // The storage area at the default location.
    static constexpr std::string_view kArea = "Quillmoor";
    static constexpr std::string_view kTotalFails = "totalfails";
    static constexpr std::string_view kUniqueFails = "uniquefails";
    static constexpr std::string_view kCollectables = "donuttotal";
    static constexpr std::string_view kFailsAchievement = "failsach";
    static constexpr std::string_view kDonutAchievement = "donutach";
    static constexpr int kDistinctFails = 18;
    static constexpr int kHiddenCollectables = 3;

    static constexpr std::array<std::string_view, kDistinctFails> kFailFlags = {"windows", "nrgfail", "rocketfail",
        "teleporterfail", "cellphonefail", "file1fail", "file2fail", "grenadefail", "chairfail", "ropefail",
        "jetpackfail", "parachutefail", "opacitatorfail", "pillarfail", "shotfail", "wallfail", "slipfail",
        "dodgefail"};
    static constexpr std::array<std::string_view, 9> kAchievementFlags = {
        "legalach", "sneakyach", "badassach", "failsach", "brawlach", "jokeach", "wantedach", "donutach", "braghach"};
    static constexpr std::array<std::string_view, kHiddenCollectables> kCollectableFlags = {
        "donut1", "donut2", "donut3"};
    // Every stored entry, in the order of the stored object.
    static constexpr std::size_t kEntries = 33;
    static const std::array<std::string_view, kEntries>& keys();

    // Reads the stored area the first time; an entry that is missing or not a number reads as 0, any
    // other stays as stored. Later
    // calls change nothing. Opening does not write.
    void open();
    bool isOpen() const { return open_; }

    // The entry's value; throws std::invalid_argument for a key the record does not hold.
    double value(std::string_view key) const;
    // The entry as the screens show it: its decimal text ("7").
    std::string text(std::string_view key) const;

    // Stores the whole record at once. A failed write is logged and otherwise ignored: the values stay,
    // and the next write that succeeds stores them.
    void write();

    // One more fail, one more distinct fail and the flag the first time; then writes.
    void recordFail(std::string_view flag);
    // Sets an achievement that is not yet earned and writes; false when it was earned already.
    bool award(std::string_view flag);
    // True when every distinct fail has happened and the fails achievement is still to come.
    bool failsCheckDue() const;
    // Finds a collectable that is not yet found and writes; false when it was found already.
    bool collect(std::string_view flag);
    // True when all collectables are found and their achievement is still to come.
    bool donutAwardDue() const;
    // Every entry back to 0, written at once so that a restart does not bring the progress back.
    void clear();

private:
    std::size_t indexOf(std::string_view key) const;
    double& at(std::string_view key) { return values_[indexOf(key)]; }

    std::array<double, kEntries> values_{};
    bool open_ = false;
};

} // namespace escape
