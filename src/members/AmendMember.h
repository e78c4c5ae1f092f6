#pragma once
// Correcting a member's details, with a before-and-after entry in the
// operations log.

namespace ct {

struct Shop;
class Ui;

// Command 2413 (the fourth large button, the key 4): asks for the member.
void AmendMember(Shop& shop, Ui& ui);

// The key F9: the member shown or found last, without asking. Nothing happens
// while no member has been read.
void AmendCurrentMember(Shop& shop, Ui& ui);

}  // namespace ct
