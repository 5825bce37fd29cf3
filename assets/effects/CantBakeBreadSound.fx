# The oven has nothing to give: a hollow knock and a sigh. The game plays it at 1.5.
level -6.5
0      0  lowblock 0.1 C ; speed 0.7
0.06  -5  synth 0.3 pinknoise ; bandpass 850 1.5q fade p 0.03 0.3 0.26
0.08  -4  synth 0.26 triangle 330:185 ; fade h 0.02 0.26 0.15
