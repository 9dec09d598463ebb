#pragma once
// What of a PNG file libpng is given. libpng trusts a chunk's declared length and allocates
// it before it finds the file short, and inflates every byte of image data however far it
// runs past the rows; so the file is checked chunk by chunk first and cut down to what makes
// its pixels.
#include <string>

// Returns nullptr on success, and `image` holds the signature, the header, the chunks before
// the image data that can change the pixels (palette, transparency, colour space; only the
// first of each kind that may stand once), the rows (inflated here, no further than the picture
// needs, and stored again uncompressed), and an end chunk. Otherwise why the file is refused,
// as a few words for a message: no PNG signature, a header that is not first or describes a
// picture larger than the screen, a chunk that runs past the end of the file or has a wrong
// checksum in the image data, or image data too short or corrupt to make every row. Chunks
// after the rows are never looked at.
const char* png_image_chunks(const std::string& file, std::string& image);
