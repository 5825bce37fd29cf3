# Off we go: a drum roll and the leader's whistle.
0     -4  snare 0.045 !p!CC!mf!CC!f!CC z2 C
0.36   0  synth 0.1 sine 2050:2200 ; tremolo 42 70 fade h 0.01 0.1 0.02
0.52   0  synth 0.36 sine 2100:2300 ; tremolo 42 70 fade h 0.01 0.36 0.1
0.52  -5  kick 0.1 C
