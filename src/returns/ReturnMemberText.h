#pragma once
// The member's name as the return and settlement dialogs and the log show it.

#include <string>

#include "core/FixedText.h"
#include "records/FilmRecord.h"
#include "records/MemberRecord.h"

namespace ct {

// The most characters of the name and of a film's item text.
inline constexpr int kReturnMemberNameChars =
    int(sizeof(MemberRecord::title) + sizeof(MemberRecord::initial) + sizeof(MemberRecord::surname)) - 1;
// "%d, %s" of a film's number and title.
inline constexpr int kFilmItemChars = 11 + 2 + int(sizeof(FilmRecord::title)) - 1;

// "%s %s %s": title, initials, surname.
inline std::string ReturnMemberName(const MemberRecord& member) {
  return Format("%s %s %s", std::string(TextOf(member.title)).c_str(), std::string(TextOf(member.initial)).c_str(),
                std::string(TextOf(member.surname)).c_str());
}

}  // namespace ct
