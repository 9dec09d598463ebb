#include "platform/raster/raster.h"

#include <cmath>
#include <string_view>

#include "platform/drawing.h"
#include "platform/graphics.h"
#include "platform/pictures/picture.h"
#include "platform/raster/drawing_tap.h"
#include "platform/raster/frame_record.h"
#include "platform/raster/painter.h"

// Each frame's drawing calls are recorded. While they repeat the previous frame's, nothing
// is painted; at the first call that differs, the calls so far are painted after all, and
// the rest as they come. A frame that repeats every call is the frame presented last again,
// even one drawn without a clear over what the buffer held: every call sets its pixels to
// values of its own whatever they held, so drawing the same calls over their own result
// changes nothing.
namespace {

FrameRecord previous;
FrameRecord current;
// Whether `previous` holds the record of the frame presented last.
bool have_previous = false;
// Whether this frame's calls so far repeat the previous frame's, none of them painted yet.
bool deferring = false;
// Whether the frame presented last repeated the one before it, untouched.
bool repeated = false;
bool changed_known = false;
std::vector<FrameArea> changed_areas;
long painted_calls = 0;

void paint(const FrameRecord& record, std::size_t i) {
    const DrawCall& call = record[i];
    ++painted_calls;
    // Once the next frame is painted, the last one's changes can no longer be told.
    repeated = false;
    changed_known = false;
    switch (call.kind) {
        case DrawCall::Kind::clear:
            painter_clear();
            break;
        case DrawCall::Kind::image:
            painter_image(call.handle, *call.picture, call.a, call.b);
            break;
        case DrawCall::Kind::line:
            painter_line(call.a, call.b, call.c, call.d, call.handle);
            break;
        case DrawCall::Kind::text:
            painter_text(record.text_of(call), call.a, call.b);
            break;
    }
}

// Paints what was held back.
void stop_deferring() {
    if (deferring) {
        deferring = false;
        for (std::size_t i = 0; i < current.size(); ++i) {
            paint(current, i);
        }
    }
}

// After the call just recorded.
void take_call() {
    const std::size_t last = current.size() - 1;
    if (deferring) {
        if (last < previous.size() && current.same_call(last, previous, last)) {
            return;
        }
        stop_deferring();
        return;
    }
    paint(current, last);
}

void start_frame() {
    current.clear();
    deferring = have_previous;
    changed_known = false;
}

// Positions far outside any screen are drawn nowhere; the limit keeps the painter's
// arithmetic in range of a 64-bit integer.
constexpr double position_limit = 1e9;

bool to_pixel(double value, long long& pixel) {
    if (!(value > -position_limit && value < position_limit)) {
        return false;
    }
    pixel = std::llround(value);
    return true;
}

}  // namespace

void reset_raster() {
    painter_reset();
    previous.clear();
    have_previous = false;
    repeated = false;
    start_frame();
}

void present_raster() {
    if (deferring && current.size() == previous.size()) {
        // The back buffer is left as the previous flip left it, which is this frame too.
        repeated = true;
    } else {
        stop_deferring();
        painter_present();
        repeated = false;
        std::swap(previous, current);
        have_previous = true;
    }
    start_frame();
}

const std::vector<FrameArea>& presented_changed_areas() {
    if (!changed_known) {
        changed_known = true;
        if (repeated) {
            changed_areas.clear();
        } else {
            painter_changed_areas(changed_areas);
        }
    }
    return changed_areas;
}

bool presented_frame_changed() {
    return !presented_changed_areas().empty();
}

const uint32_t* back_buffer_pixels() {
    // Before anything is drawn the back buffer holds the frame presented, whatever follows.
    if (!current.empty()) {
        stop_deferring();
    }
    return painter_back_buffer();
}

const uint32_t* presented_pixels() {
    return painter_presented();
}

long raster_painted_calls() {
    return painted_calls;
}

void clear_screen() {
    if (drawing_tap != nullptr) {
        drawing_tap->clear();
    }
    current.add_clear();
    take_call();
}

void draw_image(int handle, double x, double y, int frame) {
    if (drawing_tap != nullptr) {
        drawing_tap->image(handle, x, y, frame);
    }
    const Picture* picture = picture_from_handle(handle);
    long long left = 0;
    long long top = 0;
    if (picture == nullptr || !to_pixel(x, left) || !to_pixel(y, top)) {
        return;
    }
    current.add_image(handle, picture, left, top);
    take_call();
}

void draw_line(double x1, double y1, double x2, double y2, int last) {
    if (drawing_tap != nullptr) {
        drawing_tap->line(x1, y1, x2, y2, last);
    }
    long long x = 0, y = 0, end_x = 0, end_y = 0;
    if (!to_pixel(x1, x) || !to_pixel(y1, y) || !to_pixel(x2, end_x) || !to_pixel(y2, end_y)) {
        return;
    }
    // A line wholly beside the screen plots nothing; skipping it saves the walk.
    if ((x < 0 && end_x < 0) || (y < 0 && end_y < 0) ||
        (x >= screen_width && end_x >= screen_width) ||
        (y >= screen_height && end_y >= screen_height)) {
        return;
    }
    current.add_line(x, y, end_x, end_y, last);
    take_call();
}

// Characters outside 32..127 keep their cell but paint nothing in it.
void draw_text(const std::string& text, double x, double y) {
    if (drawing_tap != nullptr) {
        drawing_tap->text(text, x, y);
    }
    long long left = 0;
    long long top = 0;
    if (!to_pixel(x, left) || !to_pixel(y, top)) {
        return;
    }
    current.add_text(text, left, top);
    take_call();
}
