/*
 * Walks the two picture tables and stores each loaded image's integer handle through the pointer
 * in its entry; a unit picture's path is first built from its file code.
 */
#include "shell/picture_loads.h"

#include <cstdint>
#include <string>

#include "display/picture_table.h"
#include "platform/platform.h"

namespace {

int32_t load_picture(const std::string& path) {
    return handle_from_object(load_image(path, default_image_flags));
}

}  // namespace

void load_interface_pictures() {
    for (const InterfacePictureLoad& picture : interface_picture_loads) {
        *picture.handle = load_picture(picture.path);
    }
}

void load_unit_pictures() {
    for (const UnitPictureLoad& picture : unit_picture_loads) {
        *picture.handle = load_picture(unit_picture_path(picture.file_code));
    }
}
