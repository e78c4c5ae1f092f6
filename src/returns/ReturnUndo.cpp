/*
 * Keeps the latest return as before and after copies in the shop's settings, and takes it back on
 * request during the same day. BeginReturnUndo must run before the return changes the shop's
 * figures and KeepReturnUndo after it, with the caller adding the member and film records in
 * between. UndoLastReturn loads that state, checks that the records still match their after
 * copies, asks the clerk, and stores the before copies. A newly kept return overwrites the
 * previous one, so there is a single step of undo.
 */
#include "returns/ReturnUndo.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "data/ConfigFile.h"
#include "data/OperationsLog.h"
#include "data/RecordStore.h"
#include "platform/Ui.h"
#include "records/RecordIndex.h"
#include "returns/SettlementValues.h"
#include "shop/ClockTexts.h"
#include "shop/Shop.h"
#include "shop/SettingChange.h"

namespace ct {
namespace {

constexpr std::string_view kCaption = "Undo last return";
// The keys of the kept state.
constexpr std::string_view kDayKey = "undo_return_day";
constexpr std::string_view kMemberKey = "undo_return_member";
constexpr std::string_view kFilmsKey = "undo_return_films";
constexpr std::string_view kFiguresKey = "undo_return_figures";

// Two lower-case digits per byte, high half first, so 63 becomes "3f"; Bytes reads exactly this
// form.
std::string Hex(const void* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    // Read as unsigned, since a negative char would give a negative index into the digits.
    const auto byte = static_cast<const unsigned char*>(bytes)[i];
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

// Strict inverse of Hex: an odd length or a character outside 0-9 and a-f, capitals included,
// gives nothing. Empty text is valid and gives no bytes, so callers must check the size
// themselves.
std::optional<std::string> Bytes(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  const auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = value(hex[i]), low = value(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

// The two copies stand end to end without a separator; LoadState splits them by the record's size.
template <class Record>
std::string RecordPair(const Record& before, const Record& after) {
  return Hex(&before, sizeof before) + Hex(&after, sizeof after);
}

std::string DayText(const ClockReading& at) { return Format("%04d-%02d-%02d", at.year, at.month, at.day); }

// The takings are written as their bit patterns, 1.0 as 1065353216, so they come back exactly and
// can be compared bit for bit in the undo. LoadState reads the figures by position, so the order
// here and there must stay the same.
std::string Figures(const ReturnUndoState& s) {
  std::string text = Format("%u %u %d %d", std::bit_cast<std::uint32_t>(s.takingsBefore),
                            std::bit_cast<std::uint32_t>(s.takingsAfter), s.returnsBefore, s.returnsAfter);
  for (std::int32_t film : s.recentBefore) text += Format(" %d", film);
  for (std::int32_t film : s.recentAfter) text += Format(" %d", film);
  return text;
}

std::optional<ReturnUndoState> LoadState(const Shop& shop) {
  ReturnUndoState state;
  const std::optional<std::string> member = Bytes(shop.settings.Get(kMemberKey));
  const std::optional<std::string> films = Bytes(shop.settings.Get(kFilmsKey));
  // The member must be exactly one pair and the films a whole number of pairs. State kept under
  // another record size normally fails here instead of being copied into the wrong fields.
  if (!member || member->size() != 2 * sizeof(MemberRecord) || !films || films->size() % (2 * sizeof(FilmRecord)))
    return std::nullopt;
  std::memcpy(&state.memberBefore, member->data(), sizeof(MemberRecord));
  std::memcpy(&state.memberAfter, member->data() + sizeof(MemberRecord), sizeof(MemberRecord));
  for (std::size_t at = 0; at < films->size(); at += 2 * sizeof(FilmRecord)) {
    FilmRecord before, after;
    std::memcpy(&before, films->data() + at, sizeof before);
    std::memcpy(&after, films->data() + at + sizeof before, sizeof after);
    state.filmsBefore.push_back(before);
    state.filmsAfter.push_back(after);
  }
  const std::string figures = shop.settings.Get(kFiguresKey);
  const char* next = figures.c_str();
  // Reads one number and moves on past it. In "12 -3" the first call stops at the blank and the
  // second skips it and reads -3; when no digits are left, the pointer does not move and the read
  // fails.
  const auto number = [&next](long long& value) {
    char* end = nullptr;
    value = std::strtoll(next, &end, 10);
    const bool read = end != next;
    next = end;
    return read;
  };
  // Wide enough for the unsigned bit patterns, which can exceed a signed 32-bit number. Four
  // figures come first, then the recent list before and the list after.
  long long values[4 + 2 * ConfigBlock::kRecentItems];
  for (long long& value : values)
    if (!number(value)) return std::nullopt;
  state.takingsBefore = std::bit_cast<float>(static_cast<std::uint32_t>(values[0]));
  state.takingsAfter = std::bit_cast<float>(static_cast<std::uint32_t>(values[1]));
  state.returnsBefore = static_cast<std::int32_t>(values[2]);
  state.returnsAfter = static_cast<std::int32_t>(values[3]);
  for (int i = 0; i < ConfigBlock::kRecentItems; ++i) {
    state.recentBefore[i] = static_cast<std::int32_t>(values[4 + i]);
    state.recentAfter[i] = static_cast<std::int32_t>(values[4 + ConfigBlock::kRecentItems + i]);
  }
  return state;
}

}  // namespace

// The keys are cleared together so that no part of an old return stays behind.
void ForgetReturnUndo(Shop& shop) {
  for (std::string_view key : {kDayKey, kMemberKey, kFilmsKey, kFiguresKey}) shop.settings.Set(key, "");
}

namespace {

// Compares the raw bytes, so a difference anywhere in the record counts as a change, even one that
// no screen would show.
template <class Record>
bool Same(const Record& a, const Record& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void Refuse(Ui& ui, const std::string& why) {
  ui.Message(why, std::string(kCaption), MessageButtons::Ok, MessageIcon::Warning);
}

// The member and the films as the return left them, each looked up; a record
// changed since is refused with its message.
bool AsTheReturnLeftThem(Shop& shop, Ui& ui, const ReturnUndoState& state) {
  const std::int32_t memberNumber = state.memberAfter.number;
  // The order matters: the current record is compared only once the lookup has succeeded, as until
  // then it may belong to another member. The films below follow the same pattern.
  if (!FindEntry(shop.members.index, memberNumber).found || FindMember(shop, ui, memberNumber, false) == 0 ||
      !Same(shop.members.current, state.memberAfter)) {
    Refuse(ui, Format("Member %d has changed since the return, so it cannot be undone.", memberNumber));
    return false;
  }
  for (const FilmRecord& after : state.filmsAfter) {
    if (!FindEntry(shop.films.index, after.number).found || FindFilm(shop, ui, after.number, false) == 0 ||
        !Same(shop.films.current, after)) {
      Refuse(ui, Format("Film %d has changed since the return, so it cannot be undone.", after.number));
      return false;
    }
  }
  return true;
}

// The clerk sees what the undo takes back before it happens; Enter keeps the
// return.
bool ConfirmUndo(Ui& ui, const ReturnUndoState& state) {
  const std::size_t films = state.filmsBefore.size();
  std::string question = Format("Undo the return of %zu film%s by member %d?", films, films == 1 ? "" : "s",
                                state.memberAfter.number);
  // Takings that went from 20.00 to 23.50 give 350 pence and the text "Give back 3.50 paid."; a
  // return that took no money adds nothing to the question.
  const double paidPence = SettlePence(state.takingsAfter - state.takingsBefore);
  if (paidPence > 0) question += Format(" Give back %.2f paid.", paidPence / 100);
  return ui.MessageWithDefault(question, kCaption, MessageButtons::YesNo, MessageIcon::Question, Reply::No) ==
         Reply::Yes;
}

}  // namespace

ReturnUndoState BeginReturnUndo(const Shop& shop) {
  ReturnUndoState state;
  state.takingsBefore = shop.config.takingsToday;
  state.returnsBefore = shop.config.returnsToday;
  std::memcpy(state.recentBefore, shop.config.recentReturns, sizeof state.recentBefore);
  return state;
}

void KeepReturnUndo(Shop& shop, ReturnUndoState& state) {
  if (!shop.settings.GetBool(kUndoReturnSetting, false)) return;
  state.takingsAfter = shop.config.takingsToday;
  state.returnsAfter = shop.config.returnsToday;
  std::memcpy(state.recentAfter, shop.config.recentReturns, sizeof state.recentAfter);
  std::string films;
  // Both film lists must have the same length and order, because the before list's count indexes
  // the two of them.
  for (std::size_t i = 0; i < state.filmsBefore.size(); ++i)
    films += RecordPair(state.filmsBefore[i], state.filmsAfter[i]);
  // An undo state that cannot be kept only means this return cannot be undone.
  shop.settings.Set(kDayKey, DayText(ReadClock(shop)));
  shop.settings.Set(kMemberKey, RecordPair(state.memberBefore, state.memberAfter));
  shop.settings.Set(kFilmsKey, films);
  shop.settings.Set(kFiguresKey, Figures(state));
}

void UndoLastReturn(Shop& shop, Ui& ui) {
  if (!shop.settings.GetBool(kUndoReturnSetting, false)) return;
  // The day is compared first, so state from another day is not even decoded.
  const std::optional<ReturnUndoState> state =
      shop.settings.Get(kDayKey) == DayText(ReadClock(shop)) ? LoadState(shop) : std::nullopt;
  if (!state) {
    Refuse(ui, "There is no return of today to undo.");
    return;
  }
  if (!AsTheReturnLeftThem(shop, ui, *state) || !ConfirmUndo(ui, *state)) return;

  const std::int32_t memberNumber = state->memberAfter.number;
  // Opened ahead of the first store so that the films, the member, the log entry and the figures
  // come under the one Commit below; a failed store returns before reaching it.
  ChangeUnit unit(shop, ui);
  std::string films;
  for (const FilmRecord& before : state->filmsBefore) {
    if (!StoreFilm(shop, ui, before)) return;
    films += Format(" %d", before.number);
  }
  if (!StoreMember(shop, ui, state->memberBefore)) return;
  // If the takings are unchanged since the return, the old value goes back exactly, without float
  // rounding. Otherwise only the difference comes off: 30.00 now, after a return that moved 20.00
  // to 23.50, becomes 26.50.
  ConfigBlock& config = shop.config;
  // Later work may have moved the figures on: take back only what the return added.
  config.takingsToday = std::bit_cast<std::uint32_t>(config.takingsToday) == std::bit_cast<std::uint32_t>(state->takingsAfter)
                            ? state->takingsBefore
                            : config.takingsToday - (state->takingsAfter - state->takingsBefore);
  // Held at zero in case the counter now stands lower than what the return added.
  config.returnsToday = std::max(0, config.returnsToday - (state->returnsAfter - state->returnsBefore));
  // The old list goes back only while the present one is exactly as the return left it; otherwise
  // it stays, so that later returns are not lost from it.
  if (std::memcmp(config.recentReturns, state->recentAfter, sizeof config.recentReturns) == 0)
    std::memcpy(config.recentReturns, state->recentBefore, sizeof config.recentReturns);
  AppendLogEntry(shop, ui,
                 LogEntryPrefix(shop) + Format("  Return undone  Member: %d  Films:%s\r\n", memberNumber, films.c_str()),
                 LogFailureMessage::Problem);
  SaveConfigBlock(shop, ui);
  if (!unit.Commit()) return;
  // Done only after the commit: if that fails, the kept state remains and the undo can be tried
  // again. Forgetting it then stops the same return from being undone twice.
  shop.members.current = state->memberBefore;
  ForgetReturnUndo(shop);
  shop.pane.AppendLine(Format("Return undone for member %d, films:%s", memberNumber, films.c_str()));
  shop.pane.AppendLine("  ");
}

// Switching the setting off discards the kept return, so switching it on again does not bring that
// undo back.
void ToggleReturnUndo(Shop& shop, Ui& ui) {
  if (!ToggleSetting(shop, ui, kUndoReturnSetting, false)) ForgetReturnUndo(shop);
}

}  // namespace ct
