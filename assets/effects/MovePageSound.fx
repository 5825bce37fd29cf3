# A page is swept over and settles.
level -2
0      0  synth 0.17 pinknoise ; bandpass 2600 0.8q fade h 0.11 0.17 0.06
0.13  -4  brush 0.05 C ; highpass 700 fade t 0 0.14 0.1
