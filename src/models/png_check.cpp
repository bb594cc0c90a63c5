/*
 * Runs a PNG held in memory through libpng and reports whether it got to the end. Rows are decoded
 * into one reused buffer and then dropped. libpng signals an error by a longjmp back to the setjmp
 * in decodesCleanly, which then skips the decoding and returns false.
 */
#include "models/png_check.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

// The file's bytes as libpng reads them.
struct Source {
    const QByteArray* data;
    qsizetype at = 0;
};

void readFromSource(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > png_size_t(source->data->size() - source->at)) {
        // png_error does not return, so the copy below runs only when enough bytes are left.
        png_error(png, "truncated");
    }
    std::memcpy(out, source->data->constData() + source->at, length);
    source->at += qsizetype(length);
}

void silent(png_structp, png_const_charp) {}

// Kept out of the function with setjmp, so no object with a destructor lives across longjmp.
bool readAllRows(png_structp png, png_infop info, std::vector<png_byte>& row) {
    png_read_info(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    row.resize(png_get_rowbytes(png, info));
    const png_uint_32 height = png_get_image_height(png, info);
    // Adam7 interlacing gives 7 passes, otherwise there is 1; each pass has to ask for every row.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, row.data(), nullptr);
        }
    }
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool PngCheck::decodesCleanly(const QByteArray& data) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, silent);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    Source source{&data};
    std::vector<png_byte> row;
    volatile bool clean = false;  // set between setjmp and a possible longjmp
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &source, readFromSource);
        clean = readAllRows(png, info, row);
    }
    // Reached on success and after an error alike, so the structs are freed both ways.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return clean;
}
