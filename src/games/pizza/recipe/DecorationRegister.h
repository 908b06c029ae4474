#pragma once
// The pizza decoration games' components and the cooking scenes' shared utilities, for content to name.

namespace PizzaDecoration {

void Register();

}  // namespace PizzaDecoration
