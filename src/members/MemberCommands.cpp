/*
 * Pairs the member command numbers with the functions that carry them out and hands the pairs over
 * as one table.
 */
#include "members/MemberCommands.h"

#include "members/AmendMember.h"
#include "members/CreditAmendment.h"
#include "members/LostCard.h"
#include "members/MemberCsv.h"
#include "members/MemberDeletion.h"
#include "members/MemberLookup.h"
#include "members/NewMember.h"
#include "members/PruneMembers.h"
#include "members/StoreMemberPicture.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

// Every function here takes the shop and the Ui, so a new command needs a row and a function of
// that shape. AmendCurrentMember, reached by F9, has no row.
constexpr CommandRow kCommands[] = {
    {command::kShowMember, ShowMemberByNumber},
    {command::kFindMember, FindMemberByName},
    {command::kDeleteMember, DeleteMember},
    {command::kPruneMembers, PruneMembers},
    {command::kLostCard, LostCard},
    {command::kAmendCredit, AmendCredit},
    {command::kMemberPicture, StoreMemberPicture},
    {command::kNewMember, NewMember},
    {command::kAmendMember, AmendMember},
    {command::kImportMembersCsv, ImportMembersCsv},
    {command::kExportMembersCsv, ExportMembersCsv},
};

}  // namespace

CommandTable MemberCommands() { return kCommands; }

}  // namespace ct
