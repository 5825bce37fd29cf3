# An armful of wheat: a rustle and a tumble of notes.
level -1
0     -5  shaker 0.07 CCC ; speed 0.8
0.04   0  marimba 0.06 GBdBdg2 ; fade t 0 0.75 0.3
