# A sugar shell cracks and its splinters fall.
level -4
0      0  synth 0.14 whitenoise ; bandpass 4200 1.2q fade p 0.001 0.14 0.13
0.02  -2  glock 0.035 b^f_b^c=f^G ; fade t 0 0.55 0.35
0.03  -8  tambourine 0.1 C ; speed 1.3
