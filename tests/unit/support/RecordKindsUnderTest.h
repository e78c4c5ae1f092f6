#pragma once
// Test support: the member and film files side by side, so that one typed test
// checks both, each against its own message texts written out in full.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "data/NameSearch.h"
#include "data/RecordStore.h"
#include "shop/Shop.h"
#include "support/RecordFixtures.h"

namespace ct::test {

struct Members {
  using Record = MemberRecord;
  static constexpr std::string_view kFile = "member.dat";
  static constexpr std::string_view kQuestion = "Member name:";
  static constexpr std::string_view kNotPresent = "Data file: member.dat, not present.";
  static constexpr std::string_view kReadFailed = "Not able to read member.dat";
  static constexpr std::string_view kScanReadFailed = "member.dat";
  static constexpr std::string_view kNextScanReadFailed = "Member.dat";
  static constexpr std::string_view kWriteFailed = "Member.dat";
  static constexpr std::string_view kNewWriteFailed = "Not able to write to member.dat";
  static RecordFile<Record>& Of(Shop& shop) { return shop.members; }
  static Record Make(std::int32_t number, std::string_view name) { return MakeMember(number, name); }
  static std::int32_t Find(Shop& shop, Ui& ui, std::int32_t number, bool show = false,
                           std::optional<std::string_view> text = std::nullopt) {
    return FindMember(shop, ui, number, show, text);
  }
  static bool Write(Shop& shop, Ui& ui) { return WriteMember(shop, ui); }
};

struct Films {
  using Record = FilmRecord;
  static constexpr std::string_view kFile = "film.dat";
  static constexpr std::string_view kQuestion = "Film title:";
  static constexpr std::string_view kNotPresent = "Data file: film.dat, not present.";
  static constexpr std::string_view kReadFailed = "Not able to read film.dat";
  static constexpr std::string_view kScanReadFailed = "Film.dat";
  static constexpr std::string_view kNextScanReadFailed = "Film.dat";
  static constexpr std::string_view kWriteFailed = "Film.dat";
  static constexpr std::string_view kNewWriteFailed = "Not able to write to film.dat";
  static RecordFile<Record>& Of(Shop& shop) { return shop.films; }
  static Record Make(std::int32_t number, std::string_view name) { return MakeFilm(number, name); }
  static std::int32_t Find(Shop& shop, Ui& ui, std::int32_t number, bool show = false,
                           std::optional<std::string_view> text = std::nullopt) {
    return FindFilm(shop, ui, number, show, text);
  }
  static bool Write(Shop& shop, Ui& ui) { return WriteFilm(shop, ui); }
};

// Stands in for the find dialog: notes every match shown, presses "Next" until
// the search ends, or OK on the match numbered chooseAt (counted from 0).
template <class Record>
struct SteppingDialogs : LookupDialogs<Record> {
  explicit SteppingDialogs(RecordFile<Record>& recordFile) : file(&recordFile) {}

  void ShowRecord(Shop&, Ui&) override { shown.push_back(file->current.number); }
  std::int32_t ChooseMatch(Shop&, Ui& ui, NameSearch<Record>& search) override {
    for (;;) {
      slots.push_back(search.Slot());
      EXPECT_EQ(file->currentSlot, search.Slot());
      if (chooseAt && slots.size() == *chooseAt + 1) return file->current.number;
      if (beforeNext) beforeNext();
      if (!search.Next(ui)) return 0;
    }
  }

  RecordFile<Record>* file;
  std::optional<std::size_t> chooseAt;
  std::function<void()> beforeNext;
  std::vector<std::int32_t> slots;  // of the matches shown, in order
  std::vector<std::int32_t> shown;  // numbers shown in the full view
};

}  // namespace ct::test
