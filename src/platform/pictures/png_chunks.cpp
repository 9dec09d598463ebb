#include "platform/pictures/png_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/pictures/picture.h"
#include "platform/pictures/png_bytes.h"

namespace {

constexpr uint32_t max_chunk_length = 0x7FFFFFFFu;

// A chunk's type as its four bytes read big-endian, so that walking the chunks compares
// numbers.
constexpr uint32_t type_code(const char (&name)[5]) {
    return (uint32_t{static_cast<uint8_t>(name[0])} << 24) |
           (uint32_t{static_cast<uint8_t>(name[1])} << 16) |
           (uint32_t{static_cast<uint8_t>(name[2])} << 8) | uint32_t{static_cast<uint8_t>(name[3])};
}
constexpr uint32_t ihdr = type_code("IHDR");
constexpr uint32_t idat = type_code("IDAT");
constexpr uint32_t iend = type_code("IEND");
// Bit 5 of a type's first byte: set in ancillary chunks, clear in critical ones.
constexpr uint32_t ancillary_bit = 0x20000000u;

struct Chunk {
    std::size_t at = 0;  // of the length field
    uint32_t length = 0;
    uint32_t type = 0;

    std::size_t data() const { return at + 8; }
    std::size_t end() const { return at + 12 + length; }
};

// The chunk at `at`, if all of it lies inside the file.
bool chunk_at(const std::string& file, std::size_t at, Chunk& chunk) {
    if (file.size() < at + 12) {
        return false;
    }
    chunk.at = at;
    chunk.length = read_be32(file, at);
    chunk.type = read_be32(file, at + 4);
    return chunk.length <= max_chunk_length && chunk.length <= file.size() - at - 12;
}

bool checksum_holds(const std::string& file, const Chunk& chunk) {
    return png_chunk_crc(std::string_view(file).substr(chunk.at + 4, chunk.length + 4)) ==
           read_be32(file, chunk.end() - 4);
}

// The ancillary chunks before the image data that libpng's simplified reader uses; it ignores
// every other ancillary chunk (text, suggested palettes, times, ...), so they are left out
// unread. Each of these may stand in a file once: only the first of a kind is handed on, so
// that a file of a million copies costs libpng no more than one.
constexpr uint32_t used_once[] = {type_code("tRNS"), type_code("gAMA"), type_code("cHRM"),
                                  type_code("sRGB"), type_code("iCCP"), type_code("sBIT"),
                                  type_code("bKGD")};

// Whether libpng is given the chunk; `seen` marks the kinds of used_once handed on so far.
bool hand_on(uint32_t type, unsigned& seen) {
    // A critical chunk, the palette or one unknown, is libpng's to use or to refuse.
    if ((type & ancillary_bit) == 0) {
        return true;
    }
    for (std::size_t i = 0; i < std::size(used_once); ++i) {
        if (type == used_once[i]) {
            const unsigned bit = 1u << i;
            const bool first = (seen & bit) == 0;
            seen |= bit;
            return first;
        }
    }
    return false;
}

struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    int depth = 0;
    int colour = 0;
    int interlace = 0;
};

int channels(int colour) {
    switch (colour) {
        case 0:
            return 1;
        case 2:
            return 3;
        case 3:
            return 1;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 0;
    }
}

bool depth_allowed(int colour, int depth) {
    switch (colour) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

// Why the header cannot be used, or nullptr.
const char* read_header(const std::string& file, const Chunk& chunk, Header& header) {
    if (chunk.type != ihdr || chunk.length != 13) {
        return "corrupt (no header first)";
    }
    header.width = read_be32(file, chunk.data());
    header.height = read_be32(file, chunk.data() + 4);
    header.depth = static_cast<uint8_t>(file[chunk.data() + 8]);
    header.colour = static_cast<uint8_t>(file[chunk.data() + 9]);
    header.interlace = static_cast<uint8_t>(file[chunk.data() + 12]);
    if (header.width < 1 || header.height < 1 || !depth_allowed(header.colour, header.depth) ||
        (header.interlace != 0 && header.interlace != 1)) {
        return "corrupt (bad header)";
    }
    if (header.width > max_picture_width || header.height > max_picture_height) {
        return "larger than the screen";
    }
    return nullptr;
}

// Bytes of the filtered rows, each row led by its filter byte; in seven passes when interlaced.
std::size_t row_bytes(const Header& header) {
    const std::size_t bits = static_cast<std::size_t>(channels(header.colour)) * header.depth;
    const auto pass_bytes = [&](std::size_t width, std::size_t height) -> std::size_t {
        return width == 0 || height == 0 ? 0 : height * (1 + (width * bits + 7) / 8);
    };
    if (header.interlace == 0) {
        return pass_bytes(header.width, header.height);
    }
    struct Pass {
        uint32_t x, y, dx, dy;
    };
    static const Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::size_t total = 0;
    for (const Pass& p : passes) {
        const std::size_t w = header.width > p.x ? (header.width - p.x + p.dx - 1) / p.dx : 0;
        const std::size_t h = header.height > p.y ? (header.height - p.y + p.dy - 1) / p.dy : 0;
        total += pass_bytes(w, h);
    }
    return total;
}

// Inflates the image data no further than its rows.
class RowInflater {
  public:
    explicit RowInflater(std::size_t size) : rows_(size) {
        ok_ = inflateInit(&stream_) == Z_OK;
        stream_.next_out = rows_.data();
        stream_.avail_out = static_cast<uInt>(rows_.size());
    }
    ~RowInflater() {
        if (ok_) {
            inflateEnd(&stream_);
        }
    }
    RowInflater(const RowInflater&) = delete;
    RowInflater& operator=(const RowInflater&) = delete;

    enum class State { more, complete, short_of_rows, corrupt };

    // Feeds one chunk's data; whatever the data holds past the rows stays packed.
    State feed(const uint8_t* data, uint32_t length) {
        if (!ok_) {
            return State::corrupt;
        }
        stream_.next_in = const_cast<Bytef*>(data);
        stream_.avail_in = length;
        while (stream_.avail_out > 0) {
            const int result = inflate(&stream_, Z_NO_FLUSH);
            if (result == Z_STREAM_END) {
                // Short of the rows, or just with the last of them.
                return stream_.avail_out == 0 ? State::complete : State::short_of_rows;
            }
            if (result != Z_OK && result != Z_BUF_ERROR) {
                return State::corrupt;
            }
            if (stream_.avail_in == 0 && stream_.avail_out > 0) {
                return State::more;
            }
        }
        return State::complete;
    }

    const std::vector<uint8_t>& rows() const { return rows_; }
    // zlib's checksum of the rows, kept up as they were inflated.
    uint32_t checksum() const { return static_cast<uint32_t>(stream_.adler); }

  private:
    z_stream stream_{};
    std::vector<uint8_t> rows_;
    bool ok_ = false;
};

// The rows as one IDAT chunk of stored (uncompressed) deflate blocks: they cost libpng no more
// than a copy, and it never sees what followed them in the file.
void append_stored_rows(std::string& out, const std::vector<uint8_t>& rows, uint32_t checksum) {
    constexpr std::size_t block = 65535;
    const std::size_t blocks = rows.empty() ? 1 : (rows.size() + block - 1) / block;
    const std::size_t length = 2 + blocks * 5 + rows.size() + 4;
    out.reserve(out.size() + 12 + length + 12);
    const std::size_t type_at = start_png_chunk(out, "IDAT", static_cast<uint32_t>(length));
    out += "\x78\x01";  // deflate, 32 KiB window, no dictionary
    for (std::size_t at = 0, n = 0; n < blocks; ++n, at += block) {
        const std::size_t size = std::min(block, rows.size() - at);
        out.push_back(n + 1 == blocks ? 1 : 0);  // the last block says so
        out.push_back(static_cast<char>(size & 0xFF));
        out.push_back(static_cast<char>(size >> 8));
        out.push_back(static_cast<char>(~size & 0xFF));
        out.push_back(static_cast<char>((~size >> 8) & 0xFF));
        out.append(reinterpret_cast<const char*>(rows.data() + at), size);
    }
    append_be32(out, checksum);
    finish_png_chunk(out, type_at);
}

}  // namespace

const char* png_image_chunks(const std::string& file, std::string& image) {
    image.clear();
    if (file.empty()) {
        return "empty";
    }
    if (std::string_view(file).substr(0, png_signature.size()) != png_signature) {
        return "not a PNG file";
    }
    constexpr const char* cut_short = "corrupt (a chunk runs past the end of the file)";
    constexpr const char* ends_early = "corrupt (image data ends before the last row)";
    Chunk chunk;
    Header header;
    if (!chunk_at(file, png_signature.size(), chunk)) {
        return cut_short;
    }
    if (const char* problem = read_header(file, chunk, header)) {
        return problem;
    }
    std::string out = file.substr(0, chunk.end());

    // The chunks before the image data.
    std::size_t at = chunk.end();
    unsigned seen = 0;
    for (;;) {
        if (!chunk_at(file, at, chunk)) {
            return cut_short;
        }
        if (chunk.type == iend) {
            return "corrupt (no image data)";
        }
        if (chunk.type == idat) {
            break;
        }
        if (hand_on(chunk.type, seen)) {
            out.append(file, chunk.at, chunk.end() - chunk.at);
        }
        at = chunk.end();
    }

    // The image data, no further than the chunk that completes the rows.
    RowInflater inflater(row_bytes(header));
    RowInflater::State state = RowInflater::State::more;
    while (state == RowInflater::State::more) {
        if (!chunk_at(file, at, chunk)) {
            return cut_short;
        }
        if (chunk.type != idat) {
            return ends_early;
        }
        if (!checksum_holds(file, chunk)) {
            return "corrupt (wrong checksum in the image data)";
        }
        state = inflater.feed(reinterpret_cast<const uint8_t*>(file.data() + chunk.data()),
                              chunk.length);
        at = chunk.end();
    }
    if (state == RowInflater::State::short_of_rows) {
        return ends_early;
    }
    if (state != RowInflater::State::complete) {
        return "corrupt (image data damaged)";
    }
    append_stored_rows(out, inflater.rows(), inflater.checksum());
    append_png_chunk(out, "IEND", "");
    image = std::move(out);
    return nullptr;
}
