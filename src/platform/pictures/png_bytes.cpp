/*
 * Builds PNG chunks at the end of a growing string. The start of a chunk is passed on as an
 * offset, which stays right when the string moves its memory. Each chunk must be finished before
 * anything else is appended, because its checksum runs from that offset to the string's end.
 */
#include "platform/pictures/png_bytes.h"

#include <zlib.h>

// Highest byte first: 0x01020304 is appended as 01 02 03 04.
void append_be32(std::string& out, uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

uint32_t png_chunk_crc(std::string_view type_and_data) {
    // zlib takes at most 4 GiB at a time; a chunk is at most 2 GiB.
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(type_and_data.data()),
                                       static_cast<uInt>(type_and_data.size())));
}

std::size_t start_png_chunk(std::string& out, std::string_view type, uint32_t length) {
    append_be32(out, length);
    const std::size_t type_at = out.size();
    out.append(type);
    return type_at;
}

void finish_png_chunk(std::string& out, std::size_t type_at) {
    append_be32(out, png_chunk_crc(std::string_view(out).substr(type_at)));
}

// declared goes into the length field alone; the checksum covers the type and the data really
// written.
void append_png_chunk(std::string& out, std::string_view type, std::string_view data,
                      uint32_t declared) {
    const std::size_t type_at = start_png_chunk(out, type, declared);
    out.append(data);
    finish_png_chunk(out, type_at);
}

void append_png_chunk(std::string& out, std::string_view type, std::string_view data) {
    append_png_chunk(out, type, data, static_cast<uint32_t>(data.size()));
}

std::string png_chunk(std::string_view type, std::string_view data) {
    std::string out;
    append_png_chunk(out, type, data);
    return out;
}
