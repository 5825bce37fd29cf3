# The tongs tap the baking tray.
level -2
0      0  cowbell 0.1 C ; speed 2.1
0     -3  chimes 0.2 c'2 ; highpass 800 fade p 0 0.5 0.45
