# The boss is coming: three rounded wails over a drum, within the warning's 3.5 seconds.
level -1
0      0  synth 0.55 triangle 440/784 ; fade h 0.05 0.55 0.06 pad 0 0.45 repeat 2
0.48  -2  synth 0.5 triangle 784:440 ; fade h 0.06 0.5 0.2 pad 0 0.5 repeat 2
0     -4  timpani 0.5 G,,2 G,,2 G,,2 ; fade t 0 3.2 0.6
