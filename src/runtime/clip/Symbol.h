#pragma once
// One library symbol as read from a .clip file: a bitmap, a sound, a sprite, a clip with its timeline,
// a button with its states, or a rig with its parts.

#include "runtime/clip/ChildDef.h"
#include "runtime/clip/Props.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace runtime::clip {

struct FrameLabel {
    int frame = 1;
    std::string name;
    int line = 0;
};

// A `stop`, `event`, `sound` or `music` line.
struct FrameAction {
    enum class Kind { Stop, Event, Sound, Music };
    Kind kind = Kind::Stop;
    int frame = 1;
    std::string name; // event type or sound symbol; "none" ends the music
    double volume = 1;
    int loops = 0;
    int line = 0;
};

struct CameraKey {
    enum Number { CenterX, CenterY, Zoom, Rotation, NumberCount };
    int frame = 1;
    int line = 0;
    std::array<double, NumberCount> numbers{0, 0, 1, 0};
    std::array<bool, NumberCount> named{};
    double shakeAmplitude = 0;
    int shakeFrames = 0;
    std::optional<Easing> ease;
};

struct RigPart {
    std::string name;
    // Resolved art files and ids; several are the part's frames.
    std::vector<std::string> artFiles;
    std::vector<std::string> artIds;
    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    std::string parent;
    int line = 0;
};

struct Pose {
    int frame = 1;
    int line = 0;
    // `pose N = M`: the pose of frame M again.
    int repeats = 0;
    std::optional<Easing> ease;
    std::vector<std::pair<std::string, Props>> parts;
};

struct Symbol {
    enum class Kind { Bitmap, Sound, Sprite, Clip, Button, Rig };
    enum State { Up, Over, Down, Hit, StateCount };

    Kind kind = Kind::Sprite;
    std::string name;
    std::string file;
    int line = 0;
    bool hasClass = false;
    // `class=NAME`: many symbols made as one registered class, each with its own timeline. Empty: the
    // class registered under the symbol's own name.
    std::string className;
    const std::string& registeredClass() const { return className.empty() ? name : className; }

    // Bitmap and sound: the resolved file; a bitmap of art may name an element.
    std::string path;
    std::string artId;
    double scale = 1;
    double volume = 1;

    // Sprite, clip, layer contents in depth order (bottom first).
    std::vector<ChildDef> children;
    // Sprite and clip: the nine-slice grid that every instance carries (a skin that stretches).
    std::optional<geom::Rectangle> grid;

    // Clip.
    int declaredFrames = 0;
    int totalFrames = 1;
    double fps = 0;
    std::string rig;
    std::vector<FrameLabel> labels;   // sorted by frame
    std::vector<FrameAction> actions; // sorted by frame
    bool hasCamera = false;
    double viewWidth = 0; // 0: the stage's size
    double viewHeight = 0;
    std::vector<CameraKey> camera; // sorted by frame
    std::vector<Pose> poses;       // sorted by frame

    // Button: each state's children; an empty state shows `up` (hit: the area of `up`).
    std::array<std::vector<ChildDef>, StateCount> states;
    std::array<bool, StateCount> hasState{};

    // Rig: every part, in depth order, those of the rig it is made from (`base=`) included.
    std::string base;
    std::vector<RigPart> parts;
};

} // namespace runtime::clip
