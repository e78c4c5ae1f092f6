/*
 * Describes members to the shared CSV import and export, which both work from the one description
 * built here. Columns and starting texts come from the member form, so a field added there reaches
 * the CSV as well.
 */
#include "members/MemberCsv.h"

#include "data/CsvCells.h"
#include "members/MemberChecks.h"
#include "members/MemberForm.h"
#include "shop/Shop.h"

namespace ct {
namespace {

using namespace member_form;

constexpr int kPreviewFields[] = {kNumber, kTitle, kInitial, kSurname, kRoad, kCategory};
// A member has a category and joined on some day; the form starts them at 1 and today.
constexpr int kEmptyTakesBlank[] = {kCategory, kJoinDate};

// The last argument sets the two dates apart: a date of birth may be "N/A" or empty, a join date
// may not.
std::optional<std::string> CellProblem(const FormField<MemberRecord>& field, std::string& text, int thisYear) {
  if (field.id == kDateOfBirth) return DateCellProblem(field.label, text, thisYear, true);
  if (field.id == kJoinDate) return DateCellProblem(field.label, text, thisYear, false);
  return std::nullopt;
}

// The stricter new-member rule applies: "SMITH" passes, while "Smith" would fail on its second
// letter.
std::optional<std::string> RecordProblem(const Shop&, const MemberRecord& member) {
  if (const auto problem = MemberDetailsProblem(member, NameCheck::NewMember)) return std::string(*problem);
  return std::nullopt;
}

}  // namespace

const RecordCsvKind<MemberRecord>& MemberCsv() {
  // PrepareNewMember sets only fields that have no column, such as the balance and the hire data,
  // so it cannot wipe an imported cell.
  static const RecordCsvKind<MemberRecord> kind{
      "members", "Member", MemberFormFields(), kNumber, kPreviewFields,
      kEmptyTakesBlank, NewMemberFormText, CellProblem, RecordProblem, PrepareNewMember};
  return kind;
}

void ImportMembersCsv(Shop& shop, Ui& ui) { ImportCsv(shop, ui, shop.members, MemberCsv()); }
void ExportMembersCsv(Shop& shop, Ui& ui) { ExportCsv(shop, ui, shop.members, MemberCsv()); }

}  // namespace ct
