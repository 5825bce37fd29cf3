# The yeast tin is shaken.
0      0  shaker 0.11 C !mp!C !f!C !mp!C !f!C !mp!C ; speed 0.85
0    -14  cowbell 0.26 C C C ; highpass 1200 fade t 0 0.8 0.2
