// Command 1065: the items on hire of a member asked for by number.

#include "lists/TransactionData.h"

#include "lists/CurrentItemsList.h"

#include <optional>
#include <string>

#include "core/Conversions.h"
#include "records/RecordIndex.h"
#include "data/RecordStore.h"
#include "platform/PromptDialog.h"
#include "shop/Shop.h"

namespace ct {

void TransactionData(Shop& shop, Ui& ui) {
  const std::optional<std::string> answer = PromptDialog(ui, "Member number:", "");
  if (!answer) return;
  // By number only: a lookup of 0 would start a name search instead.
  const std::int32_t number = ParseDecimal(*answer);
  if (!IsLiveNumber(number)) return;
  if (FindMember(shop, ui, number, false) == 0) return;
  if (shop.members.current.transactionOpen == 0) return;
  ShowCurrentItems(shop, ui);
}

}  // namespace ct
