#!/usr/bin/env bash
# Prints length, peak, whole-file RMS and loudest 50 ms RMS (all dBFS) of sound files, one
# line each: the figures the generator is tuned by.
set -euo pipefail
for f in "$@"; do
  len=$(sox --i -D "$f")
  rate=$(sox --i -r "$f")
  # Average the channels, then window the squares; one pass over the samples as text.
  sox "$f" -t dat -c 1 - 2>/dev/null | awk -v rate="$rate" -v len="$len" -v name="$(basename "$f")" '
    /^;/ { next }
    {
      x = $2; a = x < 0 ? -x : x
      if (a > peak) peak = a
      sum += x * x; n++
      w += x * x; wn++
      if (wn == int(rate * 0.05)) { if (w / wn > wmax) wmax = w / wn; w = 0; wn = 0 }
    }
    END {
      if (wn > 0 && w / wn > wmax) wmax = w / wn
      printf "%-22s %7.3f s  peak %6.2f dB  rms %6.2f dB  loudest %6.2f dB\n", name, len,
        (peak > 0 ? 20 * log(peak) / log(10) : -999),
        (sum > 0 ? 10 * log(sum / n) / log(10) : -999),
        (wmax > 0 ? 10 * log(wmax) / log(10) : -999)
    }'
done
