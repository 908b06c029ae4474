#pragma once
// Tells other code that a finger rests on a touch-blocking control.

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

class TouchBlockBoolHandler : public engine::Component,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<TouchBlockBoolHandler>&) {}

    /// The first control; a new one takes over once that one is destroyed (readers test it exists).
    static engine::Handle<TouchBlockBoolHandler> Instance;

    bool isOnTouchBlock() const { return isOnTouchBlock_; }
    void setIsOnTouchBlock(bool value) { isOnTouchBlock_ = value; }

    void OnPointerDown(engine::PointerEvent&) override { isOnTouchBlock_ = true; }
    void OnPointerUp(engine::PointerEvent&) override { isOnTouchBlock_ = false; }

protected:
    void Awake() override {
        if (!Instance) Instance = engine::Handle<TouchBlockBoolHandler>(this);
    }

private:
    bool isOnTouchBlock_ = false;
};
