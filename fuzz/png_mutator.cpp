// A mutator for the picture target that keeps a PNG file's structure: it mutates one chunk (or
// the image data inflated), adds, drops, repeats or moves chunks, or bends the header, and then
// writes every chunk with a correct length and checksum. Plain byte mutation stops nearly every
// input at the first checksum, long before libpng handles any chunk.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/pictures/png_bytes.h"

// Supplied by the libFuzzer runtime: it mutates the buffer in place and returns the new size,
// which is at most max_size.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace {

// Caps what one stream may unpack to, 1,048,576 bytes, so a small input cannot ask for a huge
// buffer.
constexpr std::size_t max_inflated = 1 << 20;

// One chunk without its length and checksum, which serialise works out afresh. The type must stay
// exactly four bytes long, because the checksum there counts on it.
struct Chunk {
    std::string type;
    std::string data;
    bool lie = false;  // keep `declared` instead of the true length
    // Read only while `lie` is set.
    uint32_t declared = 0;
};

// A PNG taken apart after its signature. The chunks keep their file order, and serialise puts the
// tail back unchanged behind them.
struct File {
    std::vector<Chunk> chunks;
    std::string tail;  // bytes after the last whole chunk
};

bool parse(const uint8_t* data, std::size_t size, File& file) {
    if (size < png_signature.size() ||
        std::memcmp(data, png_signature.data(), png_signature.size()) != 0) {
        return false;
    }
    std::size_t at = png_signature.size();
    while (at + 12 <= size) {
        const uint32_t length = read_be32(data + at);
        if (length > size - at - 12) {
            break;
        }
        Chunk chunk;
        chunk.type.assign(reinterpret_cast<const char*>(data + at + 4), 4);
        chunk.data.assign(reinterpret_cast<const char*>(data + at + 8), length);
        file.chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    file.tail.assign(reinterpret_cast<const char*>(data + at), size - at);
    return true;
}

std::string serialise(const File& file) {
    std::string out(png_signature);
    for (const Chunk& chunk : file.chunks) {
        append_png_chunk(out, chunk.type, chunk.data,
                         chunk.lie ? chunk.declared : static_cast<uint32_t>(chunk.data.size()));
    }
    return out + file.tail;
}

// Mutates bytes in place with libFuzzer's own mutations, allowing growth up to `room`.
void mutate_bytes(std::string& bytes, std::size_t room) {
    const std::size_t size = bytes.size();
    // The string is grown first because the mutation writes into its buffer; afterwards it is cut
    // to the size that came back.
    bytes.resize(size + room);
    const std::size_t mutated =
        LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size());
    bytes.resize(mutated);
}

// Unpacks a zlib stream in one call, into a buffer of full size that is then cut to what was
// produced.
bool inflate_all(const std::string& in, std::string& out) {
    // The zeroed fields select zlib's default allocator and an empty input, which inflateInit
    // reads.
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        return false;
    }
    out.assign(max_inflated, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    out.resize(z.total_out);
    inflateEnd(&z);
    // Z_BUF_ERROR covers a stream that breaks off early or fills the buffer; what came out so far
    // is still worth mutating. Corrupt data gives false.
    return result == Z_STREAM_END || result == Z_BUF_ERROR || result == Z_OK;
}

std::string deflate_all(const std::string& in, int level) {
    // compressBound gives room for the worst case. compress2 then overwrites size with the true
    // length, to which the string is cut.
    uLongf size = compressBound(in.size());
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(in.data()), in.size(), level);
    out.resize(size);
    return out;
}

// Where the compressed part of a chunk begins, or npos for a chunk without one.
std::size_t compressed_from(const Chunk& chunk) {
    const std::size_t keyword_end = chunk.data.find('\0');
    if (chunk.type == "zTXt" || chunk.type == "iCCP") {
        // Skips the NUL and the method byte: for the keyword "Title" the NUL is at 5 and the
        // stream starts at 7. The result can lie past the end of a short chunk, so the caller must
        // check it.
        return keyword_end == std::string::npos ? std::string::npos : keyword_end + 2;
    }
    // Only a flag of 1 marks the text of an iTXt chunk as compressed.
    if (chunk.type == "iTXt" && keyword_end != std::string::npos &&
        keyword_end + 1 < chunk.data.size() && chunk.data[keyword_end + 1] == 1) {
        // keyword, flag, method, language\0, translated keyword\0, text
        std::size_t at = chunk.data.find('\0', keyword_end + 3);
        if (at != std::string::npos) {
            at = chunk.data.find('\0', at + 1);
        }
        return at == std::string::npos ? std::string::npos : at + 1;
    }
    return std::string::npos;
}

// The image data joined, inflated, mutated, packed again and cut into a few chunks.
bool mutate_image_data(File& file, std::mt19937& random, std::size_t room) {
    // The chunk count stands for "no IDAT seen". A real position is counted in kept chunks and so
    // is always smaller.
    std::size_t first = file.chunks.size();
    std::string joined;
    std::vector<Chunk> kept;
    for (std::size_t i = 0; i < file.chunks.size(); ++i) {
        if (file.chunks[i].type == "IDAT") {
            if (first == file.chunks.size()) {
                first = kept.size();
            }
            // The IDAT chunks together carry one zlib stream, so a single one could not be
            // inflated by itself.
            joined += file.chunks[i].data;
        } else {
            kept.push_back(file.chunks[i]);
        }
    }
    std::string rows;
    if (first == file.chunks.size() || !inflate_all(joined, rows)) {
        return false;
    }
    mutate_bytes(rows, std::min<std::size_t>(room, 4096));
    const std::string packed = deflate_all(rows, static_cast<int>(random() % 10));
    const std::size_t pieces = 1 + random() % 4;
    // The added 1 keeps the step above zero and the number of pieces within the draw: 10 bytes in
    // 4 pieces give step 3 and cuts of 3, 3, 3 and 1.
    const std::size_t step = packed.size() / pieces + 1;
    std::vector<Chunk> idats;
    for (std::size_t at = 0; at < packed.size(); at += step) {
        idats.push_back({"IDAT", packed.substr(at, step)});
    }
    // All new pieces go where the first IDAT stood, so they are consecutive even if the old ones
    // were not.
    kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(first), idats.begin(), idats.end());
    file.chunks = std::move(kept);
    return true;
}

// Mutates the unpacked text of one chunk and leaves the bytes before it, such as the keyword, as
// they are. False leaves the chunk untouched.
bool mutate_compressed(Chunk& chunk, std::size_t room) {
    const std::size_t from = compressed_from(chunk);
    std::string text;
    // The range test must come before substr, which throws for a start beyond the end.
    if (from == std::string::npos || from > chunk.data.size() ||
        !inflate_all(chunk.data.substr(from), text)) {
        return false;
    }
    mutate_bytes(text, std::min<std::size_t>(room, 4096));
    chunk.data = chunk.data.substr(0, from) + deflate_all(text, 6);
    return true;
}

// Each name has four characters, as serialise needs.
const char* const chunk_types[] = {"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA", "cHRM",
                                   "sRGB", "iCCP", "sBIT", "bKGD", "tEXt", "zTXt", "iTXt",
                                   "sPLT", "hIST", "pHYs", "tIME", "oFFs", "eXIf", "acTL"};

// Overwrites one field of a 13-byte header: width at 0, height at 4, depth at 8, colour type at 9,
// interlace at 12. Other sizes are left alone, which keeps the fixed offsets in range.
void bend_header(Chunk& header, std::mt19937& random) {
    if (header.data.size() != 13) {
        return;
    }
    // Small sides, neighbours of powers of two and of 768, then PNG's largest legal side and two
    // values beyond it.
    static const uint32_t sides[] = {0,    1,    2,          7,           8,          9,
                                     255,  767,  768,        769,         1023,       1024,
                                     1025, 4096, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
    // The first five are depths PNG allows, the last three are not.
    static const uint8_t depths[] = {1, 2, 4, 8, 16, 0, 3, 32};
    // The first five are colour types PNG defines; 1 and 7 are not.
    static const uint8_t colours[] = {0, 2, 3, 4, 6, 1, 7};
    std::string& d = header.data;
    switch (random() % 4) {
        case 0: {
            const uint32_t side = sides[random() % std::size(sides)];
            // Offset 0 is the width, 4 the height.
            const std::size_t at = (random() % 2) * 4;
            for (int i = 0; i < 4; ++i) {
                d[at + i] = static_cast<char>(side >> (24 - 8 * i));
            }
            break;
        }
        case 1:
            d[8] = static_cast<char>(depths[random() % std::size(depths)]);
            break;
        case 2:
            d[9] = static_cast<char>(colours[random() % std::size(colours)]);
            break;
        default:
            // PNG defines interlace methods 0 and 1; 2 is outside them.
            d[12] = static_cast<char>(random() % 3);
            break;
    }
}

void mutate_structure(File& file, std::mt19937& random, std::size_t room) {
    if (file.chunks.empty()) {
        // Gives a bare signature a header of the right size, all bytes 1, that later rounds can
        // bend.
        file.chunks.push_back({"IHDR", std::string(13, '\1')});
        return;
    }
    const std::size_t pick = random() % file.chunks.size();
    switch (random() % 6) {
        case 0:  // a new chunk of a kind libpng knows, with bytes of another chunk
            file.chunks.insert(file.chunks.begin() + static_cast<std::ptrdiff_t>(pick),
                               {chunk_types[random() % std::size(chunk_types)],
                                file.chunks[random() % file.chunks.size()].data});
            break;
        case 1:
            // The last remaining chunk is never dropped.
            if (file.chunks.size() > 1) {
                file.chunks.erase(file.chunks.begin() + static_cast<std::ptrdiff_t>(pick));
            }
            break;
        case 2:
            if (file.chunks[pick].data.size() <= room) {
                // The copy lands beside its source. vector::insert copes with a value that lives
                // in the same vector.
                file.chunks.insert(file.chunks.begin() + static_cast<std::ptrdiff_t>(pick),
                                   file.chunks[pick]);
            }
            break;
        case 3:
            std::swap(file.chunks[pick], file.chunks[random() % file.chunks.size()]);
            break;
        case 4:  // a chunk that declares more than the file holds
            file.chunks[pick].lie = true;
            file.chunks[pick].declared =
                random() % 2 ? 0x7FFFFFFFu : static_cast<uint32_t>(random());
            break;
        default:
            // The data stays, so it is now read under the rules of another chunk type.
            file.chunks[pick].type = chunk_types[random() % std::size(chunk_types)];
            break;
    }
}

}  // namespace

// Parses the input, applies one kind of change and writes the file back over data. The choices
// made here come from the seed; the byte changes are left to LLVMFuzzerMutate.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size,
                                          unsigned int seed) {
    std::mt19937 random(seed);
    File file;
    // One time in eight, or for what is no PNG at all, libFuzzer's own mutation alone.
    if (random() % 8 == 0 || !parse(data, size, file)) {
        return LLVMFuzzerMutate(data, size, max_size);
    }
    const std::size_t room = max_size > size ? max_size - size : 0;
    bool done = false;
    switch (random() % 6) {
        case 0:
            done = mutate_image_data(file, random, room);
            break;
        case 1:
            if (!file.chunks.empty()) {
                done = mutate_compressed(file.chunks[random() % file.chunks.size()], room);
            }
            break;
        case 2:
            if (!file.chunks.empty()) {
                bend_header(file.chunks.front(), random);
                done = true;
            }
            break;
        case 3:
            mutate_structure(file, random, room);
            done = true;
            break;
        // Two draws in six land here and go on to the byte mutation of one chunk below.
        default:
            break;
    }
    // Also catches a change that found nothing to work on, such as a file without IDAT.
    if (!done && !file.chunks.empty()) {
        Chunk& chunk = file.chunks[random() % file.chunks.size()];
        mutate_bytes(chunk.data, std::min<std::size_t>(room, 256));
    }
    const std::string out = serialise(file);
    // Nothing has been written to data yet, so the fallback still starts from the whole input.
    if (out.size() > max_size) {
        return LLVMFuzzerMutate(data, size, max_size);
    }
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
