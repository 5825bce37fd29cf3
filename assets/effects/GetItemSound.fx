# Something is picked up: a quick twinkle, light enough to come in dozens.
level -4
0      0  celesta 0.05 dgb2 ; fade t 0 0.38 0.24
0    -12  shaker 0.05 C
