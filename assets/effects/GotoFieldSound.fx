# The party sets off to the first hop of ミルチェ's tune.
level -3
0      0  trumpet 0.1 A,D F2 A4
0     -3  glock 0.1 Ad f2 a4 ; fade t 0 1.2 0.5
0     -6  snare 0.05 C z C C C z3 C
