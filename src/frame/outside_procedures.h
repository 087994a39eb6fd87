#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/decimal.h"

// What the module calls in its host, in its sibling modules and in the access-rights library.
//
// A window among them takes its request from GLOBALREQUEST and answers in GLOBALRESPONSE. It works on the document
// and line named by GLO.SITEID, GLO.SYS, GLO.LINENO and GLO.APP, and a pick list leaves the chosen row in its table's
// buffer. A procedure whose query fails shows the error and abandons the window's event; it never answers "no".
namespace stock {

class ERRORCLASS;
class INICLASS;

// Start-up and shut-down. Either argument may be null.

namespace HAZPU {
void INIT(ERRORCLASS* errors, INICLASS* settings);
void KILL();
}  // namespace HAZPU
namespace GORBENFILT {
void INIT(ERRORCLASS* errors, INICLASS* settings);
void KILL();
}  // namespace GORBENFILT
namespace TEVLA {
void INIT(ERRORCLASS* errors, INICLASS* settings);
void KILL();
}  // namespace TEVLA
namespace RUDMO {
void INIT(ERRORCLASS* errors, INICLASS* settings);
void KILL();
}  // namespace RUDMO

// The host, HAZPU.

/// A system setting, or `fallback` when it is not configured. Both qualifiers are "G" for a general one.
std::string GETCONFIG(std::string_view key, std::string_view scope, std::string_view owner, std::string_view fallback);
/// A login's own setting, or `fallback` when it has none.
std::string GETPRESERVED(std::string_view app, std::string_view login, std::string_view key, std::string_view fallback,
                         std::string_view section);
/// 1 when approval has begun: at least one approver has approved the document.
int GETDETAILAPPROVED(std::string_view siteId, int sys, std::string_view app);
/// The amount in another currency at the rate of an exchange-rate period; 0 when there is no such rate.
Decimal GETCONVCURR(int xrPeriod, std::string_view from, std::string_view to, const Decimal& amount);
/// Picks an exchange-rate period into ZKXRPERIOD.
void SELECTVIEWXRRATE(int xrPeriod);
/// Pick a value of a line's extra fields 2 to 4 into ZKDETAIL2 to ZKDETAIL4.
void TZKDETAIL2P();
void TZKDETAIL3P();
void TZKDETAIL4P();
/// Counts a document browse as opened (1) or closed (0).
void SETCOUNTWINDOW(int opened);
/// Notes that the login has entered (1) or left (2) a document browse.
void MYACCESSECURITY(int passage, std::string_view procedureName);

// The inventory module, GORBENFILT.

/// Draws the next document number of a transaction type and period.
std::string INGETNEWTRNO(std::string_view trType, int periodId);
/// Lets the user give the document in the INTRANSHDR buffer another number.
void CHANGETRNO();
/// Posts a document, and shows its own messages.
void IN_POST(std::string_view siteId, int sys);
/// 1 when the document has lines.
int INDETAILSEXIST(std::string_view siteId, int sys);
/// The quantity in another unit of a unit set; 0 when it cannot be converted.
Decimal INGETCONVUNIT(std::string_view unitSetId, std::string_view from, std::string_view to, const Decimal& quantity);
/// As GETCONVCURR.
Decimal INGETCONVCURR(int xrPeriod, std::string_view from, std::string_view to, const Decimal& amount);
/// Inserts, changes or deletes a remark of the document.
void FINADDREMARKS();
/// Inserts, changes or deletes a remark of the line.
void FINADDREMARKSDTL();
/// Edits the extra fields of an approved line.
void FIN_EDITEXTRAFIELDS(std::string_view transactionName);

// The lot forms store at once. The inventory documents pass 0 for `purchase`, `sale` and `returned`, and 1 for
// `orderLinked` when `available` is what an order or a simulation has outstanding.

/// A lot that leaves on an inter-site line.
void FINTRANSLOT(int purchase, int sale, int orderLinked, const Decimal& available);
/// A lot that arrives, under a new number if need be.
void FINTRANSLOT2(int purchase, int sale, int orderLinked, const Decimal& available);
/// A lot that arrives under a number that exists.
void FINTRANSLOTALL(int purchase, int sale, int orderLinked, const Decimal& available);
/// A lot that leaves a location.
void FINTRANSLOT_OUT(int purchase, int sale, int orderLinked, const Decimal& available, int returned);
/// A detail id under the lot in the INTRANSLOT buffer.
void FINTRANSLOTDTL(const Decimal& lotQuantity, std::string_view inventoryUnit, std::string_view secondaryUnit);

/// Picks a project into ZKPROJECTS.
void SELECTZKPROJECTS_SHIP();
/// Picks a customer into ARCUSTOMER3.
void SELECTBILLTOCUSTOMER();
/// Picks one of a project's items into INITEM. Entry mode 2 is by barcode.
void SELECTZKPROJECTITEM_SHIP(std::string_view projectId, int entryMode);
/// Picks a service item into INITEM.
void SELECTSERVICEITEM2(int entryMode);
/// Picks an item by its barcode into INITEM.
void SELECTITEM_BARCODE();
/// Pick a value of the header's extra fields into ZKHEADER1 to ZKHEADER4.
void TZKHEADER1();
void TZKHEADER2();
void TZKHEADER3();
void TZKHEADER4();
/// Picks a value of a line's first extra field into ZKDETAIL1.
void TZKDETAIL1();

// The item module, TEVLA.

/// Picks an item into INITEM.
void TINITEM();
/// Lists the lots of the item in INITEM at the location in INLOCATION.
void TINLOT2();

// The receivables module, RUDMO. Each lists for the customer in ARCUSTOMER.

/// The statement of account.
void TCUSTSTATEMENT();
/// Advances received.
void TARADVANCE();
/// Invoices still to be paid.
void TAR_OUTSTANDING();
/// All sales orders.
void TM_SOHISTORY();
/// Sales orders still to be delivered.
void TM_SOOUTSTANDING();

// The access-rights library. It answers for GLO.CURRENTLOGIN.

/// Says whose rights are meant.
struct RightsApplication {
    const std::string& name;
};
/// The name under which the module's rights are kept.
extern std::string AppNameDesc;
/// The application that AppNameDesc names.
extern const RightsApplication AppNumQueue;

inline constexpr int supervisorLevel = 3;

/// The login's rights in a window: bit n for the n-th action of its list. None when they cannot be read.
std::uint32_t ds_Allowed(const RightsApplication& application, int options, std::string_view accessName);
/// The login's level as of the last ds_Allowed() on this thread, so that it may be asked on every event.
int ds_CurrentLevel(const RightsApplication& application);
/// Lets a supervisor edit the rights in a window, whose actions are separated by "|".
void ds_SetAccess(const RightsApplication& application, std::string_view accessName, std::string_view actions);
/// Shows one of the library's messages, such as "AccessRestricted".
void ds_SecwinMessage(std::string_view name);
/// Starts the library. Its arguments concern rights kept in files; ours are in the company's database.
void ds_SetPath(std::string_view path, std::string_view owner, std::string_view prefix, int driver, int create,
                int share);
/// The font that the library asks for its dialogs.
void ds_SetDefaultFont(std::string_view face, int charset, int size, int colour, int italic, int underline, int weight,
                       int strikeOut);
/// Stops the library: until the next ds_SetPath() nobody has any.
void ds_CloseTables();

}  // namespace stock
