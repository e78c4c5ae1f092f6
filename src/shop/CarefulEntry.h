#pragma once
// The counter's safeguards against a clerk's slips: amounts and numbers that
// must be numbers, confirmations where money moves, no silent dead ends. On
// unless the shop turns it off (Options > Careful entry); off, every entry
// follows the original rules exactly (text that is not a number counts as 0).

#include <string_view>

#include "platform/CarefulNumbers.h"

namespace ct {

struct Shop;
class Ui;

inline constexpr std::string_view kCarefulEntrySetting = "careful_entry";

bool CarefulEntry(const Shop& shop);
// The rules amounts and numbers are typed by.
EntryRules EntryRulesOf(const Shop& shop);
void ToggleCarefulEntry(Shop& shop, Ui& ui);

}  // namespace ct
