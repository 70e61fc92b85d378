# COMMDLG_CHOOSEFONT through the layer's font dialog. Controls: 1136 the
# families, 1137 the styles, 1138 the size box, 1139 the sizes, 1140 the
# colours, 1040 strike-out, 1041 underline.

# The caller's face, style, size and effects are shown; a weight of 600
# (Semibold) comes back as not bold; strike-out and a colour are returned.
COMMDLG_CHOOSEFONT host 0 "Liberation Sans" &bold=0 &italic=0 &underline=1 &strike=0 &size=10 &colour=0
> expect caption "Font"
> expect selected 1136 "Liberation Sans"
> expect selected 1137 "Regular"
> expect text 1138 "10"
> expect selected 1139 "10"
> expect checked 1041 1
> expect selected 1140 "Black"
> choose 1137 "Semibold"
> check 1040
> uncheck 1041
> choose 1140 "Red"
> click "OK"
expect result "Liberation Sans"
expect &bold 0
expect &italic 0
expect &underline 0
expect &strike 1
expect &size 10
expect &colour 255

# Bold italic at another size: bold is 1 exactly for weight 700.
COMMDLG_CHOOSEFONT host 0 "Liberation Sans" &bold=0 &italic=0 &underline=0 &strike=0 &size=10 &colour=255
> expect selected 1140 "Red"
> choose 1137 "Bold Italic"
> choose 1139 "14"
> expect text 1138 "14"
> click "OK"
expect &bold 1
expect &italic 1
expect &size 14

# Sizes typed in points keep their whole points; bold comes in as bold.
COMMDLG_CHOOSEFONT host 0 "MS Sans Serif" &bold=1 &italic=0 &underline=0 &strike=0 &size=72 &colour=0
> expect selected 1136 "MS Sans Serif"
> expect selected 1137 "Bold"
> expect text 1138 "72"
> focus 1138
> keys "{HOME}+{END}9.5~"
expect result "MS Sans Serif"
expect &bold 1
expect &size 9

# Cancel: the empty text, every variable as it was.
COMMDLG_CHOOSEFONT host 0 "Liberation Sans" &bold=0 &italic=1 &underline=0 &strike=1 &size=12 &colour=128
> choose 1137 "Bold"
> click "Cancel"
expect result ""
expect &bold 0
expect &italic 1
expect &strike 1
expect &size 12
expect &colour 128

# A size that is not a number, and no family at all, are refused.
COMMDLG_CHOOSEFONT host 0 "No Such Family" &bold=0 &italic=0 &underline=0 &strike=0 &size=10 &colour=0
> expect selected 1136 none
> click "OK"
> expect message "Font" "There is no font with that name.\nChoose a font from the list of fonts."
> click "OK"
> choose 1136 "Liberation Serif"
> focus 1138
> keys "{HOME}+{END}abc"
> click "OK"
> expect message "Font" "Size must be a number."
> click "OK"
> keys "{HOME}+{END}11~"
expect result "Liberation Serif"
expect &size 11
