#pragma once
// The pizza decoration games' components and the cooking scenes' shared helpers, for content to name.

namespace PizzaDecoration {

void Register();

}  // namespace PizzaDecoration
