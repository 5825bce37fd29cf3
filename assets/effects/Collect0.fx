# A few ears of wheat: a snip and a pluck.
level -2
0     -4  synth 0.09 whitenoise ; bandpass 3400 1q fade h 0.05 0.09 0.03
0.06   0  pizzicato 0.07 dg ; fade t 0 0.4 0.2
