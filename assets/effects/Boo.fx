# A refused tap: the bassoon shakes its head.
level -2
0      0  bassoon 0.06 [_B,E]z [A,_E]3 ; fade t 0 0.38 0.1
