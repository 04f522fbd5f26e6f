# A whole game through the real windows, for bench/startup.sh: sourced, it
# defines drive_game PID.
drive_game() {
    local menu
    menu=$(window_of '^PLINVORO OSTREVAN$')
    click_twips "$menu" 787 1147  # tile "1"
    sleep 1
}
