#pragma once

#include <atomic>
#include <string>

namespace stock {

/// How lines are entered. Any other mode is by item id.
namespace EntryBy {
inline constexpr int ItemId = 0;
inline constexpr int Barcode = 2;
}  // namespace EntryBy

/// Who is working, where and how. The host hands a copy to each thread it starts: `GLO.adopt(context)`.
/// Every range includes both its ends.
struct WorkingContext {
    std::string CURRENTLOGIN;
    std::string CURRENTUSERGROUP;
    std::string CURRENTSITEID;
    std::string CURRENTENTITYID;
    int CURRENTPERIOD = 0;

    std::string SITEID1, SITEID2;
    std::string ENTITY1, ENTITY2;
    int RANGE1 = 0, RANGE2 = 0;  ///< Item groups.
    int FROMCUSTGROUP = 0, TOCUSTGROUP = 0;

    std::string CCY1, CCY2;  ///< The two home currencies.

    // What a new document or line starts with.
    std::string INTRTYPE;
    std::string DEFAULTPROJECTID;
    int IMMEDIATEAPPROVE = 0;
    int MANUALCALCDEBIT = 0;
    int MANUALCALCCREDIT = 0;

    // The entry mode of each family's lines: see EntryBy.
    int DBADJBC = 0;
    int CRADJBC = 0;
    int TRANSFERLOCBC = 0;

    int CALCULATENETSTOCK = 0;  ///< Not 0: the location pick lists show stock figures.
    std::string CCFORMTYPE;     ///< "1": a cost centre is entered by its id, otherwise by its description.

    bool operator==(const WorkingContext&) const = default;
};

/// The host's globals. There is no log-on among them: reports read through the thread's own connection.
struct Globals : WorkingContext {
    void adopt(const WorkingContext& context) { static_cast<WorkingContext&>(*this) = context; }

    // The document and line on which this thread's remark, lot and extra-field forms work.
    std::string SITEID;
    int SYS = 0;
    int LINENO = 0;
    std::string APP;

    // One for the whole process: the last window to write wins.
    static inline std::atomic<int> TRANSCODE = 0;
    static inline std::atomic<int> USEFORMSET = 0;
    static inline std::atomic<int> PICTUREPRICE = 0;
    static inline std::atomic<int> LOCATIONID_IS_PROJECTID = 0;
};

extern thread_local Globals GLO;

}  // namespace stock
