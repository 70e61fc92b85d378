# COMMDLG_CHOOSECOLOR through the layer's colour dialog.

# Without custom colours the full part cannot be opened; OK returns a single
# space and the colour chosen.
COMMDLG_CHOOSECOLOR host 0 &colour=255 null
> expect caption "Color"
> expect enabled 719 0
> click 776
> click "OK"
expect result " "
expect &colour 255

# A basic colour chosen: pure blue is the fifth of the fourth row.
COMMDLG_CHOOSECOLOR host 0 &colour=0 ""
> click 796
> click "OK"
expect result " "
expect &colour 16711680

# Cancel gives the empty text and leaves the colour as it was.
COMMDLG_CHOOSECOLOR host 0 &colour=12345 "1\n2\n3"
> click 768
> click "Cancel"
expect result ""
expect &colour 12345

# Custom colours: three given, sixteen returned, the first three as given and
# the rest white; the full part defines a colour by red, green and blue and
# adds it in the slot of the custom colour clicked last.
COMMDLG_CHOOSECOLOR host 0 &colour=0 "255\n65280\n16711680"
> expect enabled 719 1
> click 833
> click "&Define Custom Colors >>"
> expect visible 706 1
> expect text 707 "255"
> expect text 703 "80"
> expect text 704 "240"
> expect text 705 "120"
> focus 706
> keys "{HOME}+{END}16"
> focus 707
> keys "{HOME}+{END}32"
> focus 708
> keys "{HOME}+{END}48"
> expect text 703 "140"
> click "&Add to Custom Colors"
> click "OK"
expect result "255\n3153936\n16711680\n16777215\n16777215\n16777215\n16777215\n16777215\n16777215\n16777215\n16777215\n16777215\n16777215\n16777215\n16777215\n16777215"
expect &colour 3153936

# Hue, saturation and luminosity define a colour too: hue 0, full
# saturation and half luminosity is pure red.
COMMDLG_CHOOSECOLOR host 0 &colour=0 "0"
> click "&Define Custom Colors >>"
> focus 703
> keys "{HOME}+{END}0"
> focus 704
> keys "{HOME}+{END}240"
> focus 705
> keys "{HOME}+{END}120"
> expect text 706 "255"
> expect text 707 "0"
> expect text 708 "0"
> click "OK"
expect &colour 255
