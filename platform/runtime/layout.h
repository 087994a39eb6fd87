#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/picture.h"
#include "platform/runtime/value.h"

// A window definition is data with the window's shape:
//
//   WindowDefinition{"Cost Center Detail", Column{
//       Form{
//           Field{"CC No:", display("?INT7:CC_NO", INT7.CC_No, "@n-14")},
//           Field{"Pct:", entry("?INT7:PCT", INT7.Pct, "@n-10.3"), check("?INT7:PCT_", "Percentage", INT7.Pct_)},
//       },
//       Buttons{okButton(), cancelButton()},
//   }};
//
// It refers to the calling thread's buffers, so each window is a function that builds its definition. Tab moves
// through the controls in the order in which they are written.
namespace stock {

enum class ControlKind {
    Nothing,
    // Arrangements.
    Column,
    Row,
    Form,
    Field,
    Buttons,
    Stretch,
    /// As wide as its one element, which is not shown.
    Room,
    // Holders that rules hide and disable as a whole.
    Group,
    Box,
    Sheet,
    Tab,
    // What the user reads and works.
    Label,
    Display,
    Entry,
    TextBox,
    Check,
    Drop,
    List,
    Button,
};

enum class Icon { None, Yes, Printed, Void, Insert, Edit, Delete, Clear, Sort };

/// Where a column's header stands; by default where its values do.
enum class HeaderAlignment { AsValues, Left, Centre, Right };

/// What a button means to its window, besides its own rules.
enum class ButtonRole {
    None,
    Completes,  ///< OK; also pressed by Enter.
    Cancels,    ///< Cancel or Exit; also pressed by Esc and the close box.
};

struct ListColumn {
    std::string header;
    FieldRef field;
    Picture picture;
    /// In characters; 0 leaves it to the picture.
    int width = 0;
    bool hidden = false;
    /// Shown in place of the value, where the value is not zero.
    Icon icon = Icon::None;
    std::string tip;
    /// A heading shared by neighbouring columns.
    std::string group;
    HeaderAlignment headerAlignment = HeaderAlignment::AsValues;
    /// The user may drag its width.
    bool resizable = true;
};

ListColumn column(std::string header, FieldRef field, Picture picture, int width = 0);
ListColumn iconColumn(std::string header, FieldRef flag, Icon icon, std::string tip = {});
/// The column with its header elsewhere than its values.
ListColumn headerAligned(HeaderAlignment alignment, ListColumn column);
/// The column, whose width the user may not change.
ListColumn notResizable(ListColumn column);
/// The columns under a shared heading.
std::vector<ListColumn> headed(const std::string& heading, std::vector<ListColumn> columns);

/// What a definition says of a control.
struct ControlTraits {
    ControlKind kind = ControlKind::Nothing;
    std::string name;
    /// Untranslated. "&" marks the Alt letter.
    std::string caption;
    std::string tip;
    Icon icon = Icon::None;
    ButtonRole role = ButtonRole::None;
    FieldRef field;
    Picture picture;
    /// In characters; 0 leaves it to the picture.
    int width = 0;
    /// The fewest rows that a list or a text box shows; 0 for the usual.
    int height = 0;
    bool hidden = false;
    bool disabled = false;
    bool readOnly = false;
    bool skipped = false;
    bool required = false;
    std::vector<ListColumn> columns;
    /// A list's first so many columns, which stay in place when it scrolls sideways.
    int frozenColumns = 0;
    /// The name under which the order and widths that the user gives a list's columns outlast the window; if any.
    std::string formatName;
    /// The settings file that keeps them.
    std::string formatFile;
};

struct Element;

/// The children of an element. Those given in braces are moved into place, not copied: a window's definition is built
/// afresh each time the window opens, and a copy at each level of braces would cost more than the window's work.
class Elements {
public:
    struct Moved;
    Elements() = default;
    Elements(std::initializer_list<Moved> given);
    Elements(std::vector<Element> given);
    operator std::vector<Element>() &&;

private:
    std::vector<Element> list_;
};

/// A node of a definition. The empty Element stands for nothing.
struct Element {
    ControlTraits traits;
    std::vector<Element> children;

    Element() = default;
    Element(ControlKind kind, std::string name, Elements content = {});

    Element hidden(bool is = true) &&;
    Element disabled(bool is = true) &&;
    Element readOnly(bool is = true) &&;
    /// Tab passes it by.
    Element skipped() &&;
    /// OK refuses while it is empty.
    Element required() &&;
    Element tip(std::string text) &&;
    Element icon(Icon shown) &&;
    Element width(int characters) &&;
    Element height(int rows) &&;
    /// A list's first so many columns stay in place when it scrolls sideways.
    Element frozen(int columns) &&;
};

/// One element in braces, which Elements moves on: the braces' own copy is const, but for this member.
struct Elements::Moved {
    Moved(Element given) : element(std::move(given)) {}
    mutable Element element;
};

template <ControlKind Kind>
struct Arrangement : Element {
    Arrangement(std::initializer_list<Elements::Moved> content) : Element(Kind, {}, content) {}
};

/// Top to bottom. Lists, text boxes and sheets take the spare height.
using Column = Arrangement<ControlKind::Column>;
/// Left to right. Lists take the spare width.
using Row = Arrangement<ControlKind::Row>;
/// Rows of Field whose labels line up. Any other child takes a whole row.
using Form = Arrangement<ControlKind::Form>;
/// A row of buttons, at the right unless it holds a stretch().
using Buttons = Arrangement<ControlKind::Buttons>;

/// A label and the controls beside it. When all of them are hidden the row leaves no hole.
struct Field : Element {
    /// The label is named after the first control: "?INT4:TRNO:PROMPT".
    template <class... Controls>
    Field(const char* caption, Controls... controls) : Field(caption, Elements{std::move(controls)...}) {}
    template <class... Controls>
    Field(Element label, Controls... controls)
        : Element(ControlKind::Field, {}, {std::move(label), std::move(controls)...}) {}
    Field(const char* caption, Elements controls);
};

/// Spare room in a row or a column.
Element stretch();
/// The element, or nothing.
Element when(bool present, Element element);
/// The room of an element that a row lacks, so that what follows in the row lines up with the rows around it. The
/// element is never shown nor worked.
Element room(Element like);
/// Has no frame and no layout of its own: its children are laid out as its parent's. It needs no name.
Element group(std::string name, Elements content);
/// A frame with a caption around a column.
Element box(std::string name, std::string caption, Elements content);
Element sheet(std::string name, Elements tabs);
/// Its content is a column.
Element tab(std::string name, std::string caption, Elements content);

Element label(std::string name, std::string caption);
/// Shows a field; nothing can be typed.
Element display(std::string name, FieldRef field, Picture picture);
Element entry(std::string name, FieldRef field, Picture picture);
Element textBox(std::string name, std::string& field, int length);
/// The field is 1 when ticked.
Element check(std::string name, std::string caption, int& field);
/// The field holds the chosen text.
Element drop(std::string name, std::string& field, Picture picture);
Element list(std::string name, std::vector<ListColumn> columns);
Element button(std::string name, std::string caption);
/// The "..." beside an entry.
Element lookupButton(std::string name);
/// "?OK".
Element okButton();
/// "?CANCEL".
Element cancelButton();
Element exitButton(std::string name = "?EXIT", std::string caption = "E&xit");

struct WindowDefinition {
    std::string title;
    Element content;
};

}  // namespace stock
