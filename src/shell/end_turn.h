/*
 * Ends a turn: trims overfull stacks, purges codes, then compacts.
 */
#pragma once
void end_turn_processing();
void enforce_stack_limit();
void purge_codes();
