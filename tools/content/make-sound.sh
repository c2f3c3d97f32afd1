#!/usr/bin/env bash
# Makes one MP3 of the content build from its text source:
#   make-sound.sh abc SCORE.abc OUT.mp3    a score: abc2midi, then fluidsynth with the General MIDI bank
#   make-sound.sh sfx RECIPE.sfx OUT.mp3   an effect recipe: each line is a sox effect chain on silence
# Every sound is brought to one loudness below full scale, so tunes sit under the effects and nothing clips.
set -euo pipefail

kind="$1"
source="$2"
out="$3"
bank="${MQ_SOUND_BANK:-/usr/share/sounds/sf3/FluidR3Mono_GM.sf3}"
rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case "$kind" in
abc)
    # Tunes peak at -6 dBFS, so effects (at -3) stand above them.
    peak=-6
    abc2midi "$source" -o "$work/tune.mid" -silent >/dev/null
    fluidsynth -ni -q -g 0.6 -r "$rate" -F "$work/raw.wav" "$bank" "$work/tune.mid" >/dev/null 2>&1
    # A line "%%loop BARS-SECONDS" in the score cuts the loop on the bar and folds the tail into its start.
    loop=$(sed -n 's/^%%loop[[:space:]]\+\([0-9.]\+\).*/\1/p' "$source" | head -n1)
    if [ -n "$loop" ]; then
        sox "$work/raw.wav" "$work/body.wav" trim 0 "$loop"
        sox "$work/raw.wav" "$work/tail.wav" trim "$loop"
        sox -m "$work/body.wav" "$work/tail.wav" "$work/folded.wav"
        sox "$work/folded.wav" "$work/mixed.wav" trim 0 "$loop"
    else
        cp "$work/raw.wav" "$work/mixed.wav"
    fi
    ;;
sfx)
    peak=-3
    parts=()
    n=0
    while IFS= read -r line || [ -n "$line" ]; do
        line="${line%%#*}"
        [ -z "${line// /}" ] && continue
        n=$((n + 1))
        # shellcheck disable=SC2086 # the recipe's words are sox effect arguments, passed without a shell
        sox -n -r "$rate" -c 1 -b 16 "$work/part$n.wav" $line
        parts+=("$work/part$n.wav")
    done <"$source"
    [ "$n" -gt 0 ] || { echo "$source: an empty recipe" >&2; exit 1; }
    if [ "$n" -eq 1 ]; then cp "${parts[0]}" "$work/mixed.wav"; else sox -m "${parts[@]}" "$work/mixed.wav"; fi
    ;;
*)
    echo "make-sound.sh: unknown kind '$kind'" >&2
    exit 2
    ;;
esac

sox "$work/mixed.wav" -r "$rate" -c 2 "$work/final.wav" gain -n "$peak"
lame --quiet -b 128 --noreplaygain "$work/final.wav" "$out.tmp"
mv "$out.tmp" "$out"
