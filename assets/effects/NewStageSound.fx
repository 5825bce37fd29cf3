# News: a harp sweep and a "ta-da".
0     -3  harp 0.035 DGBdgb ; fade t 0 0.9 0.5
0.22   0  flute 0.08 [Bd]z [dg]6
0.38  -7  triangle 0.1 C ; fade t 0 0.9 0.7
