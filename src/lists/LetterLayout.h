#pragma once
// What the member letters share: the top of the page left blank, the member's
// name and address, the date at the right edge under it, the salutation, and
// the signature block. Rows are counted in lines from the top of the page.

#include <string>
#include <string_view>

#include "print/PrintJob.h"
#include "records/MemberRecord.h"

namespace ct {

inline constexpr int kLetterNameRow = 11;
// The signature block's last row ("Manager"), counted from "Yours sincerely,".
inline constexpr int kSignatureLastRow = 7;

// The name on row 11, the address rows that are not empty below it, and the
// date right-aligned on the next row. Gives the date's row.
int DrawLetterHead(PrintPage& page, const MemberRecord& member, std::string_view date);

// "Dear Sir / Madam,           Member number: %d".
std::string Salutation(const MemberRecord& member);

// "Yours sincerely," on `row`, the line for the signature six rows lower and
// "Manager" under it.
void DrawSignature(PrintPage& page, int row);

}  // namespace ct
