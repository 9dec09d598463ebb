#pragma once
// The pictures that start-up loads, in the order of display/picture_table.h. Nothing checks a
// load: a picture that cannot be read leaves its handle 0.

// The board and the 20 interface pictures.
void load_interface_pictures();
// The 64 unit pictures.
void load_unit_pictures();
