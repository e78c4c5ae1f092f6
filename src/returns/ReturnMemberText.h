#pragma once
// The member's name as the return and settlement dialogs and the log show it.

#include <string>

#include "core/FixedText.h"
#include "records/MemberRecord.h"

namespace ct {

// "%s %s %s": title, initials, surname.
inline std::string ReturnMemberName(const MemberRecord& member) {
  return Format("%s %s %s", std::string(TextOf(member.title)).c_str(), std::string(TextOf(member.initial)).c_str(),
                std::string(TextOf(member.surname)).c_str());
}

}  // namespace ct
