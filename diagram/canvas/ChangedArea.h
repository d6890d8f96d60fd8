// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which part of a canvas image its latest changes touched, so that the window repaints that part
// alone: on a large screen a repaint of the whole image copies tens of megabytes.
//
// Every primitive painted into the image is noted with what it was (kind, geometry, colour, text)
// and the model pixels it may have reached. Primitives outside a Cls touch what they reach. A Cls
// touches everything, but a picture that starts with a Cls mostly repeats the one before it: where
// two such pictures begin with the same primitives, those paint the same pixels, so only what the
// primitives from the first difference on reach, in either picture, has changed. The area is
// counted in tiles of 16 x 16 model pixels, a little more than the pixels themselves.
//
//   area.Resized(496, 371);              // the image was made anew: all of it changed
//   area.Painted(PaintedOp::Clear(back)); area.Painted(...);
//   const QRegion changed = area.Take(); // since the last Take, in model pixels

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/Types.h"

namespace orvanta {

// A primitive as painted, and the model pixels it may reach.
struct PaintedOp {
    enum class Kind : std::uint8_t { Clear, Stroke, Fill, Frame, Ellipse, Text };
    enum class Reach : std::uint8_t { All, Box, Line, Outline };

    Kind kind = Kind::Clear;
    std::array<double, 6> values {}; // the primitive's geometry, as it was given
    Double colour = 0;
    Double fill = -1; // -1: none
    Single size = 0; // of the text's font
    std::string text;

    Reach reach = Reach::All;
    QRect box; // Box: the pixels; Outline: the outer edge, bands of width pixels inside it
    QPoint from, to; // Line: between the pixels of its ends, widened by width on each side
    int width = 0;

    bool operator==(const PaintedOp& other) const
    {
        return kind == other.kind && values == other.values && colour == other.colour && fill == other.fill
            && size == other.size && text == other.text;
    }

    static PaintedOp Clear(Double colour);
    static PaintedOp Stroke(int x1, int y1, int x2, int y2, int width, Double colour);
    static PaintedOp Fill(const QRect& pixels, Double colour);
    static PaintedOp Frame(const QRect& bounds, int width, Double colour);
    // The ellipse of half-axes a and b around pixel (cx, cy), reaching reachX and reachY pixels from it.
    static PaintedOp Ellipse(
        int cx, int cy, double a, double b, int reachX, int reachY, int width, Double outline, Double fill);
    // Text whose line is the box; glyphs may reach a line's height beyond it.
    static PaintedOp Text(const QRect& line, std::string_view text, Single size, Double colour);
};

class ChangedArea {
public:
    // The image is width x height model pixels, made anew and filled: all of it changed.
    void Resized(int width, int height);
    void Painted(PaintedOp op);
    // What changed since the last Take, in model pixels inside the image.
    QRegion Take();

private:
    // A picture longer than this is not noted: a Cls after it counts as a change of everything.
    static constexpr std::size_t longest = 1 << 16;

    QRegion Region() const;
    void Mark(const PaintedOp& op);
    void MarkBox(int left, int top, int right, int bottom); // pixels, both corners included
    void MarkLine(QPoint from, QPoint to, int width);

    int width = 0;
    int height = 0;
    int tilesAcross = 0;
    int tilesDown = 0;
    int wordsAcross = 0;
    std::vector<std::uint64_t> tiles; // a bit a tile, row by row: touched since the last Take
    bool all = false; // everything touched since the last Take

    std::vector<PaintedOp> picture; // painted since the last Cls, in order
    bool pictureKnown = false;
    std::size_t shownLength = 0; // how much of picture the last Take saw
    bool clearedSinceTake = false;
    std::vector<PaintedOp> shown; // after a Cls: the picture as the last Take saw it
    bool shownKnown = false;
};

} // namespace orvanta
