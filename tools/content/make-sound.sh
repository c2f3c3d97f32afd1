#!/usr/bin/env bash
# Makes one MP3 of the content build from its text source:
#   make-sound.sh abc SCORE.abc OUT.mp3    a score: abc2midi, then fluidsynth with the General MIDI bank
#   make-sound.sh sfx RECIPE.sfx OUT.mp3   an effect recipe: each line is a sox effect chain on silence
# Effects are brought to one peak below full scale, the densest turned down to a ceiling of loudness; tunes to
# one loudness well under the effects, so that one tune is as loud as the next. Nothing clips.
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

if [ "$kind" = abc ]; then
    # A tune's loudness is its RMS through the ear's weighting (a gentle cut below 38 Hz, a lift of 4 dB above
    # 1.7 kHz), measured with headroom so the filters cannot clip; it is brought to -23 dB, well under the
    # effects, and no tune peaks above -6 dBFS.
    level=$(sox "$work/mixed.wav" -n gain -10 highpass 38 0.5q treble 4 1681 0.7071q stats 2>&1 |
        awk '/^RMS lev dB/ { print $4 + 10 }')
    top=$(sox "$work/mixed.wav" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    gain=$(awk -v level="$level" -v top="$top" 'BEGIN { g = -23 - level; if (top + g > -6) g = -6 - top; printf "%.2f", g }')
    sox "$work/mixed.wav" -r "$rate" -c 2 "$work/final.wav" gain "$gain"
else
    # An effect peaks at -3 dBFS, unless that makes it louder than -12.5 dB over its loudest 0.4 s (the same
    # weighted RMS, the whole of a shorter effect): a dense one, a held tone or hiss, is turned down to that.
    sox "$work/mixed.wav" "$work/peaked.wav" gain -n -3
    length=$(soxi -D "$work/peaked.wav")
    loudest=-200
    start=0
    while :; do
        window=$(sox "$work/peaked.wav" -n trim "$start" 0.4 gain -10 highpass 38 0.5q treble 4 1681 0.7071q stats 2>&1 |
            awk '/^RMS lev dB/ { print $4 + 10 }')
        loudest=$(awk -v a="$loudest" -v b="${window:--200}" 'BEGIN { print (b > a ? b : a) }')
        start=$(awk -v s="$start" 'BEGIN { print s + 0.1 }')
        awk -v s="$start" -v l="$length" 'BEGIN { exit !(s + 0.4 <= l + 0.05) }' || break
    done
    gain=$(awk -v loudest="$loudest" 'BEGIN { g = -12.5 - loudest; printf "%.2f", (g < 0 ? g : 0) }')
    sox "$work/peaked.wav" -r "$rate" -c 2 "$work/final.wav" gain "$gain"
fi
lame --quiet -b 128 --noreplaygain "$work/final.wav" "$out.tmp"
mv "$out.tmp" "$out"
