#pragma once
// The alphabetical member and film lists, on screen and in print: each builds
// its alphabetical file ("m2.dat" or "f2.dat") for the letters chosen, then
// shows or prints it entry by entry.

#include "records/FilmRecord.h"
#include "records/MemberRecord.h"

namespace ct {

struct Shop;
class Ui;

template <class Record>
void ShowAlphabeticalList(Shop& shop, Ui& ui);
template <class Record>
void PrintAlphabeticalList(Shop& shop, Ui& ui);

extern template void ShowAlphabeticalList<MemberRecord>(Shop&, Ui&);
extern template void ShowAlphabeticalList<FilmRecord>(Shop&, Ui&);
extern template void PrintAlphabeticalList<MemberRecord>(Shop&, Ui&);
extern template void PrintAlphabeticalList<FilmRecord>(Shop&, Ui&);

}  // namespace ct
