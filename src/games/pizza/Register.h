#pragma once
// The cooking games' component and state-behaviour types.

namespace games::pizza {
void Register();
}
