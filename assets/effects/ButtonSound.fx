# A tap: one round wooden note with a bubble in it.
level -3
0      0  marimba 0.06 g ; fade t 0 0.16 0.12
0     -7  synth 0.05 sine 520/1050 ; fade h 0.004 0.05 0.04
