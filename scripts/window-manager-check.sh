#!/usr/bin/env bash
# Runs the main program under a virtual display with a real window manager (Openbox), as a
# student would, and checks what only a window manager shows: each dialog is mapped over the
# main window, transient for it, stays above it after a click on it, and closes on Escape; the
# main window carries its icon, and its window class is the desktop entry's StartupWMClass.
# A dialog is centred over the main window wherever that has moved since; the fixed windows
# allow no maximise; the circuit window takes each drawing's own size when the basis changes.
# Screenshots of what it saw go to the folder given as argument (default: a temporary one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULEX_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" xvfb openbox xdotool x11-utils imagemagick

shots=${1:-$(mktemp -d)}
mkdir -p "$shots"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, with the window manager on it.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 display <&"$displayfd"
export DISPLAY=:$display
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

# Folders of its own, so that a copy the user already runs does not refuse it; Russian,
# whatever the machine's language, as the checks look for the Russian captions.
export HOME=$work XDG_RUNTIME_DIR=$work TMPDIR=$work LANGUAGE=ru
"$build/bin/Булекс" >"$work/bulex.log" 2>&1 &
pids+=($!)
main=$(xdotool search --sync --onlyvisible --name '^Булекс$' | head -1)
sleep 0.5

passed=0
failed=0
check() {
    local name=$1
    shift
    if output=$("$@" 2>&1); then
        passed=$((passed + 1))
        echo "window check $name: passed"
    else
        failed=$((failed + 1))
        echo "window check $name: FAILED"
        echo "$output"
    fi
}

# Frame geometry of a client window: x y width height, as the window manager placed it.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Waits a little for no window captioned `caption` to be shown.
gone() {
    for _ in $(seq 20); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# The windows from bottom to top, as the window manager stacks them.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }

check_icon() {
    for _ in $(seq 20); do
        xprop -id "$main" _NET_WM_ICON | grep -q "Icon (" && return 0
        sleep 0.1
    done
    xprop -id "$main" _NET_WM_ICON
    return 1
}

check_window_class() {
    local wanted class
    wanted=$(sed -n 's/^StartupWMClass=//p' "$root/ui/data/ru.bulex.bulex.desktop")
    class=$(xprop -id "$main" WM_CLASS | sed 's/.*", "\(.*\)"$/\1/')
    [ "$class" = "$wanted" ] || { echo "WM_CLASS $class, StartupWMClass $wanted"; return 1; }
}

# The window manager offers no maximise for a fixed window.
check_no_maximise() {
    local actions
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ "$actions" != *_NET_WM_ACTION_MAXIMIZE* ]] || { echo "$actions"; return 1; }
}

# The dialog opened by `open` in the main window and captioned `caption`: mapped over the main
# window and transient for it, still above it after a click on the main window, gone on Escape.
check_owned_dialog() {
    local open=$1 caption=$2 dialog transient mx my mw mh dx dy dw dh order
    xdotool windowactivate "$main"
    $open
    dialog=$(xdotool search --sync --onlyvisible --name "^$caption\$" |
        while read -r window; do [ "$((window))" -ne "$((main))" ] && echo "$window"; done |
        head -1)
    sleep 0.3
    import -window root "$shots/owned-${caption// /-}.png"
    check_no_maximise "$dialog" || return 1
    transient=$(xprop -id "$dialog" WM_TRANSIENT_FOR | sed 's/.*# //')
    [ "$((transient))" -eq "$((main))" ] || { echo "transient for $transient, not $main"; return 1; }
    read -r mx my mw mh < <(geometry "$main")
    read -r dx dy dw dh < <(geometry "$dialog")
    local cx=$((dx + dw / 2)) cy=$((dy + dh / 2))
    [ "$cx" -ge "$mx" ] && [ "$cx" -le $((mx + mw)) ] && [ "$cy" -ge "$my" ] &&
        [ "$cy" -le $((my + mh)) ] || { echo "dialog at $dx,$dy, main at $mx,$my"; return 1; }
    # A click on the main window's corner, outside the dialog, raises no dead window over it.
    xdotool mousemove --window "$main" 5 5 click 1
    sleep 0.3
    order=$(stacking)
    local above=${order#*"$(printf '0x%x' "$main")"}
    [[ " $above " == *" $(printf '0x%x' "$dialog") "* ]] ||
        { echo "stacking $order: the dialog $(printf '0x%x' "$dialog") below the main window"; return 1; }
    xdotool windowactivate --sync "$dialog" key Escape
    sleep 0.3
    [ -z "$(xwininfo -id "$dialog" 2>/dev/null | grep 'IsViewable')" ] ||
        { echo "still shown after Escape"; return 1; }
}

# The ways the checks open a dialog: a key of the main window's menu; the option "другой...",
# at its place in the naming frame; the Minimize command on a function of zeros, refused with
# a message.
press() { xdotool key --clearmodifiers "$1"; }
press_f4() { press F4; }
press_f11() { press F11; }
press_f1() { press F1; }
press_f6() { press F6; }
press_f7() { press F7; }
# At 96 dpi the option lies 192 pixels right of the naming frame's left edge and 16 below its
# top, which is 48 pixels below a menu bar of about 24.
click_other_names() { xdotool mousemove --window "$main" 272 96 click 1; }
minimise_zeros() { press ctrl+z; press ctrl+m; }

# Whatever dialog a failed check left open closes, so that the next one starts from the main
# window alone.
close_dialogs() {
    local window
    for window in $(xdotool search --onlyvisible --name \
        '^(Настройки|О программе|Помощь|Ввод формулы|Проверка ответа|Тип представления аргументов)$' \
        2>/dev/null); do
        xdotool windowactivate --sync "$window" key Escape 2>/dev/null || true
    done
    sleep 0.3
}

check icon check_icon
check window_class check_window_class
import -window root "$shots/main-window.png"
check options check_owned_dialog press_f4 "Настройки"
close_dialogs
check about check_owned_dialog press_f11 "О программе"
close_dialogs
check help check_owned_dialog press_f1 "Помощь"
close_dialogs
check formula check_owned_dialog press_f6 "Ввод формулы"
close_dialogs
check answer_check check_owned_dialog press_f7 "Проверка ответа"
close_dialogs
check names check_owned_dialog click_other_names "Тип представления аргументов"
close_dialogs
check message_box check_owned_dialog minimise_zeros "Булекс"
close_dialogs

# Options opened again after the main window moved, twice: centred over the main window where it
# is now, not where the dialog first appeared.
check_centred_after_move() {
    local x y dialog mx my mw mh dx dy dw dh
    for place in "400 260" "40 60"; do
        read -r x y <<<"$place"
        xdotool windowmove --sync "$main" "$x" "$y"
        sleep 0.3
        xdotool windowactivate --sync "$main" key --clearmodifiers F4
        dialog=$(xdotool search --sync --onlyvisible --name '^Настройки$' | head -1)
        sleep 0.3
        read -r mx my mw mh < <(geometry "$main")
        read -r dx dy dw dh < <(geometry "$dialog")
        xdotool windowactivate --sync "$dialog" key Escape
        sleep 0.3
        # The frame's title bar moves the client by a few pixels from the exact centre.
        local ox=$((dx + dw / 2 - mx - mw / 2)) oy=$((dy + dh / 2 - my - mh / 2))
        [ "${ox#-}" -le 40 ] && [ "${oy#-}" -le 40 ] ||
            { echo "main at $mx,$my ${mw}x$mh, dialog at $dx,$dy ${dw}x$dh"; return 1; }
    done
}

# Types `values` into the table of the count `n`, from set 0 down, and minimises it.
enter_function() {
    local n=$1 values=$2 keys=() v
    xdotool windowactivate --sync "$main"
    xdotool mousemove --window "$main" 16 80 click 1 key "$n"
    sleep 0.3
    # The first set's value cell: right of the row numbers and the n argument columns.
    xdotool mousemove --window "$main" $((56 + 32 * n)) 139 click 1
    for v in $(grep -o . <<<"$values"); do keys+=("$v" Down); done
    xdotool key --delay 20 "${keys[@]}"
    xdotool key --clearmodifiers ctrl+m
    sleep 1.5
}

size_of() { geometry "$1" | awk '{print $3 "x" $4}'; }

# Picks the basis `index` (0: И, ИЛИ, НЕ; 1: И-НЕ) from the circuit window's list.
choose_basis() {
    xdotool windowactivate --sync "$1"
    xdotool mousemove --window "$1" 100 21 click 1
    sleep 0.4
    xdotool key Home
    [ "$2" -eq 0 ] || xdotool key Down
    xdotool key Return
    sleep 0.6
}

# The circuit window, after a basis change, has the size it takes when shown afresh with that
# drawing, within the screen; changing back gives back the first size.
check_circuit_size() {
    local circuit first nand shown_again back
    enter_function 4 0111011000101101
    xdotool windowactivate --sync "$main" key --clearmodifiers F8
    circuit=$(xdotool search --sync --onlyvisible --name '^Схема$' | head -1)
    sleep 0.6
    check_no_maximise "$main" || return 1
    choose_basis "$circuit" 0
    first=$(size_of "$circuit")
    import -window root "$shots/circuit-and-or-not.png"
    choose_basis "$circuit" 1
    nand=$(size_of "$circuit")
    import -window root "$shots/circuit-nand.png"
    # Minimised again while hidden, the window draws the same circuit afresh and fits it.
    xdotool windowactivate --sync "$circuit" key Escape
    sleep 0.3
    xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+m
    sleep 1.5
    xdotool windowactivate --sync "$main" key --clearmodifiers F8
    sleep 0.6
    shown_again=$(size_of "$circuit")
    choose_basis "$circuit" 0
    back=$(size_of "$circuit")
    xdotool windowactivate --sync "$circuit" key Escape
    [ "$nand" = "$shown_again" ] || { echo "И-НЕ: $nand after the change, $shown_again shown afresh"; return 1; }
    [ "$first" = "$back" ] || { echo "И, ИЛИ, НЕ: $first first, $back after changing back"; return 1; }
    local w h
    IFS=x read -r w h <<<"$nand"
    [ "$w" -le 1280 ] && [ "$h" -le 800 ] || { echo "И-НЕ: $nand larger than the screen"; return 1; }
}

check centred_after_move check_centred_after_move
close_dialogs
check no_maximise_main check_no_maximise "$main"
check circuit_size check_circuit_size

# The map of eight arguments, as it first opens and grown by the user.
xdotool windowactivate "$main" key --clearmodifiers ctrl+x
xdotool mousemove --window "$main" 16 80 click 1 key 8
sleep 0.3
xdotool windowactivate "$main" key --clearmodifiers F5
map=$(xdotool search --sync --onlyvisible --name '^Карта Карно$' | head -1)
sleep 0.5
import -window root "$shots/karnaugh-8-first.png"
xdotool windowsize --sync "$map" 1200 760
sleep 0.5
import -window root "$shots/karnaugh-8-grown.png"
xdotool windowactivate --sync "$map" key Escape

# The stop window beside the running main program, for its caption, as a run starts it: after
# the count of implicants outside the core in the status file, which lies beside the programs
# where their folder is writable.
status=$build/bin/sync.dat
[ -w "$build/bin" ] || status=$XDG_RUNTIME_DIR/bulex/sync.dat
printf '25\r\n' >"$status"
"$build/bin/Cancel" >"$work/cancel.log" 2>&1 &
pids+=($!)
xdotool search --sync --onlyvisible --name '^Идет минимизация' >/dev/null
sleep 0.5
import -window root "$shots/stop-window.png"

echo "window checks: $passed passed, $failed failed; screenshots in $shots"
[ "$failed" -eq 0 ]
