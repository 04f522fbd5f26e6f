# A whole game through the real windows under X, driven by xdotool; sourced
# by bench/startup.sh. One player, the drawn phrase, then every letter and
# digit in turn until the round is won or lost.

window_of() {  # name, waiting for it
    local id
    for _ in $(seq 400); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [[ -n $id ]] && { echo "$id"; return; }
        sleep 0.025
    done
    echo "window $1 did not show" >&2
    exit 1
}

# Clicks the point (x, y) given in twips of the window's client area.
click_twips() {
    # With no window manager nothing raises a window that is clicked.
    xdotool windowraise "$1"
    xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15))
    sleep 0.1 # the pointer arrives before the press, as a hand moves it
    xdotool click 1
    sleep 0.15
}

drive_game() {
    local menu board drawn height menubar
    menu=$(window_of '^PLINVORO OSTREVAN$')
    sleep 0.3
    click_twips "$menu" 787 1147 # tile "1"
    sleep 0.5
    board=$(window_of '^PLINVORO OSTREVAN$')
    sleep 0.3
    # The board's menu bar lies above its client area of 5175 twips.
    height=$(xdotool getwindowgeometry --shell "$board" | sed -n 's/^HEIGHT=//p')
    menubar=$((height - 5175 / 15))
    click_twips "$board" 10447 $((4710 + menubar * 15)) # "JUGAR"
    drawn=$(window_of '^Tema: ')
    sleep 0.3 # mapped is not yet ready for input
    click_twips "$drawn" 3300 2437 # OK
    sleep 0.3
    click_twips "$board" 9760 $((487 + menubar * 15)) # the letter box
    # The player label is blue while the round runs, green once it is won
    # and red once it is lost; after that the keys would start a new round.
    for ch in a b c d e f g h i j k l m n ntilde o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9; do
        xdotool key --window "$board" "$ch"
        sleep 0.15 # the OK gate looks every 100 ms
        xdotool key --window "$board" Return
        sleep 0.25
        [[ $(pixel "$board" 8 $((menubar + 8))) == "#1B54E3" ]] || break
    done
    sleep 1
}

# The colour of one pixel of a window, as #RRGGBB.
pixel() {
    import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p'
}
