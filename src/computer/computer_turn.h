#pragma once
// The computer's turn: its four phases, unless a side has no unit in good order.
void computer_turn();
