/*
 * Buffers each finger's presses, moves and releases as they are fed, and once a frame BeginFrame
 * turns the buffer into a list of touches. Feeding edits only fingers_, so readers see the same
 * touches_ until the next BeginFrame, or until Reset clears both.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/Services.h"

namespace engine {

Input& Input::Instance() { return *Services::Get().input; }

void Input::Press(int id, glm::vec2 screen) {
    for (auto& f : fingers_)
        if (f.id == id) {
            f.position = screen;
            f.down = true;
            // A new press before the queued release was reported cancels it; listed stays set, so
            // the touch goes on without a second Began.
            f.releaseQueued = false;
            return;
        }
    fingers_.push_back({id, screen, screen, true, false, false});
}

void Input::Move(int id, glm::vec2 screen) {
    for (auto& f : fingers_)
        if (f.id == id && f.down) f.position = screen;
}

void Input::Release(int id, glm::vec2 screen) {
    for (auto& f : fingers_)
        if (f.id == id && f.down) {
            f.position = screen;
            f.releaseQueued = true;
        }
}

void Input::BackKey(bool down) {
    if (backDown_ && !down) backReleaseQueued_ = true;
    backDown_ = down;
}

void Input::Reset() {
    fingers_.clear();
    touches_.clear();
    backDown_ = backReleased_ = backReleaseQueued_ = false;
}

void Input::BeginFrame() {
    touches_.clear();
    backReleased_ = std::exchange(backReleaseQueued_, false);
    for (auto& f : fingers_) {
        Touch t;
        t.id = f.id;
        t.position = f.position;
        if (!f.listed) {
            // A press and its release in one frame still give began now and ended on the next frame.
            f.listed = true;
            f.reported = f.position;
            t.phase = TouchPhase::Began;
        } else if (f.releaseQueued) {
            t.delta = f.position - f.reported;
            f.reported = f.position;
            t.phase = TouchPhase::Ended;
            f.down = false;
        } else if (f.position != f.reported) {
            // Several moves between frames merge: x fed as 10, 14, then 20 gives one Moved with
            // delta 10.
            t.delta = f.position - f.reported;
            f.reported = f.position;
            t.phase = TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        touches_.push_back(t);
    }
    // Only the Ended branch clears down, so a finger leaves here just after its Ended is listed.
    std::erase_if(fingers_, [](const Finger& f) { return !f.down; });
}

}  // namespace engine
