# Sourced: prepare_game KIND BUILD_GAME_DIR HOSTILE_DIR TARGET makes TARGET a copy of the game
# folder with the hostile file of KIND in place of every picture, or as the scenario.
hostile_kinds=(sound text_2g checker checker_screen bomb fifo_picture fifo_scenario zero_scenario)

prepare_game() {
    local kind=$1 source=$2 hostile=$3 game=$4 f
    cp -r "$source" "$game"
    case $kind in
    sound) ;;
    text_2g | checker | checker_screen | bomb)
        for f in "$game"/files/*.png "$game"/fx/*.png; do cp "$hostile/$kind.png" "$f"; done ;;
    fifo_picture)
        for f in "$game"/files/*.png "$game"/fx/*.png; do rm "$f"; mkfifo "$f"; done ;;
    fifo_scenario) rm "$game/files/scenario.txt"; mkfifo "$game/files/scenario.txt" ;;
    zero_scenario) truncate -s 1000000000 "$game/files/scenario.txt" ;;
    *) echo "unknown kind $kind" >&2; return 2 ;;
    esac
}
