#pragma once
// The 3D pizza maker's components.

namespace pizzaMaker {
void Register();
}
