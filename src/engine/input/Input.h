#pragma once
// Touches and keys for this frame, fed by the window's events or by the test driver's finger.
//
// The mouse is touch 0 and pointer 0. Began and ended fall on different frames; an ended touch stays listed for one
// frame; moves come only with motion, once a frame.

#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    glm::vec2 position{0};  // virtual screen pixels from the bottom left
    glm::vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static Input& Instance();

    // Feeding, at any time between frames.
    void Press(int id, glm::vec2 screen);
    void Move(int id, glm::vec2 screen);
    void Release(int id, glm::vec2 screen);
    void BackKey(bool down);
    void Reset();

    /// Turns what was fed into this frame's touches; the Input stage calls it.
    void BeginFrame();

    const std::vector<Touch>& Touches() const { return touches_; }
    /// The back key (Escape) was released this frame.
    bool BackReleased() const { return backReleased_; }
    /// A finger is down or a touch ended this frame.
    bool AnyTouch() const { return !touches_.empty(); }

private:
    struct Finger {
        int id;
        glm::vec2 position;
        glm::vec2 reported;
        bool down = false;    // as fed
        bool listed = false;  // began has been reported
        bool releaseQueued = false;
    };
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    bool backDown_ = false, backWasDown_ = false, backReleased_ = false, backReleaseQueued_ = false;
};

}  // namespace engine
