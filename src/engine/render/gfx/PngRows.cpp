/*
 * Streams a PNG to a callback one row at a time, converting each row to 8-bit RGBA. ReadPngRows
 * opens the file, creates the libpng structures in a Reader and allocates the single row buffer;
 * ReadRows then does all the work that can fail by a jump. Its number becomes either success or a
 * message for the caller.
 */
#include "engine/render/gfx/PngRows.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace engine::gfx {
namespace {

struct Reader {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string message;

    // Also runs when setup stops half way, so each handle is tested before it is released.
    ~Reader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    static_cast<Reader*>(png_get_error_ptr(png))->message = message ? message : "broken picture";
    std::longjmp(png_jmpbuf(png), 1);
}

void OnWarning(png_structp, png_const_charp) {}

/// The part that libpng may leave by a jump: it holds nothing that needs destroying. Returns 0 when every row was
/// given, 1 when the file broke, 2 when its size or interlacing do not suit.
int ReadRows(Reader& r, int width, int height, uint8_t* buffer, const std::function<void(int, const uint8_t*)>& row) {
    if (setjmp(png_jmpbuf(r.png))) return 1;
    png_init_io(r.png, r.file);
    png_read_info(r.png, r.info);
    // Checked before any row is decoded, since the buffer was sized from the caller's width.
    if (int(png_get_image_width(r.png, r.info)) != width || int(png_get_image_height(r.png, r.info)) != height ||
        png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE)
        return 2;
    // Whatever the file holds becomes 8-bit RGBA.
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    png_set_gray_to_rgb(r.png);
    // Pictures without alpha become opaque; those that have it, or gained it from the expansion
    // above, keep theirs.
    png_set_add_alpha(r.png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(r.png, r.info);
    // png_read_row does not know the buffer's length, so a row must come to exactly what was
    // allocated: 12 bytes for a width of 3.
    if (png_get_rowbytes(r.png, r.info) != png_size_t(width) * 4) return 2;
    for (int y = 0; y < height; ++y) {
        // Every row overwrites the one before, so the callback must copy what it wants to keep.
        png_read_row(r.png, buffer, nullptr);
        row(y, buffer);
    }
    return 0;
}

}  // namespace

bool ReadPngRows(const std::filesystem::path& png, int width, int height,
                 const std::function<void(int index, const uint8_t* rgba)>& row, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = "cannot load image " + png.string() + ": " + why;
        return false;
    };
    if (width <= 0 || height <= 0) return fail("it has no size");
    Reader r;
    r.file = std::fopen(png.c_str(), "rb");
    if (!r.file) return fail("it cannot be read");
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, OnError, OnWarning);
    if (!r.png) return fail("out of memory");
    r.info = png_create_info_struct(r.png);
    if (!r.info) return fail("out of memory");
    // Owned here rather than in ReadRows, because a jump out of libpng would skip the vector's
    // destructor there.
    std::vector<uint8_t> buffer(size_t(width) * 4);
    switch (ReadRows(r, width, height, buffer.data(), row)) {
        case 0:
            return true;
        case 1:
            return fail(r.message);
        default:
            return fail("its size or layout changed since it was opened");
    }
}

}  // namespace engine::gfx
