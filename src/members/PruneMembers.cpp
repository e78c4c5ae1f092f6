#include "members/PruneMembers.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/FileIo.h"
#include "core/Conversions.h"
#include "core/FixedText.h"
#include "data/RecordDeletion.h"
#include "records/RecordIndex.h"
#include "records/RecordKinds.h"
#include "data/RecordStore.h"
#include "core/Stamps.h"
#include "members/PruneRule.h"
#include "platform/ProgressReport.h"
#include "platform/Ui.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/ClockTexts.h"

namespace ct {

namespace {

enum class Offer { Kept, Deleted, Stop };

bool MemberFileWritable(Shop& shop, Ui& ui) {
  if (OpenFile(shop.File(RecordKind<MemberRecord>::kFileName), OpenMode::ReadWrite).status) return true;
  ui.Message(RecordKind<MemberRecord>::kNotPresent, "Fatal error");
  return false;
}

// The current member, a candidate: Yes deletes it without more ado (no
// confirmation, log entry or pane line), Cancel stops the walk.
Offer OfferForDeletion(Shop& shop, Ui& ui) {
  const MemberRecord& m = shop.members.current;
  const std::string text = Format("Last used: %s Owed: %.2f", std::string(StampDate(m.lastUsed)).c_str(), m.owed);
  const std::string caption =
      Format("%d Name: %s %s %s", m.number, std::string(TextOf(m.title)).c_str(),
             std::string(TextOf(m.initial)).c_str(), std::string(TextOf(m.surname)).c_str());
  switch (ui.Message(text, caption, MessageButtons::YesNoCancel)) {
    case Reply::Yes: return DeleteCurrentRecord(shop, ui, shop.members) ? Offer::Deleted : Offer::Stop;
    case Reply::No: return Offer::Kept;
    default: return Offer::Stop;
  }
}

}  // namespace

void PruneMembers(Shop& shop, Ui& ui) {
  const std::optional<std::int32_t> asked =
      AskWholeNumber(ui, EntryRulesOf(shop), "Enter the start number:", "1", Signs::None);
  if (!asked || *asked < 1) return;
  const std::int32_t start = *asked;
  TimeStamp(shop);
  const PruneCutOff cutOff = PruneCutOffOf(shop.lastReading);
  const bool omitDebtors =
      ui.Message("Omit those that owe money?", "Prune members", MessageButtons::YesNo) == Reply::Yes;
  if (!MemberFileWritable(shop, ui)) return;

  // Walked by number, not by position: a deletion moves the pair to the front
  // of the index, and the walk goes on with the member that followed it.
  const RecordIndex& index = shop.members.index;
  ProgressReport progress(ui, "Looking through the members", static_cast<long long>(index.pairs.size()));
  for (std::int32_t from = start;;) {
    const std::size_t at = FindEntry(index, from).position;
    if (at >= index.pairs.size()) return;
    progress.Step(static_cast<long long>(at));
    const std::int32_t number = index.pairs[at].number;
    // A read that fails has shown its message.
    if (FindMember(shop, ui, number, false) == 0) return;
    if (IsPruneCandidate(shop.members.current, cutOff, omitDebtors) && OfferForDeletion(shop, ui) == Offer::Stop)
      return;
    if (number == std::numeric_limits<std::int32_t>::max()) return;
    from = number + 1;
  }
}

}  // namespace ct
