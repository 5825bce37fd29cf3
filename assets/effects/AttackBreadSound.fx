# A bread's soft slap, heard five times a second.
0      0  synth 0.08 sine 560/210 ; fade q 0.001 0.08 0.07
0     -3  brush 0.05 C ; lowpass 4000 fade t 0 0.1 0.07
