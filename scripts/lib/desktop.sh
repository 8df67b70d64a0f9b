# shellcheck shell=bash
# Wine and private desktops; source it after common.sh. A desktop is an X server, a window manager and a Wine prefix
# that nobody else uses, so its cursor, focus and clipboard are its own. All of it ends when the script does.

WINE_HOME=$ROOT/build/wine
SCREEN=1920x1200x24

DESKTOP_DISPLAYS=()
DESKTOP_PREFIXES=()
desktop_processes=()

export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d"
export WINEARCH=win64

# Wine takes code page 936 from the locale's name, and the encoding of file names from its contents. Few machines have
# zh_CN.UTF-8, so the C library's own UTF-8 locale is offered under that name, by the `wine` of scripts/lib/bin.
export QVN_LOCALES=$WINE_HOME/locales
mkdir -p "$QVN_LOCALES"
[[ -e $QVN_LOCALES/zh_CN.UTF-8 ]] || ln -sfn /usr/lib/locale/C.utf8 "$QVN_LOCALES/zh_CN.UTF-8"
export QVN_WINE=${QVN_WINE:-$(command -v wine || echo /usr/bin/wine)}
export PATH=$ROOT/scripts/lib/bin:$PATH

# Makes the prefix that all others are copies of.
make_template_prefix() (
    export WINEPREFIX=$WINE_HOME/template
    unset DISPLAY
    local settings=$ROOT/scripts/lib/prefix.reg
    exec {lock}>"$WINE_HOME/template.lock"
    flock "$lock"
    cmp -s "$settings" "$WINEPREFIX/prefix.reg" && return 0
    say "Creating a Wine prefix in build/wine"
    rm -rf "$WINEPREFIX"
    timeout 300 wine wineboot --init >"$WINE_HOME/template.log" 2>&1 || die "Wine failed: see build/wine/template.log"
    iconv -f UTF-8 -t UTF-16 "$settings" >"$WINEPREFIX/drive_c/settings.reg"
    timeout 60 wine reg import 'C:\settings.reg' >>"$WINE_HOME/template.log" 2>&1
    timeout 60 wineserver -w
    cp "$settings" "$WINEPREFIX/prefix.reg"
)

# Sets WINEPREFIX to the first prefix that no running script holds, and holds it.
claim_prefix() {
    local number=0 lock
    make_template_prefix
    while exec {lock}>"$WINE_HOME/$number.lock" && ! flock -n "$lock"; do
        exec {lock}>&-
        number=$((number + 1))
    done
    export WINEPREFIX=$WINE_HOME/$number
    if ! cmp -s "$WINE_HOME/template/prefix.reg" "$WINEPREFIX/prefix.reg"; then
        rm -rf "$WINEPREFIX"
        # The system files are shared as hard links; the registry is the prefix's own.
        cp -al "$WINE_HOME/template" "$WINEPREFIX"
        cp --remove-destination "$WINE_HOME"/template/*.reg "$WINEPREFIX"
    fi
    DESKTOP_PREFIXES+=("$WINEPREFIX")
    trap stop_desktops EXIT
    trap 'exit 130' INT TERM HUP
}

# Starts an X server with a window manager and sets DISPLAY.
start_display() {
    local number pipe=$WINEPREFIX/ready log=$WINEPREFIX/display.log
    rm -f "$pipe"
    mkfifo "$pipe"
    Xvfb -displayfd 3 -screen 0 "$SCREEN" -dpi 96 -nolisten tcp -noreset 3>"$pipe" >"$log" 2>&1 &
    desktop_processes+=($!)
    read -r number <"$pipe" || die "Xvfb failed: see $log"
    export DISPLAY=:$number
    openbox --sm-disable --startup "sh -c 'echo >\"$pipe\"'" >>"$log" 2>&1 &
    desktop_processes+=($!)
    read -r -t 60 <>"$pipe" || die "openbox failed: see $log"
    DESKTOP_DISPLAYS+=("$DISPLAY")
}

# start_desktops COUNT: returns when all are ready, with DISPLAY and WINEPREFIX naming the last. QVN_DPI is
# the system's DPI on them.
start_desktops() {
    local boots=() i
    export TZ=CST-8 # China, in the one form that both Wine and its C library understand.
    for ((i = 0; i < $1; i++)); do
        claim_prefix
        start_display
        # Wine's services stay up between programs, and none of them inherits a caller's output.
        wineserver -p >/dev/null 2>&1
        timeout 120 wine reg add 'HKCU\Control Panel\Desktop' /f /v LogPixels /t REG_DWORD /d "${QVN_DPI:-96}" \
            >/dev/null 2>&1 </dev/null &
        boots+=($!)
    done
    wait "${boots[@]}"
}

stop_desktops() {
    local prefix
    for prefix in "${DESKTOP_PREFIXES[@]}"; do
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
    if ((${#desktop_processes[@]})); then
        kill "${desktop_processes[@]}" 2>/dev/null || true
        wait "${desktop_processes[@]}" 2>/dev/null || true
    fi
}
