/*
 * Hands every caller the same generator, built on first use.
 */
#include "engine/scene/Random.h"

namespace engine {

Random& Random::Instance() {
    static Random random;
    return random;
}

}  // namespace engine
