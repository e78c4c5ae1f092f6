/*
 * Lets one set of templates serve three record types: shared code asks RecordKind<Record> for a
 * name or text, and the specialisation is picked at compile time, with no object or lookup at run
 * time. The member and film specialisations offer the same set of names, so either can stand in
 * for the other. The stock one offers fewer, so shared code has to branch on kHasKeys at compile
 * time before it uses the rest.
 */
#pragma once
// What differs between the member, film and stock files: the file name, the
// name field the sort keys come from, and the texts of their messages.

#include <string_view>

#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "records/StockRecord.h"
#include "records/ShopFiles.h"

namespace ct {

// Left undefined, so a record type without a specialisation fails to compile.
template <class Record>
struct RecordKind;

template <>
struct RecordKind<MemberRecord> {
  static constexpr std::string_view kFileName = kMemberFile;
  static constexpr bool kHasKeys = true;
  static constexpr std::string_view kNameQuestion = "Member name:";
  static constexpr std::string_view kNotPresent = "Data file: member.dat, not present.";
  static constexpr std::string_view kReadFailed = "Not able to read member.dat";
  static constexpr std::string_view kScanReadFailed = "member.dat";
  // Differs from kScanReadFailed in its capital letter, so the two cannot be merged without
  // changing a message.
  static constexpr std::string_view kNextScanReadFailed = "Member.dat";
  static constexpr std::string_view kWriteFailed = "Member.dat";
  static constexpr std::string_view kNewWriteFailed = "Not able to write to member.dat";
  static constexpr std::string_view kDeletedWriteFailed = "Not able to write member.dat";
  // Returned by auto& so that an array field keeps its length in its type, which SortKeyOf needs
  // to deduce N; plain auto would decay it to a pointer.
  static auto& Name(MemberRecord& record) { return record.surname; }
  static const auto& Name(const MemberRecord& record) { return record.surname; }
};

template <>
struct RecordKind<FilmRecord> {
  static constexpr std::string_view kFileName = kFilmFile;
  static constexpr bool kHasKeys = true;
  static constexpr std::string_view kNameQuestion = "Film title:";
  static constexpr std::string_view kNotPresent = "Data file: film.dat, not present.";
  static constexpr std::string_view kReadFailed = "Not able to read film.dat";
  static constexpr std::string_view kScanReadFailed = "Film.dat";
  static constexpr std::string_view kNextScanReadFailed = "Film.dat";
  static constexpr std::string_view kWriteFailed = "Film.dat";
  static constexpr std::string_view kNewWriteFailed = "Not able to write to film.dat";
  static constexpr std::string_view kDeletedWriteFailed = "Not able to write film.dat";
  static auto& Name(FilmRecord& record) { return record.title; }
  static const auto& Name(const FilmRecord& record) { return record.title; }
};

// Stock lines have an index but no sort keys, and no name search.
template <>
struct RecordKind<StockRecord> {
  static constexpr std::string_view kFileName = kStockFile;
  // Name and the question and read texts are absent here, so a use of them for stock does not
  // compile.
  static constexpr bool kHasKeys = false;
  static constexpr std::string_view kNotPresent = "Data file: mans.dat, not present.";
  static constexpr std::string_view kNewWriteFailed = "Not able to write to mans.dat";
};

}  // namespace ct
