/*
 * Turns bottom-up RGBA8 pixels into a PNG held in memory, and optionally into a file. EncodePng
 * checks the pixel count, sets up a Writer and hands it to Encode, which drives libpng; the
 * callbacks reach the same Writer through libpng's error and io pointers to collect bytes and
 * messages. Failures inside libpng jump back to Encode, and WritePng adds the path to whatever
 * reason comes out.
 */
#include "engine/render/gfx/Png.h"

#include <png.h>

#include <csetjmp>

#include "platform/Files.h"

namespace engine::gfx {
namespace {

constexpr int kBytesPerPixel = 4;
// Fast rather than smallest: a child waits for the save, and these pictures are mostly flat colour.
constexpr int kCompressionLevel = 3;

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

struct Writer {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string bytes;
    std::string message;

    ~Writer() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

// libpng requires that an error handler does not return. The jump itself carries only a number, so
// the text is stored in the Writer first.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    static_cast<Writer*>(png_get_error_ptr(png))->message = message ? message : "cannot encode the picture";
    std::longjmp(png_jmpbuf(png), 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnWrite(png_structp png, png_bytep data, png_size_t length) {
    static_cast<Writer*>(png_get_io_ptr(png))->bytes.append(reinterpret_cast<const char*>(data), length);
}

void OnFlush(png_structp) {}

/// The part that libpng may leave by a jump: it holds nothing that needs destroying.
bool Encode(Writer& w, glm::ivec2 size, const uint8_t* rgbaBottomUp) {
    // The jump target has to be set before the first call below that can fail, and it is valid
    // only while this function is running.
    if (setjmp(png_jmpbuf(w.png))) return false;
    png_set_write_fn(w.png, &w, OnWrite, OnFlush);
    png_set_compression_level(w.png, kCompressionLevel);
    png_set_IHDR(w.png, w.info, png_uint_32(size.x), png_uint_32(size.y), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(w.png, w.info);
    // For a 2x3 picture this is 8 bytes, so the loop reads its rows at offsets 16, 8 and 0.
    const size_t rowBytes = size_t(size.x) * kBytesPerPixel;
    // Image files store rows top-down; ours count up from the bottom.
    for (int row = size.y - 1; row >= 0; --row)
        png_write_row(w.png, const_cast<png_bytep>(rgbaBottomUp + size_t(row) * rowBytes));
    png_write_end(w.png, nullptr);
    return true;
}

}  // namespace

std::optional<std::string> EncodePng(glm::ivec2 size, const std::vector<uint8_t>& rgbaBottomUp, std::string* error) {
    if (size.x <= 0 || size.y <= 0) {
        Fail(error, "cannot encode an empty picture");
        return std::nullopt;
    }
    // Encode reads by offset without further checks, so the count must match exactly: a 2x3
    // picture needs 24 bytes.
    if (rgbaBottomUp.size() != size_t(size.x) * kBytesPerPixel * size_t(size.y)) {
        Fail(error, "picture pixels do not match its size");
        return std::nullopt;
    }
    Writer w;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &w, OnError, OnWarning);
    if (w.png) w.info = png_create_info_struct(w.png);
    if (!w.png || !w.info) {
        Fail(error, "out of memory");
        return std::nullopt;
    }
    // A first guess at the compressed size; the string still grows when a picture needs more.
    w.bytes.reserve(rgbaBottomUp.size() / 8);
    if (!Encode(w, size, rgbaBottomUp.data())) {
        Fail(error, w.message);
        return std::nullopt;
    }
    // A member is not moved out by a plain return, so the move avoids copying the whole file.
    return std::move(w.bytes);
}

bool WritePng(const std::filesystem::path& path, glm::ivec2 size, const std::vector<uint8_t>& rgbaBottomUp,
              std::string* error) {
    std::string why;
    auto bytes = EncodePng(size, rgbaBottomUp, &why);
    if (!bytes) return Fail(error, "cannot write " + path.string() + ": " + why);
    if (!platform::WriteFileAtomic(path, *bytes, &why))
        return Fail(error, "cannot write " + path.string() + ": " + why);
    return true;
}

}  // namespace engine::gfx
