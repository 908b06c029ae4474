#pragma once
// The delivery runner's registration with the engine.

namespace PizzaRunner {

/// Registers the runner's components and records.
void Register();

}  // namespace PizzaRunner
