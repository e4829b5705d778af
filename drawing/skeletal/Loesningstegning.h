// "Sådan findes navnet" drawn: one step of the worked solution on the
// formula of the compound as the student saw it, skeletal or condensed. The
// step's atoms stand out in colour behind the formula, the numbering step
// writes each chain carbon's number beside it, the side-group step labels
// each group with its locant, and the last step writes the name under the
// formula, each part in the colour of its atoms. One routine for the
// program's window, the page's canvas and the printed sheet's key.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "drawing/canvas/Omfangsmaaler.h"
#include "drawing/common/Geometri.h"
#include "drawing/common/Trinmaerker.h"
#include "drawing/skeletal/Stregtegning.h"

#include "naming/Loesning.h"
#include "state/Formelart.h"
#include "state/Stofpost.h"

namespace vexa::tegning {

/// Draws step `trin` (0-based) of `l`, the worked solution of `genereret`,
/// in `ramme`, on the formula `art`: the condensed formula for
/// `Formelart::Struktur`, the skeletal formula otherwise (with both chosen,
/// the skeletal one shows the chain best where it runs through a branch).
/// `baggrund` is the picture's background; it is the brush afterwards. A
/// step past the last draws the formula alone.
void TegnLoesningstrin(Canvas& canvas, const Geometri& g, const Stofpost& genereret,
                       const Loesning& l, int trin, Ramme ramme, Formelart art = Formelart::Streg,
                       Farve baggrund = farver::Soelv);

/// The worked solution of `genereret` for the picture `TegnLoesningstrin`
/// draws on for `art`: its first step says the parent chain runs through a
/// branch where the chain leaves that picture's main line.
Loesning LoesningPaaTegningen(const Stofpost& genereret, Formelart art);

/// Where the steps of `l` drawn in `ramme` lie: the box of everything any
/// step draws, with a margin of the background, so that a
/// small screen shows the formula and its numbers and not the empty picture
/// around them, and the picture does not move from step to step. Cut to the
/// picture (0, 0)..(BilledBredde, BilledHoejde), which is the whole of it
/// when nothing is drawn. `tekstmaal` measures the texts; nothing is
/// drawn on it.
Omfang Loesningsudsnit(Canvas& tekstmaal, const Geometri& g, const Stofpost& genereret,
                       const Loesning& l, Ramme ramme, Formelart art = Formelart::Streg);

/// The index of `l`'s numbering step (the chain highlighted and each of its
/// carbons numbered), or -1 when it has none.
int Nummereringstrin(const Loesning& l);

} // namespace vexa::tegning
