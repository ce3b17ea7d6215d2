#!/usr/bin/env bash
# Generates the game's sound clips with SoX into assets/sounds/ (mono Ogg Vorbis, 22050 Hz).
# Run from anywhere: tools/make_sounds.sh. Needs sox (tools/setup.sh installs it).
# -R makes the noise generators and the Ogg stream numbers repeatable, so every run writes
# the same files.
set -euo pipefail

out="$(cd "$(dirname "$0")/.." && pwd)/assets/sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

rate=22050
# Layers start 12 dB below full scale and are kept as floating-point files, so loud steps
# never clip; each clip is normalised at the end.
float=(-e floating-point -b 32)

# tone FILE SECONDS SYNTH-ARGS... [-- EFFECTS...]: one generated layer in the work folder.
tone() {
  local file="$1" seconds="$2"
  shift 2
  local synth=() effects=()
  while (($#)) && [[ "$1" != "--" ]]; do synth+=("$1"); shift; done
  (($#)) && shift
  effects=("$@")
  sox -R -n -r "$rate" -c 1 "${float[@]}" "$work/$file.wav" synth "$seconds" "${synth[@]}" gain -12 "${effects[@]}"
}

# at FILE SECONDS LAYER: LAYER delayed by SECONDS, as FILE.
at() { sox "$work/$3.wav" "$work/$1.wav" pad "$2"; }

# [level=DB] mix NAME LAYERS... [-- EFFECTS...]: mixes layers and writes assets/sounds/NAME.ogg
# with its peak at DB (-3 unless given). Every source plays at the one sound volume, so the
# clips' own levels set the balance: ambiences sit well below the effects.
mix() {
  local name="$1"
  shift
  local inputs=() effects=()
  while (($#)) && [[ "$1" != "--" ]]; do inputs+=("$work/$1.wav"); shift; done
  (($#)) && shift
  effects=("$@")
  if ((${#inputs[@]} > 1)); then
    sox -m "${inputs[@]}" "${float[@]}" "$work/$name.mix.wav" "${effects[@]}"
  else
    sox "${inputs[0]}" "${float[@]}" "$work/$name.mix.wav" "${effects[@]}"
  fi
  sox -R "$work/$name.mix.wav" -C 2 "$out/$name.ogg" norm "${level:--3}"
}

# --- Ambiences: 8 s loops. Every slow modulation has a period dividing 8 s, so the loop is seamless.

# City: low traffic rumble, cars swelling past, a faint electrical hum of the street.
tone rumble 8 brownnoise -- lowpass 260 gain -2
tone traffic 8 pinknoise -- bandpass 700 500 tremolo 0.25 70 gain -6
tone passing 8 pinknoise -- bandpass 1800 900 tremolo 0.125 90 gain -12
tone hum 8 sine 120 -- tremolo 0.5 30 gain -30
level=-19 mix AmbientCity rumble traffic passing hum

# Forest: wind in the leaves and birds calling.
tone wind 8 pinknoise -- highpass 300 lowpass 2500 tremolo 0.125 60 gain -10
tone leaves 8 whitenoise -- highpass 3000 tremolo 0.5 80 gain -30
tone tweet 0.07 sine 3400:4600 -- fade q 0.01 0.07 0.03 gain -6
tone warble 0.16 sine 2600:1900 -- tremolo 30 60 fade q 0.02 0.16 0.06 gain -8
at b1 0.6 tweet; at b2 0.72 tweet; at b3 0.84 tweet
at b4 2.9 warble; at b5 3.15 warble
at b6 5.2 tweet; at b7 5.32 tweet
at b8 6.7 warble
level=-9 mix AmbientForest wind leaves b1 b2 b3 b4 b5 b6 b7 b8

# --- Death music: a sad falling minor line over a low drone, about 4.5 s, not looping.
note() { tone "$1" "$2" pluck "$3" -- fade q 0.01 "$2" 0.25; }
note n1 0.5 %7; note n2 0.5 %5; note n3 0.5 %3; note n4 0.6 %2; note n5 1.6 %0
sox "$work/n1.wav" "$work/n2.wav" "$work/n3.wav" "$work/n4.wav" "$work/n5.wav" "$work/melody.wav"
tone drone 3.7 sine %-24 sine %-17 -- remix - fade q 0.6 3.7 1.4 gain -9
mix MusicDeath melody drone -- reverb 40 pad 0 0.4 fade q 0 4.1 0.5

# --- The athlete's impacts.
tone fallThud 0.55 sine 75:32 -- fade l 0.004 0.55 0.5
tone fallBody 0.3 brownnoise -- lowpass 500 fade l 0.002 0.3 0.27 gain 2
mix ImpactFall fallThud fallBody

tone hitThud 0.22 sine 190:95 -- fade l 0.003 0.22 0.2
tone hitSlap 0.08 pinknoise -- lowpass 2500 fade l 0.001 0.08 0.07 gain -2
mix ImpactHit hitThud hitSlap

# Sloppy landing: two scuffs of the feet and a stumbling thud.
tone scuff 0.13 pinknoise -- bandpass 1400 1000 fade h 0.03 0.13 0.09
at scuff2 0.16 scuff
tone stumble 0.25 sine 130:70 -- fade l 0.003 0.25 0.22 gain -3
at stumble2 0.3 stumble
mix SloppyLanding scuff scuff2 stumble2

# Spawn: a rising shimmer.
tone shimmer 0.75 sine 420:1700 -- tremolo 16 60 fade h 0.05 0.75 0.35
tone sparkle 0.75 sine 840:3400 -- tremolo 22 80 fade h 0.1 0.75 0.4 gain -9
mix Spawn shimmer sparkle -- echo 0.8 0.7 60 0.3

# Eight footsteps: a soft heel thump with a little grit, each a bit different.
thumps=(95 110 88 120 102 92 115 105)
grit=(900 1200 800 1400 1000 850 1300 1100)
for i in 0 1 2 3 4 5 6 7; do
  n=$((i + 1))
  tone "heel$n" 0.11 sine "${thumps[$i]}:$((thumps[$i] / 2))" -- fade l 0.002 0.11 0.1 gain -4
  tone "grit$n" 0.09 brownnoise -- lowpass "${grit[$i]}" fade l 0.003 0.09 0.08
  mix "Step$n" "heel$n" "grit$n"
done

# Swish of a jump or flip: a short rising and falling band of air.
tone swishLow 0.32 pinknoise -- bandpass 900 700 fade h 0.16 0.32 0.16
tone swishHigh 0.26 pinknoise -- bandpass 2400 1400 fade h 0.1 0.26 0.16 gain -4
at swishHigh2 0.05 swishHigh
mix Swish swishLow swishHigh2

# Slow motion in: the world's sound winding down; out: winding back up.
tone windDown 0.9 sawtooth 640:110 -- lowpass 1800 fade q 0.02 0.9 0.3
tone windDownSub 0.9 sine 320:55 -- fade q 0.02 0.9 0.3 gain -4
mix SloMoIn windDown windDownSub -- reverb 30
tone windUp 0.9 sawtooth 110:640 -- lowpass 1800 fade q 0.3 0.9 0.15
tone windUpSub 0.9 sine 55:320 -- fade q 0.3 0.9 0.15 gain -4
mix SloMoOut windUp windUpSub -- reverb 30

# Water splash: a burst of spray, then bubbles.
tone spray 0.6 whitenoise -- highpass 900 lowpass 7000 fade l 0.004 0.6 0.55
tone plunge 0.3 brownnoise -- lowpass 400 fade l 0.003 0.3 0.27 gain -2
tone bubble 0.05 sine 450:950 -- fade q 0.005 0.05 0.03 gain -10
at bubble1 0.18 bubble; at bubble2 0.29 bubble; at bubble3 0.37 bubble; at bubble4 0.5 bubble
mix WaterSplash spray plunge bubble1 bubble2 bubble3 bubble4

# Multi-flip: a quick rising arpeggio.
tone arp1 0.25 pluck %15 -- fade q 0 0.25 0.2
tone arp2 0.25 pluck %19 -- fade q 0 0.25 0.2
tone arp3 0.45 pluck %22 -- fade q 0 0.45 0.35
at arp2b 0.07 arp2; at arp3b 0.14 arp3
mix MultiFlip arp1 arp2b arp3b -- reverb 25

# Success scratch: a record scratched forth and back, then a bright two-note chime.
tone scratchFore 0.11 sawtooth 180:950 -- bandpass 1200 1600 fade q 0.01 0.11 0.02
tone scratchBack 0.13 sawtooth 950:160 -- bandpass 1200 1600 fade q 0.01 0.13 0.04
sox "$work/scratchFore.wav" "$work/scratchBack.wav" "$work/scratchFore.wav" "$work/scratch.wav"
tone chime1 0.5 pluck %10 -- fade q 0 0.5 0.4
tone chime2 0.6 pluck %15 -- fade q 0 0.6 0.45
at chime1b 0.38 chime1; at chime2b 0.5 chime2
mix ScratchSuccess scratch chime1b chime2b

# Boom: a crack, a deep blast and a long rumbling tail.
tone crack 0.06 whitenoise -- highpass 1500 fade l 0 0.06 0.05 gain -4
tone blast 1.6 brownnoise -- lowpass 300 fade l 0.005 1.6 1.5 gain 3
tone sub 1.2 sine 55:28 -- fade l 0.005 1.2 1.1
mix Boom crack blast sub -- overdrive 6

ls -l "$out"
