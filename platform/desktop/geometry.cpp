/*
 * Works out where the widgets of a window go. arrange() builds a tree of pieces; a line then asks
 * its children for the extents they need and hands those present a rectangle each through place().
 * Along its own axis a line measures its present pieces with the gaps between them, and share()
 * fits those spans to the room. A form adds one step: it passes a common label width down to its
 * rows before it measures or places them.
 */
#include "platform/desktop/geometry.h"

#include <algorithm>

namespace stock::desktop {
namespace {

constexpr int controlGap = 6;
constexpr int compoundGap = 16;
constexpr int formRowGap = 5;
constexpr int columnGap = 8;

// Sizes add up, but the claim is the highest one found, against which share() compares each span.
Span total(const std::vector<Span>& spans) {
    Span sum;
    for (const Span& span : spans)
        sum = {sum.least + span.least, sum.wanted + span.wanted, std::max(sum.claim, span.claim)};
    return sum;
}

// It is not present, so no gap is made for it. Line::measure() finds it by its type and gives it a
// span of no size that can still grow.
class Blank : public Piece {
    bool present() const override { return false; }
    Extent extent() const override { return {}; }
    void place(const QRect&, Places&) const override {}
};

bool isBlank(const std::unique_ptr<Piece>& piece) { return dynamic_cast<const Blank*>(piece.get()) != nullptr; }

/// Takes the room of its piece and leaves it unseen.
class Room : public Piece {
public:
    explicit Room(std::unique_ptr<Piece> like) : like_(std::move(like)) {}

    // Presence comes from the piece inside, so the gap beside it stays too. A Blank in here is
    // hidden from isBlank() and does not stretch.
    bool present() const override { return like_->present(); }
    Extent extent() const override { return like_->extent(); }
    void place(const QRect&, Places&) const override {}
    bool isCompound() const override { return like_->isCompound(); }

private:
    std::unique_ptr<Piece> like_;
};

/// Pieces one after another.
class Line : public Piece {
public:
    Line(Qt::Orientation orientation, int gap, Pieces pieces)
        : pieces_(std::move(pieces)), horizontal_(orientation == Qt::Horizontal), gap_(gap) {}

    bool present() const override { return firstPresent(0) != nullptr; }
    bool isCompound() const override { return true; }

    Extent extent() const override {
        const Run run = measure();
        const Span along = total(run.spans);
        return horizontal_ ? Extent{along, run.across} : Extent{run.across, along};
    }

    void place(const QRect& room, Places& places) const override {
        const Run run = measure();
        const std::vector<int> sizes = share(run.spans, horizontal_ ? room.width() : room.height());
        int at = 0;
        // The sizes run parallel to run.pieces. Gaps and blanks have no piece to place, but still
        // move the position on.
        for (std::size_t index = 0; index < sizes.size(); at += sizes[index++]) {
            if (!run.pieces[index]) continue;
            run.pieces[index]->place(horizontal_ ? QRect(room.left() + at, room.top(), sizes[index], room.height())
                                                 : QRect(room.left(), room.top() + at, room.width(), sizes[index]),
                                     places);
        }
    }

protected:
    Piece* firstPresent(std::size_t from) const {
        for (std::size_t index = from; index < pieces_.size(); ++index)
            if (pieces_[index]->present()) return pieces_[index].get();
        return nullptr;
    }

    Pieces pieces_;

private:
    /// The pieces that are present with the gaps between them, which have no piece.
    struct Run {
        std::vector<const Piece*> pieces;
        std::vector<Span> spans;
        Span across;

        // Both lists grow together, since place() uses one index for the two.
        void add(const Piece* piece, Span span) {
            pieces.push_back(piece);
            spans.push_back(span);
        }
    };

    Run measure() const {
        Run run;
        const Piece* previous = nullptr;
        for (const auto& piece : pieces_) {
            // A blank leaves previous as it was, so its neighbours still get their gap: two
            // controls with a blank between them in a row give control, blank, gap of 6, control.
            if (isBlank(piece)) run.add(nullptr, {.claim = Claim::Blank});
            if (!piece->present()) continue;
            if (previous) {
                // Two compound pieces side by side stand 16 apart; if either is a single control,
                // or the line is vertical, the line's own gap is used.
                const bool apart = horizontal_ && previous->isCompound() && piece->isCompound();
                run.add(nullptr, Span::fixed(apart ? compoundGap : gap_));
            }
            const Extent extent = piece->extent();
            run.add(piece.get(), horizontal_ ? extent.width : extent.height);
            run.across = run.across | (horizontal_ ? extent.height : extent.width);
            previous = piece.get();
        }
        return run;
    }

    bool horizontal_;
    int gap_;
};

class RowLine : public Line {
public:
    explicit RowLine(Pieces pieces) : Line(Qt::Horizontal, controlGap, std::move(pieces)) {}

    // A row answers for its first present piece, so a field that opens a nested row lines up with
    // the form's other labels.
    int labelWidth() const override { return present() ? firstPresent(0)->labelWidth() : 0; }
    void alignLabel(int width) override {
        if (present()) firstPresent(0)->alignLabel(width);
    }
};

/// Keeps a field's controls in line with those above, even while its label is hidden.
class LabelCell : public Piece {
public:
    explicit LabelCell(std::unique_ptr<Piece> label) : label_(std::move(label)) {}

    bool present() const override { return aligned_ > 0 || labelWidth() > 0; }
    // The label's own width, without aligned_. A form can therefore measure again after aligning
    // its rows, and its widths do not creep up.
    int labelWidth() const override { return label_->present() ? label_->extent().width.wanted : 0; }
    void alignLabel(int width) override { aligned_ = width; }
    Extent extent() const override {
        return {Span::fixed(std::max(aligned_, labelWidth())), label_->present() ? label_->extent().height : Span{}};
    }
    void place(const QRect& room, Places& places) const override {
        if (label_->present()) label_->place(room, places);
    }

private:
    std::unique_ptr<Piece> label_;
    int aligned_ = 0;
};

class FieldLine : public RowLine {
public:
    // There must be at least one piece, as the first is taken for the label; arrange() checks
    // this. Once wrapped, a Blank used as the label no longer stretches.
    explicit FieldLine(Pieces pieces) : RowLine(std::move(pieces)) {
        pieces_.front() = std::make_unique<LabelCell>(std::move(pieces_.front()));
    }

    // The search starts after the label, so a field with nothing but its label showing takes no
    // room.
    bool present() const override { return firstPresent(1) != nullptr; }
    int labelWidth() const override { return present() ? pieces_.front()->labelWidth() : 0; }
    void alignLabel(int width) override { pieces_.front()->alignLabel(width); }
};

class FormLines : public Line {
public:
    explicit FormLines(Pieces pieces) : Line(Qt::Vertical, formRowGap, std::move(pieces)) {}

    int labelWidth() const override {
        int widest = 0;
        for (const auto& row : pieces_) widest = std::max(widest, row->labelWidth());
        return widest;
    }
    void alignLabel(int width) override { outerWidth_ = width; }
    Extent extent() const override {
        alignRows();
        return Line::extent();
    }
    void place(const QRect& room, Places& places) const override {
        alignRows();
        Line::place(room, places);
    }

private:
    // Labels of 50 and 80 give both rows 80, or more if an outer form has passed down a greater
    // width. It has to run before Line measures, because the width of a LabelCell depends on it.
    void alignRows() const {
        const int width = std::max(outerWidth_, labelWidth());
        for (const auto& row : pieces_) row->alignLabel(width);
    }

    int outerWidth_ = 0;
};

}  // namespace

Span Span::operator|(const Span& other) const {
    return {std::max(least, other.least), std::max(wanted, other.wanted), std::max(claim, other.claim)};
}

// Spans of 20 to 60 and 30 to 50 in a room of 90 want 110, so 20 must go. They can give up 40 and
// 20, so they lose 13 and 7 and end at 47 and 43.
std::vector<int> share(const std::vector<Span>& spans, int room) {
    const Span sum = total(spans);
    const bool tight = room < sum.wanted;
    const auto weightOf = [&](const Span& span) {
        return tight ? span.wanted - span.least : int{span.claim == sum.claim && span.claim != Claim::None};
    };
    int weights = 0;
    for (const Span& span : spans) weights += weightOf(span);
    // Nothing shrinks below its least size, so in too small a room the sizes add up to more than
    // the room.
    int difference = std::max(room, sum.least) - sum.wanted;
    std::vector<int> sizes;
    for (const Span& span : spans) {
        // Each part is taken from what is left, so rounding loses nothing: 10 over three equal
        // spans goes out as 3, 3 and 4. Weights reach zero after the last span that can change,
        // hence the test before dividing.
        const int part = weights == 0 ? 0 : difference * weightOf(span) / weights;
        sizes.push_back(span.wanted + part);
        difference -= part;
        weights -= weightOf(span);
    }
    return sizes;
}

std::unique_ptr<Piece> arrange(ControlKind kind, Pieces pieces) {
    // The blank in front takes the spare room and pushes the buttons to the right, unless the
    // caller has put one somewhere already.
    if (kind == ControlKind::Buttons && std::none_of(pieces.begin(), pieces.end(), isBlank))
        pieces.insert(pieces.begin(), std::make_unique<Blank>());
    // A field without pieces has no label to wrap, and ends up as an empty column below.
    if (kind == ControlKind::Field && !pieces.empty()) return std::make_unique<FieldLine>(std::move(pieces));
    switch (kind) {
        case ControlKind::Stretch: return std::make_unique<Blank>();
        case ControlKind::Room:
            if (pieces.size() == 1) return std::make_unique<Room>(std::move(pieces.front()));
            return std::make_unique<Blank>();
        case ControlKind::Form: return std::make_unique<FormLines>(std::move(pieces));
        case ControlKind::Row:
        case ControlKind::Buttons: return std::make_unique<RowLine>(std::move(pieces));
        default: return std::make_unique<Line>(Qt::Vertical, columnGap, std::move(pieces));
    }
}

}  // namespace stock::desktop
