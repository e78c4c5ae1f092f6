#pragma once
// Members brought in from a spreadsheet or another program's CSV file, and
// written out the same way: the columns are the NEW MEMBER form's fields
// (the fee apart), headed by the form's labels.

#include "data/RecordCsv.h"
#include "records/MemberRecord.h"

namespace ct {

struct Shop;
class Ui;

// Each row checked as the form checks a new member, and a date of birth
// ("N/A" or empty allowed) and a join date that are dates.
const RecordCsvKind<MemberRecord>& MemberCsv();

// Utilities, "Import members (CSV)".
void ImportMembersCsv(Shop& shop, Ui& ui);
// Reports, "Export members (CSV)".
void ExportMembersCsv(Shop& shop, Ui& ui);

}  // namespace ct
