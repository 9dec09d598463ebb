/*
 * Copies a stack between the board, whose layers count from 1, and an array counting from 0: layer
 * 8 is entry 7.
 */
#include "support/stacks.h"

void put_stack(int column, int row, const Stack& stack) {
    for (int layer = 1; layer <= stack_layers; ++layer) {
        unit_board[column][row][layer] = stack[layer - 1];
    }
}

Stack stack_at(int column, int row) {
    Stack stack{};
    for (int layer = 1; layer <= stack_layers; ++layer) {
        stack[layer - 1] = unit_board[column][row][layer];
    }
    return stack;
}
