/*
 * Defines two static callback slots, empty until assigned; calling an empty one throws.
 */
#include "SceneKit/FrameworkHooks.h"

namespace SceneKit {

std::function<void(FrameworkHooks::Action)> FrameworkHooks::ShowParentalGate;
std::function<void()> FrameworkHooks::ShowSettings;

}  // namespace SceneKit
