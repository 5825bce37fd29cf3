# Small feet patter.
level -9
0      0  bongo 0.06 C !p!C !mf!C !p!C ; lowpass 1500 speed 1.2 fade t 0 0.3 0.1
