#pragma once
// The bytes of a PNG file: its big-endian fields and its chunks (length, type, data, and a
// checksum over type and data). Shared by the loader, the fuzz mutator and the tests.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view png_signature{"\x89PNG\r\n\x1a\n", 8};

// Inline: the loader reads two for every chunk, and a file may hold a few hundred thousand.
inline uint32_t read_be32(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           uint32_t{bytes[3]};
}
inline uint32_t read_be32(std::string_view bytes, std::size_t at) {
    return read_be32(reinterpret_cast<const unsigned char*>(bytes.data() + at));
}
void append_be32(std::string& out, uint32_t value);
// The checksum a chunk carries: over its type and its data.
uint32_t png_chunk_crc(std::string_view type_and_data);

// A chunk built in place, for data written piece by piece: `start_png_chunk` writes the length
// and the type and returns where the type stands; the data follows; `finish_png_chunk` appends
// the checksum over everything from the type on.
std::size_t start_png_chunk(std::string& out, std::string_view type, uint32_t length);
void finish_png_chunk(std::string& out, std::size_t type_at);

// A whole chunk with a correct checksum. `declared` may lie about the length of `data`.
void append_png_chunk(std::string& out, std::string_view type, std::string_view data);
void append_png_chunk(std::string& out, std::string_view type, std::string_view data,
                      uint32_t declared);
std::string png_chunk(std::string_view type, std::string_view data);
