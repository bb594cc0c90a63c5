#include "models/jpeg_check.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace {

struct StrictErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void stop(j_common_ptr info) {
    std::longjmp(reinterpret_cast<StrictErrors*>(info->err)->escape, 1);
}

// Level -1 is a warning about corrupt data: as fatal here as an error.
void onMessage(j_common_ptr info, int level) {
    if (level < 0) {
        stop(info);
    }
}

void silent(j_common_ptr) {}

// Kept out of the function with setjmp, so no object with a destructor lives across longjmp.
bool readAllScanlines(jpeg_decompress_struct& info, std::vector<JSAMPLE>& row) {
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    row.resize(std::size_t(info.output_width) * std::size_t(info.output_components));
    JSAMPROW rows[] = {row.data()};
    while (info.output_scanline < info.output_height) {
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

bool JpegCheck::decodesCleanly(const QByteArray& data) {
    jpeg_decompress_struct info{};
    StrictErrors errors{};
    std::vector<JSAMPLE> row;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = stop;
    errors.manager.emit_message = onMessage;
    errors.manager.output_message = silent;
    volatile bool clean = false;  // set between setjmp and a possible longjmp
    if (setjmp(errors.escape) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                     static_cast<unsigned long>(data.size()));
        clean = readAllScanlines(info, row);
    }
    jpeg_destroy_decompress(&info);
    return clean;
}
