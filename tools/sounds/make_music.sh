#!/usr/bin/env bash
# The calm background loop: twelve bars at 72 beats a minute (40 s) of a soft pad, a plucked
# arpeggio, a bell-like tune and a round bass, in a small room. Everything that rings past
# the last bar (note tails, the room) is folded back onto the first bars, so the file loops
# without a seam.
#
#   tools/sounds/make_music.sh WORK-FOLDER OUT.ogg RMS-DB PEAK-CEILING-DB
set -euo pipefail

WORK=$1
OUT=$2
TARGET_RMS=$3
CEILING=$4
mkdir -p "$WORK"

RATE=44100
SOX=(sox -R -V1)
RAW=(-r "$RATE" -b 32 -e signed-integer)

BPM=72
BEAT=$(awk -v b="$BPM" 'BEGIN { printf "%.6f", 60 / b }')
BARS=12
# Lengths in samples, so that the loop is exactly whole bars long.
LOOP=$(awk -v bpm="$BPM" -v n="$BARS" -v r="$RATE" 'BEGIN { printf "%d", 60 / bpm * 4 * n * r + 0.5 }')
TAIL=$((5 * RATE))
TOTAL=$((LOOP + TAIL))

hz() { awk -v m="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((m - 69) / 12) }'; }
secs() { awk -v b="$BEAT" -v x="$1" 'BEGIN { printf "%.6f", b * x }'; }

# Chords, one per bar: bass note, then four pad notes (MIDI numbers).
CHORDS=(
  "36 60 64 67 71"  # Cmaj7
  "45 57 60 64 67"  # Am7
  "41 53 57 60 64"  # Fmaj7
  "43 55 59 62 69"  # G add9
  "40 52 55 59 62"  # Em7
  "45 57 60 64 67"  # Am7
  "38 53 57 60 62"  # Dm7
  "43 55 59 62 67"  # G
  "41 53 57 60 64"  # Fmaj7
  "40 52 55 59 62"  # Em7
  "38 53 57 60 62"  # Dm7
  "43 55 60 62 67"  # Gsus4
)

# The tune: "bar beat note beats" per note.
TUNE=(
  "0 0 76 2" "0 2 79 1" "0 3 76 1"
  "1 0 72 3" "1 3 74 1"
  "2 0 76 2" "2 2 72 2"
  "3 0 74 3" "3 3 67 1"
  "4 0 71 2" "4 2 74 1" "4 3 79 1"
  "5 0 76 3" "5 3 72 1"
  "6 0 74 2" "6 2 77 1" "6 3 76 1"
  "7 0 74 4"
  "8 0 81 2" "8 2 79 1" "8 3 76 1"
  "9 0 79 2" "9 2 76 2"
  "10 0 77 2" "10 2 76 1" "10 3 74 1"
  "11 0 74 2" "11 2 67 2"
)

# Arpeggio: which pad note (an octave up) each eighth of a bar plays, and how strongly.
ARP_NOTES=(0 1 2 3 1 2 3 2)
ARP_WEIGHTS=(1.0 0.6 0.8 0.6 0.9 0.6 0.8 0.6)

# mix_layer OUT LIST-FILE: every file named in LIST-FILE added together, each at a quarter.
mix_layer() {
  local out=$1 list=$2 args=()
  while read -r f; do args+=(-v 0.25 "$f"); done <"$list"
  "${SOX[@]}" -m "${args[@]}" "${RAW[@]}" "$out"
}

# note OUT START-SECONDS SECONDS "WAVES" "WEIGHTS" EFFECT...: a mono note placed on the time line.
note() {
  local out=$1 start=$2 len=$3 waves=$4 weights=$5 count
  shift 5
  count=$(wc -w <<<"$waves")
  count=$((count / 2))
  # shellcheck disable=SC2086
  "${SOX[@]}" -c "$count" -r "$RATE" -n "${RAW[@]}" "$out" synth "$len" $waves remix "$weights" "$@" pad "$start"
}

: >"$WORK/pad.list"
: >"$WORK/bass.list"
: >"$WORK/arp.list"
: >"$WORK/tune.list"

for bar in $(seq 0 $((BARS - 1))); do
  read -r bass p1 p2 p3 p4 <<<"${CHORDS[$bar]}"
  pads=("$p1" "$p2" "$p3" "$p4")
  start=$(secs $((bar * 4)))

  # Pad: the chord swells in, holds and lets go into the next bar. Two waves a little apart
  # in tune per note give it a slow shimmer.
  waves=""
  weights=""
  i=1
  for p in "${pads[@]}"; do
    f=$(hz "$p")
    waves+="sine $f triangle $(awk -v f="$f" 'BEGIN { printf "%.3f", f * 1.003 }') "
    weights+="${i}v0.16,$((i + 1))v0.09,"
    i=$((i + 2))
  done
  len=$(secs 5.5)
  note "$WORK/pad_$bar.wav" "$start" "$len" "$waves" "${weights%,}" \
    lowpass 1400 fade h "$(secs 1.2)" "$len" "$(secs 2.5)"
  echo "$WORK/pad_$bar.wav" >>"$WORK/pad.list"

  # Bass: a round low note on the first beat, a lighter one on the third.
  f=$(hz "$bass")
  note "$WORK/bass_${bar}a.wav" "$start" "$(secs 2.6)" "sine $f sine $(awk -v f="$f" 'BEGIN { print f * 2 }')" \
    "1v0.8,2v0.12" fade q 0.03 "$(secs 2.6)" "$(secs 1.2)"
  note "$WORK/bass_${bar}b.wav" "$(secs $((bar * 4 + 2)))" "$(secs 2.2)" "sine $f sine $(awk -v f="$f" 'BEGIN { print f * 2 }')" \
    "1v0.5,2v0.08" fade q 0.03 "$(secs 2.2)" "$(secs 1.2)"
  printf '%s\n%s\n' "$WORK/bass_${bar}a.wav" "$WORK/bass_${bar}b.wav" >>"$WORK/bass.list"

  # Arpeggio: plucked eighths climbing through the chord an octave up.
  for e in $(seq 0 7); do
    p=$((pads[ARP_NOTES[e]] + 12))
    w=${ARP_WEIGHTS[$e]}
    note "$WORK/arp_${bar}_$e.wav" "$(secs "$(awk -v b="$bar" -v e="$e" 'BEGIN { print b * 4 + e / 2 }')")" 1.6 \
      "pluck $(hz "$p") sine $(hz "$p")" "1v$(awk -v w="$w" 'BEGIN { print w * 0.5 }'),2v$(awk -v w="$w" 'BEGIN { print w * 0.12 }')" \
      lowpass 2600 fade q 0.005 1.6 1.0
    echo "$WORK/arp_${bar}_$e.wav" >>"$WORK/arp.list"
  done
done

# Tune: soft bell notes that ring a little past their length.
n=0
for step in "${TUNE[@]}"; do
  read -r bar beat midi beats <<<"$step"
  f=$(hz "$midi")
  len=$(secs "$(awk -v b="$beats" 'BEGIN { print b + 1.5 }')")
  note "$WORK/tune_$n.wav" "$(secs $((bar * 4 + beat)))" "$len" \
    "sine $f sine $(awk -v f="$f" 'BEGIN { print f * 2 }') sine $(awk -v f="$f" 'BEGIN { print f * 3 }')" \
    "1v0.7,2v0.18,3v0.05" lowpass 3500 fade q 0.02 "$len" "$(awk -v l="$len" 'BEGIN { print l * 0.8 }')"
  echo "$WORK/tune_$n.wav" >>"$WORK/tune.list"
  n=$((n + 1))
done

for layer in pad bass arp tune; do
  mix_layer "$WORK/$layer.raw.wav" "$WORK/$layer.list"
  # Every layer to the same length (the loop plus room for tails) and a known level.
  "${SOX[@]}" "$WORK/$layer.raw.wav" "${RAW[@]}" "$WORK/$layer.wav" pad 0 "${TAIL}s" trim 0 "${TOTAL}s" gain -n -12
done

# Stereo: the pad and bass in the middle, the arpeggio a little left, the tune a little right;
# then the room.
"${SOX[@]}" -M "$WORK/pad.wav" "$WORK/bass.wav" "$WORK/arp.wav" "$WORK/tune.wav" "${RAW[@]}" "$WORK/dry.wav" \
  remix 1v0.55,2v0.5,3v0.42,4v0.28 1v0.55,2v0.5,3v0.26,4v0.44
"${SOX[@]}" "$WORK/dry.wav" "${RAW[@]}" "$WORK/wet.wav" reverb 45 60 85 60 10 -4 trim 0 "${TOTAL}s"

# Fold what rings past the end back onto the start.
"${SOX[@]}" "$WORK/wet.wav" "${RAW[@]}" "$WORK/body.wav" trim 0 "${LOOP}s"
"${SOX[@]}" "$WORK/wet.wav" "${RAW[@]}" "$WORK/tail.wav" trim "${LOOP}s"
"${SOX[@]}" -m -v 1 "$WORK/body.wav" -v 1 "$WORK/tail.wav" "${RAW[@]}" "$WORK/loop.wav"

# Level: the whole file at the target RMS, unless that would push the peak over the ceiling.
read -r peak rms < <("${SOX[@]}" "$WORK/loop.wav" -n stats 2>&1 | awk '/^Pk lev dB/ { p = $4 } /^RMS lev dB/ { r = $4 } END { print p, r }')
gain=$(awk -v p="$peak" -v r="$rms" -v t="$TARGET_RMS" -v c="$CEILING" 'BEGIN { g = t - r; if (p + g > c) g = c - p; printf "%.2f", g }')
"${SOX[@]}" "$WORK/loop.wav" "${RAW[@]}" "$WORK/final.wav" gain "$gain"
"${SOX[@]}" "$WORK/final.wav" -r "$RATE" -C 3 --comment "Pawvilla background loop" "$OUT"
