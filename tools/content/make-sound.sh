#!/usr/bin/env bash
# Makes one MP3 of the content build from its text source:
#   make-sound.sh abc SCORE.abc OUT.mp3    a score: abc2midi, then fluidsynth with the General MIDI bank
#   make-sound.sh sfx RECIPE.sfx OUT.mp3   an effect recipe: each line is a sox effect chain on silence
# Effects are brought to one peak below full scale, the densest turned down to a ceiling of loudness; tunes to
# one loudness well under the effects, so that one tune is as loud as the next. A recipe with a "%%loop" line
# is an ambience, a bed that loops under a scene: folded on its loop like a tune and levelled 6 dB under the
# tunes. Nothing clips.
set -euo pipefail

kind="$1"
source="$2"
out="$3"
bank="${MQ_SOUND_BANK:-/usr/share/sounds/sf3/FluidR3Mono_GM.sf3}"
rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Bytes of a file as decimal numbers, one a line: bytes FILE OFFSET COUNT.
bytes() { od -An -tu1 -v -j "$2" -N "$3" "$1" | tr -s ' ' '\n' | sed '/^$/d'; }

# Writes bytes (decimal numbers) into a file at an offset: poke FILE OFFSET BYTE...
poke() {
    local file="$1" at="$2" text="" b
    shift 2
    for b in "$@"; do text+=$(printf '\\0%03o' "$b"); done
    printf '%b' "$text" | dd of="$file" bs=1 seek="$at" conv=notrunc status=none
}

# Lengthens the encoder's delay and padding that the encoder's tag in an MP3's first frame records (two
# 12-bit numbers), and writes the tag's checksum (CRC-16, reflected 0x8005, over the frame up to it) anew.
lengthen_gaps() {
    local file="$1" more_delay="$2" more_padding="$3" tag delay padding crc b
    tag=$(grep -obUa 'LAME' "$file" | head -n1 | cut -d: -f1)
    if [ -z "$tag" ] || [ "$tag" -ge 512 ]; then
        echo "$file: no encoder tag" >&2
        exit 1
    fi
    mapfile -t gap < <(bytes "$file" $((tag + 21)) 3)
    delay=$(((gap[0] << 4 | gap[1] >> 4) + more_delay))
    padding=$((((gap[1] & 15) << 8 | gap[2]) + more_padding))
    if [ "$delay" -ge 4096 ] || [ "$padding" -ge 4096 ]; then
        echo "$file: the gaps do not fit the tag" >&2
        exit 1
    fi
    poke "$file" $((tag + 21)) $((delay >> 4)) $(((delay & 15) << 4 | padding >> 8)) $((padding & 255))
    crc=0
    while read -r b; do
        crc=$((crc ^ b))
        for _ in 1 2 3 4 5 6 7 8; do
            if ((crc & 1)); then crc=$((crc >> 1 ^ 0xA001)); else crc=$((crc >> 1)); fi
        done
    done < <(bytes "$file" 0 $((tag + 34)))
    poke "$file" $((tag + 34)) $((crc >> 8)) $((crc & 255))
}

# A line "%%loop SECONDS" in a source makes it a loop of that length; in a score, it cuts the loop on the bar.
loop=$(sed -n 's/^%%loop[[:space:]]\+\([0-9.]\+\).*/\1/p' "$source" | head -n1)

# Folds a render's tail into its loop: every further loop's length of it is laid over the first, as it sounds
# when the loop goes round (in floating point, so that the sum cannot clip before it is levelled).
fold() {
    local raw="$1" total start
    total=$(soxi -D "$raw")
    sox "$raw" -e floating-point "$work/mixed.wav" trim 0 "$loop"
    start="$loop"
    while awk -v s="$start" -v t="$total" 'BEGIN { exit !(s < t) }'; do
        sox "$raw" -e floating-point "$work/part.wav" trim "$start"
        sox -m -v 1 "$work/mixed.wav" -v 1 "$work/part.wav" "$work/sum.wav"
        sox "$work/sum.wav" "$work/mixed.wav" trim 0 "$loop"
        start=$(awk -v s="$start" -v l="$loop" 'BEGIN { print s + l }')
    done
}

case "$kind" in
abc)
    abc2midi "$source" -o "$work/tune.mid" -silent >/dev/null
    fluidsynth -ni -q -g 0.6 -r "$rate" -F "$work/raw.wav" "$bank" "$work/tune.mid" >/dev/null 2>&1
    ;;
sfx)
    parts=()
    n=0
    while IFS= read -r line || [ -n "$line" ]; do
        line="${line%%#*}"
        [ -z "${line// /}" ] && continue
        [[ "$line" == %%* ]] && continue
        n=$((n + 1))
        # shellcheck disable=SC2086 # the recipe's words are sox effect arguments, passed without a shell
        sox -n -r "$rate" -c 1 -b 16 "$work/part$n.wav" $line
        parts+=("$work/part$n.wav")
    done <"$source"
    [ "$n" -gt 0 ] || { echo "$source: an empty recipe" >&2; exit 1; }
    if [ "$n" -eq 1 ]; then cp "${parts[0]}" "$work/raw.wav"; else sox -m "${parts[@]}" "$work/raw.wav"; fi
    ;;
*)
    echo "make-sound.sh: unknown kind '$kind'" >&2
    exit 2
    ;;
esac
if [ -n "$loop" ]; then fold "$work/raw.wav"; else cp "$work/raw.wav" "$work/mixed.wav"; fi

if [ "$kind" = abc ] || [ -n "$loop" ]; then
    # A tune's loudness is its RMS through the ear's weighting (a gentle cut below 38 Hz, a lift of 4 dB above
    # 1.7 kHz), measured with headroom so the filters cannot clip; it is brought to -23 dB, well under the
    # effects, and an ambience to -29 dB, under the music; neither peaks above -6 dBFS.
    target=-23
    [ "$kind" = abc ] || target=-29
    level=$(sox "$work/mixed.wav" -n gain -10 highpass 38 0.5q treble 4 1681 0.7071q stats 2>&1 |
        awk '/^RMS lev dB/ { print $4 + 10 }')
    top=$(sox "$work/mixed.wav" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    gain=$(awk -v target="$target" -v level="$level" -v top="$top" \
        'BEGIN { g = target - level; if (top + g > -6) g = -6 - top; printf "%.2f", g }')
    sox "$work/mixed.wav" -r "$rate" -c 2 -b 16 -e signed-integer "$work/final.wav" gain "$gain"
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
    sox "$work/peaked.wav" -r "$rate" -c 2 -b 16 -e signed-integer "$work/final.wav" gain "$gain"
fi
if [ -n "$loop" ]; then
    # A loop's two ends meet in the player, not in the file. An encoder that sees silence before the first
    # sample and after the last rings at both ends, and the seam ticks; so it is given a little of the loop's
    # end before its start and of its start after its end, and the encoder's delay and padding in the file's
    # header are lengthened by as much, so that a gapless decoder cuts them off again.
    frames=$(soxi -s "$work/final.wav")
    lead=1152
    [ "$frames" -gt "$lead" ] || lead=$((frames / 2))
    sox "$work/final.wav" "$work/end.wav" trim "$((frames - lead))s"
    sox "$work/final.wav" "$work/start.wav" trim 0 "${lead}s"
    sox "$work/end.wav" "$work/final.wav" "$work/start.wav" "$work/around.wav"
    lame --quiet -b 128 --noreplaygain "$work/around.wav" "$out.tmp"
    lengthen_gaps "$out.tmp" "$lead" "$lead"
else
    lame --quiet -b 128 --noreplaygain "$work/final.wav" "$out.tmp"
fi
mv "$out.tmp" "$out"
