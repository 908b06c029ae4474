#pragma once
// The platform's safe area: the part of the window clear of cut-outs and rounded corners, in window pixels.

#include <optional>

namespace utilities {

/// A rectangle in window pixels: x from the left edge, y from the bottom edge.
struct SafeAreaRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const SafeAreaRect&) const = default;
};

/// The seam the safe-area components read. The desktop has no safe-area query, so the default is the whole window;
/// tests and the driver set a rectangle to stand for a device with cut-outs.
class SafeArea {
public:
    /// The set rectangle, else the whole window as it is now.
    static SafeAreaRect Get();
    static void Set(SafeAreaRect rect);
    /// Back to the whole window.
    static void Reset();

private:
    inline static std::optional<SafeAreaRect> set_;
};

}  // namespace utilities
