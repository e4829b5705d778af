// The overview windows' pictures as the recording canvas saw them, one call a
// line: the side-group window's left (259 x 313) and right (355 x 313)
// pictures and the functional-group window's picture (625 x 379), each
// prepared and drawn for the option set in its name. Taken from the drawing
// as the windows showed it; a change here is a change of the pictures.
#pragma once

#include <string_view>

namespace vexa::tegning::optagelse {

// Start options: Brom, Chlor, Iod, Methyl.
inline constexpr std::string_view VenstreStart = R"(
font Arial 22
brush 192 192 192
pen 0 0 0 2
rect 0 0 259 313
move 0 0
text 50 10 22 Br
move 77 21
line 77 21 105 21
text 155 10 22 : Brom
move 0 30
text 50 40 22 Cl
move 77 51
line 77 51 105 51
text 155 40 22 : Chlor
move 0 60
pen 0 0 0 2
move 65 74
line 65 74 65 88
move 62 74
line 62 74 69 74
move 62 87
line 62 87 69 87
pen 0 0 0 2
move 71 70
move 76 81
line 76 81 105 81
text 155 70 22 : Iod
move 0 90
text 40 100 22 CH
font Arial 18
text 62 110 18 3
font Arial 22
move 73 111
line 73 111 105 111
text 155 102 22 : Methyl
move 0 122
)";

// Start options: nothing on the right.
inline constexpr std::string_view HoejreStart = R"(
font Arial 22
brush 192 192 192
pen 0 0 0 2
rect 0 0 355 313
move 0 0
)";

// Every side group allowed.
inline constexpr std::string_view VenstreAlle = R"(
font Arial 22
brush 192 192 192
pen 0 0 0 2
rect 0 0 259 313
move 0 0
text 50 10 22 Br
move 77 21
line 77 21 105 21
text 155 10 22 : Brom
move 0 30
text 50 40 22 Cl
move 77 51
line 77 51 105 51
text 155 40 22 : Chlor
move 0 60
pen 0 0 0 2
move 65 74
line 65 74 65 88
move 62 74
line 62 74 69 74
move 62 87
line 62 87 69 87
pen 0 0 0 2
move 71 70
move 76 81
line 76 81 105 81
text 155 70 22 : Iod
move 0 90
text 40 100 22 NO
font Arial 18
text 62 110 18 2
font Arial 22
move 73 111
line 73 111 105 111
text 155 102 22 : Nitro
move 0 122
text 40 132 22 NH
font Arial 18
text 62 142 18 2
font Arial 22
move 73 143
line 73 143 105 143
text 155 134 22 : Amino
move 0 154
text 40 164 22 CH
font Arial 18
text 62 174 18 3
font Arial 22
move 73 175
line 73 175 105 175
text 155 166 22 : Methyl
move 0 186
text 15 196 22 CH
font Arial 18
text 37 206 18 3
font Arial 22
move 48 207
line 48 207 66 207
text 68 197 22 CH
font Arial 18
text 90 207 18 2
font Arial 22
move 101 208
line 101 208 140 208
text 155 199 22 : Ethyl
move 0 219
text 15 229 22 CH
font Arial 18
text 37 239 18 3
font Arial 22
move 48 240
line 48 240 66 240
text 68 230 22 CH
font Arial 18
text 90 240 18  
font Arial 22
move 101 241
line 101 241 140 241
text 155 232 22 : Isopropyl
move 75 252
line 75 252 75 262
text 68 264 22 CH
font Arial 18
text 90 274 18 3
font Arial 22
move 101 275
)";

// Every side group allowed.
inline constexpr std::string_view HoejreAlle = R"(
font Arial 22
brush 192 192 192
pen 0 0 0 2
rect 0 0 355 313
move 0 0
text 45 10 22 CH
font Arial 18
text 67 20 18 3
font Arial 22
move 78 21
line 78 21 96 21
text 98 11 22 CH
font Arial 18
text 120 21 18 2
font Arial 22
move 131 22
line 131 22 149 22
text 151 12 22 CH
font Arial 18
text 173 22 18 2
font Arial 22
move 184 23
line 184 23 220 23
text 250 14 22 : Propyl
move 0 34
text 15 44 22 CH
font Arial 18
text 37 54 18 3
font Arial 22
move 48 55
line 48 55 66 55
text 68 45 22 CH
font Arial 18
text 90 55 18 2
font Arial 22
move 101 56
line 101 56 119 56
text 121 46 22 CH
font Arial 18
text 143 56 18 2
font Arial 22
move 154 57
line 154 57 172 57
text 174 47 22 CH
font Arial 18
text 196 57 18 2
font Arial 22
move 207 58
line 207 58 240 58
text 250 49 22 : Butyl
move 0 69
text 45 79 22 CH
font Arial 18
text 67 89 18 3
font Arial 22
move 78 90
line 78 90 96 90
text 98 80 22 CH
font Arial 18
text 120 90 18  
font Arial 22
move 131 91
line 131 91 149 91
text 151 81 22 CH
font Arial 18
text 173 91 18 2
font Arial 22
move 184 92
line 184 92 220 92
text 250 83 22 : Isobutyl
move 105 103
line 105 103 105 113
text 98 114 22 CH
font Arial 18
text 120 124 18 3
font Arial 22
move 131 125
move 0 126
text 45 165 22 CH
font Arial 18
text 67 175 18 3
font Arial 22
move 78 176
line 78 176 96 176
text 98 166 22 CH
font Arial 18
text 120 176 18 2
font Arial 22
move 131 177
line 131 177 149 177
text 151 167 22 CH
font Arial 18
text 173 177 18  
font Arial 22
move 184 178
line 184 178 220 178
text 250 169 22 : Sec-butyl
move 158 167
line 158 167 158 157
text 151 135 22 CH
font Arial 18
text 173 145 18 3
font Arial 22
move 184 146
move 0 176
text 102 231 22 CH
font Arial 18
text 124 241 18 3
font Arial 22
move 135 242
line 135 242 153 242
text 155 233 22 C
move 169 242
line 169 242 220 242
text 250 233 22 : Tert-butyl
move 162 231
line 162 231 162 221
text 155 199 22 CH
font Arial 18
text 177 209 18 3
font Arial 22
move 188 210
move 162 255
line 162 255 162 265
text 155 267 22 CH
font Arial 18
text 177 277 18 3
font Arial 22
move 188 278
)";

// Chlor, Ethyl and Amino.
inline constexpr std::string_view VenstreUdvalg = R"(
font Arial 22
brush 192 192 192
pen 0 0 0 2
rect 0 0 259 313
move 0 0
text 50 10 22 Cl
move 77 21
line 77 21 105 21
text 155 10 22 : Chlor
move 0 30
text 40 40 22 NH
font Arial 18
text 62 50 18 2
font Arial 22
move 73 51
line 73 51 105 51
text 155 42 22 : Amino
move 0 62
text 15 72 22 CH
font Arial 18
text 37 82 18 3
font Arial 22
move 48 83
line 48 83 66 83
text 68 73 22 CH
font Arial 18
text 90 83 18 2
font Arial 22
move 101 84
line 101 84 140 84
text 155 75 22 : Ethyl
move 0 95
)";

// Propyl, Sec-butyl and Tert-butyl.
inline constexpr std::string_view HoejreUdvalg = R"(
font Arial 22
brush 192 192 192
pen 0 0 0 2
rect 0 0 355 313
move 0 0
text 45 10 22 CH
font Arial 18
text 67 20 18 3
font Arial 22
move 78 21
line 78 21 96 21
text 98 11 22 CH
font Arial 18
text 120 21 18 2
font Arial 22
move 131 22
line 131 22 149 22
text 151 12 22 CH
font Arial 18
text 173 22 18 2
font Arial 22
move 184 23
line 184 23 220 23
text 250 14 22 : Propyl
move 0 34
text 45 73 22 CH
font Arial 18
text 67 83 18 3
font Arial 22
move 78 84
line 78 84 96 84
text 98 74 22 CH
font Arial 18
text 120 84 18 2
font Arial 22
move 131 85
line 131 85 149 85
text 151 75 22 CH
font Arial 18
text 173 85 18  
font Arial 22
move 184 86
line 184 86 220 86
text 250 77 22 : Sec-butyl
move 158 75
line 158 75 158 65
text 151 43 22 CH
font Arial 18
text 173 53 18 3
font Arial 22
move 184 54
move 0 84
text 102 139 22 CH
font Arial 18
text 124 149 18 3
font Arial 22
move 135 150
line 135 150 153 150
text 155 141 22 C
move 169 150
line 169 150 220 150
text 250 141 22 : Tert-butyl
move 162 139
line 162 139 162 129
text 155 107 22 CH
font Arial 18
text 177 117 18 3
font Arial 22
move 188 118
move 162 163
line 162 163 162 173
text 155 175 22 CH
font Arial 18
text 177 185 18 3
font Arial 22
move 188 186
)";

// Every class.
inline constexpr std::string_view Funktionelle11 = R"(
font Arial 22
brush 192 192 192
pen 0 0 0 2
rect 0 0 625 379
move 0 0
move 0 5
text 15 5 22 Ingen funktionel gruppe
text 250 5 22 Alkan
text 520 5 22 -an
move 0 30
move 25 35
line 25 35 37 39
move 25 46
line 25 46 37 42
text 40 30 22 C
move 57 42
line 57 42 69 42
move 57 39
line 57 39 69 39
text 72 30 22 C
move 89 39
line 89 39 101 35
move 89 42
line 89 42 101 46
move 25 66
line 25 66 37 66
text 40 55 22 C
move 57 66
line 57 66 69 66
move 57 63
line 57 63 69 63
move 57 69
line 57 69 69 69
text 72 55 22 C
move 89 66
line 89 66 101 66
text 250 30 22 Alken
text 250 55 22 Alkyn
text 520 30 22 -en
text 520 55 22 -yn
move 0 80
move 63 75
line 63 75 80 105
line 80 105 46 105
line 46 105 63 75
text 250 80 22 Cycloalkan
text 449 80 22 cyclo--  --an
move 0 105
move 100 121
line 100 121 110 104
line 110 104 130 104
line 130 104 140 121
line 140 121 130 138
line 130 138 110 138
line 110 138 100 121
ellipse 105 107 135 136
text 250 110 22 Benzenforbindelse
text 520 110 22 -benzen
move 0 135
move 25 165
line 25 165 37 169
move 25 176
line 25 176 37 172
text 40 160 22 C
text 40 135 22 OH
move 47 162
line 47 162 47 155
move 57 171
line 57 171 69 171
text 250 160 22 Alkohol
text 560 160 22 -ol
move 0 185
move 25 196
line 25 196 37 196
text 40 185 22 CHO
text 250 185 22 Aldehyd
text 560 185 22 -al
move 0 210
move 25 239
line 25 239 37 239
text 40 228 22 C
text 40 203 22 O
move 45 230
line 45 230 45 223
move 49 230
line 49 230 49 223
move 57 239
line 57 239 69 239
text 250 228 22 Keton
text 560 228 22 -on
move 0 253
move 25 264
line 25 264 37 264
text 40 253 22 COOH
text 250 253 22 Karboxylsyre
text 560 253 22 -syre
move 0 278
move 25 289
line 25 289 37 289
text 40 278 22 O
move 57 289
line 57 289 69 289
text 250 278 22 Ether
text 520 278 22 -ether
move 0 303
move 25 308
line 25 308 37 312
move 25 319
line 25 319 37 315
text 40 303 22 N
move 57 314
line 57 314 69 314
text 250 303 22 Amin
text 520 303 22 -amin
move 0 328
move 25 357
line 25 357 37 357
text 40 346 22 C
text 40 321 22 O
move 45 348
line 45 348 45 341
move 49 348
line 49 348 49 341
move 57 357
line 57 357 69 357
text 72 346 22 O
move 89 357
line 89 357 101 357
text 250 346 22 Ester
text 520 346 22 -ester
)";

// Only unsaturated aldehydes and acids.
inline constexpr std::string_view Funktionelle28 = R"(
font Arial 22
brush 192 192 192
pen 0 0 0 2
rect 0 0 625 379
move 0 0
move 0 5
move 25 10
line 25 10 37 14
move 25 21
line 25 21 37 17
text 40 5 22 C
move 57 17
line 57 17 69 17
move 57 14
line 57 14 69 14
text 72 5 22 C
move 89 14
line 89 14 101 10
move 89 17
line 89 17 101 21
move 25 41
line 25 41 37 41
text 40 30 22 C
move 57 41
line 57 41 69 41
move 57 38
line 57 38 69 38
move 57 44
line 57 44 69 44
text 72 30 22 C
move 89 41
line 89 41 101 41
text 250 5 22 Alken
text 250 30 22 Alkyn
text 520 5 22 -en
text 520 30 22 -yn
move 0 55
move 25 66
line 25 66 37 66
text 40 55 22 CHO
text 250 55 22 Aldehyd
text 560 55 22 -al
move 0 80
move 25 91
line 25 91 37 91
text 40 80 22 COOH
text 250 80 22 Karboxylsyre
text 560 80 22 -syre
move 0 105
)";

// Only esters: the carbonyl block first.
inline constexpr std::string_view Funktionelle27 = R"(
font Arial 22
brush 192 192 192
pen 0 0 0 2
rect 0 0 625 379
move 0 0
move 0 5
move 25 34
line 25 34 37 34
text 40 23 22 C
text 40 -2 22 O
move 45 25
line 45 25 45 18
move 49 25
line 49 25 49 18
move 57 34
line 57 34 69 34
text 72 23 22 O
move 89 34
line 89 34 101 34
text 250 23 22 Ester
text 520 23 22 -ester
)";

} // namespace vexa::tegning::optagelse
