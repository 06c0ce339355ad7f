#!/usr/bin/env bash
# Two runs of the program at once, as two windows on one desk, proposing the same
# output name (same notice type, same minute). Run A saves a notice and goes on;
# run B's save under that name is refused at once, whatever answer it had ready,
# and B goes on under another name. A's later notices and its tail reach its file
# whole. Once A has finished, the file is an earlier run's like any other.
# Run A reads its script from a pipe, fed line by line.
#   two_windows.sh VEK_REPLAY
set -u
replay=$1
work=$(mktemp -d)
a=""
cleanup() {
    exec 3>&- 2>/dev/null
    [[ -n $a ]] && kill "$a" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1
failed=0
name=T12-202634-97.txt

expect_same() { # what, expected text, actual file
    if ! diff -u <(printf '%s' "$2") "$3"; then
        echo "$1 differs"
        failed=1
    fi
}

# Waits until run A has written the text to its file.
wait_for() {
    for _ in $(seq 300); do
        grep -qF "$1" "$name" 2>/dev/null && return 0
        kill -0 "$a" 2>/dev/null || break
        sleep 0.1
    done
    echo "run A did not write $1"
    exit 1
}

withdrawal() { # reference
    printf '%s\n' "focus trgadmRefID" "type $1" "click Next"
}

mkfifo a.in
"$replay" a.in >a.out 2>a.err &
a=$!
exec 3>a.in
{
    printf '%s\n' "now 2026-03-04 09:07:05" start "click T12NtcFrm" "click MainGo" \
        "focus nAdm" "type XYZ" "click Int_Wdraw" "click Prov2"
    withdrawal A-0001
} >&3
wait_for A-0001

{
    printf '%s\n' "now 2026-03-04 09:07:40" "user clerk8" start "click T12NtcFrm" "click MainGo" \
        "focus nAdm" "type XYZ" "click Int_Wdraw" "click Prov2" "answer yes"
    withdrawal B-0001
    printf '%s\n' "show focus" "type other.txt" "click Finish" "click Exit"
} >b.vks
"$replay" b.vks >b.out 2>&1
expect_same "run B's transcript" 'open Form3 "ZAN Offline Data Capture System"
open Form2 "T12 Terrestrial Transmitting Station (TX) (except FX, LF/MF/VHF/UHF BC and Typical stations)"
beep
box exclamation "Error" "The output file T12-202634-97.txt could not be created: another window of the program is writing it" OK
focus FicheroOut
closed Form2
end
' b.out
grep -qF B-0001 other.txt || { echo "run B's notice is not in other.txt"; failed=1; }

{
    withdrawal A-0002
    printf '%s\n' "click Finish" "click Exit"
} >&3
exec 3>&-
wait "$a"
status=$?
a=""
[[ $status -eq 0 ]] || { echo "run A ended with status $status:"; cat a.err; failed=1; }
printf '%s\r\n' "File captured on 04/03/2026-09:07:05" "Processed by clerk7" "<HEAD>" \
    "t_adm=XYZ" "</HEAD>" \
    "<NOTICE>" "t_notice_type=T12" "t_action=WITHDRAW" "t_fragment=Req_agrt" \
    "t_trg_adm_ref_id=A-0001" "</NOTICE>" \
    "<NOTICE>" "t_notice_type=T12" "t_action=WITHDRAW" "t_fragment=Req_agrt" \
    "t_trg_adm_ref_id=A-0002" "</NOTICE>" \
    "<TAIL>" "t_num_notices = 2" "</TAIL>" "" >a.expected
if ! cmp -s a.expected "$name"; then
    echo "run A's file differs:"
    diff a.expected "$name" | cat -A
    failed=1
fi

# A has finished: the next run is asked about replacing the file, and No keeps it.
cp "$name" a.kept
{
    printf '%s\n' "now 2026-03-04 09:07:50" start "click T12NtcFrm" "click MainGo" \
        "focus nAdm" "type XYZ" "click Int_Wdraw" "click Prov2" "answer no"
    withdrawal C-0001
    printf '%s\n' "close" "click Exit"
} >c.vks
"$replay" c.vks >c.out 2>&1
expect_same "run C's transcript" 'open Form3 "ZAN Offline Data Capture System"
open Form2 "T12 Terrestrial Transmitting Station (TX) (except FX, LF/MF/VHF/UHF BC and Typical stations)"
beep
box question "" "The file T12-202634-97.txt already exists. Do you want to replace it?" No
closed Form2
end
' c.out
cmp -s a.kept "$name" || { echo "run C changed run A's file"; failed=1; }
exit $failed
