# Breads are lost, or swell in the story: a doughy squish and a puff of flour.
level -4
0      0  synth 0.2 triangle 640:170 ; tremolo 38 70 lowpass 1400 fade q 0.004 0.2 0.14
0.02  -4  synth 0.26 pinknoise ; bandpass 1300 0.9q fade p 0.02 0.26 0.22
