# The whole field: a great sweep, and bells.
0     -8  synth 0.45 pinknoise ; bandpass 3000 0.7q tremolo 14 60 fade h 0.25 0.45 0.2
0     -1  harp 0.04 G,B,DGABdegab ; fade t 0 1.3 0.6
0.46   0  glock 0.09 [Bg]d[gb]5 ; fade t 0 1.1 0.6
0.46  -7  tambourine 0.09 C C C
