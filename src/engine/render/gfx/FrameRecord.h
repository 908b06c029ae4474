#pragma once
// What a frame would draw, written down instead of drawn: two frames that record the same show the same picture.

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine::gfx {

class FrameRecord {
public:
    void Clear() { bytes_.clear(); }
    bool Empty() const { return bytes_.empty(); }
    /// Values without padding (numbers, vectors and matrices of floats, vertices) go in as their bytes, in order.
    template <class... T>
    void Add(const T&... values) {
        static_assert((std::is_trivially_copyable_v<T> && ...));
        (AddBytes(&values, sizeof(T)), ...);
    }
    void AddBytes(const void* data, size_t size) {
        const size_t at = bytes_.size();
        bytes_.resize(at + size);
        if (size > 0) std::memcpy(bytes_.data() + at, data, size);
    }
    bool operator==(const FrameRecord&) const = default;

private:
    std::vector<std::byte> bytes_;
};

}  // namespace engine::gfx
