#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/records/extra_fields.h"
#include "platform/runtime/layout.h"

// The fields that a company adds to headers and lines, as tables from which a form's tab and its rules are both made.
namespace stock {

struct ExtraField {
    /// As the set-up names it: "HT1".
    std::string id;
    FieldRef value;
    Picture picture;
    std::reference_wrapper<std::string> caption;

    std::string group;
    std::string captionControl;
    std::string entry;
};

/// A text field, which the set-up may tie to its list of values.
struct ExtraText : ExtraField {
    /// 1: the field is mandatory and takes only values of its list.
    std::reference_wrapper<int> usesList;
    std::reference_wrapper<FILEMANAGER> list;
    std::reference_wrapper<ExtraFieldValue> listRow;
    std::function<void()> pickList;

    std::string lookupButton;
    std::string description;
};

struct ExtraFieldTable {
    /// The table that says which fields a transaction name uses.
    Sql usage;
    std::string tab;
    std::string tabCaption;
    /// Holds all the fields.
    std::string group;
    std::vector<ExtraText> texts;
    /// The number and, on a header, the date.
    std::vector<ExtraField> others;
};

/// ?TAB7 with ?GROUPEXTRA, over INT4. The four lookup buttons are numbered from `firstLookup` on: ?CALLLOOKUP:2 and up.
ExtraFieldTable headerExtraFields(int firstLookup = 2, std::string dateGroup = "?EXTFIELDGROUP6");
/// ?TAB5 with `group`, over INT2.
ExtraFieldTable lineExtraFields(const std::vector<std::string>& lookupButtons, std::string group);

Element extraFieldsTab(const ExtraFieldTable& table);
/// ?EDITEXTRA of a line form, hidden.
Element editExtraFieldsButton();

}  // namespace stock
