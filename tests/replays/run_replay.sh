#!/bin/sh
# Plays a replay through the game binary and checks its trace.
#
#   run_replay.sh GAME SCENE REPLAY EXPECT
#
# EXPECT holds extended regular expressions, one a line ('#' lines and blank lines are
# skipped). Each must match a whole trace line, frame number left off, and they must match
# in the order given. Any "error" line in the trace fails the run.
set -u
game=$1 scene=$2 replay=$3 expect=$4

trace=$(SDL_VIDEODRIVER=dummy "$game" --headless --scene "$scene" --seed 1 --replay "$replay" --trace) || {
    echo "the game stopped with status $?" >&2
    exit 1
}

printf '%s\n' "$trace" | awk -v expect="$expect" '
    BEGIN {
        while ((getline line < expect) > 0)
            if (line !~ /^[ \t]*(#|$)/) wanted[++count] = line
        next_wanted = 1
    }
    {
        sub(/^[0-9]+ /, "")
        if ($1 == "error") { print "trace has an error: " $0 > "/dev/stderr"; failed = 1 }
        if (next_wanted <= count && $0 ~ ("^" wanted[next_wanted] "$")) next_wanted++
    }
    END {
        if (next_wanted <= count) {
            print "not in the trace (after the lines before it): " wanted[next_wanted] > "/dev/stderr"
            failed = 1
        }
        if (!failed) print count " expected lines found in order"
        exit failed
    }'
