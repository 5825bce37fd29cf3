# A batch is done: the kitchen timer ticks and rings.
0     -8  woodblock 0.07 C C ; speed 1.4
0.15   0  glock 0.045 gc'gc'g c'6 ; fade t 0 0.9 0.55
0.15  -9  triangle 0.1 C ; fade t 0 0.8 0.6
