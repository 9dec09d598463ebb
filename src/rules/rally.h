#pragma once
// Rally in the selected hex; the variants differ only in when the hex is flagged as acted.
int rally_hex_acted_always();
int rally_hex_acted_on_success();
