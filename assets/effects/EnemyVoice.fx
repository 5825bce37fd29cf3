# A puffed-up bread speaks: a pompous mumble.
level -4
0      0  bassoon 0.065 G, _B, ^F, ; tremolo 30 45 fade t 0 0.3 0.08
0     -7  mutedtrumpet 0.065 G, _B, ^F, ; lowpass 1800 fade t 0 0.3 0.08
