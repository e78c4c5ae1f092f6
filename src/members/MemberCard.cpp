/*
 * Prints one member's barcode card on a label sheet that may already be partly used. The lookup
 * makes the chosen member current, and the card's texts are read from that record. The clerk then
 * confirms the starting label, and only a successful print notes the label as used and adds the
 * pane lines.
 */
#include "members/MemberCard.h"

#include <optional>
#include <string>
#include <vector>

#include "barcode/Code128.h"
#include "core/Conversions.h"
#include "core/FixedText.h"
#include "data/RecordLookup.h"
#include "platform/PromptDialog.h"
#include "platform/Ui.h"
#include "shop/LabelSheetSettings.h"
#include "shop/ShopNameSetting.h"
#include "shop/Shop.h"

namespace ct {

void PrintMemberCard(Shop& shop, Ui& ui) {
  // The member read last is offered as the answer, or 1 while none has been read.
  const std::string current = shop.members.current.number > 0 ? Format("%d", shop.members.current.number) : "1";
  if (AskForRecord(shop, ui, shop.members, "Member card for member number:", false, current) <= 0) return;
  const MemberRecord& member = shop.members.current;
  const int perSheet = LabelSheetOf(shop).LabelsPerSheet();
  const std::optional<std::string> answer =
      PromptDialog(ui, Format("First free label (1-%d):", perSheet), Format("%d", FirstFreeLabel(shop)));
  if (!answer) return;
  const int first = ParseDecimal(*answer);
  // With 24 labels to a sheet, 1 and 24 are taken, 0 and 25 refused.
  if (first < 1 || first > perSheet) {
    ui.Message(Format("First free label: 1 to %d", perSheet), "Problem");
    return;
  }

  const std::string number = Format("%d", member.number);
  std::optional<BarPattern> bars = Code128(number);
  // A number without a bar pattern ends the command silently, before a label is spent.
  if (!bars) return;
  Label card;
  if (const std::string shopName = shop.settings.Get(kShopNameSetting); !shopName.empty()) card.above.push_back(shopName);
  card.above.push_back(Format("%s %s %s", std::string(TextOf(member.title)).c_str(),
                              std::string(TextOf(member.initial)).c_str(), std::string(TextOf(member.surname)).c_str()));
  card.bars = std::move(*bars);
  card.below.push_back(number);
  if (!PrintLabels(ui, kMemberCardDocument, LabelSheetOf(shop), first, {card})) return;
  NoteLabelsUsed(shop, ui, first, 1);
  shop.pane.AppendLine(Format("Member card printed: %d", member.number));
  shop.pane.AppendLine("  ");
}

}  // namespace ct
