#!/usr/bin/env bash
# Screenshots of the start-up window and of each notice form, for the docs.
#
#   scripts/screenshots.sh VEK_CAPTURE OUTPUT_FOLDER [WIDTHxHEIGHT]
#
# Builds nothing: VEK_CAPTURE is the path of a built vek-capture. Runs it on a
# virtual display of its own (Xvfb, 1366x768 unless given), under a window
# manager when one is installed, in a temporary working folder (the program
# writes its output file there), and saves one PNG per window, the window only:
# startup.png, t11.png, t12.png, t13.png, t14.png, and T11 in French
# (t11-fr.png) and T12 in Spanish (t12-es.png).
#
# Needs Xvfb, xdotool and ImageMagick's import; a window manager (openbox,
# xfwm4, metacity, fluxbox, icewm, twm) is optional.
set -euo pipefail

if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: $0 VEK_CAPTURE OUTPUT_FOLDER [WIDTHxHEIGHT]" >&2
    exit 2
fi
program=$(realpath "$1")
out=$(realpath "$2")
screen=${3:-1366x768}
[[ -x $program ]] || { echo "not an executable: $1" >&2; exit 2; }
[[ -d $out ]] || { echo "no such folder: $2" >&2; exit 2; }
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb=""
wm=""
app=""
stop() { # pid
    [[ -n $1 ]] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    stop "$app"
    stop "$wm"
    stop "$xvfb"
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number.
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
    display=$((display + 1))
done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }

for manager in openbox xfwm4 metacity fluxbox icewm twm; do
    if command -v "$manager" >/dev/null; then
        "$manager" >/dev/null 2>&1 &
        wm=$!
        sleep 1
        break
    fi
done

# Keep the program's own files (output file, Qt's caches) out of the caller's folders.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

# Waits until a window whose title starts so is shown, gives it the keyboard
# and prints its id.
window_titled() { # title-start
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | tail -n 1 || true)
        if [[ -n $id ]]; then
            if [[ -n $wm ]]; then
                xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
            else
                xdotool windowfocus --sync "$id" >/dev/null 2>&1 || true
            fi
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "no window titled '$1...'" >&2
    return 1
}

# Saves a window, with its frame when a window manager draws one, in at most
# 256 colours (a form has few; the file is then a third of the size).
save() { # window-id file
    local frame=()
    [[ -n $wm ]] && frame=(-frame)
    sleep 0.7 # let it paint
    import -silent "${frame[@]}" -window "$1" -strip -dither None -colors 256 "PNG8:$2"
    echo "wrote $2"
}

# Starts the program, picks the language of the given access key (none:
# English), and opens the notice form of the given type, or none.
shoot() { # type-digit file [language-key]
    (cd "$work" && exec "$program") >/dev/null 2>&1 &
    app=$!
    local id
    id=$(window_titled "ZAN Offline")
    if [[ -n ${3:-} ]]; then
        xdotool key "alt+$3"
        sleep 0.3
    fi
    if [[ -z $1 ]]; then
        save "$id" "$2"
    else
        xdotool key "alt+$1"
        sleep 0.3
        # Go in English, OK in French and Spanish.
        if [[ -n ${3:-} ]]; then xdotool key alt+o; else xdotool key alt+g; fi
        id=$(window_titled "T1$1")
        save "$id" "$2"
    fi
    stop "$app"
    app=""
}

shoot "" "$out/startup.png"
shoot 1 "$out/t11.png"
shoot 2 "$out/t12.png"
shoot 3 "$out/t13.png"
shoot 4 "$out/t14.png"
shoot 1 "$out/t11-fr.png" f
shoot 2 "$out/t12-es.png" s
