// Any bytes at all as a picture file: the loader gives a picture or none, never a crash.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/headless.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool started = false;
    if (!started) {
        use_headless_backend({});
        started = true;
    }
    char path[] = "/tmp/varnholt-fuzz-png-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        std::abort();
    }
    if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) {
        std::abort();
    }
    close(fd);
    const int handle = handle_from_object(load_image(path, default_image_flags));
    draw_image(handle, 10, 10, 0);  // a decoded picture must also draw safely
    unlink(path);
    reset_pictures();
    return 0;
}
