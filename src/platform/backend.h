#pragma once
// What a backend does beyond the shared raster: start, open the display, show a presented
// frame, answer the input queries, wait for a button's release, and tidy up before the
// process ends.
struct Backend {
    void (*start)();
    int (*open)(int width, int height, int depth, int rate, int flags);
    // Called after the raster has copied the back buffer to the presented frame.
    void (*present)(int sync);
    int (*mouse_x)();
    int (*mouse_y)();
    int (*mouse_down)(int button);
    void (*wait_for_release)(int button);
    int (*key_hit)(int key);
    void (*finish)();
};

// Every platform call goes to the installed backend; until one is installed, to the
// headless backend with an empty script.
void install_backend(const Backend& backend);

const Backend& headless_backend();
