#pragma once
// Ending a membership: the record stays in member.dat as deleted and its slot
// is re-used by the next new member.

namespace ct {

struct Shop;
class Ui;


// Asks for the member, refuses one with items on hire, confirms, deletes and logs.
void DeleteMember(Shop& shop, Ui& ui);

}  // namespace ct
