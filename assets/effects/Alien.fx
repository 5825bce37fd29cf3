# Something odd: two wavering voices that slide past each other.
level -4
0      0  synth 0.55 sine 420/1250 ; tremolo 15 80 fade h 0.04 0.55 0.25
0     -4  synth 0.55 triangle 1100:520 ; tremolo 11 70 fade h 0.08 0.55 0.3
