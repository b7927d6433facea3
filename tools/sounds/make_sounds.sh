#!/usr/bin/env bash
# Synthesises every sound of the game with sox: the interface sounds, the cat sounds and the
# background music loop. Run it again after changing a recipe; it rewrites assets/Sounds/.
# Output is repeatable (sox -R), so an unchanged recipe gives the same files.
#
#   tools/sounds/make_sounds.sh [output-folder]
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
OUT=${1:-"$HERE/../../assets/Sounds"}
mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

RATE=44100
SOX=(sox -R -V1)
# Working files keep 32-bit samples so that mixing many quiet notes loses nothing.
RAW=(-r "$RATE" -b 32 -e signed-integer)

# Loudness of every effect: its loudest 50 ms sit at this level, unless that would push the
# peak over the ceiling.
EFFECT_LOUDNESS=-12
MUSIC_RMS=-21
PEAK_CEILING=-3

# tone OUT SECONDS "WAVES" "WEIGHTS" [EFFECT...]
# A mono note from several synth waves mixed by weight ("1v0.6,2v0.3"), then the effects.
tone() {
  local out=$1 secs=$2 waves=$3 weights=$4
  shift 4
  local count
  count=$(tr ' ' '\n' <<<"$waves" | grep -cE '^(sine|square|triangle|sawtooth|trapezium|exp|pluck|noise|whitenoise|pinknoise|brownnoise|tpdfnoise)$')
  # shellcheck disable=SC2086
  "${SOX[@]}" -c "$count" -r "$RATE" -n "${RAW[@]}" "$out" synth "$secs" $waves remix "$weights" highpass 40 "$@"
}

# at IN OUT SECONDS: IN delayed by SECONDS of silence.
at() { "${SOX[@]}" "$1" "${RAW[@]}" "$2" pad "$3"; }

# mix OUT IN... : the inputs added sample by sample, each at a quarter so nothing clips.
mix() {
  local out=$1
  shift
  local args=()
  for f in "$@"; do args+=(-v 0.25 "$f"); done
  if [ $# -eq 1 ]; then
    "${SOX[@]}" "${args[@]}" "${RAW[@]}" "$out"
  else
    "${SOX[@]}" -m "${args[@]}" "${RAW[@]}" "$out"
  fi
}

# Peak (dBFS) and loudest 50 ms (dBFS) of a file, as "PEAK LOUDEST".
levels() {
  "${SOX[@]}" "$1" -t dat -c 1 - | awk -v rate="$RATE" '
    /^;/ { next }
    { x = $2; a = x < 0 ? -x : x; if (a > peak) peak = a
      w += x * x; wn++; if (wn == int(rate * 0.05)) { if (w / wn > wmax) wmax = w / wn; w = 0; wn = 0 } }
    END { if (wn > 0 && w / wn > wmax) wmax = w / wn
          printf "%.3f %.3f\n", 20 * log(peak) / log(10), 10 * log(wmax) / log(10) }'
}

# finish_effect IN NAME: the silent end cut off, levelled to the effect loudness, 16-bit mono WAV.
finish_effect() {
  local in=$1 name=$2 peak loud gain
  "${SOX[@]}" "$in" "${RAW[@]}" "$WORK/cut.wav" reverse silence 1 0.002 -70d reverse
  "${SOX[@]}" "$WORK/cut.wav" "${RAW[@]}" "$WORK/trimmed.wav" fade q 0 -0 0.01
  in=$WORK/trimmed.wav
  read -r peak loud < <(levels "$in")
  gain=$(awk -v p="$peak" -v l="$loud" -v t="$EFFECT_LOUDNESS" -v c="$PEAK_CEILING" \
    'BEGIN { g = t - l; if (p + g > c) g = c - p; printf "%.2f", g }')
  "${SOX[@]}" "$in" -r "$RATE" -b 16 -c 1 "$OUT/$name.wav" gain "$gain"
}

# A soft bell: a few partials dying away, fast at first and then slowly.
bell() {
  local out=$1 secs=$2 f=$3
  tone "$out" "$secs" "sine $f sine $(awk -v f="$f" 'BEGIN{print f*2}') sine $(awk -v f="$f" 'BEGIN{print f*3.01}')" \
    "1v0.7,2v0.22,3v0.08" fade q 0.004 "$secs" "$(awk -v s="$secs" 'BEGIN{print s*0.97}')" fade l 0 "$secs" "$secs"
}

echo "== interface sounds"

# click: a short rounded pop that drops in pitch.
tone "$WORK/click.wav" 0.05 "sine 1500:650 sine 3000:1300" "1v0.85,2v0.15" \
  fade q 0.002 0.05 0.046 lowpass 5000
finish_effect "$WORK/click.wav" click

# click2: a lower, woody tap for secondary buttons.
tone "$WORK/click2.wav" 0.07 "triangle 820:430 sine 1640:860" "1v0.7,2v0.3" \
  fade q 0.002 0.07 0.064 lowpass 3000
finish_effect "$WORK/click2.wav" click2

# wheel_tick: a tiny dry tick, short enough to repeat quickly as the wheel slows.
tone "$WORK/tick_tone.wav" 0.025 "sine 2600:1800" "1v1" fade q 0.001 0.025 0.022
tone "$WORK/tick_noise.wav" 0.012 "whitenoise" "1v1" highpass 2500 lowpass 7000 fade q 0.001 0.012 0.010
mix "$WORK/tick.wav" "$WORK/tick_tone.wav" "$WORK/tick_noise.wav"
finish_effect "$WORK/tick.wav" wheel_tick

# purchase: two rising bell notes.
bell "$WORK/buy1.wav" 0.55 784
bell "$WORK/buy2_dry.wav" 0.7 1175
at "$WORK/buy2_dry.wav" "$WORK/buy2.wav" 0.09
mix "$WORK/buy_dry.wav" "$WORK/buy1.wav" "$WORK/buy2.wav"
"${SOX[@]}" "$WORK/buy_dry.wav" "${RAW[@]}" "$WORK/buy.wav" pad 0 0.4 reverb 30 50 40 lowpass 6000
finish_effect "$WORK/buy.wav" purchase

# coins: a handful of small bright pings, as if coins land in a pile.
coin_files=()
i=0
for step in "0.00 2637" "0.07 3136" "0.13 2794" "0.21 3520" "0.27 2960"; do
  read -r t f <<<"$step"
  bell "$WORK/coin_$i.wav" 0.28 "$f"
  at "$WORK/coin_$i.wav" "$WORK/coin_at_$i.wav" "$t"
  coin_files+=("$WORK/coin_at_$i.wav")
  i=$((i + 1))
done
mix "$WORK/coins_dry.wav" "${coin_files[@]}"
"${SOX[@]}" "$WORK/coins_dry.wav" "${RAW[@]}" "$WORK/coins.wav" pad 0 0.3 reverb 25 60 30 lowpass 7500
finish_effect "$WORK/coins.wav" coins

# unlock: the latch clicks, then a rising chime.
tone "$WORK/latch_a.wav" 0.03 "sine 1200:500 brownnoise" "1v0.7,2v0.3" fade q 0.001 0.03 0.027 lowpass 2500
tone "$WORK/latch_b.wav" 0.04 "sine 900:380 brownnoise" "1v0.7,2v0.3" fade q 0.001 0.04 0.036 lowpass 2200
at "$WORK/latch_b.wav" "$WORK/latch_b_at.wav" 0.06
bell "$WORK/unlock_c1.wav" 0.5 1047
bell "$WORK/unlock_c2.wav" 0.5 1319
bell "$WORK/unlock_c3.wav" 0.8 1568
at "$WORK/unlock_c1.wav" "$WORK/unlock_c1_at.wav" 0.14
at "$WORK/unlock_c2.wav" "$WORK/unlock_c2_at.wav" 0.22
at "$WORK/unlock_c3.wav" "$WORK/unlock_c3_at.wav" 0.30
mix "$WORK/unlock_dry.wav" "$WORK/latch_a.wav" "$WORK/latch_b_at.wav" \
  "$WORK/unlock_c1_at.wav" "$WORK/unlock_c2_at.wav" "$WORK/unlock_c3_at.wav"
"${SOX[@]}" "$WORK/unlock_dry.wav" "${RAW[@]}" "$WORK/unlock.wav" pad 0 0.4 reverb 30 50 40 lowpass 6500
finish_effect "$WORK/unlock.wav" unlock

# minigame_win: a happy arpeggio up to a held major chord.
win_files=()
i=0
for step in "0.00 523.25 0.6" "0.11 659.26 0.6" "0.22 783.99 0.7" "0.33 1046.5 1.3" "0.33 1318.5 1.3" "0.33 1568.0 1.3"; do
  read -r t f len <<<"$step"
  bell "$WORK/win_$i.wav" "$len" "$f"
  at "$WORK/win_$i.wav" "$WORK/win_at_$i.wav" "$t"
  win_files+=("$WORK/win_at_$i.wav")
  i=$((i + 1))
done
mix "$WORK/win_dry.wav" "${win_files[@]}"
"${SOX[@]}" "$WORK/win_dry.wav" "${RAW[@]}" "$WORK/win.wav" pad 0 0.6 reverb 40 50 60 lowpass 6000
finish_effect "$WORK/win.wav" minigame_win

echo "== cat sounds"

# crossfade OUT FIRST SECOND SECONDS: SECOND starts SECONDS into FIRST; both files fade over
# the overlap themselves, so the join has no click.
crossfade() {
  at "$3" "$WORK/xfade_second.wav" "$4"
  mix "$1" "$2" "$WORK/xfade_second.wav"
}

# A cat voice: a buzzy source under two soft formants, lowpassed so it never gets shrill.
# cat_voice OUT SECONDS SWEEP [EFFECT...]
cat_voice() {
  local out=$1 secs=$2 sweep=$3
  shift 3
  tone "$out" "$secs" "sawtooth $sweep triangle $sweep" "1v0.45,2v0.55" \
    equalizer 700 1.2q +6 equalizer 1800 1.5q +4 lowpass 2800 lowpass 3500 "$@"
}

# cat_arrival: a rolling "mrrp" that rises, then a small upward chirp.
cat_voice "$WORK/mrr.wav" 0.17 "330:470" tremolo 32 70 fade q 0.02 0.17 0.03
cat_voice "$WORK/rp.wav" 0.2 "470:660" fade q 0.03 0.2 0.12
crossfade "$WORK/arrival_dry.wav" "$WORK/mrr.wav" "$WORK/rp.wav" 0.14
"${SOX[@]}" "$WORK/arrival_dry.wav" "${RAW[@]}" "$WORK/arrival.wav" pad 0 0.3 reverb 20 60 25
finish_effect "$WORK/arrival.wav" cat_arrival

# cat_leaving: a soft falling "mew" that trails away.
cat_voice "$WORK/mew_a.wav" 0.13 "560:700" fade q 0.04 0.13 0.03
cat_voice "$WORK/mew_b.wav" 0.42 "700:360" tremolo 6 15 fade q 0.03 0.42 0.3
crossfade "$WORK/leaving_dry.wav" "$WORK/mew_a.wav" "$WORK/mew_b.wav" 0.10
"${SOX[@]}" "$WORK/leaving_dry.wav" "${RAW[@]}" "$WORK/leaving.wav" pad 0 0.35 reverb 25 60 30
finish_effect "$WORK/leaving.wav" cat_leaving

# actor_revealed: a startled "mrrow?" that jumps up, with a little sparkle as the disguise falls.
cat_voice "$WORK/startle_a.wav" 0.08 "420:520" fade q 0.01 0.08 0.02
cat_voice "$WORK/startle_b.wav" 0.22 "620:980" fade q 0.02 0.22 0.1
crossfade "$WORK/startle_dry.wav" "$WORK/startle_a.wav" "$WORK/startle_b.wav" 0.06
bell "$WORK/sparkle_a.wav" 0.35 2093
bell "$WORK/sparkle_b.wav" 0.4 2637
at "$WORK/sparkle_a.wav" "$WORK/sparkle_a_at.wav" 0.12
at "$WORK/sparkle_b.wav" "$WORK/sparkle_b_at.wav" 0.19
mix "$WORK/revealed_dry.wav" "$WORK/startle_dry.wav" "$WORK/sparkle_a_at.wav" "$WORK/sparkle_b_at.wav"
"${SOX[@]}" "$WORK/revealed_dry.wav" "${RAW[@]}" "$WORK/revealed.wav" pad 0 0.3 reverb 20 60 25
finish_effect "$WORK/revealed.wav" actor_revealed

# purr: a soft low rumble that swells and settles, as a content cat breathes out.
tone "$WORK/purr_in.wav" 0.45 "brownnoise sine 52" "1v0.7,2v0.3" lowpass 420 tremolo 24 85 fade q 0.12 0.45 0.1
tone "$WORK/purr_out.wav" 0.55 "brownnoise sine 48" "1v0.7,2v0.3" lowpass 380 tremolo 22 85 fade q 0.08 0.55 0.3
crossfade "$WORK/purr_dry.wav" "$WORK/purr_in.wav" "$WORK/purr_out.wav" 0.38
finish_effect "$WORK/purr_dry.wav" purr

# star_fill_1..5: one bright ping per star, each a step higher, so a full row climbs a scale.
i=1
for f in 1047 1175 1319 1568 2093; do
  bell "$WORK/star_$i.wav" 0.4 "$f"
  "${SOX[@]}" "$WORK/star_$i.wav" "${RAW[@]}" "$WORK/star_wet_$i.wav" pad 0 0.2 reverb 20 50 30 lowpass 7000
  finish_effect "$WORK/star_wet_$i.wav" "star_fill_$i"
  i=$((i + 1))
done

echo "== music"
"$HERE/make_music.sh" "$WORK/music" "$OUT/music.ogg" "$MUSIC_RMS" "$PEAK_CEILING"

echo "== levels"
"$HERE/measure.sh" "$OUT"/*.wav "$OUT"/*.ogg
