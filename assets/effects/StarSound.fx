# A star glints on a finished count.
level -2
0      0  glock 0.04 g[c'e']6 ; tremolo 16 40 fade t 0 0.55 0.4
0     -9  sleighbells 0.1 C ; highpass 4000 fade t 0 0.35 0.25
