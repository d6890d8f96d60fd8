// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which part of a canvas image its latest changes touched, so that the window repaints that part
// alone: on a large screen a repaint of the whole image copies tens of megabytes.
//
// The canvas tells it what each primitive it paints over the image may reach. A drawing that
// repeats the picture the image holds up to a first difference is painted again from its Cls, but
// its first primitives paint the same pixels as before: only what the held picture's primitives
// from that difference on reached, and what the new ones reach, has changed
// (diagram/canvas/QtCanvas.h). The area is counted in tiles of 16 x 16 model pixels, a little more
// than the pixels themselves.
//
//   area.Resized(496, 371);              // the image was made anew: all of it changed
//   area.Reached(primitive);             // for each primitive that changes pixels
//   const QRegion changed = area.Take(); // since the last Take, in model pixels

#include <QPoint>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <vector>

#include "diagram/canvas/Primitive.h"

namespace orvanta {

class ChangedArea {
public:
    // The image is width x height model pixels, made anew and filled: all of it changed.
    void Resized(int width, int height);
    // The model pixels a primitive may reach; a Cls reaches all. A text's glyphs may reach a line's
    // height beyond its line, textLine pixels from its top-left (the canvas measures it).
    void Reached(const Primitive& p, QSize textLine = {});
    // What changed since the last Take, in model pixels inside the image.
    QRegion Take();

private:
    QRegion Region() const;
    void MarkBox(int left, int top, int right, int bottom); // pixels, both corners included
    void MarkLine(QPoint from, QPoint to, int width);

    int width = 0;
    int height = 0;
    int tilesAcross = 0;
    int tilesDown = 0;
    int wordsAcross = 0;
    std::vector<std::uint64_t> tiles; // a bit a tile, row by row: touched since the last Take
    bool all = false; // everything touched since the last Take
};

} // namespace orvanta
