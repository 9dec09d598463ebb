// Any bytes at all as a picture file: the loader gives a picture or none, never a crash.
// The bytes live in an anonymous in-memory file, so nothing is left in the temporary folder,
// not even when the run is cut short.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless/headless.h"
#include "platform/pictures/picture.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int fd = -1;
    static std::string path;
    if (fd < 0) {
        use_headless_backend({});
        fd = memfd_create("varnholt-fuzz-png", MFD_CLOEXEC);
        if (fd < 0) {
            std::abort();
        }
        path = "/proc/self/fd/" + std::to_string(fd);
    }
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
        std::abort();
    }
    const int handle = handle_from_object(load_image(path, default_image_flags));
    draw_image(handle, 10, 10, 0);  // a decoded picture must also draw safely
    reset_pictures();
    return 0;
}
