# Sourced: prepare_game KIND BUILD_GAME_DIR HOSTILE_DIR TARGET makes TARGET a copy of the game
# folder with the hostile file of KIND in place of every picture, or as the scenario; the floods
# fill each of the game's own pictures up to the size limit.
hostile_kinds=(sound text_2g checker checker_screen bomb gama_flood unknown_flood fifo_picture
    fifo_scenario zero_scenario)
hostile_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

prepare_game() {
    local kind=$1 source=$2 hostile=$3 game=$4 f
    cp -r "$source" "$game"
    case $kind in
    sound) ;;
    text_2g | checker | checker_screen | bomb)
        for f in "$game"/files/*.png "$game"/fx/*.png; do cp "$hostile/$kind.png" "$f"; done ;;
    gama_flood | unknown_flood)
        python3 "$hostile_tools/make_hostile_files.py" --flood "${kind%_flood}" \
            "$game"/files/*.png "$game"/fx/*.png ;;
    fifo_picture)
        for f in "$game"/files/*.png "$game"/fx/*.png; do rm "$f"; mkfifo "$f"; done ;;
    fifo_scenario) rm "$game/files/scenario.txt"; mkfifo "$game/files/scenario.txt" ;;
    zero_scenario) truncate -s 1000000000 "$game/files/scenario.txt" ;;
    *) echo "unknown kind $kind" >&2; return 2 ;;
    esac
}
