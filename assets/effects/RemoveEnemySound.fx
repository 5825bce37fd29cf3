# An enemy bursts into a puff and a twinkle.
level -2
0      0  synth 0.07 sine 880/240 ; fade q 0.001 0.07 0.05
0     -3  synth 0.22 pinknoise ; bandpass 2200 0.7q fade p 0.003 0.22 0.21
0.06  -4  xylophone 0.045 ae' ; fade t 0 0.3 0.2
