// Which side groups the generator can put on a compound of a class, and so
// which side groups a class choice can bring into a task at all. The options
// dialog enables its side-group boxes from this, so that it never offers a
// kind the generator would not place, nor hides one it would.
#pragma once

namespace vexa {

/// Whether a compound of class `klasse` (0..10 as `Stoftype`, 11 the
/// unsaturated aldehydes and acids) can carry side-group kind `kode` (1..13)
/// on some compound of that class.
bool KlasseKanBaere(int klasse, int kode);

/// Whether the class choice `stofValg` (0..11 a class with every class above
/// it, 17..28 one class alone) can pose a compound that carries kind `kode`.
bool ValgKanBaere(int stofValg, int kode);

} // namespace vexa
