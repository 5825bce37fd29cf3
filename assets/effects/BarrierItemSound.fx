# A glassy bubble closes round the swarm.
0      0  vibes 0.05 d[ae'][a^c'e']10 ; tremolo 11 55 fade t 0 0.9 0.5
0     -8  synth 0.4 sine 700/2100 ; phaser 0.7 0.7 3 0.6 2 -s fade h 0.2 0.4 0.18
