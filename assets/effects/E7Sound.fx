# A cork pops. It may play twice in a row, so it is very short.
level -2
0      0  synth 0.09 sine 260/980 ; fade q 0.002 0.09 0.06
0     -8  synth 0.02 pinknoise ; bandpass 1600 2q fade t 0.001 0.02 0.018
0.01  -9  bongo 0.05 C ; speed 1.4 fade t 0 0.11 0.08
