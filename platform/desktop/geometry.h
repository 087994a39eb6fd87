#pragma once

#include <QHash>
#include <QRect>
#include <memory>
#include <vector>

#include "platform/runtime/layout.h"

class QWidget;

// The geometry of a window. Its widgets are all children of the window itself; a tree of pieces says where they go.
namespace stock::desktop {

/// Of neighbours, those with the highest claim share the spare room.
enum class Claim { None, Blank, Text, Rows };

/// The room that a piece needs along one axis.
struct Span {
    int least = 0;
    int wanted = 0;
    Claim claim = Claim::None;

    static Span fixed(int size) { return {size, size}; }
    Span operator+(int margin) const { return {least + margin, wanted + margin, claim}; }
    /// Room for either.
    Span operator|(const Span& other) const;
};

/// The size of each span in so much room. Spare room goes in equal shares to the highest claims; a shortage is borne by
/// what each can give up.
std::vector<int> share(const std::vector<Span>& spans, int room);

struct Extent {
    Span width;
    Span height;
};

/// Where each widget goes. One that is given no place is hidden.
using Places = QHash<QWidget*, QRect>;

class Piece {
public:
    virtual ~Piece() = default;

    /// False when it has nothing to show, and so takes no room.
    virtual bool present() const = 0;
    virtual Extent extent() const = 0;
    virtual void place(const QRect& room, Places& places) const = 0;

    /// The width of the label that it begins with, which a form evens out over its rows.
    virtual int labelWidth() const { return 0; }
    virtual void alignLabel(int /*width*/) {}
    /// Whether it stands further from its neighbours in a row than a single control does.
    virtual bool isCompound() const { return false; }
};

using Pieces = std::vector<std::unique_ptr<Piece>>;

/// A Column, Row, Form, Field or Buttons of the pieces, a Stretch, or the Room of one piece.
std::unique_ptr<Piece> arrange(ControlKind kind, Pieces pieces);

}  // namespace stock::desktop
