#include "utilities/Collider2DExtension.h"

namespace utilities {

bool Collider2DExtension::IsOverlapping(const Bounds& a, const Bounds& b) {
    const auto& ca = a.center;
    const auto& ea = a.extents;
    const auto& cb = b.center;
    const auto& eb = b.extents;
    const bool x = ca.x - ea.x <= cb.x + eb.x && ca.x + ea.x >= cb.x - eb.x;
    const bool y = ca.y - ea.y <= cb.y + eb.y && ca.y + ea.y >= cb.y - eb.y;
    const bool z = cb.z - eb.z <= kDepthReach && cb.z + eb.z >= -kDepthReach;
    return x && y && z;
}

}  // namespace utilities
