#pragma once
// The second family of names for the same helpers; each name here is the one implementation in utilities.

#include "utilities/CollectionsExtension.h"
#include "utilities/Collider2DExtension.h"
#include "utilities/TransformExtension.h"
#include "utilities/Vector3Extension.h"

namespace utilities::gameutils {

using utilities::Bounds;
using utilities::CollectionsExtension;
using utilities::Collider2DExtension;
using utilities::TransformExtension;
using utilities::Vector3Extension;

}  // namespace utilities::gameutils
