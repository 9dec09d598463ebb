// Loaded into the game with LD_PRELOAD by bench/desktop.sh, which builds it: sees every frame
// where it reaches the X server, and what the game's forked children cost. Without a GPU the
// game draws with SDL's software renderer, which puts the window's picture with XShmPutImage
// (XPutImage where the server has no shared memory) and then waits on XSync. Each event is one
// line appended to $X_PUT_LOG, times in CLOCK_REALTIME nanoseconds:
//   put PID NS FUNCTION WIDTH HEIGHT   one image put into a window
//   frame PID NS                       the XSync after puts: the frame has reached the server
//   child PID PPID MS PEAK_KB THREADS CPU_MS
//                                      a forked child ending by _exit: its time since the fork,
//                                      peak resident size, threads and CPU at that moment
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

static int log_fd = -1;
static int puts_pending = 0;
static int forked = 0;
static struct timespec fork_time;

static long long now_ns(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void write_line(const char* line) {
    if (log_fd < 0) {
        const char* path = getenv("X_PUT_LOG");
        if (path == NULL) {
            return;
        }
        log_fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (log_fd < 0) {
            return;
        }
    }
    // One write per line: O_APPEND keeps the lines of several processes whole.
    ssize_t written = write(log_fd, line, strlen(line));
    (void)written;
}

static void note_put(const char* function, unsigned width, unsigned height) {
    char line[128];
    snprintf(line, sizeof line, "put %d %lld %s %u %u\n", (int)getpid(), now_ns(), function, width,
             height);
    write_line(line);
    puts_pending = 1;
}

static void* next(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (found == NULL) {
        fprintf(stderr, "x_put_counter: no %s to call\n", name);
        abort();
    }
    return found;
}

// Declared without Xlib's headers: pointers stand for Display, GC and XImage.
typedef unsigned long Drawable;

int XShmPutImage(void* display, Drawable drawable, void* gc, void* image, int src_x, int src_y,
                 int dst_x, int dst_y, unsigned width, unsigned height, int send_event) {
    static int (*real)(void*, Drawable, void*, void*, int, int, int, int, unsigned, unsigned, int) =
        NULL;
    if (real == NULL) {
        real = next("XShmPutImage");
    }
    note_put("XShmPutImage", width, height);
    return real(display, drawable, gc, image, src_x, src_y, dst_x, dst_y, width, height,
                send_event);
}

int XPutImage(void* display, Drawable drawable, void* gc, void* image, int src_x, int src_y,
              int dst_x, int dst_y, unsigned width, unsigned height) {
    static int (*real)(void*, Drawable, void*, void*, int, int, int, int, unsigned, unsigned) =
        NULL;
    if (real == NULL) {
        real = next("XPutImage");
    }
    note_put("XPutImage", width, height);
    return real(display, drawable, gc, image, src_x, src_y, dst_x, dst_y, width, height);
}

int XSync(void* display, int discard) {
    static int (*real)(void*, int) = NULL;
    if (real == NULL) {
        real = next("XSync");
    }
    const int result = real(display, discard);
    if (puts_pending) {
        puts_pending = 0;
        char line[64];
        snprintf(line, sizeof line, "frame %d %lld\n", (int)getpid(), now_ns());
        write_line(line);
    }
    return result;
}

static long status_field(const char* name) {
    FILE* status = fopen("/proc/self/status", "r");
    if (status == NULL) {
        return -1;
    }
    char line[256];
    long value = -1;
    const size_t length = strlen(name);
    while (fgets(line, sizeof line, status) != NULL) {
        if (strncmp(line, name, length) == 0 && line[length] == ':') {
            value = atol(line + length + 1);
            break;
        }
    }
    fclose(status);
    return value;
}

static void in_child(void) {
    forked = 1;
    clock_gettime(CLOCK_MONOTONIC, &fork_time);
}

__attribute__((constructor)) static void start(void) {
    pthread_atfork(NULL, NULL, in_child);
}

void _exit(int status) {
    static void (*real)(int) = NULL;
    if (real == NULL) {
        real = (void (*)(int))next("_exit");
    }
    if (forked) {
        struct timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        const double ms = (double)(t.tv_sec - fork_time.tv_sec) * 1e3 +
                          (double)(t.tv_nsec - fork_time.tv_nsec) / 1e6;
        struct rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        const double cpu_ms = (double)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                              (double)(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        char line[160];
        snprintf(line, sizeof line, "child %d %d %.1f %ld %ld %.1f\n", (int)getpid(),
                 (int)getppid(), ms, status_field("VmHWM"), status_field("Threads"), cpu_ms);
        write_line(line);
    }
    real(status);
    __builtin_unreachable();
}
