#pragma once
// Enrolling members, one after another.

namespace ct {

struct Shop;
class Ui;

// The NEW MEMBER form, checked, the duplicate lists, "Store record?", then the
// record stored and the fee taken; "Next" opens a blank form for the next one.
// Command 2410: the third large button and the key 3.
void NewMember(Shop& shop, Ui& ui);

}  // namespace ct
