# A refused tap: the bassoon shakes its head.
level -2
0      0  bassoon 0.055 [_B,E]2z [A,_E]4 ; fade t 0 0.44 0.1
